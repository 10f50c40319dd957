#pragma once

#include "plotane/document/mail/mail_settings.h"

#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <optional>

namespace platform::http {
class HttpsTextFetch;
struct FetchResult;
} // namespace platform::http

namespace plotane::document {

// "Mise à jour disponible ?": asks the maker's site for its version file in
// the background and tells, in French, whether a newer version exists.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(QObject* parent = nullptr);

    [[nodiscard]] bool IsBusy() const;
    // Ignored while a check is under way.
    void Start(const SiteSettings& site, const std::optional<std::array<int, 4>>& current,
               std::chrono::milliseconds timeout = std::chrono::seconds(15));

signals:
    void Done(const QString& message);

private:
    platform::http::HttpsTextFetch* fetch_;
    std::optional<std::array<int, 4>> current_;
    std::string downloadPage_;
};

} // namespace plotane::document
