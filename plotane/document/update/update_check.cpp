/*
 * Runs the update check in the background. Start records the current version and the download
 * page, then asks HttpsTextFetch for the first bytes of the version file. When the fetch finishes,
 * the body is parsed only on success, and UpdateMessage turns the outcome into the text sent by
 * Done. current_ and downloadPage_ are shared between Start and the finish handler, so a new Start
 * is refused while a fetch is busy.
 */
#include "plotane/document/update/update_check.h"

#include "platform/http/https_text.h"
#include "plotane/document/update/version_file.h"

namespace plotane::document {

namespace {

// Only the beginning of the file is read: the attributes stand there.
constexpr qint64 kVersionFileBytes = 1024;

} // namespace

UpdateCheck::UpdateCheck(QObject* parent)
    : QObject(parent), fetch_(new platform::http::HttpsTextFetch(this)) {
    connect(fetch_, &platform::http::HttpsTextFetch::Finished, this,
            [this](const platform::http::FetchResult& result) {
                std::optional<VersionFile> latest;
                // Any status other than Ok leaves latest empty, which UpdateMessage reports with
                // the failure sentence.
                if (result.status == platform::http::FetchStatus::Ok)
                    latest = ParseVersionFile(result.body.toStdString());
                emit Done(QString::fromStdString(UpdateMessage(current_, latest, downloadPage_)));
            });
}

bool UpdateCheck::IsBusy() const {
    return fetch_->IsBusy();
}

void UpdateCheck::Start(const SiteSettings& site, const std::optional<std::array<int, 4>>& current,
                        std::chrono::milliseconds timeout) {
    // Returning early leaves current_ and downloadPage_ as they are for the fetch still running.
    if (IsBusy()) return;
    current_ = current;
    downloadPage_ = site.DownloadPage;
    fetch_->Start(QUrl(QString::fromStdString(site.VersionUrl)), timeout, kVersionFileBytes);
}

} // namespace plotane::document
