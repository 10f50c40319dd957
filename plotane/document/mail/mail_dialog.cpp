/*
 * A mail dialog that fills its fields from an INI settings file, turns them into an SMTP request
 * through PrepareMail when the send button is clicked, and runs it on an SmtpSession whose log and
 * outcome arrive through signals. Every line the session logs, and every refusal, goes to the
 * read-only DisplayMemo. The password never comes from the form settings: it is asked of a
 * PasswordKeeper, whose answer arrives later through Loaded, so the send button stays disabled
 * until then. Closing the dialog by any path goes through done, which writes the fields back to
 * the file and hands a typed password to the keeper.
 */
#include "plotane/document/mail/mail_dialog.h"

#include "platform/ini/ini_file.h"
#include "platform/keyring/password_keeper.h"
#include "plotane/document/mail/mail_sending.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace plotane::document {

namespace {

// Maximum number of lines kept in DisplayMemo; past it the oldest are dropped.
constexpr int kLogLines = 200;
// Logged after the sentence of every failed sending.
constexpr const char* kErrorLine = "Error, stoped All-In-One demo";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return text.toStdString();
}

// An empty memo yields no lines rather than one empty line; otherwise every '\n' splits, so blank
// lines inside and at the end are kept.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
    std::vector<std::string> lines;
    const QString text = memo.toPlainText();
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(S(line));
    return lines;
}

// The inverse of MemoLines: an empty vector gives an empty text, and lines are joined with '\n'
// only.
QString MemoText(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << Q(line);
    return text.join(QLatin1Char('\n'));
}

} // namespace

// The session and the keeper are created with the dialog as parent, so Qt deletes them with it.
TSmtpTestForm::TSmtpTestForm(std::filesystem::path settingsFile,
                             std::unique_ptr<platform::keyring::SecretBackend> keyring,
                             QWidget* parent)
    : QDialog(parent), settingsFile_(std::move(settingsFile)),
      session_(new platform::mail::SmtpSession(this)),
      keeper_(new platform::keyring::PasswordKeeper(std::move(keyring), this)) {
    setObjectName(QStringLiteral("TSmtpTestForm"));
    setWindowTitle(QStringLiteral("Envoi d'un document Plotane en pièce jointe"));
    BuildLayout();
    connect(session_, &platform::mail::SmtpSession::LogLine, this, &TSmtpTestForm::Log);
    connect(session_, &platform::mail::SmtpSession::Finished, this, &TSmtpTestForm::OnFinished);
    connect(keeper_, &platform::keyring::PasswordKeeper::Loaded, this,
            [this](const QString& key, const QString& password) {
                // A late answer is used only if it is for the account now shown and the user has
                // typed nothing, so it never overwrites a typed password or fills in another
                // account's.
                if (key == KeyringKey() && PasswordEdit->text().isEmpty())
                    PasswordEdit->setText(password);
                // The keeper has answered, whether or not it found a password, so sending is
                // allowed again.
                AllInOneButton->setEnabled(true);
                ShowKeyringNote();
            });
    connect(keeper_, &platform::keyring::PasswordKeeper::Kept, this, [this] { ShowKeyringNote(); });
}

TSmtpTestForm::~TSmtpTestForm() = default;

