/*
 * Sends one composed message over SMTP with libcurl's multi interface, driven by Qt events instead
 * of a blocking call. Start checks the request and sets up an easy handle inside a Transfer.
 * libcurl then asks, through OnSocket and OnTimer, which sockets to watch and when to wake, and
 * each notifier or timer event calls Drive to advance the transfer. Debug output becomes a
 * transcript that is buffered in the Transfer and emitted after each step. On completion, Finish
 * builds the outcome, Abort tears everything down, and Finished is emitted; transfer_ is non-null
 * exactly while a conversation is in progress.
 */
#include "platform/mail/smtp_session.h"

#include "platform/mail/mail_address.h"
#include "platform/mail/smtp_transcript.h"

#include <curl/curl.h>

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform::mail {

namespace {

// These deleters let unique_ptr free libcurl handles and lists with the matching cleanup calls.
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHostNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

// The host as it goes in the URL: a name or IPv4 address as it is, an IPv6
// address in brackets; nothing for anything else, so that no text from a
// settings file can change what the URL means.
std::string UrlHost(const std::string& host) {
    if (host.empty()) return {};
    if (std::all_of(host.begin(), host.end(), IsHostNameCharacter)) return host;
    std::string_view bare = host;
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']')
        bare = bare.substr(1, bare.size() - 2);
    // The host is taken as IPv6 when it has a colon and holds only hex digits, colons and dots,
    // with dots allowing forms such as ::ffff:1.2.3.4. Anything else yields an empty host, which
    // Start refuses.
    const bool ipv6 =
        bare.find(':') != std::string_view::npos &&
        std::all_of(bare.begin(), bare.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        });
    if (!ipv6) return {};
    std::string bracketed = "[";
    bracketed.append(bare).append("]");
    return bracketed;
}

bool IsValidSignOn(const std::string& name) {
    // An empty name passes, since all_of holds on an empty range.
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return IsHostNameCharacter(c) || c == '_'; });
}

const char* LoginOptions(AuthMechanism mechanism) {
    // None gives no options, and Start then sets no credentials at all. AutoSelect leaves the
    // choice to libcurl among what the server offers.
    switch (mechanism) {
    case AuthMechanism::None:
        return nullptr;
    case AuthMechanism::Plain:
        return "AUTH=PLAIN";
    case AuthMechanism::Login:
        return "AUTH=LOGIN";
    case AuthMechanism::CramMd5:
        return "AUTH=CRAM-MD5";
    case AuthMechanism::Ntlm:
        return "AUTH=NTLM";
    case AuthMechanism::AutoSelect:
        return "AUTH=*";
    }
    return nullptr;
}

SmtpFailure FailureOf(CURLcode code, const std::string& lastReply) {
    switch (code) {
    case CURLE_OK:
        return SmtpFailure::None;
    case CURLE_URL_MALFORMAT:
        return SmtpFailure::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return SmtpFailure::ConnectionFailed;
    case CURLE_USE_SSL_FAILED:
        return SmtpFailure::TlsUnavailable;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return SmtpFailure::CertificateRejected;
    case CURLE_SSL_CONNECT_ERROR:
        return SmtpFailure::TlsFailed;
    case CURLE_LOGIN_DENIED:
        return SmtpFailure::LoginDenied;
    case CURLE_OPERATION_TIMEDOUT:
        return SmtpFailure::Timeout;
    default:
        break;
    }
    // Codes without a specific mapping fall back to the server's last reply, where a 4xx or 5xx
    // reply marks a refusal.
    const bool refusal = !lastReply.empty() && (lastReply[0] == '4' || lastReply[0] == '5');
    return refusal ? SmtpFailure::Refused : SmtpFailure::Other;
}

} // namespace

// Holds the state of one conversation on the heap, so the pointer handed to libcurl as callback
// data stays valid after the move into transfer_ and for as long as transfer_ owns it.
struct SmtpSession::Transfer {
    SmtpRequest request;
    Multi multi;
    Easy easy;
    List recipients;
    std::size_t sent = 0; // bytes of the message already handed over
    // libcurl writes its error text here. The buffer stays empty when no message was written, and
    // Finish then falls back to curl_easy_strerror.
    char error[CURL_ERROR_SIZE] = {};
    SmtpTranscript transcript;
    std::vector<std::string> pendingLog;
    std::string lastReply;

