/*
 * Checks a LaTeX expression, writes it into a private temporary folder, runs the external mimetex
 * program on that file under a time limit, and turns the GIF it prints on standard output into an
 * ARGB picture. Rendre takes these steps in order. VerifierExpressionLatex refuses malformed text
 * before any process starts, and then the program's path is resolved. ExpressionGrossie puts the
 * magnification after any size prefix, and PictureFromGif and SansDessin decide between a picture
 * and a failure. Failures that come from the surroundings (no program, no folder, a write error,
 * no start, a timeout) carry definitif false so they are tried again. Refusals and unusable output
 * are final.
 */
#include "plotane/document/texts/mimetex_renderer.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace plotane::document {

namespace {

// Longer than any formula a label holds, short enough for the renderer.
constexpr std::size_t kLongueurMax = 2000;

// Builds a failed result. Because definitif defaults to true, a failure is remembered unless the
// caller passes false.
ResultatLatex Echec(std::string message, bool definitif = true) {
    return {.image = nullptr, .message = std::move(message), .definitif = definitif};
}

// Counts non-overlapping matches, because the search resumes after the whole match. "\left(\left["
// holds "\left" twice.
int Occurrences(std::string_view texte, std::string_view mot) {
    int n = 0;
    for (std::size_t at = texte.find(mot); at != std::string_view::npos;
         at = texte.find(mot, at + mot.size()))
        ++n;
    return n;
}

// True when no pixel has a non-zero alpha byte, so the picture is fully transparent. A picture
// with no pixels at all also counts, since none_of over an empty range is true.
bool SansDessin(const platform::Picture& image) {
    return std::none_of(image.argb.begin(), image.argb.end(),
                        [](std::uint32_t pixel) { return (pixel >> 24) != 0; });
}

} // namespace

std::optional<std::string> VerifierExpressionLatex(std::string_view expression) {
    // Only spaces and tabs count as blanks here, so "" and "   " are refused as empty before the
    // length is checked.
    const auto debut = expression.find_first_not_of(" \t");
    if (debut == std::string_view::npos) return "L'expression LaTeX est vide.";
    if (expression.size() > kLongueurMax)
        return "L'expression LaTeX est trop longue (plus de " + std::to_string(kLongueurMax) +
               " caractères).";
    int profondeur = 0;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const char c = expression[i];
        // A backslash swallows the next character, so in "\\{" the second backslash is swallowed
        // and the brace still opens a group. A backslash in last place is read as an ordinary
        // character.
        if (c == '\\' && i + 1 < expression.size()) {
            ++i; // "\{" and "\}" are braces to draw, not groups
            continue;
        }
        if (c == '{') ++profondeur;
        // The scan stops at -1 as soon as a closing brace comes before its opening one. Without
        // this, "}{" would end at depth 0 and pass.
        if (c == '}' && --profondeur < 0) break;
    }
    if (profondeur != 0) return "Les accolades { } de l'expression LaTeX ne sont pas équilibrées.";
    if (Occurrences(expression, "\\left") != Occurrences(expression, "\\right"))
        return "Chaque \\left de l'expression LaTeX doit avoir son \\right.";
    return std::nullopt;
}

// A prefix is any digit followed by '$'. For example, "3$x^2" at magnification 4 becomes
// "3$\magstep{4}x^2", while "x" at magnification 1 stays "x".
std::string ExpressionGrossie(std::string_view expression, int grossissement) {
    const bool prefixe = expression.size() >= 2 && expression[0] >= '0' && expression[0] <= '9' &&
                         expression[1] == '$';
    const std::size_t coupure = prefixe ? 2 : 0;
    std::string resultat(expression.substr(0, coupure));
    // A magnification of 1 or less adds nothing. A magnification of 12 is clamped to
    // kGrossissementMax, giving \magstep{10}.
    if (grossissement > 1)
        resultat += "\\magstep{" + std::to_string(std::min(grossissement, kGrossissementMax)) + "}";
    resultat += expression.substr(coupure);
    return resultat;
}

