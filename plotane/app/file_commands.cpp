/*
 * Runs the --resave and --export commands: each reads a drawing file, reports problems in French
 * on err and returns the matching exit status. Export checks the output's extension before reading
 * anything, so an unknown format fails without touching the input. When no Qt application is
 * running it creates an offscreen one that lives until the function returns, renders the drawing
 * with a LaTeX cache over the mimetex renderer, then writes the bytes atomically.
 */
#include "plotane/app/file_commands.h"

#include "platform/files/atomic_write.h"
#include "platform/text/utf8.h"
#include "plotane/app/exit_codes.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/texts/latex_cache.h"
#include "plotane/document/texts/mimetex_renderer.h"
#include "plotane/ui/export_image.h"

#include <QGuiApplication>

#include <memory>

namespace plotane::app {

namespace {

// The drawing of a file, or nothing after the message.
std::optional<document::Dessin> Lire(const std::string& chemin, std::ostream& err) {
    auto lu = document::OuvrirFichierDessin(chemin, document::Dessin{});
    if (const auto* erreur = std::get_if<std::string>(&lu)) {
        err << *erreur << '\n';
        return std::nullopt;
    }
    return std::get<document::Dessin>(std::move(lu));
}

// A Qt application for drawing without a display, unless one is running.
std::unique_ptr<QGuiApplication> ApplicationSansEcran() {
    // A null result means an existing application is reused and nothing is created.
    if (QCoreApplication::instance() != nullptr) return nullptr;
    // The platform must be chosen before the application is built, so drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static storage keeps argc and argv alive for as long as the application, which holds on to
    // them.
    static int argc = 1;
    static char nom[] = "plotane";
    static char* argv[] = {nom, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int RunResaveCommand(const ResaveRequest& request, std::ostream& err) {
    const auto dessin = Lire(request.input, err);
    if (!dessin) return ExitBadInput;
    if (const auto erreur = document::EnregistrerFichierDessin(request.output, *dessin)) {
        err << *erreur << '\n';
        return ExitBadInput;
    }
    return ExitSuccess;
}

int RunExportCommand(const ExportRequest& request, std::ostream& err) {
    const ui::DescriptionFormat* format = ui::FormatDuFichier(request.output);
    if (format == nullptr) {
        err << "Le format de l'image « " << platform::PrintableUtf8(request.output)
            << " » n'est pas connu : l'extension du fichier doit être l'une de celles-ci : "
            << ui::ExtensionsConnues() << ".\n";
        return ExitBadInput;
    }
    const auto dessin = Lire(request.input, err);
    if (!dessin) return ExitBadInput;
    const auto application = ApplicationSansEcran();
    document::RenduMimetex mimetex;
    document::CacheLatex latex(mimetex);
    std::vector<std::string> messages;
    const std::optional<std::string> octets =
        ui::ExporterDessin(*dessin, format->format, request.dpi, &latex, messages);
    // Messages from the renderer are printed even when the export succeeds.
    for (const std::string& message : messages) err << message << '\n';
    if (!octets) {
        err << "L'image n'a pas pu être codée au format " << format->nom << ".\n";
        return ExitInternalFailure;
    }
    // An encoding failure is an internal error (1), while a failed write is bad input (2).
    const platform::FileWriteResult ecrit = platform::WriteFileAtomically(request.output, *octets);
    if (!ecrit.ok()) {
        err << "L'image n'a pas pu être écrite dans le fichier « "
            << platform::PrintableUtf8(request.output) << " ».\n";
        return ExitBadInput;
    }
    return ExitSuccess;
}

} // namespace plotane::app
