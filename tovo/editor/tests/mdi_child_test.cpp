/*
 * Drives one network editing window through Qt. The tests cover drawing points and edges with the
 * mouse, the status prompt, saving and reopening, exporting, the close question, and the table tab
 * that edits weights and marks. Each test gets a fresh window in a per-process temporary folder.
 * Fake dialogs record questions, warnings, errors and informations, and their preset answers stand
 * in for the user. The window is destroyed before the folder is removed, so no file is still being
 * written when the folder goes.
 */
#include "tovo/editor/mdi_child.h"

#include "platform/files/read_file.h"
#include "tovo/editor/net_table.h"
#include "tovo/editor/network_surface.h"
#include "tovo/testing/fake_dialogs.h"
#include "tovo/testing/qt_environment.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tovo::editor {
namespace {

namespace fs = std::filesystem;

class MdiChildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps folders apart when several test processes run at once.
        dir = fs::temp_directory_path() / ("mdi_child_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        child = std::make_unique<TMDIChild>(shared, dialogs, SharedDialogs{});
        child->resize(640, 480);
        child->show();
    }
    void TearDown() override {
        // The window is destroyed before its folder is removed.
        child.reset();
        fs::remove_all(dir);
    }
    QString Path(const std::string& name) const {
        return QString::fromStdString((dir / name).string());
    }
    void ClickAt(int x, int y) {
        QTest::mouseClick(child->Surface(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    /// Three points and two edges drawn with the mouse: 1-2 and 2-3.
    void DrawPath() {
        child->ExecuteCommand(CommandNumber::AddPoint);
        ClickAt(60, 60);
        ClickAt(200, 60);
        ClickAt(200, 200);
        child->ExecuteCommand(CommandNumber::AddEdge);
        ClickAt(60, 60);
        ClickAt(200, 60);
        ClickAt(200, 60);
        ClickAt(200, 200);
    }

    SharedState shared;
    test_support::FakeDialogs dialogs;
    std::unique_ptr<TMDIChild> child;
    fs::path dir;
};

TEST_F(MdiChildTest, ThePromptShowsWholeEvenInANarrowWindow) {
    auto* prompt = child->findChild<QLabel*>("LabelStatus");
    ASSERT_NE(prompt, nullptr);
    // The prompt's height with no command is kept, to check later that a prompt does not change
    // the layout.
    const int readyHeight = prompt->height();
    // At a width of 330, the long prompt must wrap onto more lines and still show in full.
    for (const int width : {640, 330}) {
        SCOPED_TRACE(width);
        child->resize(width, 480);
        child->ExecuteCommand(CommandNumber::AddPoint);
        QApplication::processEvents();
        EXPECT_EQ(prompt->text(), "Add Point: Select Position for the point and Click");
        // Laid out across the window, and as high as its wrapped lines need.
        EXPECT_TRUE(child->rect().contains(prompt->geometry()));
        const QRect needed = prompt->fontMetrics().boundingRect(prompt->contentsRect(),
                                                                Qt::TextWordWrap, prompt->text());
        EXPECT_LE(needed.width(), prompt->contentsRect().width());
        EXPECT_LE(needed.height(), prompt->contentsRect().height());
        // The command is reset so that the next width starts from the ready state.
        child->ResetCommand();
    }
    child->resize(640, 480);
    QApplication::processEvents();
    EXPECT_EQ(prompt->height(), readyHeight) << "the drawing does not move when a prompt comes";
}

TEST_F(MdiChildTest, PointsAndEdgesDrawnWithTheMouseSurviveSavingAndReopening) {
    DrawPath();
    const auto& net = child->Editor().Shown();
    ASSERT_EQ(net.PointCount(), 3);
    ASSERT_EQ(net.EdgeCount(), 2);
    EXPECT_EQ(child->StatusPrompt(), "Add Edge: Select first point of the Edge");
    // Saving as .net names the window after the file and clears the modified flag.
    ASSERT_TRUE(child->SaveAs(Path("path.net")));
    EXPECT_FALSE(child->Editor().Modified());
    EXPECT_EQ(child->windowTitle(), "NetWork   " + Path("path.net"));

    // A second window sharing the same state and dialogs reopens the file independently.
    TMDIChild reopened(shared, dialogs, SharedDialogs{});
    ASSERT_TRUE(reopened.OpenFile(Path("path.net")));
    const auto& back = reopened.Editor().Shown();
    ASSERT_EQ(back.PointCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(back.Point(k).x, net.Point(k).x);
        EXPECT_EQ(back.Point(k).y, net.Point(k).y);
    }
    EXPECT_TRUE(back.EdgeExists(1, 2));
    // In an undirected net, the order of the two points does not matter.
    EXPECT_TRUE(back.EdgeExists(3, 2));
    EXPECT_FALSE(back.EdgeExists(1, 3));
    // The network name is the file name without its folder or extension.
    EXPECT_EQ(back.name, "path");
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(MdiChildTest, AnArcListReplacesAnExistingFileOnlyWhenTheUserAgrees) {
    DrawPath();
    { std::ofstream(dir / "path.txt") << "report"; }
    dialogs.answer = false;
    // With the answer set to no, the save fails and the existing file keeps its contents.
    EXPECT_FALSE(child->SaveAs(Path("path.txt")));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0],
              "Do you wish to Rewrite file \r\n" + Path("path.txt").toStdString() + "?");
    EXPECT_EQ(platform::ReadWholeFile(dir / "path.txt", 1000).bytes, "report");
    dialogs.answer = true;
    EXPECT_TRUE(child->SaveAs(Path("path.txt")));
    // An arc list starts with the point count, 3, followed by CRLF.
    EXPECT_EQ(platform::ReadWholeFile(dir / "path.txt", 1000).bytes.value_or("").substr(0, 3),
              "3\r\n");
    EXPECT_TRUE(child->NeverSaved()); // an export does not name the window
}

TEST_F(MdiChildTest, TheReportOfANetworkNeverSavedIsNotWritten) {
    const fs::path before = fs::current_path();
    // The working directory is set to the empty folder, so any file the report wrote under a
    // relative name would show up there.
    fs::current_path(dir);
    DrawPath();
    QSignalSpy requested(child.get(), &TMDIChild::reportRequested);
    child->ExecuteCommand(CommandNumber::ShowReport);
    child->ExecuteCommand(CommandNumber::ClearReport);
    // The directory is restored before any ASSERT could end the test early.
    fs::current_path(before);
    // Showing and clearing the report each give one information message instead of a file.
    EXPECT_EQ(dialogs.informations.size(), 2u);
    EXPECT_EQ(requested.count(), 0);
    EXPECT_TRUE(fs::is_empty(dir));

    ASSERT_TRUE(child->SaveAs(Path("Roads.net")));
    child->ExecuteCommand(CommandNumber::ShowReport);
    ASSERT_EQ(requested.count(), 1);
    // Once the network is saved as Roads.net, its report file takes the same name with .txt.
    EXPECT_EQ(requested.at(0).at(0).toString(), Path("Roads.txt"));
    EXPECT_EQ(platform::ReadWholeFile(dir / "Roads.txt", 1000).bytes,
              "    Report for NetWork Roads TOVO 2001\r\n");
}

TEST_F(MdiChildTest, PicturesOfTheNetworkAreWrittenAsBitmapAndMetafile) {
    DrawPath();
    // The extension chooses the picture format, and the uppercase WMF is recognised as well.
    ASSERT_TRUE(child->SaveAs(Path("picture.bmp")));
    ASSERT_TRUE(child->SaveAs(Path("picture.WMF")));
    const auto bmp = platform::ReadWholeFile(dir / "picture.bmp", 1 << 24).bytes.value_or("");
    const auto wmf = platform::ReadWholeFile(dir / "picture.WMF", 1 << 24).bytes.value_or("");
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(wmf.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
    EXPECT_NE(wmf.find(std::string("\x18\x04", 2)), std::string::npos); // an ellipse record
    // Like an arc list, a picture export does not name the window.
    EXPECT_TRUE(child->NeverSaved());
}

TEST_F(MdiChildTest, ClosingAChangedNetworkAsksAndCancelKeepsTheWindow) {
    DrawPath();
    dialogs.threeWayAnswer = widgets::UserDialogs::Answer::Cancel;
    // A changed network asks before closing. Cancel keeps the window open.
    EXPECT_FALSE(child->MayClose());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Do you wish to Save NoName?\r\nNetwork has been changed!");
    dialogs.threeWayAnswer = widgets::UserDialogs::Answer::No;
    // No closes without saving.
    EXPECT_TRUE(child->MayClose());
    child->Editor().SetProcedureRunning(true);
    // A running procedure blocks closing whatever the answer.
    EXPECT_FALSE(child->MayClose());
    EXPECT_EQ(dialogs.warnings.back(), "Procedure in Progress!\r\nFirst terminate procedure!");
    child->Editor().SetProcedureRunning(false);
}

TEST_F(MdiChildTest, TheTableEditsWeightsAndKeepsACellThatHoldsNoNumber) {
    DrawPath();
    QTabWidget* tabs = child->Tabs();
    ASSERT_TRUE(tabs->isTabVisible(1));
    tabs->setCurrentIndex(1);
    auto* grid = child->findChild<QTableWidget*>("NetGrid");
    ASSERT_NE(grid, nullptr);
    // The cell for the edge 1-2 shows its weight of 1. Cells for missing arcs cannot be edited.
    EXPECT_EQ(grid->item(0, 1)->text(), "1");
    EXPECT_FALSE(grid->item(0, 2)->flags() & Qt::ItemIsEditable); // no arc 1-3
    grid->item(0, 1)->setText("4.5");
    EXPECT_EQ(grid->item(1, 0)->text(), "4.5"); // mirrored in an undirNet
    // A cell that holds no number keeps the table tab from being left, and raises exactly one
    // error.
    grid->item(1, 2)->setText("x1");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 1);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], "Invalid Numeric format.\r\nEnter valid number");
    grid->item(1, 2)->setText("2");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The weight set on cell 1-2 is read back through the order 2-1, which works because the net
    // is undirected.
    EXPECT_EQ(child->Editor().Shown().EdgeValue(network::EdgeValueKind::Weight, 2, 1), 4.5);
    EXPECT_EQ(child->Editor().Shown().EdgeValue(network::EdgeValueKind::Weight, 2, 3), 2.0);
}