void TSmtpTestForm::BuildLayout() {
    // Every widget is parented to the dialog and gets an object name, so it can be found by name.
    const auto edit = [this](const char* name) {
        auto* line = new QLineEdit(this);
        line->setObjectName(QString::fromLatin1(name));
        return line;
    };
    HostEdit = edit("HostEdit");
    PortEdit = edit("PortEdit");
    FromEdit = edit("FromEdit");
    ToEdit = edit("ToEdit");
    CcEdit = edit("CcEdit");
    SubjectEdit = edit("SubjectEdit");
    UserEdit = edit("UserEdit");
    PasswordEdit = edit("PasswordEdit");
    PasswordEdit->setEchoMode(QLineEdit::Password);
    ToEdit->setToolTip(QStringLiteral("Plusieurs adresses sont séparées par des points-virgules."));

    PriorityCombo = new QComboBox(this);
    PriorityCombo->setObjectName(QStringLiteral("PriorityCombo"));
    // The chosen index is stored as the priority and cast directly to platform::mail::Priority by
    // PrepareMail, so this order must follow that enumeration.
    PriorityCombo->addItems({QStringLiteral("Non précisée"), QStringLiteral("La plus haute"),
                             QStringLiteral("Haute"), QStringLiteral("Normale"),
                             QStringLiteral("Basse"), QStringLiteral("La plus basse")});
    ConfirmCheckBox = new QCheckBox(QStringLiteral("Confirmation"), this);
    ConfirmCheckBox->setObjectName(QStringLiteral("ConfirmCheckBox"));
    ConfirmCheckBox->setToolTip(QStringLiteral("Demander un accusé de réception"));
    AuthCombo = new QComboBox(this);
    AuthCombo->setObjectName(QStringLiteral("AuthCombo"));
    // The index is mapped by Mechanism in mail_sending.cpp: 0 Aucune through 3 CramMD5, 5 NTLM, 6
    // Automatique; index 4, CramSHA1, is refused there.
    AuthCombo->addItems({QStringLiteral("Aucune"), QStringLiteral("Plain"), QStringLiteral("Login"),
                         QStringLiteral("CramMD5"), QStringLiteral("CramSHA1"),
                         QStringLiteral("NTLM"), QStringLiteral("Automatique")});
    KeyringLabel = new QLabel(this);
    KeyringLabel->setObjectName(QStringLiteral("KeyringLabel"));
    KeyringLabel->setWordWrap(true);

    const auto memo = [this](const char* name) {
        auto* text = new QPlainTextEdit(this);
        text->setObjectName(QString::fromLatin1(name));
        return text;
    };
    MsgMemo = memo("MsgMemo");
    MsgMemo->setMinimumHeight(120);
    FileAttachMemo = memo("FileAttachMemo");
    FileAttachMemo->setMaximumHeight(60);
    DisplayMemo = memo("DisplayMemo");
    DisplayMemo->setReadOnly(true);
    // The log is bounded to kLogLines blocks, one per appended line.
    DisplayMemo->setMaximumBlockCount(kLogLines);

    auto* server = new QFormLayout;
    server->addRow(QStringLiteral("Serveur SMTP :"), HostEdit);
    server->addRow(QStringLiteral("Port :"), PortEdit);
    server->addRow(QStringLiteral("De :"), FromEdit);
    server->addRow(QStringLiteral("À :"), ToEdit);
    server->addRow(QStringLiteral("Cc :"), CcEdit);
    server->addRow(QStringLiteral("Sujet :"), SubjectEdit);
    server->addRow(QStringLiteral("Priorité :"), PriorityCombo);
    server->addRow(QString(), ConfirmCheckBox);

    auto* authentication = new QGroupBox(QStringLiteral("Authentification"), this);
    auto* authForm = new QFormLayout(authentication);
    authForm->addRow(QStringLiteral("Méthode :"), AuthCombo);
    authForm->addRow(QStringLiteral("Utilisateur :"), UserEdit);
    authForm->addRow(QStringLiteral("Mot de passe :"), PasswordEdit);
    authForm->addRow(KeyringLabel);

    AllInOneButton = new QPushButton(QStringLiteral("Envoyer le message"), this);
    AllInOneButton->setObjectName(QStringLiteral("AllInOneButton"));
    AllInOneButton->setDefault(true);
    connect(AllInOneButton, &QPushButton::clicked, this, &TSmtpTestForm::AllInOneButtonClick);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
    buttons->addButton(AllInOneButton, QDialogButtonBox::ActionRole);
    // Close rejects the dialog, which goes through done, so settings are saved on closing as well
    // as after a successful sending.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(server);
    layout->addWidget(authentication);
    layout->addWidget(new QLabel(QStringLiteral("Texte du message :"), this));
    layout->addWidget(MsgMemo, 2);
    layout->addWidget(new QLabel(QStringLiteral("Fichier joint :"), this));
    layout->addWidget(FileAttachMemo);
    layout->addWidget(
        new QLabel(QStringLiteral("Informations techniques sur l'envoi du message :"), this));
    layout->addWidget(DisplayMemo, 1);
    layout->addWidget(buttons);
    // A default size; Charger replaces the whole geometry when the settings hold a saved window.
    resize(560, 720);
}

