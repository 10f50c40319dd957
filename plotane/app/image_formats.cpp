/*
 * A table of the picture formats the export writes, chosen by the output's extension. It holds
 * only PNG, which is encoded through Qt into a byte array in memory.
 */
#include "plotane/app/image_formats.h"

#include <QBuffer>

#include <array>

namespace plotane::app {

namespace {

std::optional<std::string> EncoderQt(const QImage& image, const char* format) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    // A failed save gives nullopt rather than partial bytes.
    if (!image.save(&tampon, format)) return std::nullopt;
    return octets.toStdString();
}

constexpr std::array<FormatImage, 1> kFormats{{
    {".png", "PNG", [](const QImage& image) { return EncoderQt(image, "PNG"); }},
}};

} // namespace

std::span<const FormatImage> FormatsImage() {
    return kFormats;
}

const FormatImage* FormatDuFichier(const std::filesystem::path& fichier) {
    std::string extension = fichier.extension().string();
    // The extension keeps its dot and is lower-cased, so "picture.PNG" matches ".png"; a name
    // without an extension matches nothing and gives nullptr.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const FormatImage& format : kFormats)
        if (format.extension == extension) return &format;
    return nullptr;
}

std::string ExtensionsConnues() {
    std::string liste;
    for (const FormatImage& format : kFormats) {
        if (!liste.empty()) liste += ", ";
        liste += format.extension;
    }
    return liste;
}

} // namespace plotane::app
