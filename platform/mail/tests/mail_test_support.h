#pragma once

// The SMTP server of mail_test_server.py and Python's e-mail package as an
// independent reader of what the mail layer composes.

#include "platform/testing/local_servers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform::mail::testing {

using platform::testing::Python;

// True when the interpreter has the server's library.
inline bool HasAiosmtpd() {
    return !Python().isEmpty() &&
           QProcess::execute(Python(), {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")}) ==
               0;
}

// The JSON description of a raw message, as Python's e-mail package reads it.
inline QJsonObject DecodeWithPython(const QByteArray& raw) {
    QProcess python;
    python.start(Python(), {QStringLiteral(MAIL_TEST_SERVER), QStringLiteral("decode")});
    python.write(raw);
    python.closeWriteChannel();
    python.waitForFinished(30000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The test SMTP server, stopped when the object goes. `options` are those of
// the script's "serve" command.
class TestSmtpServer {
public:
    // Empty when the server could not start.
    static std::unique_ptr<TestSmtpServer> Start(const QStringList& options) {
        auto server = std::unique_ptr<TestSmtpServer>(new TestSmtpServer);
        server->process_ = platform::testing::LocalServer::Start(
            Python(), QStringList{QStringLiteral(MAIL_TEST_SERVER), QStringLiteral("serve"),
                                  server->out_.path()} +
                          options);
        if (!server->process_) return nullptr;
        return server;
    }

    [[nodiscard]] int port() const { return process_->port(); }
    [[nodiscard]] QJsonObject Message(int n) const {
        QFile file(out_.filePath(QStringLiteral("message-%1.json").arg(n)));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    [[nodiscard]] int MessageCount() const {
        return static_cast<int>(
            QDir(out_.path()).entryList({QStringLiteral("message-*.json")}).size());
    }
    // One line per AUTH attempt: the mechanism and whether TLS was on.
    [[nodiscard]] QString AuthLog() const {
        QFile file(out_.filePath(QStringLiteral("auth.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    TestSmtpServer() = default;
    QTemporaryDir out_;
    std::unique_ptr<platform::testing::LocalServer> process_;
};

} // namespace platform::mail::testing
