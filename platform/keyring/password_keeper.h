#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace platform::keyring {

// Where secrets can be kept across runs. Answers come later, on the event
// loop, and only while `context` exists.
class SecretBackend {
public:
    enum class Result { Ok, NotFound, Unavailable };
    virtual ~SecretBackend() = default;
    virtual void Read(const QString& key, QObject* context,
                      std::function<void(Result, const QString&)> done) = 0;
    virtual void Write(const QString& key, const QString& secret, QObject* context,
                       std::function<void(Result)> done) = 0;
};

// The desktop keyring (Secret Service or KWallet, through QtKeychain), under
// the given service name. Never falls back to a file.
[[nodiscard]] std::unique_ptr<SecretBackend> DesktopKeyring(const QString& service);

// Keeps passwords in the keyring; where the keyring cannot be used, only in
// this object's memory for the rest of the run. A password is never written
// to a file in the clear.
class PasswordKeeper : public QObject {
    Q_OBJECT
public:
    explicit PasswordKeeper(std::unique_ptr<SecretBackend> backend, QObject* parent = nullptr);

    // Emits `Loaded` with the password kept for the key (empty when none).
    void Load(const QString& key);
    // Emits `Kept` once the password is stored, telling where.
    void Keep(const QString& key, const QString& password);
    // True once the keyring failed: passwords last for this run only.
    [[nodiscard]] bool SessionOnly() const { return sessionOnly_; }

signals:
    void Loaded(const QString& key, const QString& password);
    void Kept(const QString& key, bool inKeyring);

private:
    std::unique_ptr<SecretBackend> backend_;
    std::map<QString, QString> session_;
    bool sessionOnly_ = false;
};

} // namespace platform::keyring
