/*
 * Runs SmtpSession against the Python test SMTP server over real TLS. Each test checks the
 * outcome, what the server stored and the log lines the session emitted. Send drives one
 * conversation on a local QEventLoop, with a zero-interval ticker that counts loop turns and a
 * 60-second deadline. Request fills a complete SmtpRequest for a port, security mode and
 * mechanism. The fixture skips when aiosmtpd or a test certificate is missing. Two tests run
 * without a server: invalid requests must end synchronously with InvalidRequest, and a closed port
 * must give ConnectionFailed.
 */
#include "platform/mail/mime_message.h"
#include "platform/mail/smtp_session.h"
#include "platform/mail/tests/mail_test_support.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace platform::mail {
namespace {

[[maybe_unused]] const auto* const kApplication = platform::testing::kApplication<QCoreApplication>;

using platform::testing::TestCertificate;
using testing::TestSmtpServer;

constexpr const char* kUser = "prof";
constexpr const char* kPassword = "s3cret-Pa55";

// outcome stays empty when the deadline passes before Finished fires, and log keeps every LogLine
// in the order it was emitted.
struct Sending {
    std::optional<SmtpOutcome> outcome;
    QStringList log;
    int eventLoopTurns = 0; // timer events handled while the conversation ran
};

// Runs one conversation to its end on the event loop, with a deadline.
Sending Send(SmtpRequest request) {
    SmtpSession session;
    Sending sending;
    QEventLoop loop;
    QObject::connect(&session, &SmtpSession::LogLine,
                     [&](const QString& line) { sending.log << line; });
    QObject::connect(&session, &SmtpSession::Finished, &loop, [&](const SmtpOutcome& outcome) {
        sending.outcome = outcome;
        loop.quit();
    });
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++sending.eventLoopTurns; });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    session.Start(std::move(request));
    // Start can emit Finished before returning, as it does for an invalid request, and the loop is
    // then never entered. A quit issued before exec would be lost and the loop would run until the
    // deadline.
    if (!sending.outcome) {
        // The zero-interval ticker fires on the loop's turns, so a count above zero shows the
        // session did not block while waiting. The deadline quits the loop and leaves outcome
        // empty.
        ticker.start(0);
        deadline.start(60000);
        loop.exec();
    }
    return sending;
}

std::string TestMessage() {
    MailMessage message;
    message.from = {"Prof", "prof@lycee.test"};
    message.to = {{"", "eleve@lycee.test"}};
    message.subject = "Dessin";
    message.bodyLines = {"Bonjour"};
    message.attachments = {{"dessin.pln", "octets\r\n"}};
    return ComposeMessage(message, NewMessageStamp());
}

class SmtpSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing::HasAiosmtpd()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
        certificate_ = TestCertificate::Make();
        if (!certificate_) GTEST_SKIP() << "openssl could not make a test certificate";
    }

    // Starts a server in the given TLS mode ("none", "starttls" or "implicit" in these tests) with
    // the test certificate, and it requires the fixed user and password only when withLogin is
    // set. The check uses EXPECT, not ASSERT, so the caller can assert on the returned pointer.
    std::unique_ptr<TestSmtpServer> Server(const QString& tls, bool withLogin) {
        QStringList options{
            "--tls", tls, "--cert", certificate_->cert(), "--key", certificate_->key()};
        if (withLogin) options << "--user" << kUser << "--password" << kPassword;
        auto server = TestSmtpServer::Start(options);
        EXPECT_TRUE(server) << "the test SMTP server did not start";
        return server;
    }

    SmtpRequest Request(int port, Security security, AuthMechanism auth) const {
        SmtpRequest request;
        request.host = "127.0.0.1";
        request.port = port;
        request.security = security;
        request.auth = auth;
        request.userName = kUser;
        request.password = kPassword;
        request.envelopeFrom = "prof@lycee.test";
        // Three envelope recipients against a message with one To address check that every RCPT
        // reaches the server, not only the header's addresses.
        request.recipients = {"eleve@lycee.test", "copie@lycee.test", "cachee@lycee.test"};
        request.message = TestMessage();
        // Trusting the self-signed test certificate through extraCaFile is what lets verification
        // succeed. Clearing it makes the same server's certificate rejected.
        request.extraCaFile = certificate_->cert().toStdString();
        request.connectTimeoutSeconds = 10;
        request.responseTimeoutSeconds = 20;
        return request;
    }

    std::unique_ptr<TestCertificate> certificate_;
};

