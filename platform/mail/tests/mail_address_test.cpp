/*
 * Checks ParseMailbox and ParseMailboxList against tables of text. Each accepted form of a mailbox
 * gives a display name and an address, and each refused text gives std::nullopt. A list separated
 * by semicolons is either read whole or fails whole.
 */
#include "platform/mail/mail_address.h"

#include <gtest/gtest.h>

namespace platform::mail {
namespace {

TEST(MailAddress, ReadsTheUsualFormsOfAMailbox) {
    const struct {
        const char* text;
        Mailbox expected;
    } cases[] = {
        {"prof@lycee.fr", {"", "prof@lycee.fr"}},
        {"  Jean Dupont <jean.dupont@lycee.fr> ", {"Jean Dupont", "jean.dupont@lycee.fr"}},
        {"\"Dupont, Jean\" <j@lycee.fr>", {"Dupont, Jean", "j@lycee.fr"}},
        {"Élève Hélène <helene@école.fr>", {"Élève Hélène", "helene@école.fr"}},
        {"<sans.nom@lycee.fr>", {"", "sans.nom@lycee.fr"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseMailbox(c.text), c.expected) << c.text;
}

// Each refused text either breaks the mailbox grammar or carries a CR, LF, stray angle bracket,
// comma, address literal or second mailbox that could end an SMTP command or add a header if
// passed on.
TEST(MailAddress, RefusesWhatCouldReachACommandOrAHeader) {
    for (const char* text : {"", "prof", "prof@", "@lycee.fr", "a@b..fr", "a b@lycee.fr",
                             "a@lycee.fr>", "Nom <a@lycee.fr", "a@lycee.fr\r\nRCPT TO:<x@y.z>",
                             "Nom\r\nBcc: x@y.z <a@lycee.fr>", "a@lycee.fr\n", "<a@b.fr> <c@d.fr>",
                             "Nom <a@lycee.fr> suite", "a@[127.0.0.1]", "a@lycee.fr,b@lycee.fr"}) {
        EXPECT_EQ(ParseMailbox(text), std::nullopt) << text;
    }
}

// Empty items between semicolons are skipped. An empty text is an empty list, not a failure, and
// one bad item rejects the whole list.
TEST(MailAddress, ListsAreSeparatedBySemicolonsAndFailAsAWhole) {
    EXPECT_EQ(ParseMailboxList(" a@b.fr ;; Nom <c@d.fr>; "),
              (std::vector<Mailbox>{{"", "a@b.fr"}, {"Nom", "c@d.fr"}}));
    EXPECT_EQ(ParseMailboxList(""), std::vector<Mailbox>{});
    EXPECT_EQ(ParseMailboxList("a@b.fr; pas une adresse"), std::nullopt);
}

} // namespace
} // namespace platform::mail
