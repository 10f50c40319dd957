/*
 * Sends loads and stores through the backend and falls back to session_, a map inside this object,
 * whenever the keyring refuses a password; a copy held in session_ answers Load first.
 */
#include "platform/keyring/password_keeper.h"

namespace platform::keyring {

PasswordKeeper::PasswordKeeper(std::unique_ptr<SecretBackend> backend, QObject* parent)
    : QObject(parent), backend_(std::move(backend)) {}

void PasswordKeeper::Load(const QString& key) {
    // A hit here emits Loaded before Load returns, without going through the event loop.
    if (const auto kept = session_.find(key); kept != session_.end()) {
        emit Loaded(key, kept->second);
        return;
    }
    backend_->Read(key, this, [this, key](SecretBackend::Result result, const QString& secret) {
        if (result == SecretBackend::Result::Unavailable) sessionOnly_ = true;
        emit Loaded(key, result == SecretBackend::Result::Ok ? secret : QString());
    });
}

void PasswordKeeper::Keep(const QString& key, const QString& password) {
    backend_->Write(key, password, this, [this, key, password](SecretBackend::Result result) {
        const bool inKeyring = result == SecretBackend::Result::Ok;
        if (inKeyring) {
            // A later keyring success drops the in-memory copy, so Load asks the keyring again.
            session_.erase(key);
        } else {
            sessionOnly_ = true;
            session_[key] = password;
        }
        emit Kept(key, inKeyring);
    });
}

} // namespace platform::keyring
