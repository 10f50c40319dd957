/*
 * Drives PasswordKeeper through FakeKeyring, using one shared store for two keepers that stand for
 * two runs, and waits on a local event loop for each answer.
 */
#include "platform/keyring/password_keeper.h"
#include "platform/keyring/tests/fake_keyring.h"
#include "platform/testing/local_servers.h"

#include <QEventLoop>

#include <optional>

#include <gtest/gtest.h>

namespace platform::keyring {
namespace {

[[maybe_unused]] const auto* const kApplication = platform::testing::kApplication<QCoreApplication>;

QString LoadNow(PasswordKeeper& keeper, const QString& key) {
    QEventLoop loop;
    std::optional<QString> loaded;
    const auto connection = QObject::connect(&keeper, &PasswordKeeper::Loaded,
                                             [&](const QString&, const QString& password) {
                                                 loaded = password;
                                                 loop.quit();
                                             });
    keeper.Load(key);
    // Load can emit before it returns when the password is held in memory, and a quit sent before
    // exec would not stop exec; hence the check.
    if (!loaded) loop.exec();
    QObject::disconnect(connection);
    return loaded.value_or(QStringLiteral("<none>"));
}

bool KeepNow(PasswordKeeper& keeper, const QString& key, const QString& password) {
    QEventLoop loop;
    std::optional<bool> inKeyring;
    const auto connection =
        QObject::connect(&keeper, &PasswordKeeper::Kept, [&](const QString&, bool where) {
            inKeyring = where;
            loop.quit();
        });
    keeper.Keep(key, password);
    if (!inKeyring) loop.exec();
    QObject::disconnect(connection);
    return inKeyring.value_or(false);
}

TEST(PasswordKeeper, PasswordsGoToTheKeyringAndComeBackInTheNextRun) {
    std::map<QString, QString> keyring;
    {
        PasswordKeeper run(std::make_unique<testing::FakeKeyring>(&keyring));
        EXPECT_EQ(LoadNow(run, "smtp"), QString());
        EXPECT_TRUE(KeepNow(run, "smtp", "s3cret"));
        EXPECT_FALSE(run.SessionOnly());
    }
    // The store outlives the first keeper's scope, which is what lets nextRun read the password.
    PasswordKeeper nextRun(std::make_unique<testing::FakeKeyring>(&keyring));
    EXPECT_EQ(LoadNow(nextRun, "smtp"), QStringLiteral("s3cret"));
}

TEST(PasswordKeeper, WithoutAKeyringAPasswordLastsForTheRunOnly) {
    PasswordKeeper run(std::make_unique<testing::FakeKeyring>(nullptr));
    // With no store, every Read answers Unavailable, so even a load marks the keeper session-only.
    EXPECT_EQ(LoadNow(run, "smtp"), QString());
    EXPECT_TRUE(run.SessionOnly());
    // The write fails too, so Kept reports false and the password goes to session_, from which the
    // next load answers.
    EXPECT_FALSE(KeepNow(run, "smtp", "s3cret"));
    EXPECT_EQ(LoadNow(run, "smtp"), QStringLiteral("s3cret"));
    PasswordKeeper nextRun(std::make_unique<testing::FakeKeyring>(nullptr));
    // A new keeper starts with an empty session_, so the password is gone.
    EXPECT_EQ(LoadNow(nextRun, "smtp"), QString());
}

} // namespace
} // namespace platform::keyring
