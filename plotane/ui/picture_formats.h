#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace plotane::ui {

enum class FormatImage { Jpeg, Bmp, Emf, Wmf, Gif, Png, Eps, Svg };

// One picture format: how the save dialog, its hints, the command line and
// the messages name it.
struct DescriptionFormat {
    FormatImage format;
    std::string_view extension; // lower case, with its dot
    std::string_view nom;       // as messages name it
    std::string_view filtre;    // the save dialog's filter
    std::string_view conseil;   // the status-bar hint when the filter is chosen
    bool vectoriel;             // drawn again as vectors rather than captured from the screen
};

// Every format, in the order of the save dialog's filter.
std::span<const DescriptionFormat> FormatsImage();
const DescriptionFormat& Description(FormatImage format);
// The filter the save dialog shows first: PNG.
inline constexpr FormatImage kFormatParDefaut = FormatImage::Png;

// The format of a file name's extension, whatever its case; nothing when unknown.
const DescriptionFormat* FormatDuFichier(const std::filesystem::path& fichier);

// The extensions written, for messages: ".jpg, .bmp, ...".
std::string ExtensionsConnues();
// Only those of bitmaps, or only those of vector pictures.
enum class Genre { Bitmap, Vectoriel };
std::string ExtensionsConnues(Genre genre);

// The chosen name with its extension replaced by the format's own.
std::filesystem::path AvecExtension(std::filesystem::path fichier, FormatImage format);

// The name the save dialog proposes: the drawing's name without its last four
// characters (its extension), or "ImagePLN1" for an untitled drawing.
std::string NomImagePropose(const std::string& nomDocument);

} // namespace plotane::ui
