/*
 * Converts between Qt strings and Windows-1252 bytes through UTF-8, using the platform encoder and
 * decoder.
 */
#include "plotane/curves/widgets/text_codec.h"

#include "platform/text/windows1252.h"

namespace plotane::curves {

std::string VersWindows1252(const QString& text, char remplacant) {
    return platform::EncodeWindows1252Lossy(text.toStdString(), remplacant);
}

QString DepuisWindows1252(const std::string& bytes) {
    return QString::fromStdString(platform::DecodeWindows1252(bytes));
}

} // namespace plotane::curves