// Fails if the log holds the password in clear, the password's base64, or the base64 of a PLAIN
// response: a NUL, the user, a NUL and the password.
void ExpectNoCredentialIn(const QStringList& log) {
    const QString joined = log.join(QLatin1Char('\n'));
    EXPECT_FALSE(joined.contains(QString::fromLatin1(kPassword)));
    for (const QByteArray& secret : {QByteArray(kPassword), QByteArray("\0prof\0", 6) + kPassword})
        EXPECT_FALSE(joined.contains(QString::fromLatin1(secret.toBase64())))
            << secret.toStdString();
}

TEST_F(SmtpSessionTest, StartTlsWithLoginDeliversTheMessageWithoutShowingThePassword) {
    // Each mechanism runs against a fresh server, so the message count and the auth log start
    // empty. The auth log must show only attempts made with TLS on.
    for (const AuthMechanism auth : {AuthMechanism::Plain, AuthMechanism::Login}) {
        const auto server = Server("starttls", true);
        ASSERT_TRUE(server);
        const Sending sending = Send(Request(server->port(), Security::StartTlsRequired, auth));
        ASSERT_TRUE(sending.outcome);
        EXPECT_EQ(sending.outcome->failure, SmtpFailure::None)
            << sending.outcome->detail << sending.log.join('\n').toStdString();
        ASSERT_EQ(server->MessageCount(), 1);
        const QJsonObject received = server->Message(1);
        EXPECT_TRUE(received["tls"].toBool());
        EXPECT_EQ(received["envelope_from"].toString(), QStringLiteral("prof@lycee.test"));
        EXPECT_EQ(received["envelope_to"].toArray().size(), 3);
        EXPECT_EQ(received["attachments"][0]["filename"].toString(), QStringLiteral("dessin.pln"));
        EXPECT_TRUE(server->AuthLog().contains(QStringLiteral("tls=True")));
        EXPECT_FALSE(server->AuthLog().contains(QStringLiteral("tls=False")));
        EXPECT_TRUE(sending.log.contains(QStringLiteral("> QUIT")))
            << sending.log.join(QLatin1Char('\n')).toStdString();
        ExpectNoCredentialIn(sending.log);
        // The loop went on handling other events while the server answered.
        EXPECT_GT(sending.eventLoopTurns, 0);
    }
}

TEST_F(SmtpSessionTest, ImplicitTlsDeliversWithoutLogin) {
    const auto server = Server("implicit", false);
    ASSERT_TRUE(server);
    const Sending sending =
        Send(Request(server->port(), Security::ImplicitTls, AuthMechanism::None));
    ASSERT_TRUE(sending.outcome);
    EXPECT_EQ(sending.outcome->failure, SmtpFailure::None) << sending.outcome->detail;
    ASSERT_EQ(server->MessageCount(), 1);
    EXPECT_TRUE(server->Message(1)["tls"].toBool());
}