std::optional<platform::Picture> PictureFromGif(const QByteArray& octets) {
    // The signature is checked first, so output that is not a GIF (an error text, for instance) is
    // rejected without calling the decoder.
    if (!octets.startsWith("GIF8")) return std::nullopt;
    QImage image;
    if (!image.loadFromData(octets, "GIF") || image.isNull()) return std::nullopt;
    // After conversion, each pixel is one 32-bit value with alpha in the top byte. SansDessin and
    // the tests read that byte with >> 24.
    image = image.convertToFormat(QImage::Format_ARGB32);
    platform::Picture picture{.width = image.width(), .height = image.height(), .argb = {}};
    // Reserving width × height up front lets the row-by-row copy below append without
    // reallocating.
    picture.argb.reserve(static_cast<std::size_t>(picture.width) *
                         static_cast<std::size_t>(picture.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        picture.argb.insert(picture.argb.end(), row, row + image.width());
    }
    return picture;
}

RenduMimetex::RenduMimetex(QString programme, std::chrono::milliseconds limite)
    : programme_(std::move(programme)), limite_(limite) {}

ResultatLatex RenduMimetex::Rendre(std::string_view expression, int grossissement) {
    if (auto refus = VerifierExpressionLatex(expression)) return Echec(std::move(*refus));
    // A name containing '/' is taken as a path as given, so "/nonexistent/mimetex" is never looked
    // up. A bare name is searched in PATH, and an empty result falls to the next check.
    const QString chemin = programme_.contains(QLatin1Char('/'))
                               ? programme_
                               : QStandardPaths::findExecutable(programme_);
    if (chemin.isEmpty() || !QFileInfo(chemin).isExecutable())
        return Echec("Le programme mimetex, qui dessine les expressions LaTeX, est introuvable : "
                     "installez le paquet mimetex.",
                     false);
    // The folder and the file in it are removed when `dossier` goes out of scope, on every return
    // below.
    const QTemporaryDir dossier;
    if (!dossier.isValid())
        return Echec("Aucun dossier temporaire n'a pu être créé pour dessiner l'expression LaTeX.",
                     false);
    const QString fichier = dossier.filePath(QStringLiteral("expression.tex"));
    {
        // The inner scope closes the file, so its bytes are on disk before mimetex opens it.
        QFile sortie(fichier);
        const std::string texte = ExpressionGrossie(expression, grossissement);
        if (!sortie.open(QIODevice::WriteOnly) ||
            sortie.write(texte.data(), static_cast<qint64>(texte.size())) !=
                static_cast<qint64>(texte.size()))
            return Echec("L'expression LaTeX n'a pas pu être écrite dans le dossier temporaire.",
                         false);
    }
    QProcess processus;
    // With the working folder set to the fresh temporary folder, relative reads by the program
    // only see this empty folder and the expression file.
    processus.setWorkingDirectory(dossier.path());
    // A default-constructed environment is empty. LC_ALL=C is the only variable the program
    // receives.
    QProcessEnvironment environnement;
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    processus.setProcessEnvironment(environnement);
    // Keeping standard error apart leaves standard output holding nothing but the GIF bytes that
    // are decoded below.
    processus.setProcessChannelMode(QProcess::SeparateChannels);
    // The expression reaches the program only as the file path after "-f". The picture is read
    // from standard output afterwards.
    processus.start(chemin, {QStringLiteral("-d"), QStringLiteral("-f"), fichier});
    // The limit applies separately to starting and to finishing, so with the default 5 s one call
    // may wait about 10 s, plus 1 s after a kill.
    if (!processus.waitForStarted(static_cast<int>(limite_.count())))
        return Echec("Le programme mimetex n'a pas pu être lancé.", false);
    if (!processus.waitForFinished(static_cast<int>(limite_.count()))) {
        // The killed process gets up to one second to end before the timeout failure is returned.
        processus.kill();
        processus.waitForFinished(1000);
        return Echec("Le programme mimetex n'a pas dessiné l'expression LaTeX à temps.", false);
    }
    // A crash gives no picture. After a normal exit, the output must still decode as a GIF, and
    // the exit code itself is not read.
    const auto image = processus.exitStatus() == QProcess::NormalExit
                           ? PictureFromGif(processus.readAllStandardOutput())
                           : std::nullopt;
    if (!image) return Echec("Le programme mimetex n'a pas pu dessiner cette expression LaTeX.");
    // A GIF in which every pixel is transparent counts as a final failure, like undecodable
    // output.
    if (SansDessin(*image))
        return Echec("L'expression LaTeX ne donne aucun dessin : vérifiez le nom des commandes.");
    // The decoded picture is copied into a shared const picture, so each call returns its own
    // object.
    return {.image = std::make_shared<const platform::Picture>(*image), .message = {}};
}

} // namespace plotane::document