TEST_F(MdiChildTest, ComingBackFromTheTableShowsTheDrawingWhereItWas) {
    DrawPath();
    child->ResetCommand();
    auto* scroll = child->findChild<QScrollArea*>("ScrollBox1");
    ASSERT_NE(scroll, nullptr);
    QCoreApplication::processEvents();
    const int x = scroll->horizontalScrollBar()->value();
    const int y = scroll->verticalScrollBar()->value();
    const QImage before = scroll->viewport()->grab().toImage();

    child->Tabs()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    child->Tabs()->setCurrentIndex(0);
    QCoreApplication::processEvents();

    EXPECT_EQ(scroll->horizontalScrollBar()->value(), x);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), y);
    EXPECT_TRUE(scroll->viewport()->grab().toImage() == before);
}

TEST_F(MdiChildTest, TheTableTakesNegativeMarksAndRefusesAMarkThatIsNoNumber) {
    DrawPath();
    QTabWidget* tabs = child->Tabs();
    tabs->setCurrentIndex(1);
    auto* grid = child->findChild<QTableWidget*>("NetGrid");
    ASSERT_NE(grid, nullptr);
    // Diagonal cells hold the point marks, and a negative mark is accepted.
    grid->item(0, 0)->setText("-0.75");
    // A mark that is not a number blocks leaving the tab, with a range message that differs from
    // the one for weights.
    grid->item(1, 1)->setText("mark");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 1);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0],
              "Invalid Number String!\r\nNumber must be between -1.0E38 and 1.0E38");
    // A comma decimal separator is accepted, so "2,5" becomes 2.5.
    grid->item(1, 1)->setText("2,5");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(child->Editor().Shown().Point(1).mark, -0.75);
    EXPECT_EQ(child->Editor().Shown().Point(2).mark, 2.5);
}

