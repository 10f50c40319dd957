/*
 * Checks that SmtpTranscript splits data at CRLF into one prefixed line each and shows an escape
 * character as a question mark. It also checks that the transcript hides credentials: the argument
 * of AUTH PLAIN, and each client line sent while an AUTH LOGIN exchange is answered with 334.
 */
#include "platform/mail/smtp_transcript.h"

#include <gtest/gtest.h>

namespace platform::mail {
namespace {

using Lines = std::vector<std::string>;

TEST(SmtpTranscript, CommandsAndRepliesAreLoggedLineByLine) {
    SmtpTranscript transcript;
    EXPECT_EQ(transcript.Received("250-serveur\r\n250-STARTTLS\r\n250 SIZE 1000\r\n"),
              (Lines{"< 250-serveur", "< 250-STARTTLS", "< 250 SIZE 1000"}));
    EXPECT_EQ(transcript.Sent("MAIL FROM:<a@b.fr>\r\n"), (Lines{"> MAIL FROM:<a@b.fr>"}));
    EXPECT_EQ(transcript.Received("554 bad\x1b[2J\r\n"), (Lines{"< 554 bad?[2J"}));
}

// Once the server answers with 235 or 535, hiding stops, so MAIL FROM and QUIT are shown again.
// The server's 334 challenges stay visible throughout.
TEST(SmtpTranscript, CredentialsAreHiddenUntilTheExchangeEnds) {
    // PLAIN with its initial response, then LOGIN with two challenges.
    SmtpTranscript plain;
    EXPECT_EQ(plain.Sent("AUTH PLAIN AHByb2YAc2VjcmV0\r\n"), (Lines{"> AUTH PLAIN ****"}));
    EXPECT_EQ(plain.Received("235 ok\r\n"), (Lines{"< 235 ok"}));
    EXPECT_EQ(plain.Sent("MAIL FROM:<a@b.fr>\r\n"), (Lines{"> MAIL FROM:<a@b.fr>"}));

    SmtpTranscript login;
    EXPECT_EQ(login.Sent("AUTH LOGIN\r\n"), (Lines{"> AUTH LOGIN"}));
    EXPECT_EQ(login.Received("334 VXNlcm5hbWU6\r\n"), (Lines{"< 334 VXNlcm5hbWU6"}));
    EXPECT_EQ(login.Sent("cHJvZg==\r\n"), (Lines{"> ****"}));
    EXPECT_EQ(login.Received("334 UGFzc3dvcmQ6\r\n"), (Lines{"< 334 UGFzc3dvcmQ6"}));
    EXPECT_EQ(login.Sent("c2VjcmV0\r\n"), (Lines{"> ****"}));
    EXPECT_EQ(login.Received("535 refused\r\n"), (Lines{"< 535 refused"}));
    EXPECT_EQ(login.Sent("QUIT\r\n"), (Lines{"> QUIT"}));
}

} // namespace
} // namespace platform::mail
