#include "plotane/curves/widgets/text_codec.h"

#include "platform/text/windows1252.h"

namespace plotane::curves {

std::string VersWindows1252(const QString& text, char remplacant) {
    if (auto bytes = platform::EncodeWindows1252(text.toStdString())) return *bytes;
    std::string result;
    for (const QChar c : text) {
        const auto one = platform::EncodeWindows1252(QString(c).toStdString());
        result += one ? *one : std::string(1, remplacant);
    }
    return result;
}

QString DepuisWindows1252(const std::string& bytes) {
    return QString::fromStdString(platform::DecodeWindows1252(bytes));
}

} // namespace plotane::curves
