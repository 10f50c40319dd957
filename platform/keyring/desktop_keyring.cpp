/*
 * Implements SecretBackend on QtKeychain: each Read or Write starts one job under the service
 * name, with the insecure fallback turned off, and reports the job's outcome to the callback when
 * it finishes.
 */
#include "platform/keyring/password_keeper.h"

#include <qt6keychain/keychain.h>

namespace platform::keyring {

namespace {

// Only a missing entry is told apart; every other QtKeychain error counts as Unavailable, which
// PasswordKeeper takes as its cue to keep passwords in memory.
SecretBackend::Result ResultOf(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoError:
        return SecretBackend::Result::Ok;
    case QKeychain::EntryNotFound:
        return SecretBackend::Result::NotFound;
    default:
        return SecretBackend::Result::Unavailable;
    }
}

class QtKeychainBackend : public SecretBackend {
public:
    explicit QtKeychainBackend(QString service) : service_(std::move(service)) {}

    void Read(const QString& key, QObject* context,
              std::function<void(Result, const QString&)> done) override {
        auto* job = new QKeychain::ReadPasswordJob(service_);
        // The job deletes itself after finishing, so nothing here owns the raw pointer.
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        // With context as the receiver, the callback is dropped if context is destroyed before the
        // job finishes.
        QObject::connect(job, &QKeychain::Job::finished, context,
                         [job, done = std::move(done)] { done(ResultOf(*job), job->textData()); });
        job->start();
    }

    void Write(const QString& key, const QString& secret, QObject* context,
               std::function<void(Result)> done) override {
        auto* job = new QKeychain::WritePasswordJob(service_);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->setTextData(secret);
        QObject::connect(job, &QKeychain::Job::finished, context,
                         [job, done = std::move(done)] { done(ResultOf(*job)); });
        job->start();
    }

private:
    QString service_;
};

} // namespace

std::unique_ptr<SecretBackend> DesktopKeyring(const QString& service) {
    return std::make_unique<QtKeychainBackend>(service);
}

} // namespace platform::keyring
