/*
 * Composes one message with every field that needs encoding, hands the raw bytes to Python's
 * e-mail package through DecodeWithPython, and compares what that reader gets back with the input,
 * field by field. The fixture skips the test when no python3 interpreter is found. Besides the
 * fields, the test checks the limits the raw text must keep to travel over SMTP: lines of at most
 * 998 characters, no bare line feeds, and no line made of a single dot.
 */
#include "platform/mail/mime_message.h"
#include "platform/mail/tests/mail_test_support.h"

#include <gtest/gtest.h>

namespace platform::mail {
namespace {

[[maybe_unused]] const auto* const kApplication = platform::testing::kApplication<QCoreApplication>;

using testing::DecodeWithPython;

// Every byte value from 0 to 255 appears twice, around a CRLF dot CRLF sequence. The attachment
// encoding must therefore carry NUL, CR, LF and high bytes unchanged, and it must keep the lone
// dot line out of the raw message.
std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes + "\r\n.\r\n" + bytes; // an SMTP end-of-data line inside the file
}

class MimeMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (platform::testing::Python().isEmpty()) GTEST_SKIP() << "python3 is not installed";
    }
};

// Python's own e-mail package reads back every field of a message that
// needs encoding: accented and long subjects and names, names with specials,
// long and dotted body lines, binary and non-ASCII attachments.
TEST_F(MimeMessageTest, AnIndependentReaderGetsBackEveryField) {
    MailMessage message;
    message.from = {"Hélène Prof", "helene@lycee.fr"};
    message.to = {{"Dupont, Jean", "jean@lycee.fr"}, {"", "classe@lycee.fr"}};
    message.cc = {{"Zoé Ÿ €uro", "zoe@lycee.fr"}};
    message.subject = "Courbe de f(x) = x² — une très longue ligne de sujet qui dépasse "
                      "largement la place d’une seule ligne d’en-tête, 日本語 compris";
    message.bodyLines = {"Bonjour",
                         "",
                         ".",
                         "  indentée et finie par des blancs   ",
                         std::string(300, 'x') + "é" + std::string(80, '='),
                         "Bonne réception."};
    message.attachments = {{"Fonction ĕxponentielle.pln", AllByteValues()},
                           {"simple.pln", "1\r\n2\r\n"}};
    message.priority = Priority::High;
    message.askReceipt = true;
    message.extraHeaders = {{"Comments", "This is a test"}};

    const std::string raw = ComposeMessage(message, {1281000000, "abc123"});
    // The decoded object is empty when Python failed or wrote no JSON, and the assertion catches
    // that before any field is compared.
    const QJsonObject decoded = DecodeWithPython(QByteArray::fromStdString(raw));
    ASSERT_FALSE(decoded.isEmpty());

    EXPECT_EQ(decoded["subject"].toString().toStdString(), message.subject);
    const auto mailbox = [](const QJsonValue& value) {
        return Mailbox{value["name"].toString().toStdString(),
                       value["address"].toString().toStdString()};
    };
    EXPECT_EQ(mailbox(decoded["from"][0]), message.from);
    ASSERT_EQ(decoded["to"].toArray().size(), 2);
    EXPECT_EQ(mailbox(decoded["to"][0]), message.to[0]);
    EXPECT_EQ(mailbox(decoded["to"][1]), message.to[1]);
    EXPECT_EQ(mailbox(decoded["cc"][0]), message.cc[0]);
    EXPECT_EQ(decoded["comments"].toString(), QStringLiteral("This is a test"));
    // High priority is expected as an X-Priority value that starts with 2, and the receipt request
    // must name the sender's address.
    EXPECT_TRUE(decoded["x_priority"].toString().startsWith(QLatin1Char('2')));
    EXPECT_TRUE(decoded["receipt_to"].toString().contains(QStringLiteral("helene@lycee.fr")));

    std::string body;
    // The expected body joins the lines with LF and ends with one. The reader's CRLF ends become
    // LF, and a final line end is added when the reader left it off.
    for (const std::string& line : message.bodyLines) body += line + "\n";
    // The reader gives the lines with the message's own line ends.
    QString decodedBody = decoded["body"].toString().replace(QStringLiteral("\r\n"), "\n");
    if (!decodedBody.endsWith('\n')) decodedBody += '\n';
    EXPECT_EQ(decodedBody.toStdString(), body);

    const QJsonArray attachments = decoded["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(attachments[i]["filename"].toString().toStdString(),
                  message.attachments[static_cast<std::size_t>(i)].fileName);
        // The attachment bytes come back as base64 inside the JSON, so they are decoded before
        // being compared with the raw input.
        EXPECT_EQ(
            QByteArray::fromBase64(attachments[i]["bytes"].toString().toLatin1()).toStdString(),
            message.attachments[static_cast<std::size_t>(i)].bytes);
    }
    EXPECT_LE(decoded["longest_line"].toInt(), 998);
    EXPECT_EQ(decoded["bare_line_feeds"].toInt(), 0);
    // No line of the message may end the SMTP data early.
    EXPECT_EQ(raw.find("\r\n.\r\n"), std::string::npos);
}

} // namespace
} // namespace platform::mail
