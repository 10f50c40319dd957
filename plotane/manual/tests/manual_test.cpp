/*
 * Tests the user manual PDF. It checks that the build left a PDF at PLOTANE_MANUAL_PDF, that its
 * text, extracted with the external pdftotext tool, contains the title of every top-level menu of
 * TfmDessin, and that CheminModeEmploi looks for Modeemploi.pdf beside the executable first and
 * under share/plotane second. Both the PDF text and each menu title pass through Normalised before
 * comparison, so ligatures, line breaks and accelerator marks do not cause false failures.
 */
#include "plotane/ui/main_window.h"
#include "plotane/ui/user_manual.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace plotane::ui {
namespace {

// Compatibility forms undone (the PDF's "ﬁ" ligature reads as "fi"), blanks
// collapsed, accelerator marks dropped.
QString Normalised(QString text) {
    // Ampersands go first because in menu texts they only mark the keyboard accelerator and are
    // never printed, so "&Fichier" must match "Fichier".
    text.remove(QLatin1Char('&'));
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

// The manual is built with the program; it must open and name every menu of
// the main window, as the window builds them today.
TEST(UserManual, IsBuiltBesideTheProgramAndNamesEveryMenu) {
    // These are static because QApplication keeps a reference to argc and argv and needs them
    // valid for its whole lifetime.
    static int argc = 1;
    static char name[] = "plotane_manual_test";
    static char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);

    const std::filesystem::path pdf = PLOTANE_MANUAL_PDF;
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    // The 20 000-byte floor rejects an empty or truncated PDF even on machines where the text
    // check below is skipped.
    EXPECT_GT(std::filesystem::file_size(pdf), 20'000u);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing pdftotext skips the test rather than failing it, after the existence and size
    // checks have already run.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";

    QProcess reader;
    reader.start(pdftotext, {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    // Extraction may take up to 60 seconds; a timeout fails the test instead of hanging.
    ASSERT_TRUE(reader.waitForFinished(60'000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QString text = Normalised(QString::fromUtf8(reader.readAllStandardOutput()));
    EXPECT_TRUE(text.contains(QStringLiteral("Mode d'emploi")));

    // The menus are read from a freshly built window, so a menu added or renamed in the window
    // code is checked without editing this test.
    const TfmDessin window;
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    for (const QAction* menu : menus) {
        const QString title = Normalised(menu->text());
        EXPECT_TRUE(text.contains(title))
            << "the manual never names the menu " << title.toStdString();
    }
}

TEST(UserManual, IsFoundBesideTheProgramOrInTheInstalledDataFolder) {
    const QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("share/plotane")));
    const QDir bin(root.filePath(QStringLiteral("bin")));
    // With both folders empty, no manual path is returned.
    EXPECT_EQ(CheminModeEmploi(bin), std::nullopt);

    // touch writes a few bytes so the file exists and is not empty.
    const auto touch = [](const QString& path) { std::ofstream(path.toStdString()) << "%PDF"; };
    touch(root.filePath(QStringLiteral("share/plotane/Modeemploi.pdf")));
    EXPECT_EQ(CheminModeEmploi(bin), root.filePath(QStringLiteral("share/plotane/Modeemploi.pdf")));
    // Once both copies exist, the one beside the program wins over the installed data folder.
    touch(bin.filePath(QStringLiteral("Modeemploi.pdf")));
    EXPECT_EQ(CheminModeEmploi(bin), bin.filePath(QStringLiteral("Modeemploi.pdf")));
}

} // namespace
} // namespace plotane::ui
