#pragma once

// Reading and filling one 64-byte record of the network file.

#include "tovo/network/net_file_layout.h"
#include "tovo/network/real48.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tovo::network::net_file {

/// Read-only view of one record; every offset used is inside the record.
class RecordView {
public:
    explicit RecordView(std::string_view bytes) : bytes_(bytes.substr(0, kRecordSize)) {}

    [[nodiscard]] std::uint8_t U8(std::size_t offset) const {
        return static_cast<std::uint8_t>(bytes_.at(offset));
    }
    [[nodiscard]] std::uint16_t U16(std::size_t offset) const {
        return static_cast<std::uint16_t>(U8(offset) | U8(offset + 1) << 8);
    }
    [[nodiscard]] std::int16_t I16(std::size_t offset) const {
        return static_cast<std::int16_t>(U16(offset));
    }
    [[nodiscard]] std::uint32_t U32(std::size_t offset) const {
        return std::uint32_t{U16(offset)} | std::uint32_t{U16(offset + 2)} << 16;
    }
    [[nodiscard]] bool Flag(std::size_t offset) const { return U8(offset) != 0; }
    [[nodiscard]] double Real(std::size_t offset) const {
        Real48Bytes real{};
        for (std::size_t i = 0; i < real.size(); ++i) real[i] = U8(offset + i);
        return Real48ToDouble(real);
    }
    /// A name field; a length byte beyond the field is clamped to it.
    [[nodiscard]] std::string Name(std::size_t offset) const {
        const std::size_t length = std::min<std::size_t>(U8(offset), kNameFieldSize - 1);
        return std::string(bytes_.substr(offset + 1, length));
    }

private:
    std::string_view bytes_;
};

/// One record being filled; unlisted bytes stay 0.
class RecordBuilder {
public:
    explicit RecordBuilder(Kind kind) { bytes_[0] = kind; }

    void U8(std::size_t offset, std::uint8_t value) { bytes_.at(offset) = value; }
    void U16(std::size_t offset, std::uint16_t value) {
        U8(offset, static_cast<std::uint8_t>(value));
        U8(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::size_t offset, std::uint32_t value) {
        U16(offset, static_cast<std::uint16_t>(value));
        U16(offset + 2, static_cast<std::uint16_t>(value >> 16));
    }
    void Flag(std::size_t offset, bool value) { U8(offset, value ? 1 : 0); }
    void Real(std::size_t offset, double value) { RealBytes(offset, DoubleToReal48(value)); }
    /// A real whose stored magnitude must not exceed the value's.
    void RealTowardZero(std::size_t offset, double value) {
        RealBytes(offset, DoubleToReal48TowardZero(value));
    }
    void RealBytes(std::size_t offset, const Real48Bytes& real) {
        for (std::size_t i = 0; i < real.size(); ++i) U8(offset + i, real[i]);
    }
    /// Writes at most 20 characters after their length byte.
    void Name(std::size_t offset, std::string_view name) {
        const std::size_t length = std::min(name.size(), kNameFieldSize - 1);
        U8(offset, static_cast<std::uint8_t>(length));
        for (std::size_t i = 0; i < length; ++i)
            U8(offset + 1 + i, static_cast<std::uint8_t>(name[i]));
    }
    void AppendTo(std::string& out) const {
        out.append(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
    }

private:
    std::array<std::uint8_t, kRecordSize> bytes_{};
};

} // namespace tovo::network::net_file