    static std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* data) {
        auto& self = *static_cast<Transfer*>(data);
        // Copies the next part of the message. Once sent reaches the size, it returns 0, which
        // tells libcurl the upload is complete.
        const std::size_t n = std::min(size * count, self.request.message.size() - self.sent);
        std::memcpy(buffer, self.request.message.data() + self.sent, n);
        self.sent += n;
        return n;
    }

    static int OnDebug(CURL*, curl_infotype type, char* data, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view text(data, size);

        // Lines are only queued here; FlushLog emits them after curl_multi_socket_action returns.
        std::vector<std::string> lines;
        if (type == CURLINFO_HEADER_OUT) {
            lines = transfer.transcript.Sent(text);
        } else if (type == CURLINFO_HEADER_IN) {
            lines = transfer.transcript.Received(text);
            // Keeps the last reply line without its "< " prefix, for classifying failures.
            if (!lines.empty()) transfer.lastReply = lines.back().substr(2);
        } else if (type == CURLINFO_TEXT) {
            std::string_view info = text;
            while (!info.empty() && (info.back() == '\n' || info.back() == '\r'))
                info.remove_suffix(1);
            // The library's own notes, without the record-by-record TLS handshake.
            if (!info.empty() && !info.starts_with("TLSv") && !HasControlCharacter(info))
                lines.push_back("* " + std::string(info));
        }
        // The message itself (DATA_OUT) and TLS records are not logged.
        for (std::string& line : lines) transfer.pendingLog.push_back(std::move(line));
        return 0;
    }
};

SmtpSession::SmtpSession(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    // libcurl asks for one wake-up at a time, and each timeout drives the multi handle with
    // CURL_SOCKET_TIMEOUT.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { Drive(CURL_SOCKET_TIMEOUT, 0); });
}

SmtpSession::~SmtpSession() {
    // Ends any transfer in progress without emitting Finished.
    Abort();
}

void SmtpSession::Start(SmtpRequest request) {
    if (IsBusy()) return;
    InitialiseCurlOnce();
    const std::string host = UrlHost(request.host);
    // Every address must parse as a mailbox, and at least one recipient is needed.
    const bool addressesOk =
        ParseMailbox(request.envelopeFrom).has_value() && !request.recipients.empty() &&
        std::all_of(request.recipients.begin(), request.recipients.end(),
                    [](const std::string& r) { return ParseMailbox(r).has_value(); });
    if (host.empty() || !IsValidSignOn(request.signOn) || !addressesOk || request.port <= 0 ||
        request.port > 65535 || HasControlCharacter(request.userName)) {
        // A validation failure emits Finished at once, before any libcurl handle exists, and the
        // session stays idle.
        emit Finished({SmtpFailure::InvalidRequest, "invalid host, name or address", {}});
        return;
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    const SmtpRequest& r = transfer->request;
    transfer->multi.reset(curl_multi_init());
    transfer->easy.reset(curl_easy_init());
    if (!transfer->multi || !transfer->easy) {
        emit Finished({SmtpFailure::Other, "the mail library could not start", {}});
        return;
    }
    CURL* easy = transfer->easy.get();
    const bool implicitTls = r.security == Security::ImplicitTls;
    // libcurl takes the URL path as the name sent with EHLO, which is why the sign-on name follows
    // the slash.
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + host + ":" +
                            std::to_string(r.port) + "/" + r.signOn;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // One conversation, closed with QUIT as soon as the message is accepted.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    if (!implicitTls) {
        // STARTTLS becomes mandatory only for StartTlsRequired. Otherwise it is tried, and plain
        // SMTP goes on if the server does not offer it.
        curl_easy_setopt(easy, CURLOPT_USE_SSL,
                         r.security == Security::StartTlsRequired
                             ? static_cast<long>(CURLUSESSL_ALL)
                             : static_cast<long>(CURLUSESSL_TRY));
    }
    // Both the certificate chain and the host name are checked; level 2 requires the name to
    // match.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!r.extraCaFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, r.extraCaFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(r.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(r.responseTimeoutSeconds));
    if (const char* options = LoginOptions(r.auth)) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, r.userName.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, r.password.c_str());
        curl_easy_setopt(easy, CURLOPT_LOGIN_OPTIONS, options);
    }
    const std::string from = "<" + r.envelopeFrom + ">";
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
    for (const std::string& recipient : r.recipients) {
        // curl_slist_append returns the head of the grown list, or null on failure, leaving the
        // old list untouched and still owned.
        curl_slist* grown =
            curl_slist_append(transfer->recipients.get(), ("<" + recipient + ">").c_str());
        if (grown == nullptr) {
            emit Finished({SmtpFailure::Other, "out of memory", {}});
            return;
        }
        // The old head is released before reset because, when the list was not empty, grown is
        // that same head and reset would otherwise free it.
        transfer->recipients.release();
        transfer->recipients.reset(grown);
    }
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, transfer->recipients.get());
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(r.message.size()));
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Transfer::ReadMessage);
    curl_easy_setopt(easy, CURLOPT_READDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &Transfer::OnDebug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, transfer.get());

    CURLM* multi = transfer->multi.get();
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &SmtpSession::OnSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &SmtpSession::OnTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    // transfer_ must be set before the handle is added, so that Drive finds it on the first event.
    transfer_ = std::move(transfer);
    // The timer callback asks for a first call at once; the conversation
    // starts from the event loop.
    curl_multi_add_handle(multi, easy);
}

