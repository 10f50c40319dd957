/*
 * Tests HttpsTextFetch. Any address other than https with a host is refused without a request.
 * Against a local test server, the fetch refuses the certificate until the program trusts it, then
 * returns only the first 1024 bytes, maps a 404 to NotFound and times out on slow/big.txt within
 * 300 ms.
 */
#include "platform/http/https_text.h"
#include "platform/http/tests/https_test_support.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace platform::http {
namespace {

using namespace std::chrono_literals;

[[maybe_unused]] const auto* const kApplication = platform::testing::kApplication<QCoreApplication>;

// Runs one fetch to its end in a local event loop. Refused addresses emit Finished inside Start,
// so the loop runs only while no result exists; otherwise exec would wait for a quit that already
// happened.
FetchResult Fetch(const QUrl& url, std::chrono::milliseconds timeout = 10s) {
    HttpsTextFetch fetch;
    std::optional<FetchResult> result;
    QEventLoop loop;
    QObject::connect(&fetch, &HttpsTextFetch::Finished, &loop, [&](const FetchResult& r) {
        result = r;
        loop.quit();
    });
    fetch.Start(url, timeout, 1024);
    if (!result) loop.exec();
    return *result;
}

TEST(HttpsTextFetch, AnythingButHttpsIsRefusedWithoutARequest) {
    // The empty string gives an invalid QUrl, which is also NotHttps.
    for (const char* url : {"http://127.0.0.1:9/version.txt", "ftp://127.0.0.1/version.txt",
                            "file:///etc/passwd", "https:///version.txt", ""})
        EXPECT_EQ(Fetch(QUrl(QString::fromLatin1(url))).status, FetchStatus::NotHttps) << url;
}

class HttpsTextFetchServer : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = testing::TestHttpsServer::Start();
        // The test is skipped, not failed, when python3 or openssl cannot start the server.
        if (!server_) GTEST_SKIP() << "python3 or openssl is missing";
        // 5000 bytes is more than the 1024 that Fetch asks for, so the body must come back cut
        // short.
        server_->Serve(QStringLiteral("big.txt"), QByteArray(5000, 'v'));
    }
    std::unique_ptr<testing::TestHttpsServer> server_;
};

TEST_F(HttpsTextFetchServer, ReadsTheBeginningOfAFileFromAVerifiedServerOnly) {
    // Before the certificate is trusted, the server is refused.
    EXPECT_EQ(Fetch(server_->Url(QStringLiteral("big.txt"))).status, FetchStatus::Failed);

    // Trust goes into the default SSL configuration for the rest of the program, so this comes
    // after the refused first fetch.
    server_->TrustCertificate();
    const FetchResult big = Fetch(server_->Url(QStringLiteral("big.txt")));
    EXPECT_EQ(big.status, FetchStatus::Ok);
    EXPECT_EQ(big.body, QByteArray(1024, 'v'));
    const FetchResult missing = Fetch(server_->Url(QStringLiteral("missing.txt")));
    EXPECT_EQ(missing.status, FetchStatus::NotFound);
    EXPECT_EQ(missing.httpStatus, 404);
    EXPECT_TRUE(missing.body.isEmpty());
    EXPECT_EQ(Fetch(server_->Url(QStringLiteral("slow/big.txt")), 300ms).status,
              FetchStatus::TimedOut);
}

} // namespace
} // namespace platform::http
