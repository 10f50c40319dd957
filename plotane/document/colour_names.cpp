/*
 * Converts grid colours to and from text. The table of names is checked first in both directions.
 * Otherwise a colour is written as "$" and eight hexadecimal digits. Reading also accepts a
 * decimal integer through LireEntier.
 */
#include "plotane/document/colour_names.h"

#include "plotane/document/file_numbers.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace plotane::document {

namespace {

using platform::MakeColour;
namespace c = platform::colours;

// Both lookups scan the table in order and stop at the first match.
constexpr std::array<std::pair<std::string_view, platform::Colour>, 22> kNoms{{
    {"clBlack", c::Black},
    {"clMaroon", c::Maroon},
    {"clGreen", c::Green},
    {"clOlive", c::Olive},
    {"clNavy", c::Navy},
    {"clPurple", c::Purple},
    {"clTeal", c::Teal},
    {"clGray", c::Gray},
    {"clSilver", c::Silver},
    {"clRed", c::Red},
    {"clLime", c::Lime},
    {"clYellow", c::Yellow},
    {"clBlue", c::Blue},
    {"clFuchsia", c::Fuchsia},
    {"clAqua", c::Aqua},
    {"clWhite", c::White},
    {"clMoneyGreen", MakeColour(0xC0, 0xDC, 0xC0)},
    {"clSkyBlue", MakeColour(0xA6, 0xCA, 0xF0)},
    {"clCream", MakeColour(0xFF, 0xFB, 0xF0)},
    {"clMedGray", MakeColour(0xA0, 0xA0, 0xA4)},
    {"clNone", kAucuneCouleur},
    {"clDefault", 0x20000000},
}};

} // namespace

std::string TexteCouleur(platform::Colour colour) {
    for (const auto& [nom, valeur] : kNoms)
        if (valeur == colour) return std::string(nom);
    char text[16];
    // A value with no name, such as 0x00FF8000, gives "$00FF8000". Sixteen bytes hold the "$", the
    // eight digits and the terminator.
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(colour));
    return text;
}

std::optional<platform::Colour> CouleurDepuisTexte(std::string_view text) {
    for (const auto& [nom, valeur] : kNoms) {
        // Names are compared without regard to case by setting bit 0x20 of both bytes, so "CLRED"
        // reads as clRed.
        if (text.size() == nom.size() &&
            std::equal(text.begin(), text.end(), nom.begin(),
                       [](char a, char b) { return (a | 0x20) == (b | 0x20); }))
            return valeur;
    }
    if (!text.empty() && text.front() == '$') {
        text.remove_prefix(1);
        std::uint32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, error] = std::from_chars(text.data(), end, value, 16);
        // A lone "$", a character that is not hexadecimal, trailing text, or a value too large for
        // 32 bits (result_out_of_range) all give nothing.
        if (text.empty() || error != std::errc{} || ptr != end) return std::nullopt;
        return value;
    }
    const auto value = LireEntier(text);
    // The decimal value is checked against the int32 range before it is narrowed; a value outside
    // that range gives nothing.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<platform::Colour>(static_cast<std::int32_t>(*value));
}

} // namespace plotane::document
