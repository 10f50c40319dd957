#pragma once

#include "platform/keyring/password_keeper.h"

#include <QPointer>
#include <QTimer>

namespace platform::keyring::testing {

// A keyring in memory that answers on the next turn of the event loop, like
// the real one, or that is not there at all.
class FakeKeyring : public SecretBackend {
public:
    explicit FakeKeyring(std::map<QString, QString>* store) : store_(store) {}

    void Read(const QString& key, QObject* context,
              std::function<void(Result, const QString&)> done) override {
        Later(context, [this, key, done] {
            if (store_ == nullptr) return done(Result::Unavailable, {});
            const auto found = store_->find(key);
            if (found == store_->end()) return done(Result::NotFound, {});
            done(Result::Ok, found->second);
        });
    }
    void Write(const QString& key, const QString& secret, QObject* context,
               std::function<void(Result)> done) override {
        Later(context, [this, key, secret, done] {
            if (store_ == nullptr) return done(Result::Unavailable);
            (*store_)[key] = secret;
            done(Result::Ok);
        });
    }

private:
    static void Later(QObject* context, std::function<void()> action) {
        QTimer::singleShot(0, context, std::move(action));
    }
    std::map<QString, QString>* store_; // nothing: no keyring on this desktop
};

} // namespace platform::keyring::testing
