/*
 * Drives the mail dialog as a user would, through its named child widgets, with a fake keyring
 * backed by a map the test owns and a settings file in a temporary folder. Each test writes the
 * settings, calls Charger with a drawing file, and waits for the keyring to answer. It then sends
 * or closes the dialog and checks the journal, the settings bytes and the keyring map. The server
 * tests talk to a local SMTP server over a test certificate, checking what arrived and that the
 * password appears nowhere.
 */
#include "plotane/document/mail/mail_dialog.h"

#include "platform/files/read_file.h"
#include "platform/keyring/tests/fake_keyring.h"
#include "platform/mail/tests/mail_test_support.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <fstream>
#include <gtest/gtest.h>

namespace plotane::document {
namespace {

// Naming the variable template instantiates it for QApplication; the pointer itself is not used.
[[maybe_unused]] const auto* const kApplication = platform::testing::kApplication<QApplication>;

// Distinctive enough that finding it in the journal or the settings bytes means it leaked.
constexpr const char* kPassword = "Tr3s-Secret";

class MailDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        settingsFile_ = folder_.filePath("plotane.ini").toStdString();
        drawing_ = folder_.filePath("Fonction é.pln");
        // Binary mode keeps the CR LF pairs, so the bytes on disk are exactly the ones the first
        // server test expects back from the attachment.
        std::ofstream(drawing_.toStdString(), std::ios::binary) << "Repère\r\n1,5\r\n";
    }

    void WriteSettings(const std::string& text) const {
        std::ofstream(settingsFile_, std::ios::binary) << text;
    }

    std::string SettingsBytes() const {
        // Capped at 1 MiB, far above any settings file these tests write.
        return platform::ReadWholeFile(settingsFile_, 1 << 20).bytes.value_or("");
    }

    // The map outlives each dialog, so two dialogs given the same map share stored passwords.
    // Tests pass null where they want a dialog without a keyring.
    std::unique_ptr<TSmtpTestForm> Dialog(std::map<QString, QString>* keyring) const {
        return std::make_unique<TSmtpTestForm>(
            settingsFile_, std::make_unique<platform::keyring::testing::FakeKeyring>(keyring));
    }

    static void SetField(TSmtpTestForm& dialog, const char* name, const QString& text) {
        // The name is the widget's object name; an unknown one makes findChild return null.
        dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    }

    // Turns the event loop until the keyring has answered the dialog.
    static void WaitUntilReady(TSmtpTestForm& dialog) {
        QWidget* button = dialog.findChild<QWidget*>("AllInOneButton");
        // Runs at most 100 turns of up to 50 ms each. If the button is still disabled after that,
        // the wait just ends and the following checks fail.
        for (int turn = 0; turn < 100 && !button->isEnabled(); ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // Sends and turns the event loop until the dialog says how it ended.
    static std::pair<bool, QString> SendAndWait(TSmtpTestForm& dialog) {
        QEventLoop loop;
        std::optional<std::pair<bool, QString>> end;
        // Connected before the click, because a refused field ends the sending inside
        // AllInOneButtonClick itself. Using the loop as context drops the connection when the loop
        // is destroyed.
        QObject::connect(&dialog, &TSmtpTestForm::EnvoiTermine, &loop,
                         [&](bool success, const QString& message) {
                             end = {success, message};
                             loop.quit();
                         });
        // Caps the wait at 60 s; with no signal by then, the result is false with "<no end>".
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        dialog.AllInOneButtonClick();
        // Skipping exec when the signal has already come avoids waiting the full minute on a loop
        // nobody quits.
        if (!end) loop.exec();
        return end.value_or(std::pair{false, QStringLiteral("<no end>")});
    }

    QTemporaryDir folder_;
    std::filesystem::path settingsFile_;
    QString drawing_;
};

// After one event-loop turn, both the clear password and the Bcc value must be gone from the file.
// The password must then be in the keyring under "smtp:", the user name, "@" and the host.
TEST_F(MailDialogTest, AClearPasswordOfAnOldSettingsFileMovesToTheKeyring) {
    WriteSettings("[Data]\r\nHostName=smtp.lycee.test\r\nUserName=prof\r\nPassword=" +
                  std::string(kPassword) + "\r\nBcc=espion@ailleurs.test\r\n");
    std::map<QString, QString> keyring;
    auto dialog = Dialog(&keyring);
    dialog->Charger(drawing_);
    // The fake keyring answers on a later turn of the event loop, so one turn is let through
    // before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(SettingsBytes().find(kPassword), std::string::npos);
    EXPECT_EQ(SettingsBytes().find("espion"), std::string::npos);
    EXPECT_EQ(keyring[QStringLiteral("smtp:prof@smtp.lycee.test")], QString::fromLatin1(kPassword));
    // The drawing given to Charger becomes the attachment list.
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("FileAttachMemo")->toPlainText(), drawing_);

    // The next showing takes the password from the keyring.
    auto next = Dialog(&keyring);
    next->Charger(drawing_);
    WaitUntilReady(*next);
    EXPECT_EQ(next->findChild<QLineEdit*>("PasswordEdit")->text(), QString::fromLatin1(kPassword));
}

// Without a keyring, the dialog keeps the password in memory. Closing writes it nowhere in the
// file, and the same dialog shows it again on its next Charger.
TEST_F(MailDialogTest, WithoutAKeyringThePasswordIsKeptForTheRunAndTheDialogSaysSo) {
    auto dialog = Dialog(nullptr);
    dialog->Charger(drawing_);
    WaitUntilReady(*dialog);
    SetField(*dialog, "PasswordEdit", kPassword);
    dialog->reject();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->findChild<QLabel*>("KeyringLabel")->text().contains("cette session"));
    EXPECT_EQ(SettingsBytes().find(kPassword), std::string::npos);
    dialog->Charger(drawing_);
    WaitUntilReady(*dialog);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("PasswordEdit")->text(),
              QString::fromLatin1(kPassword));
}

