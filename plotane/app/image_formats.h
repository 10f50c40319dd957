#pragma once

#include <QImage>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plotane::app {

// A picture format the export command writes, chosen by the output's extension.
struct FormatImage {
    std::string_view extension; // lower case, with its dot
    std::string_view nom;       // as messages name it
    // The file's bytes; nothing when the picture could not be encoded.
    std::optional<std::string> (*encoder)(const QImage& image);
};

// Every format the export writes, in the order the help lists them.
std::span<const FormatImage> FormatsImage();

// The format of a file name's extension, whatever its case.
const FormatImage* FormatDuFichier(const std::filesystem::path& fichier);

// The extensions written, for messages: ".png".
std::string ExtensionsConnues();

} // namespace plotane::app