// Covers a server without TLS and a certificate the client does not trust. In both cases the
// session must stop before AUTH: the server logs no attempt and stores no message, and the client
// log holds no AUTH command.
TEST_F(SmtpSessionTest, CredentialsAreNeverSentWithoutAVerifiedTlsConnection) {
    const struct {
        QString serverTls;
        bool trustTheCertificate;
        SmtpFailure expected;
    } cases[] = {
        {"none", true, SmtpFailure::TlsUnavailable},
        {"starttls", false, SmtpFailure::CertificateRejected},
    };
    for (const auto& c : cases) {
        const auto server = Server(c.serverTls, true);
        ASSERT_TRUE(server);
        SmtpRequest request =
            Request(server->port(), Security::StartTlsRequired, AuthMechanism::Plain);
        if (!c.trustTheCertificate) request.extraCaFile.clear();
        const Sending sending = Send(request);
        ASSERT_TRUE(sending.outcome);
        EXPECT_EQ(sending.outcome->failure, c.expected) << sending.outcome->detail;
        EXPECT_EQ(server->AuthLog(), QString());
        EXPECT_EQ(server->MessageCount(), 0);
        EXPECT_FALSE(sending.log.join(QLatin1Char('\n')).contains(QStringLiteral("> AUTH")));
    }
}

// A password the server refuses must come back as LoginDenied rather than a general failure, and
// nothing is delivered.
TEST_F(SmtpSessionTest, AWrongPasswordIsReportedAsALoginRefusal) {
    const auto server = Server("starttls", true);
    ASSERT_TRUE(server);
    SmtpRequest request = Request(server->port(), Security::StartTlsRequired, AuthMechanism::Login);
    request.password = "wrong";
    const Sending sending = Send(request);
    ASSERT_TRUE(sending.outcome);
    EXPECT_EQ(sending.outcome->failure, SmtpFailure::LoginDenied) << sending.outcome->detail;
    EXPECT_EQ(server->MessageCount(), 0);
}

// Each case changes one field of an otherwise valid request: a host with a path, a user part or
// nothing, a port above 65535, a sign-on with path parts, CRLF injected into the sender or a
// recipient, or no recipients. Finished must fire inside Start, with no event loop running, and
// the session must not stay busy.
TEST(SmtpSessionRequest, WhatCannotBeSentAsItIsEndsAtOnceWithoutAConnection) {
    SmtpRequest good;
    good.host = "127.0.0.1";
    good.port = 9; // nothing is ever connected to
    good.envelopeFrom = "a@b.test";
    good.recipients = {"c@d.test"};
    const auto with = [&](auto change) {
        SmtpRequest request = good;
        change(request);
        return request;
    };
    const SmtpRequest cases[] = {
        with([](SmtpRequest& r) { r.host = "evil/path"; }),
        with([](SmtpRequest& r) { r.host = "user@host"; }),
        with([](SmtpRequest& r) { r.host = ""; }),
        with([](SmtpRequest& r) { r.port = 70000; }),
        with([](SmtpRequest& r) { r.signOn = "x/../y"; }),
        with([](SmtpRequest& r) { r.envelopeFrom = "a@b.test>\r\nRCPT TO:<x@y.test"; }),
        with([](SmtpRequest& r) { r.recipients = {"c@d.test\r\nDATA"}; }),
        with([](SmtpRequest& r) { r.recipients.clear(); }),
    };
    for (const SmtpRequest& request : cases) {
        SmtpSession session;
        std::optional<SmtpOutcome> outcome;
        QObject::connect(&session, &SmtpSession::Finished,
                         [&](const SmtpOutcome& o) { outcome = o; });
        session.Start(request);
        ASSERT_TRUE(outcome) << request.host;
        EXPECT_EQ(outcome->failure, SmtpFailure::InvalidRequest);
        EXPECT_FALSE(session.IsBusy());
    }
}

// Nothing is expected to listen on port 9 of the loopback address, so the refused connection must
// be reported as ConnectionFailed.
TEST(SmtpSessionRequest, NobodyListeningIsAConnectionFailure) {
    SmtpRequest request;
    request.host = "127.0.0.1";
    request.port = 9;
    request.envelopeFrom = "a@b.test";
    request.recipients = {"c@d.test"};
    request.message = "Subject: x\r\n\r\nx\r\n";
    const Sending sending = Send(request);
    ASSERT_TRUE(sending.outcome);
    EXPECT_EQ(sending.outcome->failure, SmtpFailure::ConnectionFailed) << sending.outcome->detail;
}

} // namespace
} // namespace platform::mail