// A refusal comes back through EnvoiTermine naming the French field label, is copied into the
// journal, and leaves no conversation running.
TEST_F(MailDialogTest, ARefusedFieldIsExplainedInTheLogAndNothingIsSent) {
    auto dialog = Dialog(nullptr);
    dialog->Charger(drawing_);
    WaitUntilReady(*dialog);
    SetField(*dialog, "ToEdit", "pas une adresse");
    const auto [success, message] = SendAndWait(*dialog);
    EXPECT_FALSE(success);
    EXPECT_TRUE(message.contains("« À »")) << message.toStdString();
    EXPECT_TRUE(dialog->Journal().contains(message));
    EXPECT_FALSE(dialog->EnvoiEnCours());
}

class MailDialogServerTest : public MailDialogTest {
protected:
    void SetUp() override {
        MailDialogTest::SetUp();
        // Skips rather than fails when the Python SMTP server or openssl is unavailable.
        if (!platform::mail::testing::HasAiosmtpd())
            GTEST_SKIP() << "python3-aiosmtpd is not installed";
        certificate_ = platform::testing::TestCertificate::Make();
        if (!certificate_) GTEST_SKIP() << "openssl could not make a test certificate";
    }

    // tls is the server's mode, "starttls" or "none" in these tests; the server accepts only user
    // prof with kPassword.
    std::unique_ptr<platform::mail::testing::TestSmtpServer> Server(const QString& tls) const {
        return platform::mail::testing::TestSmtpServer::Start(
            {"--tls", tls, "--cert", certificate_->cert(), "--key", certificate_->key(), "--user",
             "prof", "--password", kPassword});
    }

    std::unique_ptr<TSmtpTestForm> ReadyDialog(int port) {
        // Authentification=2 picks Login from kAuthentifications. The Cc line carries the byte
        // \xE9 rather than UTF-8, and the first server test expects that name to arrive as Zoé.
        WriteSettings("[Data]\r\nHostName=127.0.0.1\r\nPort=" + std::to_string(port) +
                      "\r\nFrom=Mme Prof <prof@lycee.test>\r\nTo=eleve@lycee.test\r\n"
                      "Cc=Zo\xE9 <copie@lycee.test>\r\nSubject=Fonction affine : f(x) = 2x + 1\r\n"
                      "UserName=prof\r\nAuthentification=2\r\n");
        auto dialog = Dialog(&keyring_);
        // Lets the dialog trust the self-signed test certificate.
        dialog->SetExtraCaFile(certificate_->cert().toStdString());
        dialog->Charger(drawing_);
        WaitUntilReady(*dialog);
        SetField(*dialog, "PasswordEdit", kPassword);
        return dialog;
    }

