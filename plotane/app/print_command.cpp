#include "plotane/app/print_command.h"

#include "plotane/app/exit_codes.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/texts/latex_cache.h"
#include "plotane/document/texts/mimetex_renderer.h"
#include "plotane/ui/printing.h"
#include "plotane/ui/screen_image.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>
#include <system_error>

namespace plotane::app {

namespace {

// A Qt application that draws without a display, unless one is running.
std::unique_ptr<QGuiApplication> ApplicationSansEcran() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "plotane";
    static char* argv[] = {nom, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool ExtensionPdf(const std::string& chemin) {
    return QFileInfo(QString::fromStdString(chemin))
               .suffix()
               .compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

// A path typed by the user, quoted; no character of it may drive the terminal.
std::string Cite(const std::string& chemin) {
    std::string texte = "« ";
    for (const char c : chemin) {
        const auto octet = static_cast<unsigned char>(c);
        texte += octet < 0x20 || octet == 0x7F ? '?' : c;
    }
    return texte + " »";
}

} // namespace

int RunPrintCommand(const PrintRequest& request, std::ostream& err) {
    if (!ExtensionPdf(request.output)) {
        err << "Le fichier " << Cite(request.output)
            << " doit avoir l'extension .pdf : plotane imprime dans un fichier PDF.\n";
        return ExitBadInput;
    }
    auto lu = document::OuvrirFichierDessin(request.input, document::Dessin{});
    if (const auto* erreur = std::get_if<std::string>(&lu)) {
        err << *erreur << '\n';
        return ExitBadInput;
    }
    const auto application = ApplicationSansEcran();
    // Prepared as the window prepares a drawing it opens, so the page holds
    // every layer the window prints (integral area, sequence, inequalities).
    ui::Dessin dessin = ui::DessinSansFenetre(std::get<document::Dessin>(lu));
    dessin.NomDocument = request.input; // the job's title

    // The page goes beside the target first, so a failed job never spoils a
    // PDF already there.
    const QFileInfo cible(QString::fromStdString(request.output));
    QTemporaryFile provisoire(cible.absoluteDir().filePath(QStringLiteral(".plotane-XXXXXX.pdf")));
    if (!provisoire.open()) {
        err << "Le fichier " << Cite(request.output) << " ne peut pas être écrit.\n";
        return ExitBadInput;
    }
    provisoire.close();
    QPrinter printer(QPrinter::HighResolution);
    ui::PreparerImprimantePdf(printer, dessin, provisoire.fileName().toStdString());
    document::RenduMimetex mimetex;
    document::CacheLatex latex(mimetex);
    ui::DrawingMessages messages;
    if (const auto erreur =
            ui::ImprimerDessin(dessin, ui::RedrawPipeline(), printer, &latex, messages)) {
        err << *erreur << '\n';
        return ExitBadInput;
    }
    for (const std::string& message : messages.Take()) err << message << '\n';
    // A temporary file is private to its owner; the PDF is an ordinary file.
    provisoire.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther);
    std::error_code code;
    std::filesystem::rename(provisoire.fileName().toStdString(), request.output, code);
    if (code) {
        err << "Le fichier " << Cite(request.output) << " ne peut pas être écrit.\n";
        return ExitBadInput;
    }
    provisoire.setAutoRemove(false);
    return ExitSuccess;
}

} // namespace plotane::app