// exec returns only when the dialog closes; a sending started meanwhile may still be running
// afterwards.
void TSmtpTestForm::Executer(const QString& attachment) {
    Charger(attachment);
    exec();
}

void TSmtpTestForm::Charger(const QString& attachment) {
    // A settings file that cannot be read still fills the fields from whatever ReadMailSettings
    // makes of read.file; the error is only logged at the end.
    const platform::IniReadResult read = platform::ReadIniFile(settingsFile_);
    const ReadMailSettingsResult loaded = ReadMailSettings(read.file);
    const MailSettings& s = loaded.settings;
    // Kept so SaveSettings can write the site values back unchanged.
    site_ = loaded.site;
    HostEdit->setText(Q(s.HostName));
    PortEdit->setText(Q(s.Port));
    FromEdit->setText(Q(s.From));
    ToEdit->setText(Q(s.To));
    CcEdit->setText(Q(s.Cc));
    SubjectEdit->setText(Q(s.Subject));
    signOn_ = Q(s.SignOn);
    bcc_.clear(); // blind copies are never carried over from one sending to the next
    UserEdit->setText(Q(s.UserName));
    AuthCombo->setCurrentIndex(s.Authentification);
    PriorityCombo->setCurrentIndex(s.Priority);
    ConfirmCheckBox->setChecked(s.Confirm);
    MsgMemo->setPlainText(MemoText(s.Message));
    FileAttachMemo->setPlainText(attachment);
    if (s.Window) {
        setGeometry(s.Window->left, s.Window->top, s.Window->width, s.Window->height);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // rect() is in local coordinates, so this moves the top-left corner to centre the dialog:
        // a 560 by 720 dialog has rect().center() (279, 359), and on a screen area centred at
        // (960, 540) it moves to (681, 181).
        move(screen->availableGeometry().center() - rect().center());
    }

    // Cleared first so the password of a previous showing never stays in the field for another
    // account.
    PasswordEdit->clear();
    if (!loaded.legacyPassword.empty()) {
        // A password an older version left in the clear moves to the keyring
        // and leaves the file at once.
        PasswordEdit->setText(Q(loaded.legacyPassword));
        keeper_->Keep(KeyringKey(), PasswordEdit->text());
        // Called after every field is filled, since SaveSettings writes what FieldSettings reads
        // from the widgets.
        SaveSettings();
        AllInOneButton->setEnabled(true);
    } else {
        AllInOneButton->setEnabled(false); // until the keyring has answered
        // The key is built from the user and host just set above, so the lookup is for the loaded
        // account.
        keeper_->Load(KeyringKey());
    }
    ShowKeyringNote();
    if (!read.error.empty())
        Log(QStringLiteral("Le fichier de paramètres « %1 » n'a pas pu être lu.")
                .arg(QString::fromStdString(settingsFile_.string())));
}

// Gathers what is sent and saved: blind copies and the sign-on come from members, not widgets,
// empty attachment lines are dropped, and the current window geometry is recorded.
MailSettings TSmtpTestForm::FieldSettings() const {
    MailSettings s;
    s.HostName = S(HostEdit->text());
    s.Port = S(PortEdit->text());
    s.From = S(FromEdit->text());
    s.To = S(ToEdit->text());
    s.Cc = S(CcEdit->text());
    s.Bcc = S(bcc_);
    s.Subject = S(SubjectEdit->text());
    s.SignOn = S(signOn_);
    s.UserName = S(UserEdit->text());
    s.Authentification = AuthCombo->currentIndex();
    s.Priority = PriorityCombo->currentIndex();
    s.Confirm = ConfirmCheckBox->isChecked();
    for (const std::string& line : MemoLines(*FileAttachMemo))
        if (!line.empty()) s.Files.push_back(line);
    s.Message = MemoLines(*MsgMemo);
    const QRect place = geometry();
    s.Window = WindowPlace{place.top(), place.left(), place.width(), place.height()};
    return s;
}

