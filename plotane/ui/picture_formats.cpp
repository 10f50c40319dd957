/*
 * Keeps the table of the eight picture formats and answers every question about them from it: the
 * description of an enum value, the format of a file's extension, the lists of extensions for
 * messages, the file name with its format's extension, and the name the save dialog proposes. Each
 * lookup and list walks kFormats in its own order, so FormatsImage and the extension lists both
 * follow the save dialog's filter order.
 */
#include "plotane/ui/picture_formats.h"

#include "plotane/ui/dessin.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

namespace plotane::ui {

namespace {

// Every FormatImage value has exactly one entry here, which Description relies on; the last field
// is true for EMF, WMF, EPS and SVG only, and it is the only thing that splits the two Genre
// lists.
constexpr std::array<DescriptionFormat, 8> kFormats{{
    {FormatImage::Jpeg, ".jpg", "JPEG", "Fichier image JPEG (*.jpg)",
     "Le format jpg prend peu de place sur le disque tout en conservant une bonne qualité.", false},
    {FormatImage::Bmp, ".bmp", "BMP", "Bitmaps (*.bmp)",
     "Le type bmp est très volumineux. L'image est enregistrée telle qu'elle apparaît sur "
     "l'écran.",
     false},
    {FormatImage::Emf, ".emf", "EMF", "MétaFichiers améliorés (*.emf)",
     "Le format emf est le plus performant. Le dessin peut être agrandi sans perte de qualité.",
     true},
    {FormatImage::Wmf, ".wmf", "WMF", "MetaFichiers (*.wmf)",
     "Le format wmf est analogue au format emf mais plus ancien et un peu moins performant.", true},
    {FormatImage::Gif, ".gif", "GIF", "Fichier image GIF (*.gif)",
     "Le format gif est très utilisé pour placer une image sur internet, mais ne peut utiliser "
     "que 16 couleurs.",
     false},
    {FormatImage::Png, ".png", "PNG", "Fichier image PNG (*.png)",
     "Le format png permet à la fois une bonne compression et une bonne restitution des "
     "couleurs.",
     false},
    {FormatImage::Eps, ".eps", "EPS", "Fichier image EPS (*.eps)",
     "Le format eps permet d'exporter des images vers des docuents LaTeX.", true},
    {FormatImage::Svg, ".svg", "SVG", "Dessin vectoriel SVG (*.svg)",
     "Le format svg s'ouvre dans les navigateurs et les logiciels de dessin. Le dessin peut être "
     "agrandi sans perte de qualité.",
     true},
}};

// The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
// which the C library leaves undefined.
std::string Minuscules(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The accepted formats' extensions joined with ", " in table order, and an empty string when the
// predicate accepts none.
std::string ListeExtensions(const std::function<bool(const DescriptionFormat&)>& retenu) {
    std::string liste;
    for (const DescriptionFormat& format : kFormats) {
        if (!retenu(format)) continue;
        if (!liste.empty()) liste += ", ";
        liste += format.extension;
    }
    return liste;
}

} // namespace

std::span<const DescriptionFormat> FormatsImage() {
    return kFormats;
}

const DescriptionFormat& Description(FormatImage format) {
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [format](const DescriptionFormat& d) { return d.format == format; });
}

// extension() keeps the dot and only the last one: "Figure.PNG" gives ".PNG", lowered to ".png",
// the PNG entry; a name without an extension gives "", which matches no entry, so nullptr.
const DescriptionFormat* FormatDuFichier(const std::filesystem::path& fichier) {
    const std::string extension = Minuscules(fichier.extension().string());
    for (const DescriptionFormat& format : kFormats)
        if (format.extension == extension) return &format;
    return nullptr;
}

std::string ExtensionsConnues() {
    return ListeExtensions([](const DescriptionFormat&) { return true; });
}

// Bitmap gives ".jpg, .bmp, .gif, .png", Vectoriel gives ".emf, .wmf, .eps, .svg".
std::string ExtensionsConnues(Genre genre) {
    return ListeExtensions([genre](const DescriptionFormat& format) {
        return format.vectoriel == (genre == Genre::Vectoriel);
    });
}

// replace_extension adds the extension when there is none: "courbe" becomes "courbe.svg",
// "courbe.txt" becomes "courbe.svg".
std::filesystem::path AvecExtension(std::filesystem::path fichier, FormatImage format) {
    fichier.replace_extension(std::string(Description(format).extension));
    return fichier;
}

// The four characters are cut by count, not at the dot: "Essai.abc" gives "Essai"; a name of four
// characters or fewer would leave nothing, so it gets the default like an untitled one.
std::string NomImagePropose(const std::string& nomDocument) {
    if (nomDocument == kSansTitre || nomDocument.size() <= 4) return "ImagePLN1";
    return nomDocument.substr(0, nomDocument.size() - 4);
}

} // namespace plotane::ui
