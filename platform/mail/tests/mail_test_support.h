#pragma once

// Local servers and an independent message decoder for the mail tests: a
// self-signed certificate made for the test, the SMTP server of
// mail_test_server.py, and Python's e-mail package as the reader of what we
// compose. Each helper says when its tool is missing, so the tests can skip.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace platform::mail::testing {

// One application for the whole test program, gone before the program exits
// (Qt must not be torn down by static destructors).
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "mail_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            application_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QCoreApplication> application_;
};

inline ::testing::Environment* const kApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

inline QString Python() {
    return QStringLiteral(PLATFORM_PYTHON3);
}

// True when the interpreter has the server's library.
inline bool HasAiosmtpd() {
    if (Python().isEmpty()) return false;
    return QProcess::execute(Python(), {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")}) ==
           0;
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

// The JSON description of a raw message, as Python's e-mail package reads it.
inline QJsonObject DecodeWithPython(const QByteArray& raw) {
    QProcess python;
    python.start(Python(), {QStringLiteral(MAIL_TEST_SERVER), QStringLiteral("decode")});
    python.write(raw);
    python.closeWriteChannel();
    python.waitForFinished(30000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The test SMTP server, stopped when the object goes.
class TestSmtpServer {
public:
    // Empty when the server could not start.
    static std::unique_ptr<TestSmtpServer> Start(const QStringList& options) {
        auto server = std::unique_ptr<TestSmtpServer>(new TestSmtpServer);
        QStringList arguments{QStringLiteral(MAIL_TEST_SERVER), QStringLiteral("serve"),
                              server->out_.path()};
        server->process_.start(Python(), arguments + options);
        if (!server->process_.waitForReadyRead(30000)) return nullptr;
        const QByteArray line = server->process_.readLine().trimmed();
        if (!line.startsWith("PORT ")) return nullptr;
        server->port_ = line.mid(5).toInt();
        return server;
    }
    ~TestSmtpServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) process_.kill();
        process_.waitForFinished(5000);
    }

    int port() const { return port_; }
    QJsonObject Message(int n) const {
        QFile file(out_.filePath(QStringLiteral("message-%1.json").arg(n)));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    int MessageCount() const {
        return static_cast<int>(
            QDir(out_.path()).entryList({QStringLiteral("message-*.json")}).size());
    }
    QString AuthLog() const {
        QFile file(out_.filePath(QStringLiteral("auth.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    TestSmtpServer() = default;
    QTemporaryDir out_;
    QProcess process_;
    int port_ = 0;
};

} // namespace platform::mail::testing