QString TSmtpTestForm::KeyringKey() const {
    // Both parts are trimmed; user "u" on host "h" gives "smtp:u@h", so editing either field
    // changes which keyring entry done writes.
    return QStringLiteral("smtp:%1@%2").arg(UserEdit->text().trimmed(), HostEdit->text().trimmed());
}

void TSmtpTestForm::AllInOneButtonClick() {
    // A second conversation is never started while one runs; the click only beeps and logs.
    if (session_->IsBusy()) {
        QApplication::beep();
        Log(QStringLiteral("All-In-One demo start in non connected state."));
        Log(QStringLiteral("Please quit or abort the connection first."));
        return;
    }
    const MailSettings settings = FieldSettings();
    auto prepared = PrepareMail(settings, S(PasswordEdit->text()));
    // A refusal is logged and reported through EnvoiTermine as a failure, and no connection is
    // attempted.
    if (const auto* refusal = std::get_if<std::string>(&prepared)) {
        Log(Q(*refusal));
        emit EnvoiTermine(false, Q(*refusal));
        return;
    }
    auto request = std::get<platform::mail::SmtpRequest>(std::move(prepared));
    request.extraCaFile = extraCaFile_;
    // The host is remembered as sent, so the outcome sentence names it even if the field is edited
    // during the conversation.
    sendingHost_ = settings.HostName;
    Log(QStringLiteral("Connecting to SMTP server..."));
    session_->Start(std::move(request));
}

bool TSmtpTestForm::EnvoiEnCours() const {
    return session_->IsBusy();
}

void TSmtpTestForm::OnFinished(const platform::mail::SmtpOutcome& outcome) {
    const bool success = outcome.failure == platform::mail::SmtpFailure::None;
    const QString message = Q(OutcomeMessage(outcome, sendingHost_));
    Log(message);
    if (!success) Log(QString::fromLatin1(kErrorLine));
    emit EnvoiTermine(success, message);
    // The conversation may end after the dialog was closed; only a visible dialog is accepted,
    // which in turn runs done and saves again.
    if (success && isVisible()) accept();
}

void TSmtpTestForm::Log(const QString& line) {
    DisplayMemo->appendPlainText(line);
}

QString TSmtpTestForm::Journal() const {
    return DisplayMemo->toPlainText();
}

void TSmtpTestForm::ShowKeyringNote() {
    // SessionOnly is taken to mean the keeper has no desktop keyring and keeps the password in
    // memory for this run.
    KeyringLabel->setText(
        keeper_->SessionOnly()
            ? QStringLiteral("Aucun trousseau de mots de passe n'est disponible sur ce bureau : "
                             "le mot de passe est gardé pour cette session seulement.")
            : QStringLiteral("Le mot de passe est gardé dans le trousseau de mots de passe du "
                             "bureau, jamais dans un fichier."));
}

void TSmtpTestForm::SaveSettings() {
    // The file is read again so that keys outside the mail settings survive; WriteMailSettings
    // then replaces only what it writes.
    platform::IniFile file = platform::ReadIniFile(settingsFile_).file;
    WriteMailSettings(file, FieldSettings(), site_);
    // The settings live in the documents folder, which a fresh account may not have yet.
    std::error_code ignored;
    // A failure to create the folder is not reported here, since the write just after fails and is
    // logged.
    std::filesystem::create_directories(settingsFile_.parent_path(), ignored);
    if (!platform::WriteIniFile(settingsFile_, file).empty())
        Log(QStringLiteral("Les paramètres d'envoi n'ont pas pu être enregistrés dans « %1 ».")
                .arg(QString::fromStdString(settingsFile_.string())));
}

void TSmtpTestForm::done(int result) {
    SaveSettings();
    // An empty field is not passed on, so closing without typing leaves the stored password as it
    // was.
    if (!PasswordEdit->text().isEmpty()) keeper_->Keep(KeyringKey(), PasswordEdit->text());
    QDialog::done(result);
}

} // namespace plotane::document
