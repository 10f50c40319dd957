#pragma once

// What the old-style and the enhanced metafile writers share: little-endian
// byte appenders, the GDI codes of pen styles and modes, and the text size
// assumed when no measure is given. Internal to platform/metafile.

#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform::metafile {

inline void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

inline void Put32(std::string& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

inline std::int16_t Clamp16(long long value) {
    return static_cast<std::int16_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

inline std::int32_t Clamp32(long long value) {
    return static_cast<std::int32_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// PS_SOLID ... PS_NULL: the same numbers in both formats.
inline std::uint16_t PenStyleCode(PenStyle style) {
    switch (style) {
    case PenStyle::Solid:
        return 0;
    case PenStyle::Dash:
        return 1;
    case PenStyle::Dot:
        return 2;
    case PenStyle::DashDot:
        return 3;
    case PenStyle::DashDotDot:
        return 4;
    case PenStyle::Clear:
        return 5;
    }
    return 0;
}

inline constexpr std::uint16_t kRop2CopyPen = 13;

inline std::uint16_t Rop2Of(PenMode mode) {
    switch (mode) {
    case PenMode::Copy:
        return kRop2CopyPen; // R2_COPYPEN
    case PenMode::NotCopy:
        return 4; // R2_NOTCOPYPEN
    case PenMode::NotXor:
        return 10; // R2_NOTXORPEN
    }
    return kRop2CopyPen;
}

// Font size in points converted to pixels at `dpi`: the em of the font.
inline double EmPixels(const Font& font, int dpi) {
    return font.size * static_cast<double>(dpi) / 72.0;
}

// Without the real font, a character is taken as 0.6 em wide and a line as
// 1.15 em high.
inline TextSize FallbackTextSize(const Font& font, int dpi, std::string_view utf8) {
    const double em = EmPixels(font, dpi);
    std::size_t characters = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return {static_cast<int>(std::lround(em * 0.6 * static_cast<double>(characters))),
            static_cast<int>(std::lround(em * 1.15))};
}

} // namespace platform::metafile

namespace platform::metafile {

// SRCAND: the picture darkens what lies beneath, so its white background
// leaves the drawing visible, as transparency would.
inline constexpr std::uint32_t kRasterAnd = 0x008800C6;

// A packed device-independent bitmap (BITMAPINFOHEADER, then 24-bit rows
// from the bottom, each padded to four bytes): the picture over white.
inline std::string Dib24(const Picture& picture) {
    std::string dib;
    Put32(dib, 40);
    Put32(dib, static_cast<std::uint32_t>(picture.width));
    Put32(dib, static_cast<std::uint32_t>(picture.height));
    Put16(dib, 1);  // planes
    Put16(dib, 24); // bits per pixel
    Put32(dib, 0);  // BI_RGB
    const std::size_t rowBytes = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
    Put32(dib, static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(picture.height)));
    Put32(dib, 3780); // 96 dpi, in pixels per metre
    Put32(dib, 3780);
    Put32(dib, 0);
    Put32(dib, 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::size_t start = dib.size();
        for (int x = 0; x < picture.width; ++x) {
            const Colour c = OverBackground(picture.At(x, y), colours::White);
            dib += static_cast<char>(BlueOf(c));
            dib += static_cast<char>(GreenOf(c));
            dib += static_cast<char>(RedOf(c));
        }
        dib.append(rowBytes - (dib.size() - start), '\0');
    }
    return dib;
}

inline constexpr std::size_t kDibHeaderBytes = 40;

} // namespace platform::metafile
