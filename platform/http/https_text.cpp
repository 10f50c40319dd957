/*
 * Fetches the start of a small text over HTTPS, one QNetworkReply at a time. Start checks the
 * address, sends a GET that refuses less safe redirections and arms a single-shot deadline. Then
 * either the reply's finished handler or the deadline's timeout calls End, which stops the timer,
 * detaches and aborts the reply, and emits Finished. reply_ acts as the busy flag: End returns at
 * once when it is null, so whichever of the two comes second is ignored.
 */
#include "platform/http/https_text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform::http {

namespace {

bool IsHttps(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

HttpsTextFetch::HttpsTextFetch(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), deadline_(new QTimer(this)) {
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, [this] {
        End({FetchStatus::TimedOut, 0, {}, QStringLiteral("no answer in time")});
    });
}

HttpsTextFetch::~HttpsTextFetch() {
    if (reply_ != nullptr) {
        // Disconnecting first keeps the finished signal of the abort from running the handler
        // while the object is being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

void HttpsTextFetch::Start(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes) {
    if (IsBusy()) return;
    if (!IsHttps(url)) {
        // Finished is emitted inside Start here, so a caller must connect before calling Start.
        emit Finished({FetchStatus::NotHttps, 0, {}, QStringLiteral("not an https address")});
        return;
    }
    QNetworkRequest request(url);
    // Redirections may only stay on https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Cache-Control", "no-cache");
    maxBytes_ = maxBytes;
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::finished, this, [this] {
        QNetworkReply* reply = reply_;
        // A status of 0 means no HTTP answer arrived. Checking for a non-200 status first turns a
        // 404 into NotFound rather than Failed. The final URL is checked after any redirection,
        // and an error-free reply without a status is still a failure.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An answer with another status than 200 is an error for Qt too.
        if (status != 0 && status != 200) {
            End({FetchStatus::NotFound, status, {}, QStringLiteral("HTTP status %1").arg(status)});
        } else if (reply->error() != QNetworkReply::NoError) {
            End({FetchStatus::Failed, status, {}, reply->errorString()});
        } else if (!IsHttps(reply->url())) {
            End({FetchStatus::NotHttps, status, {}, QStringLiteral("redirected off https")});
        } else if (status != 200) {
            End({FetchStatus::Failed, status, {}, QStringLiteral("no HTTP status")});
        } else {
            // Only the first maxBytes_ bytes are read; End aborts the reply, so the rest is never
            // read.
            End({FetchStatus::Ok, status, reply->read(maxBytes_), {}});
        }
    });
    // The deadline covers the whole exchange, redirections included.
    deadline_->start(timeout);
}

void HttpsTextFetch::End(FetchResult result) {
    if (reply_ == nullptr) return;
    deadline_->stop();
    QNetworkReply* reply = reply_;
    // reply_ is cleared before Finished, so IsBusy is false in the slots and they may call Start
    // again. deleteLater is used because End may run inside the reply's own finished signal.
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    emit Finished(result);
}

} // namespace platform::http
