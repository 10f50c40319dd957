#pragma once

// Conversions between the stored texts and Qt strings.

#include "platform/text/windows1252.h"

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace tovo::widgets {

inline QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}
inline std::filesystem::path PathOf(const QString& fileName) {
    return std::filesystem::path(fileName.toStdU16String());
}
/// A stored Windows-1252 name for display; its control characters show as
/// the replacement character.
inline QString FromStored(std::string_view bytes) {
    return FromUtf8(platform::DecodeWindows1252ForDisplay(bytes));
}
/// Display text to store, cut to `maxLength` bytes.
inline std::string ToStored(const QString& text, std::size_t maxLength) {
    return platform::EncodeWindows1252Lossy(ToUtf8(text)).substr(0, maxLength);
}

} // namespace tovo::widgets
