/*
 * Checks PrepareMail on settings built from the defaults: which inputs it refuses and in what
 * words, how port and authentication choose the TLS mode, and what the envelope and message hold
 * for a real file on disk. Each refusal is matched by a fragment of its French sentence, so
 * rewording a message means changing the matching fragment here.
 */
#include "plotane/document/mail/mail_sending.h"

#include "platform/testing/local_servers.h"

#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

namespace plotane::document {
namespace {

using platform::mail::AuthMechanism;
using platform::mail::Security;
using platform::mail::SmtpRequest;

// Settings that PrepareMail accepts, with no attachments, so each case below changes a single
// thing.
MailSettings Valid() {
    MailSettings s = DefaultMailSettings();
    s.HostName = "smtp.lycee.test";
    s.From = "Mme Prof <prof@lycee.test>";
    s.To = "eleve@lycee.test";
    s.Files.clear();
    return s;
}

// Returns empty when PrepareMail built a request, so an empty result means accepted.
std::string Refusal(const MailSettings& settings) {
    auto prepared = PrepareMail(settings, "pw");
    const std::string* refusal = std::get_if<std::string>(&prepared);
    return refusal ? *refusal : std::string();
}

TEST(MailSending, WhatCannotBeSentSafelyIsRefusedWithAReason) {
    const auto with = [](auto change) {
        MailSettings s = Valid();
        change(s);
        return s;
    };
    // The cases cover line breaks in Subject, From or the host, and one bad address after a good
    // one in a ';'-separated Cc. Others give a From with no address, a To of separators only, an
    // unknown port name, and 70000, above 65535. The rest are a blank host, index 4 refused by its
    // name, index 1 with no user name, and a file that does not exist.
    const struct {
        MailSettings settings;
        const char* reason; // a part of the sentence
    } cases[] = {
        {with([](MailSettings& s) { s.Subject = "Dessin\r\nBcc: tous@lycee.test"; }), "« Sujet »"},
        {with([](MailSettings& s) { s.From = "prof@lycee.test\nX: y"; }), "« De »"},
        {with([](MailSettings& s) { s.HostName = "smtp\r\n"; }), "« Serveur SMTP »"},
        {with([](MailSettings& s) { s.Cc = "a@b.test; pas une adresse"; }), "« Cc »"},
        {with([](MailSettings& s) { s.From = "Prof"; }), "expéditeur"},
        {with([](MailSettings& s) { s.To = " ; "; }), "aucun destinataire"},
        {with([](MailSettings& s) { s.Port = "http"; }), "port"},
        {with([](MailSettings& s) { s.Port = "70000"; }), "port"},
        {with([](MailSettings& s) { s.HostName = "  "; }), "serveur SMTP"},
        {with([](MailSettings& s) { s.Authentification = 4; }), "CramSHA1"},
        {with([](MailSettings& s) { s.Authentification = 1; }), "nom d'utilisateur"},
        {with([](MailSettings& s) { s.Files = {"/nowhere/dessin.pln"}; }),
         "« /nowhere/dessin.pln »"},
    };
    for (const auto& c : cases) {
        const std::string refusal = Refusal(c.settings);
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal << " / " << c.reason;
    }
    EXPECT_EQ(Refusal(Valid()), "");
}

TEST(MailSending, TlsIsRequiredWheneverCredentialsAreSent) {
    // Port names map to numbers (smtp 25, submission 587, smtps 465), and spaces around a number
    // are trimmed. Port 465 always gets implicit TLS. Elsewhere, index 0 takes STARTTLS only if
    // offered, while the other indices shown require it.
    const struct {
        const char* port;
        int authentification;
        int expectedPort;
        Security expected;
    } cases[] = {
        {"smtp", 0, 25, Security::StartTlsIfOffered},
        {"587", 2, 587, Security::StartTlsRequired},
        {"submission", 6, 587, Security::StartTlsRequired},
        {" 25 ", 1, 25, Security::StartTlsRequired},
        {"smtps", 0, 465, Security::ImplicitTls},
        {"465", 3, 465, Security::ImplicitTls},
    };
    for (const auto& c : cases) {
        MailSettings s = Valid();
        s.Port = c.port;
        s.Authentification = c.authentification;
        s.UserName = "prof";
        const auto prepared = PrepareMail(s, "pw");
        ASSERT_TRUE(std::holds_alternative<SmtpRequest>(prepared)) << c.port;
        const SmtpRequest& request = std::get<SmtpRequest>(prepared);
        EXPECT_EQ(request.port, c.expectedPort) << c.port;
        EXPECT_EQ(request.security, c.expected) << c.port;
    }
}

TEST(MailSending, TheEnvelopeHasEveryRecipientAndTheMessageTheFileOnDisk) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("Fonction affine.pln").toStdString();
    std::ofstream(path, std::ios::binary) << "contenu\r\n\xE9";
    MailSettings s = Valid();
    s.To = "Élève <eleve@lycee.test>; autre@lycee.test";
    s.Cc = "copie@lycee.test";
    s.Bcc = "cachee@lycee.test";
    // The empty path is skipped rather than refused.
    s.Files = {path, ""};
    const auto prepared = PrepareMail(s, "pw");
    ASSERT_TRUE(std::holds_alternative<SmtpRequest>(prepared));
    const SmtpRequest& request = std::get<SmtpRequest>(prepared);
    EXPECT_EQ(request.envelopeFrom, "prof@lycee.test");
    // Recipients come in the order To, Cc, Bcc, as bare addresses without display names.
    EXPECT_EQ(request.recipients,
              (std::vector<std::string>{"eleve@lycee.test", "autre@lycee.test", "copie@lycee.test",
                                        "cachee@lycee.test"}));
    EXPECT_EQ(request.auth, AuthMechanism::None);
    const std::string& m = request.message;
    EXPECT_NE(m.find("filename=\"Fonction affine.pln\""), std::string::npos);
    EXPECT_NE(m.find("Y29udGVudQ0K6Q=="), std::string::npos); // the file's bytes, in base64
    // Blind copies stay out of the headers; the comment line follows From.
    EXPECT_EQ(m.find("cachee"), std::string::npos);
    // The Comments header must start at the first line break after the From header begins, so it
    // sits on the line right after From.
    EXPECT_EQ(m.find("\r\nComments: This is a test\r\n"), m.find("\r\n", m.find("\r\nFrom:") + 1));
}

} // namespace
} // namespace plotane::document
