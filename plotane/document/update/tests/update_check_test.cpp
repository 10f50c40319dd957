/*
 * Exercises UpdateCheck end to end against a local HTTPS test server that serves one version file
 * per folder. For each case a fresh check is pointed at one folder, a Qt event loop waits for
 * Done, and the French message is compared with the expected one. The cases are a newer, an equal
 * and an older announced version; "missing" and "slow", for which nothing is served here; and an
 * answer without quoted attributes. A second test checks that an http address gives the failure
 * sentence.
 */
#include "plotane/document/update/update_check.h"

#include "platform/http/tests/https_test_support.h"

#include <QEventLoop>

#include <gtest/gtest.h>

namespace plotane::document {
namespace {

using namespace std::chrono_literals;

// Instantiates the test support's QCoreApplication object so that the QObjects and event loops
// below have an application. Nothing reads it, hence [[maybe_unused]].
[[maybe_unused]] const auto* const kApplication = platform::testing::kApplication<QCoreApplication>;

const std::array<int, 4> kCurrent{2, 3, 0, 14};
const char* const kPage = "https://plotane.example.org/telechargement.html";

// A local HTTPS server answers each variant of the version file.
TEST(UpdateCheck, EachAnswerOfTheSiteGivesItsMessage) {
    const auto server = platform::http::testing::TestHttpsServer::Start();
    if (!server) GTEST_SKIP() << "python3 or openssl is missing";
    server->TrustCertificate();
    server->Serve("newer/version.txt", "<v ver=\"2.4\" date=\"01/09/2011\">");
    server->Serve("same/version.txt", "<v ver=\"2.3.0.14\" date=\"22/08/2010\">");
    server->Serve("older/version.txt", "<v ver=\"2.2.9\" date=\"22/08/2009\">");
    // Not a version file: the names ver= and date= appear, but with no quoted value, so nothing
    // can be parsed from it.
    server->Serve("garbage/version.txt", QByteArray("\x89PNG\r\n\x1a\n ver= date=", 21));

    const std::string failure =
        "La recherche, sur le site de Plotane, de la denière version disponible a échoué.";
    const std::string upToDate = "Votre version est à jour (2.3.0.14).";
    const struct {
        const char* folder;
        std::string message;
    } cases[] = {
        {"newer", "La version que vous utilisez est 2.3.0.14\nLa dernière version (2.4) est "
                  "disponible depuis le 01/09/2011.\n\nPour obtenir cette nouvelle version, "
                  "quittez l'application Plotane et rendez vous sur le site\n" +
                      std::string(kPage)},
        {"same", upToDate},
        {"older", upToDate},
        {"missing", failure},
        {"garbage", failure},
        {"slow", failure},
    };
    // A new UpdateCheck and event loop for each case, so no busy state carries over from one case
    // to the next.
    for (const auto& c : cases) {
        UpdateCheck check;
        QEventLoop loop;
        std::optional<QString> message;
        // The loop is the context object, so the slot stores the message and ends the wait.
        QObject::connect(&check, &UpdateCheck::Done, &loop, [&](const QString& text) {
            message = text;
            loop.quit();
        });
        const SiteSettings site{
            server->Url(QStringLiteral("%1/version.txt").arg(QLatin1String(c.folder)))
                .toString()
                .toStdString(),
            kPage};
        check.Start(site, kCurrent, 3s);
        // Done can already have been emitted during Start, as the second test shows for a refused
        // address. The loop runs only when no message has arrived yet; otherwise exec would wait
        // for a quit that never comes.
        if (!message) loop.exec();
        // value_or turns a missing signal into an empty message, so the case fails with its folder
        // name instead of throwing.
        EXPECT_EQ(message.value_or("").toStdString(), c.message) << c.folder;
    }
}

// No event loop runs here, so the failure message must arrive during Start itself, before any
// request is made.
TEST(UpdateCheck, APlainHttpAddressIsNotAsked) {
    UpdateCheck check;
    std::optional<QString> message;
    QObject::connect(&check, &UpdateCheck::Done, [&](const QString& text) { message = text; });
    check.Start({"http://plotane.example.org/version.txt", kPage}, kCurrent);
    EXPECT_EQ(message.value_or("").toStdString(),
              "La recherche, sur le site de Plotane, de la denière version disponible a échoué.");
}

} // namespace
} // namespace plotane::document
