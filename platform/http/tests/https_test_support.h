#pragma once

// The HTTPS server of https_test_server.py over a folder of files, with a
// certificate made for the test and trusted by this test program only.

#include "platform/testing/local_servers.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

namespace platform::http::testing {

class TestHttpsServer {
public:
    // Empty when a tool is missing or the server could not start.
    static std::unique_ptr<TestHttpsServer> Start() {
        auto server = std::unique_ptr<TestHttpsServer>(new TestHttpsServer);
        server->certificate_ = platform::testing::TestCertificate::Make();
        if (!server->certificate_ || platform::testing::Python().isEmpty()) return nullptr;
        server->process_ = platform::testing::LocalServer::Start(
            platform::testing::Python(),
            {QStringLiteral(HTTPS_TEST_SERVER), server->folder_.path(),
             server->certificate_->cert(), server->certificate_->key()});
        if (!server->process_) return nullptr;
        return server;
    }

    // Trusts the server's certificate in this program, from now on.
    void TrustCertificate() const {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromPath(certificate_->cert()));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void Serve(const QString& path, const QByteArray& bytes) const {
        const QString file = folder_.filePath(path);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    }

    [[nodiscard]] QUrl Url(const QString& path) const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(process_->port()).arg(path));
    }

private:
    TestHttpsServer() = default;
    QTemporaryDir folder_;
    std::unique_ptr<platform::testing::TestCertificate> certificate_;
    std::unique_ptr<platform::testing::LocalServer> process_;
};

} // namespace platform::http::testing
