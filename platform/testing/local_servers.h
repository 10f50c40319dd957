#pragma once

// What the tests of network features share: one Qt application for the test
// program, the Python interpreter, a self-signed certificate made for the
// test, and a helper process that serves on 127.0.0.1 until it is dropped.
// Each helper says when its tool is missing, so that the tests can skip.

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace platform::testing {

// One application of type App for the whole test program, gone before the
// program exits (Qt must not be torn down by static destructors).
template <typename App> class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "network_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            application_ = std::make_unique<App>(argc, argv);
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<App> application_;
};

// Naming kApplication<QCoreApplication> (or <QApplication>) in a test file
// registers the application for its program.
template <typename App>
inline ::testing::Environment* const
    kApplication = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment<App>);

inline QString Python() {
    return QStringLiteral(PLATFORM_PYTHON3);
}

// A self-signed certificate for 127.0.0.1 and localhost, valid for a day.
struct TestCertificate {
    QTemporaryDir directory;
    QString cert() const { return directory.filePath(QStringLiteral("cert.pem")); }
    QString key() const { return directory.filePath(QStringLiteral("key.pem")); }

    static std::unique_ptr<TestCertificate> Make() {
        const QString openssl = QStringLiteral(PLATFORM_OPENSSL);
        if (openssl.isEmpty()) return nullptr;
        auto made = std::make_unique<TestCertificate>();
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(openssl,
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                       "-keyout", made->key(), "-out", made->cert()});
        const bool succeeded = process.waitForFinished(60000) &&
                               process.exitStatus() == QProcess::NormalExit &&
                               process.exitCode() == 0;
        return succeeded ? std::move(made) : nullptr;
    }
};

// A helper server process that prints "PORT n" when it is ready and stops
// when its standard input closes.
class LocalServer {
public:
    // Empty when the server could not start.
    static std::unique_ptr<LocalServer> Start(const QString& program,
                                              const QStringList& arguments) {
        auto server = std::unique_ptr<LocalServer>(new LocalServer);
        server->process_.setStandardErrorFile(QProcess::nullDevice());
        server->process_.start(program, arguments);
        if (!server->process_.waitForReadyRead(30000)) return nullptr;
        const QByteArray line = server->process_.readLine().trimmed();
        if (!line.startsWith("PORT ")) return nullptr;
        server->port_ = line.mid(5).toInt();
        return server;
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) process_.kill();
        process_.waitForFinished(5000);
    }
    [[nodiscard]] int port() const { return port_; }

private:
    LocalServer() = default;
    QProcess process_;
    int port_ = 0;
};

} // namespace platform::testing
