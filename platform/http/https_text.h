#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace platform::http {

// How a download ended. Anything but Ok carries no body.
enum class FetchStatus {
    Ok,
    NotHttps, // the address, or a redirection, is not https
    Failed,   // no connection, TLS refused (certificate not verified), or a network error
    NotFound, // an HTTP status other than 200
    TimedOut,
};

struct FetchResult {
    FetchStatus status = FetchStatus::Failed;
    int httpStatus = 0;
    QByteArray body; // at most the bytes asked for
    QString detail;  // Qt's description of a failure, in English
};

// Downloads the beginning of a small text over verified HTTPS, in the
// background of the event loop: `Finished` comes once, when the answer is
// there, when it failed or when the time is up.
class HttpsTextFetch : public QObject {
    Q_OBJECT
public:
    explicit HttpsTextFetch(QObject* parent = nullptr);
    ~HttpsTextFetch() override;

    [[nodiscard]] bool IsBusy() const { return reply_ != nullptr; }
    // Ignored while busy. A URL that is not https ends at once with NotHttps.
    void Start(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes);

signals:
    void Finished(const platform::http::FetchResult& result);

private:
    void End(FetchResult result);

    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
    QTimer* deadline_;
    qint64 maxBytes_ = 0;
};

} // namespace platform::http
