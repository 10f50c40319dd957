#pragma once

// Hand-made network files, written byte by byte with the offsets spelled out,
// independently of the library's own layout table. Every record is 64 bytes,
// little-endian; unused bytes are 0.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tovo::network::testing {

using Record = std::array<std::uint8_t, 64>;
using Real6 = std::array<std::uint8_t, 6>;

// Real48 constants: exponent byte (bias 129), five fraction bytes from least
// to most significant, sign in the top bit of the last byte.
inline constexpr Real6 kReal0 = {0x00, 0, 0, 0, 0, 0};
inline constexpr Real6 kReal1 = {0x81, 0, 0, 0, 0, 0};                  // 1.0
inline constexpr Real6 kReal2_5 = {0x82, 0, 0, 0, 0, 0x20};             // 2.5 = 2 * 1.25
inline constexpr Real6 kReal7 = {0x83, 0, 0, 0, 0, 0x60};               // 7 = 4 * 1.75
inline constexpr Real6 kRealMinus1 = {0x81, 0, 0, 0, 0, 0x80};          // -1.0
inline constexpr Real6 kReal0_1 = {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}; // 0.1, rounded
inline constexpr Real6 kReal1_28e38 = {0xFF, 0, 0, 0, 0, 0x40};         // 1.5 * 2^126, above 1e38

class RecordWriter {
public:
    explicit RecordWriter(std::uint8_t kind) { bytes_[0] = kind; }
    RecordWriter& Byte(std::size_t at, std::uint8_t value) {
        bytes_[at] = value;
        return *this;
    }
    RecordWriter& Word(std::size_t at, std::uint16_t value) {
        bytes_[at] = static_cast<std::uint8_t>(value);
        bytes_[at + 1] = static_cast<std::uint8_t>(value >> 8);
        return *this;
    }
    RecordWriter& Long(std::size_t at, std::uint32_t value) {
        Word(at, static_cast<std::uint16_t>(value));
        return Word(at + 2, static_cast<std::uint16_t>(value >> 16));
    }
    RecordWriter& Real(std::size_t at, const Real6& value) {
        for (std::size_t i = 0; i < 6; ++i) bytes_[at + i] = value[i];
        return *this;
    }
    /// Length byte, then the characters; `length` may lie about the size.
    RecordWriter& Name(std::size_t at, std::string_view text, int length = -1) {
        for (std::size_t i = at; i < at + 21 && i < bytes_.size(); ++i) bytes_[i] = 0;
        bytes_[at] = static_cast<std::uint8_t>(length < 0 ? text.size() : length);
        for (std::size_t i = 0; i < text.size() && at + 1 + i < bytes_.size(); ++i)
            bytes_[at + 1 + i] = static_cast<std::uint8_t>(text[i]);
        return *this;
    }
    [[nodiscard]] std::string Bytes() const { return {bytes_.begin(), bytes_.end()}; }

private:
    Record bytes_{};
};

/// Header: 1 type, 2 N, 4 radius, 6 number size, 8 show border, 9 show
/// number, 10 fill, 11 double border, 12 border by colour, 13 border colour,
/// 17..22 view flags (edge labels, weight, flow, point names, edge names, tokens).
inline RecordWriter Header(std::uint8_t type, std::uint16_t n) {
    RecordWriter r(0);
    r.Byte(1, type).Word(2, n).Word(4, 10).Word(6, 8).Byte(8, 1).Byte(9, 1);
    return r;
}

/// Point: 1 shape, 2 number, 4 mark, 10 colour, 14 reserved, 15 name,
/// 36 x, 38 y, 40 tokens, 42 label position, 43 custom flag, 44 options
/// (44 radius, 46 number size, 48 border, 49 double, 50 by colour,
/// 51 show number, 52 fill, 56 border colour).
inline RecordWriter Point(std::uint16_t number, std::string_view name, std::int16_t x,
                          std::int16_t y) {
    RecordWriter r(2);
    r.Word(2, number).Real(4, kReal1).Name(15, name);
    r.Word(36, static_cast<std::uint16_t>(x)).Word(38, static_cast<std::uint16_t>(y));
    r.Word(40, 1);
    r.Word(44, 10).Word(46, 8).Byte(48, 1).Byte(51, 1); // copy of the defaults
    return r;
}

/// Arc: 1 edge type, 2 from, 4 to, 6 weight, 12 flow, 18 colour,
/// 22 reserved, 23 name, 44 width, 45 line style, 46 anchor.
inline RecordWriter Arc(std::uint16_t from, std::uint16_t to, const Real6& weight = kReal1) {
    RecordWriter r(1);
    r.Word(2, from).Word(4, to).Real(6, weight).Real(12, kReal0).Name(23, "No Name");
    r.Byte(44, 1).Byte(46, 8);
    return r;
}

inline std::string BeginSubNet() {
    return RecordWriter(3).Bytes();
}
inline std::string EndSubNet() {
    return RecordWriter(4).Bytes();
}

/// An "undirNet" of three points: 1 "A", 2 "Bé" (Windows-1252 é), 3 "C"
/// with its own options; edges 1-2, 1-3 (owning a two-point "dirNet") and 2-3.
inline std::string SampleFile() {
    std::string file;
    file += Header(2, 3).Byte(18, 1).Bytes(); // shows edge weights
    file += Point(1, "A", 100, 100).Long(10, 0x0000FF).Bytes();
    file += Point(2, "B\xE9", 200, 100).Byte(1, 4).Byte(14, 0x5A).Word(40, 3).Byte(42, 6).Bytes();
    file += Point(3, "C", 150, 180)
                .Real(4, kReal2_5)
                .Byte(43, 1) // own options:
                .Word(44, 15)
                .Word(46, 10)
                .Byte(51, 0)
                .Byte(52, 1) // radius 15, size 10, filled
                .Long(56, 0x00FF00)
                .Bytes();
    file += Arc(1, 2, kReal2_5).Name(23, "a").Long(18, 0xFF0000).Byte(44, 2).Bytes();
    file += Arc(1, 3).Byte(45, 2).Byte(22, 0x11).Bytes();
    file += BeginSubNet();
    file += Header(3, 2).Bytes();
    file += Point(1, "P", 10, 10).Bytes();
    file += Point(2, "Q", 60, 10).Bytes();
    file += Arc(1, 2, kReal7).Bytes();
    file += EndSubNet();
    file += Arc(2, 3, kReal0_1).Real(12, kReal1).Byte(1, 3).Bytes();
    return file;
}

} // namespace tovo::network::testing
