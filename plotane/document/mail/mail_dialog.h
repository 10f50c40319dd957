#pragma once

#include "platform/mail/smtp_session.h"
#include "plotane/document/mail/mail_settings.h"

#include <QDialog>

#include <filesystem>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform::keyring {
class PasswordKeeper;
class SecretBackend;
} // namespace platform::keyring

namespace plotane::document {

// "Envoi d'un document Plotane en pièce jointe": the mail dialog. It lives
// for the whole run and keeps its SMTP conversation going after it closes;
// the fields come from the settings file each time it is shown and go back
// to it each time it closes. The password goes to the keyring only.
class TSmtpTestForm : public QDialog {
    Q_OBJECT
public:
    TSmtpTestForm(std::filesystem::path settingsFile,
                  std::unique_ptr<platform::keyring::SecretBackend> keyring,
                  QWidget* parent = nullptr);
    ~TSmtpTestForm() override;

    // Fills the dialog from the settings file with `attachment` as the only
    // attached file, then shows it modally.
    void Executer(const QString& attachment);
    // The filling alone, for the window and for the tests.
    void Charger(const QString& attachment);

    // "Envoyer le message".
    void AllInOneButtonClick();
    [[nodiscard]] bool EnvoiEnCours() const;

    // Trusts a further certificate authority (a PEM file) for the SMTP
    // server, besides the system's.
    void SetExtraCaFile(std::string path) { extraCaFile_ = std::move(path); }

    [[nodiscard]] QString Journal() const;

signals:
    // A conversation ended; `message` is the French sentence that says how.
    void EnvoiTermine(bool succes, const QString& message);

protected:
    void done(int result) override;

private:
    void BuildLayout();
    [[nodiscard]] MailSettings FieldSettings() const;
    [[nodiscard]] QString KeyringKey() const;
    void Log(const QString& line);
    void SaveSettings();
    void OnFinished(const platform::mail::SmtpOutcome& outcome);
    void ShowKeyringNote();

    std::filesystem::path settingsFile_;
    platform::mail::SmtpSession* session_;
    platform::keyring::PasswordKeeper* keeper_;
    SiteSettings site_;
    QString bcc_;
    QString signOn_;
    std::string extraCaFile_;
    std::string sendingHost_;

    QLineEdit* HostEdit;
    QLineEdit* PortEdit;
    QLineEdit* FromEdit;
    QLineEdit* ToEdit;
    QLineEdit* CcEdit;
    QLineEdit* SubjectEdit;
    QComboBox* PriorityCombo;
    QCheckBox* ConfirmCheckBox;
    QComboBox* AuthCombo;
    QLineEdit* UserEdit;
    QLineEdit* PasswordEdit;
    QLabel* KeyringLabel;
    QPlainTextEdit* MsgMemo;
    QPlainTextEdit* FileAttachMemo;
    QPlainTextEdit* DisplayMemo;
    QPushButton* AllInOneButton;
};

} // namespace plotane::document
