/*
 * Packs and unpacks 24-bit colours in the Windows byte order, and names the sixteen standard
 * colours in the order of the grid that drawings index. MakeColour and the three accessors undo
 * each other, and every named colour is built through MakeColour at compile time, so the constants
 * and the grid share one layout.
 */
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A Windows colour value: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

// Each channel gets its own byte and the top byte stays zero: MakeColour(0x12, 0x34, 0x56) is
// 0x563412, and RedOf, GreenOf and BlueOf give back 0x12, 0x34 and 0x56.
constexpr Colour MakeColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour{red} | (Colour{green} << 8) | (Colour{blue} << 16);
}
constexpr std::uint8_t RedOf(Colour colour) {
    return colour & 0xFF;
}
constexpr std::uint8_t GreenOf(Colour colour) {
    return (colour >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(Colour colour) {
    return (colour >> 16) & 0xFF;
}

namespace colours {
constexpr Colour Black = MakeColour(0, 0, 0);
constexpr Colour Maroon = MakeColour(0x80, 0, 0);
constexpr Colour Green = MakeColour(0, 0x80, 0);
constexpr Colour Olive = MakeColour(0x80, 0x80, 0);
constexpr Colour Navy = MakeColour(0, 0, 0x80);
constexpr Colour Purple = MakeColour(0x80, 0, 0x80);
constexpr Colour Teal = MakeColour(0, 0x80, 0x80);
constexpr Colour Gray = MakeColour(0x80, 0x80, 0x80);
constexpr Colour Silver = MakeColour(0xC0, 0xC0, 0xC0);
constexpr Colour Red = MakeColour(0xFF, 0, 0);
constexpr Colour Lime = MakeColour(0, 0xFF, 0);
constexpr Colour Yellow = MakeColour(0xFF, 0xFF, 0);
constexpr Colour Blue = MakeColour(0, 0, 0xFF);
constexpr Colour Fuchsia = MakeColour(0xFF, 0, 0xFF);
constexpr Colour Aqua = MakeColour(0, 0xFF, 0xFF);
constexpr Colour White = MakeColour(0xFF, 0xFF, 0xFF);
} // namespace colours

// The standard 16-colour grid, in its order: drawings store many colours as
// an index into it.
inline constexpr std::array<Colour, 16> kStandardColours{
    colours::Black,  colours::Maroon,  colours::Green, colours::Olive,
    colours::Navy,   colours::Purple,  colours::Teal,  colours::Gray,
    colours::Silver, colours::Red,     colours::Lime,  colours::Yellow,
    colours::Blue,   colours::Fuchsia, colours::Aqua,  colours::White};

} // namespace platform
