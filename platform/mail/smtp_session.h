#pragma once

#include "platform/mail/smtp_request.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <string>

class QSocketNotifier;
class QTimer;

namespace platform::mail {

// Why a sending ended.
enum class SmtpFailure {
    None,
    InvalidRequest,      // a host, name or address that cannot be sent as it is
    ConnectionFailed,    // no such host, or nobody answers on the port
    TlsUnavailable,      // TLS was required and the server does not offer STARTTLS
    CertificateRejected, // the server's certificate could not be verified
    TlsFailed,           // the TLS handshake failed
    LoginDenied,         // credentials refused, or no mechanism in common
    Refused,             // the server refused the sender, a recipient or the message
    Timeout,
    Other,
};

struct SmtpOutcome {
    SmtpFailure failure = SmtpFailure::None;
    std::string detail;    // the client library's description, in English
    std::string lastReply; // the server's last reply line, if any
};

// One SMTP conversation at a time, carried by the event loop of the thread
// that owns the object: the socket and timer events of the transfer arrive
// as ordinary events, so the windows stay responsive and nothing waits.
// Every command and reply is reported by `LogLine` as it happens (with the
// credentials hidden), then `Finished` tells how it ended.
class SmtpSession : public QObject {
    Q_OBJECT
public:
    explicit SmtpSession(QObject* parent = nullptr);
    ~SmtpSession() override;

    [[nodiscard]] bool IsBusy() const { return transfer_ != nullptr; }
    // Starts sending; ignored while busy. A request that cannot be sent as it
    // is ends at once with InvalidRequest.
    void Start(SmtpRequest request);
    // Drops the conversation in progress without reporting it.
    void Abort();

signals:
    void LogLine(const QString& line);
    void Finished(const platform::mail::SmtpOutcome& outcome);

private:
    struct Transfer;
    struct SocketWatch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    static int OnSocket(void* easy, int socket, int what, void* self, void* socketData);
    static int OnTimer(void* multi, long timeoutMs, void* self);
    void WatchSocket(int socket, int what);
    void Drive(int socket, int events);
    void FlushLog();
    void Finish(int code);
    void ForgetSockets();

    std::unique_ptr<Transfer> transfer_;
    std::map<int, SocketWatch> sockets_;
    QTimer* timer_;
};

} // namespace platform::mail