int SmtpSession::OnSocket(void*, int socket, int what, void* self, void*) {
    static_cast<SmtpSession*>(self)->WatchSocket(socket, what);
    return 0;
}

int SmtpSession::OnTimer(void*, long timeoutMs, void* self) {
    QTimer* timer = static_cast<SmtpSession*>(self)->timer_;
    // A negative timeout means no wake-up is wanted.
    if (timeoutMs < 0) {
        timer->stop();
    } else {
        // The delay is clamped to 2^30 ms so that it fits the int QTimer takes; a delay of 0 fires
        // on the next event-loop pass.
        timer->start(static_cast<int>(std::min<long>(timeoutMs, 1 << 30)));
    }
    return 0;
}

void SmtpSession::WatchSocket(int socket, int what) {
    if (what == CURL_POLL_REMOVE) {
        const auto found = sockets_.find(socket);
        if (found == sockets_.end()) return;
        // Notifiers may be the sender of the event being handled.
        for (QSocketNotifier* notifier : {found->second.read, found->second.write}) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        sockets_.erase(found);
        return;
    }
    SocketWatch& watch = sockets_[socket];
    // A socket seen for the first time gets one read notifier and one write notifier, each driving
    // the transfer with its own event flag.
    if (watch.read == nullptr) {
        watch.read = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        watch.write = new QSocketNotifier(socket, QSocketNotifier::Write, this);
        connect(watch.read, &QSocketNotifier::activated, this,
                [this, socket] { Drive(socket, CURL_CSELECT_IN); });
        connect(watch.write, &QSocketNotifier::activated, this,
                [this, socket] { Drive(socket, CURL_CSELECT_OUT); });
    }
    // Later calls for the same socket only change which of the two notifiers is enabled.
    watch.read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watch.write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void SmtpSession::Drive(int socket, int events) {
    if (!transfer_) return;
    int running = 0;
    // Lets libcurl act on the event; socket is CURL_SOCKET_TIMEOUT when the timer fired.
    curl_multi_socket_action(transfer_->multi.get(), socket, events, &running);
    FlushLog();
    int queued = 0;
    // The loop checks transfer_ each time because Finish, through Abort, destroys it.
    while (transfer_) {
        CURLMsg* message = curl_multi_info_read(transfer_->multi.get(), &queued);
        if (message == nullptr) break;
        if (message->msg == CURLMSG_DONE) Finish(message->data.result);
    }
}

void SmtpSession::FlushLog() {
    if (!transfer_) return;
    // The lines are moved out first, so the emits below do not touch transfer_, which a slot may
    // destroy by calling Abort. clear leaves the moved-from vector defined and empty.
    std::vector<std::string> lines = std::move(transfer_->pendingLog);
    transfer_->pendingLog.clear();
    for (const std::string& line : lines) emit LogLine(QString::fromUtf8(line));
}

void SmtpSession::Finish(int code) {
    // The outcome is built before Abort destroys the Transfer that holds the error text and the
    // last reply.
    const auto result = static_cast<CURLcode>(code);
    SmtpOutcome outcome{FailureOf(result, transfer_->lastReply),
                        transfer_->error[0] != '\0' ? transfer_->error : curl_easy_strerror(result),
                        transfer_->lastReply};
    if (result == CURLE_OK) outcome.detail.clear();
    Abort();
    // Finished is emitted after Abort, so IsBusy is false in its slots and a new Start is accepted
    // there.
    emit Finished(outcome);
}

void SmtpSession::Abort() {
    if (!transfer_) return;
    // The easy handle is detached from the multi handle before either is destroyed.
    curl_multi_remove_handle(transfer_->multi.get(), transfer_->easy.get());
    timer_->stop();
    ForgetSockets();
    transfer_.reset();
}

void SmtpSession::ForgetSockets() {
    for (auto& [socket, watch] : sockets_) {
        for (QSocketNotifier* notifier : {watch.read, watch.write}) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    sockets_.clear();
}

} // namespace platform::mail