    std::unique_ptr<platform::testing::TestCertificate> certificate_;
    std::map<QString, QString> keyring_;
};

TEST_F(MailDialogServerTest, TheDrawingArrivesAsAnAttachmentAndThePasswordIsNowhere) {
    const auto server = Server("starttls");
    ASSERT_TRUE(server);
    auto dialog = ReadyDialog(server->port());
    const auto [success, message] = SendAndWait(*dialog);
    EXPECT_TRUE(success) << dialog->Journal().toStdString();
    EXPECT_EQ(message, QStringLiteral("Message envoyé avec succès !"));

    ASSERT_EQ(server->MessageCount(), 1);
    const QJsonObject received = server->Message(1);
    EXPECT_EQ(received["subject"].toString(), QStringLiteral("Fonction affine : f(x) = 2x + 1"));
    // To and Cc give the two envelope recipients.
    EXPECT_EQ(received["envelope_to"].toArray().size(), 2);
    EXPECT_EQ(received["cc"][0]["name"].toString(), QStringLiteral("Zoé"));
    EXPECT_EQ(received["attachments"][0]["filename"].toString(), QStringLiteral("Fonction é.pln"));
    EXPECT_EQ(QByteArray::fromBase64(received["attachments"][0]["bytes"].toString().toLatin1()),
              QByteArray("Rep\xC3\xA8re\r\n1,5\r\n"));
    EXPECT_TRUE(received["tls"].toBool());
    EXPECT_EQ(received["body"].toString().left(7), QStringLiteral("Bonjour"));

    dialog->reject();
    QCoreApplication::processEvents(); // the keyring answers on the next turn
    const QString journal = dialog->Journal();
    EXPECT_TRUE(journal.startsWith("Connecting to SMTP server...")) << journal.toStdString();
    // Checks three forms of the password: raw, in base64, and in the base64 SASL PLAIN form of
    // NUL, user, NUL, password that an AUTH exchange carries.
    for (const QByteArray& secret : {QByteArray(kPassword), QByteArray(kPassword).toBase64(),
                                     (QByteArray("\0prof\0", 6) + kPassword).toBase64()}) {
        EXPECT_FALSE(journal.contains(QString::fromLatin1(secret)));
        EXPECT_EQ(SettingsBytes().find(secret.toStdString()), std::string::npos);
    }
    // The password typed into the field reaches the keyring once the dialog is closed.
    EXPECT_EQ(keyring_[QStringLiteral("smtp:prof@127.0.0.1")], QString::fromLatin1(kPassword));
}

TEST_F(MailDialogServerTest, AServerWithoutTlsNeverReceivesTheCredentials) {
    // With a user name and Login set, the request requires STARTTLS. A server that offers none
    // must therefore see no AUTH and no message.
    const auto server = Server("none");
    ASSERT_TRUE(server);
    auto dialog = ReadyDialog(server->port());
    const auto [success, message] = SendAndWait(*dialog);
    EXPECT_FALSE(success);
    EXPECT_TRUE(message.contains("STARTTLS")) << message.toStdString();
    EXPECT_TRUE(dialog->Journal().contains("Error, stoped All-In-One demo"));
    EXPECT_EQ(server->AuthLog(), QString());
    EXPECT_EQ(server->MessageCount(), 0);
}

TEST_F(MailDialogServerTest, SendingAgainDuringAConversationOnlyLogsTheWarning) {
    const auto server = Server("starttls");
    ASSERT_TRUE(server);
    auto dialog = ReadyDialog(server->port());
    // The first click starts a conversation. The click inside SendAndWait comes while it runs, so
    // it only logs the warning, and the EnvoiTermine caught is the first sending's.
    dialog->AllInOneButtonClick();
    ASSERT_TRUE(dialog->EnvoiEnCours());
    const auto [success, message] = SendAndWait(*dialog);
    EXPECT_TRUE(success);
    EXPECT_TRUE(dialog->Journal().contains("All-In-One demo start in non connected state.\n"
                                           "Please quit or abort the connection first."));
    EXPECT_EQ(server->MessageCount(), 1);
}

} // namespace
} // namespace plotane::document