TEST_F(MdiChildTest, AFileThatCannotBeReadLeavesAnEmptyNetworkAndAWarning) {
    { std::ofstream(dir / "bad.net", std::ios::binary) << std::string(64, '\x07'); }
    EXPECT_FALSE(child->OpenFile(Path("bad.net")));
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_EQ(dialogs.warnings[0].rfind("Invalid Header of the File\r\n", 0), 0u);
    // After the failed read, the window shows an empty network of the default undirected type.
    EXPECT_EQ(child->Editor().Shown().PointCount(), 0);
    EXPECT_EQ(child->Editor().Shown().TypeName(), "undirNet");
}

TEST_F(MdiChildTest, SavingAKrackPlotWindowAsksBeforeRewritingItsFile) {
    DrawPath();
    ASSERT_TRUE(child->SaveAs(Path("club.net")));
    // Saving as .kp writes the network in KrackPlot form, and a window that opens it must see the
    // same two edges.
    ASSERT_TRUE(child->SaveAs(Path("club.kp")));
    TMDIChild kp(shared, dialogs, SharedDialogs{});
    ASSERT_TRUE(kp.OpenFile(Path("club.kp")));
    EXPECT_EQ(kp.Editor().Shown().EdgeCount(), 2);
    dialogs.answer = false;
    // Saving back to the .kp file first asks to rewrite it, and a no leaves the save undone.
    EXPECT_FALSE(kp.Save());
    EXPECT_EQ(dialogs.questions.back(),
              "Do you wish to Rewrite file \r\n" + Path("club.kp").toStdString() + "?");
    dialogs.answer = true;
    EXPECT_TRUE(kp.Save());
}

} // namespace
} // namespace tovo::editor
