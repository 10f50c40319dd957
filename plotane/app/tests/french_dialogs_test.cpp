// plotane speaks French in its own dialogs whatever is installed, and in Qt's
// standard dialogs when Qt's French translations are there.
#include "platform/testing/test_application.h"
#include "plotane/app/qt_french_translation.h"
#include "plotane/laws/widgets/normal_law_dialog.h"
#include "plotane/statistics/widgets/one_variable_dialog.h"
#include "plotane/statistics/widgets/two_variables_dialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace plotane::app {
namespace {

// The names Qt gives its standard buttons when no translation is installed.
const QStringList kEnglishButtonNames =
    QStringLiteral("Cancel|Close|Yes|No|Apply|Help|Save|Open|Reset|Abort|Retry|Ignore|Discard|"
                   "Yes to All|No to All|Save All|Restore Defaults|Don't Save|"
                   "Close without Saving")
        .split(QLatin1Char('|'));

// Drops the "&" that marks a keyboard shortcut, so "&Cancel" compares equal to "Cancel".
QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// A dialog under test: its name for the test output and a factory that builds a fresh one.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
};

// Lets GoogleTest print a case by its name instead of by its bytes.
void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.name;
}

class FrenchButtons : public ::testing::TestWithParam<DialogCase> {
protected:
    // One application is made for the suite before any widget is built.
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
};

TEST_P(FrenchButtons, NoButtonReadsEnglishAndCancellingReadsAnnuler) {
    const std::unique_ptr<QDialog> dialog = GetParam().make();
    // Every button of the dialog is checked against Qt's untranslated names, whether it sits in
    // the button box or not.
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        EXPECT_FALSE(kEnglishButtonNames.contains(WithoutMnemonic(button->text())))
            << button->text().toStdString();

    const auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    // Exactly one button of the box may have the reject role, and it must read Annuler.
    int rejecting = 0;
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) != QDialogButtonBox::RejectRole) continue;
        ++rejecting;
        EXPECT_EQ(button->text(), QStringLiteral("Annuler"));
    }
    EXPECT_EQ(rejecting, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FrenchButtons,
    ::testing::Values(
        DialogCase{"SerieStatistiqueSimple",
                   [] { return std::make_unique<statistics::TfmStatistiques1var>(); }},
        DialogCase{"SerieStatistiqueDouble",
                   [] { return std::make_unique<statistics::TfmStatistiques2Var>(); }},
        DialogCase{"LoiNormale", [] { return std::make_unique<laws::TfmLoiNormale>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

class QtTranslation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }

    // What Qt itself calls the Cancel button of a new button box.
    static QString QtCancelText() {
        // The box is built at the moment of the call, so its text reflects whichever translators
        // are installed right then.
        const QDialogButtonBox box(QDialogButtonBox::Cancel);
        return WithoutMnemonic(box.button(QDialogButtonBox::Cancel)->text());
    }
};

TEST_F(QtTranslation, StartUpInstallsQtsFrenchTextsWhileItRuns) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The test is skipped rather than failed where the translation file is absent.
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_fr.qm")))
        GTEST_SKIP() << "Qt's French translations are not installed (qt6-translations-l10n)";
    {
        const QtFrenchTranslation french;
        EXPECT_TRUE(french.Installed());
        EXPECT_EQ(QtCancelText(), QStringLiteral("Annuler"));
        // The question the save dialog asks before replacing a file.
        EXPECT_NE(QCoreApplication::translate("QFileDialog",
                                              "%1 already exists.\nDo you want to replace it?"),
                  QStringLiteral("%1 already exists.\nDo you want to replace it?"));
    }
    EXPECT_EQ(QtCancelText(), QStringLiteral("Cancel"));
}

TEST_F(QtTranslation, MissingFilesInstallNothingAndQtStaysEnglish) {
    // An empty folder holds no qtbase_fr file, so loading fails and Installed stays false.
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QtFrenchTranslation french(empty.path());
    EXPECT_FALSE(french.Installed());
    EXPECT_EQ(QtCancelText(), QStringLiteral("Cancel"));
}

} // namespace
} // namespace plotane::app
