/*
 * Tests the Result Window form with fake dialogs and a temporary folder per process. It covers
 * adding its lines to the report beside the network and the fixed-pitch font fallback. It also
 * covers status bar and error messages, batched and bounded display of queued lines, saving, and
 * the save question on close.
 */
#include "tovo/simulation/report_font.h"
#include "tovo/simulation/result_form.h"

#include "platform/files/read_file.h"
#include "tovo/testing/fake_dialogs.h"
#include "tovo/testing/qt_environment.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tovo::simulation {
namespace {

namespace fs = std::filesystem;

class ResultFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("result_form_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    test_support::FakeDialogs dialogs;
    fs::path dir;
};

TEST_F(ResultFormTest, AddToReportOfANetworkNeverSavedAsksToSaveAndWritesNothing) {
    const fs::path before = fs::current_path();
    // Any file written relative to the working folder would land in the empty test folder, which
    // the last check inspects; the folder is restored before the checks run.
    fs::current_path(dir);
    // With no network path, clicking the add button only informs the user.
    TResultForm form("NoName", "", dialogs);
    form.AppendLine("result");
    auto* button = form.findChild<QPushButton*>("AppendBtn");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    fs::current_path(before);
    EXPECT_EQ(dialogs.informations.size(), 1u);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ResultFormTest, AMissingReportFaceFallsBackToAFixedPitchOne) {
    // Columns of the reports are lined up with blanks.
    TResultForm form("Net", "", dialogs);
    form.SetMemoFont(QFont(QStringLiteral("Courier New Cyr"), 10));
    const QString family = form.Memo()->font().family();
    EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    // The first installed face of the program's own, whatever else the machine has.
    for (const QString& installed : InstalledFixedPitchFaces()) {
        if (!QFontDatabase::hasFamily(installed)) continue;
        EXPECT_EQ(family, installed);
        break;
    }
    // The fallback keeps the requested point size.
    EXPECT_EQ(form.Memo()->font().pointSize(), 10);
}

TEST_F(ResultFormTest, AnInstalledReportFaceIsKept) {
    const QStringList families = QFontDatabase::families();
    // Skipped on machines with no fonts at all.
    if (families.isEmpty()) GTEST_SKIP() << "no font installed";
    TResultForm form("Net", "", dialogs);
    form.SetMemoFont(QFont(families.front(), 12));
    EXPECT_EQ(form.Memo()->font().family(), families.front());
}

TEST_F(ResultFormTest, AddToReportAppendsTheLinesBesideTheNetwork) {
    const QString network = QString::fromStdString((dir / "Roads.net").string());
    TResultForm form("Roads", network, dialogs);
    form.AppendLine("    Number of Points : 3");
    form.AppendLine(QStringLiteral("    ") + QString(45, QLatin1Char('-')));
    form.AppendLine("Length = 5");
    ASSERT_TRUE(form.AddToReport());
    const auto bytes = platform::ReadWholeFile(dir / "Roads.txt", 1 << 20).bytes;
    ASSERT_TRUE(bytes.has_value());
    // rfind from position 0 checks that the file begins with the header.
    EXPECT_EQ(bytes->rfind("    Report for NetWork Roads     (TOVO 2000) \r\n", 0), 0u);
    EXPECT_NE(bytes->find("    Number of Points : 3\r\n"), std::string::npos);
    EXPECT_NE(bytes->find("    " + std::string(45, '-') + "\r\n"), std::string::npos);
    EXPECT_NE(bytes->find("Length = 5\r\n"), std::string::npos);
    // A successful add marks the memo text as unmodified.
    EXPECT_FALSE(form.Memo()->document()->isModified());
}

TEST_F(ResultFormTest, AddToReportSaysWhatItDidInTheStatusBarOrWhyItDidNot) {
    // The form sits in an MDI area of a main window, so its message can reach that window's status
    // bar.
    QMainWindow frame;
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    const QString network = QString::fromStdString((dir / "Roads.net").string());
    auto* form = new TResultForm("Roads", network, dialogs);
    form->AppendLine("Length = 5");
    area->addSubWindow(form);
    frame.show();
    auto* button = form->findChild<QPushButton*>("AppendBtn");
    ASSERT_NE(button, nullptr);

    { std::ofstream(dir / "Roads.txt", std::ios::binary) << "2\r\n1 2 3\r\n0 0\r\n"; }
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("not a report"), std::string::npos) << dialogs.errors[0];
    EXPECT_EQ(frame.statusBar()->currentMessage(), "");

    fs::remove(dir / "Roads.txt");
    // With the file gone, a fresh report is created and the status bar names it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Results added to the report Roads.txt");
}

TEST_F(ResultFormTest, QueuedLinesReachTheMemoInBatches) {
    TResultForm form("Roads", "", dialogs);
    for (int i = 1; i <= 10; ++i) form.QueueLine(QString::number(i));
    // Queued lines stay out of the memo until they are shown.
    EXPECT_TRUE(form.Lines().isEmpty());
    form.ShowQueuedLines();
    EXPECT_EQ(form.Lines().size(), 10);
    // Queuing a full batch shows it without an explicit call.
    for (std::size_t i = 0; i < TResultForm::kBatchLines; ++i) form.QueueLine("x");
    EXPECT_EQ(form.Lines().size(), 10 + static_cast<qsizetype>(TResultForm::kBatchLines));
}

TEST_F(ResultFormTest, TheMemoKeepsABoundedTailWhileSaveAndAddToReportWriteEveryLine) {
    const QString network = QString::fromStdString((dir / "Roads.net").string());
    TResultForm form("Roads", network, dialogs);
    // There are 1234 more lines than the memo keeps; the first is empty, so the written files
    // start with a bare CR LF.
    const int total = TResultForm::kShownLines + 1234;
    form.QueueLine("");
    for (int i = 2; i <= total; ++i) form.QueueLine(QStringLiteral("line %1").arg(i));
    form.Finish();
    // After Finish the memo holds only the last kShownLines lines and counts the rest as left out,
    // while Lines() still ends with the last one.
    EXPECT_EQ(form.Memo()->blockCount(), TResultForm::kShownLines);
    EXPECT_EQ(form.LeftOut(), 1234);
    EXPECT_EQ(form.Lines().back(), QStringLiteral("line %1").arg(total));
    const auto* label = form.findChild<QLabel*>("LeftOutLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(label->text().startsWith("1234 earlier lines are left out"))
        << label->text().toStdString();

    std::string every = "\r\n";
    for (int i = 2; i <= total; ++i) every += "line " + std::to_string(i) + "\r\n";
    const fs::path saved = dir / "all.txt";
    // Saving writes every line, not just the ones shown.
    ASSERT_TRUE(form.SaveAs(QString::fromStdString(saved.string())));
    EXPECT_EQ(platform::ReadWholeFile(saved, 1 << 24).bytes, every);

    ASSERT_TRUE(form.AddToReport());
    const auto report = platform::ReadWholeFile(dir / "Roads.txt", 1 << 24).bytes;
    ASSERT_TRUE(report.has_value());
    // The report holds the header line followed by exactly the same text.
    EXPECT_EQ(report->substr(report->find("\r\n") + 2), every);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(ResultFormTest, ClosingChangedTextAsksWhetherToSaveIt) {
    TResultForm form("Roads", "", dialogs);
    form.AppendLine("typed by the user");
    dialogs.answer = false;
    // Answering no to saving still lets the form close.
    EXPECT_TRUE(form.MayClose());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Result text Roads has changes.\r\nDo you wish to Save file?");
    form.Finish();
    // After Finish there are no changes, so no question is asked.
    EXPECT_TRUE(form.MayClose());
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

} // namespace
} // namespace tovo::simulation
