/*
 * Tests the main frame: its menus and tool bar, opening files by extension, and routing commands
 * to the active network window. It also covers spreading options to every window, refusing to
 * close during a procedure, and placing new windows. Each test gets a per-process temporary
 * directory holding a two-point, one-edge network written as pair.net. Dialogs go to a fake that
 * records warnings, errors and informations, so tests read the texts from its lists. Teardown
 * empties every network window so closing asks nothing, then removes the directory.
 */
#include "tovo/editor/tovo_form.h"

#include "platform/testing/tool_bar_checks.h"
#include "tovo/editor/gantt_form.h"
#include "tovo/editor/mdi_child.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/options_dialog.h"
#include "tovo/editor/procedure_run.h"
#include "tovo/network/net_file.h"
#include "tovo/simulation/report_form.h"
#include "tovo/simulation/result_form.h"
#include "tovo/testing/fake_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tovo::editor {
namespace {

namespace fs = std::filesystem;

class TovoFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from sharing one directory.
        dir = fs::temp_directory_path() / ("tovo_form_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        network::NetRecord net;
        net.AddPointAt(50, 50, {});
        net.AddPointAt(150, 50, {});
        net.AddEdgeBetween(1, 2, {});
        // Written in binary mode, so the bytes from WriteNetFile reach the disk without newline
        // translation.
        std::ofstream(dir / "pair.net", std::ios::binary) << network::WriteNetFile(net);
        frame.resize(900, 700);
        frame.show();
    }
    void TearDown() override {
        for (QMdiSubWindow* w : frame.Area()->subWindowList()) {
            if (auto* child = qobject_cast<TMDIChild*>(w->widget()))
                child->Editor().SetNetwork(network::NetRecord{}); // nothing left to save
        }
        frame.Area()->closeAllSubWindows();
        fs::remove_all(dir);
    }
    QString Path(const std::string& name) const {
        return QString::fromStdString((dir / name).string());
    }

    test_support::FakeDialogs dialogs;
    TTovoForm frame{&dialogs};
    fs::path dir;
};

/// The texts of a menu's items, a submenu as its title followed by ":".
QStringList ItemTexts(const QMenu& menu) {
    QStringList texts;
    // Separators are left out, so positions in the result can differ from positions in
    // menu.actions().
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text() + (action->menu() ? ":" : "");
    return texts;
}

TEST_F(TovoFormTest, PropertyMenuHoldsTheProceduresInTheirSubmenus) {
    QMenu* property = nullptr;
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == "&Property") property = action->menu();
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(
        ItemTexts(*property),
        (QStringList{"NetWork:", "Graph:", "Simulation:", "Freeman (BBS)", "Get Info", "Report:"}));
    // This indexes property->actions() directly, so it relies on no separator coming before the
    // three submenus.
    const auto submenu = [&](int index) { return ItemTexts(*property->actions()[index]->menu()); };
    // Item texts are compared exactly, including the trailing space of the first one.
    EXPECT_EQ(submenu(0), (QStringList{"Min. Spanning Tree ", "Shortest Path", "All Shortest Path",
                                       "k Shortest Paths", "Max Capacity Path", "Maximal Flow",
                                       "Salesman Problem", "Critical Path"}));
    EXPECT_EQ(submenu(1), (QStringList{"Quick Metrics", "Density", "Undensity", "Point Cover",
                                       "Point Coloration (Min)", "Quick Color 1", "Quick Color 2",
                                       "Eulerian Path", "Eulerian Cycle", "Hamiltonian Path",
                                       "Hamiltonian Cycle", "Cut Points", "Bridges",
                                       "Sort Automorphism", "Unsort Automorphism"}));
    EXPECT_EQ(submenu(2),
              (QStringList{"Ordinary Petri Net", "Auto Ordinary Petri Net", "Coloured Petri Net"}));
    EXPECT_EQ(frame.Action("Procedure Density")->statusTip(), "Density (for undirected only)");
    EXPECT_EQ(frame.Action("Procedure Shortest Path")->statusTip(), "Shortest Path");
    EXPECT_EQ(frame.Action("Procedure Get Info")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(frame.Action("Procedure Critical Path")->property("helpContext").toInt(), 8);
    EXPECT_EQ(frame.Action("Procedure Bridges")->property("helpContext").toInt(), 7);
}

TEST_F(TovoFormTest, OpensFilesByTheirExtensionInAnyLetterCase) {
    // The copy has the same bytes under a mixed-case name, so only extension matching that ignores
    // case can open it as a network.
    fs::copy_file(dir / "pair.net", dir / "Mixed.NeT");
    { std::ofstream(dir / "notes.txt") << "line one\r\nline two\r\n"; }
    EXPECT_TRUE(frame.OpenFile(Path("Mixed.NeT")));
    ASSERT_EQ(frame.Children().size(), 1);
    EXPECT_EQ(frame.Children().front()->Editor().Shown().PointCount(), 2);
    EXPECT_TRUE(frame.OpenFile(Path("notes.txt")));
    EXPECT_EQ(frame.Area()->subWindowList().size(), 2);
    // The extension is refused before any read: picture.png does not exist, yet the one error
    // concerns the extension and no window is added.
    EXPECT_FALSE(frame.OpenFile(Path("picture.png")));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], "Invalid Extension of the File");
    EXPECT_EQ(frame.Area()->subWindowList().size(), 2);
}

TEST_F(TovoFormTest, TheOpenDialogShowsBothKindsOfNetworkFirst) {
    QStringList filters;
    // The open dialog is modal inside trigger, so this queued lambda runs from its event loop: it
    // records the filters, selects pair.net and accepts.
    QTimer::singleShot(0, &frame, [&] {
        auto* dialog = frame.findChild<QFileDialog*>("OpenDialog");
        if (!dialog) return;
        filters = dialog->nameFilters();
        dialog->setDirectory(QString::fromStdString(dir.string()));
        dialog->selectFile(Path("pair.net"));
        static_cast<QDialog*>(dialog)->accept();
    });
    frame.Action("Open")->trigger();
    EXPECT_EQ(filters, QStringList({"Network files (*.net *.kp)", "Net files (*.net)",
                                    "Report files (*.txt)", "KrackPlot files (*.kp)"}));
    ASSERT_EQ(frame.Children().size(), 1);
    EXPECT_EQ(frame.Children().front()->FileName(), Path("pair.net"));
}

TEST_F(TovoFormTest, AFileThatDoesNotReadLeavesNoWindowBehind) {
    // pair.net is read whole so that its first 100 bytes can be written out as a truncated copy.
    const std::string pair = [&] {
        std::ifstream in(dir / "pair.net", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    { std::ofstream(dir / "trunc.net", std::ios::binary) << pair.substr(0, 100); }
    { std::ofstream(dir / "empty.kp", std::ios::binary); }
    { std::ofstream(dir / "bad.kp", std::ios::binary) << "2\nnot a matrix\n"; }
    ASSERT_TRUE(frame.OpenFile(Path("pair.net")));
    // Each case is a file that must fail to open, paired with the prefix its message must start
    // with; an empty prefix only requires that one message appears.
    const struct {
        std::string file;
        std::string warning;
    } cases[] = {
        {"trunc.net", "Invalid format of the"},
        {"empty.kp", ""},
        {"bad.kp", ""},
        {"absent.net", "The file does not exist"},
        {"absent.kp", "The file does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.warnings.clear();
        dialogs.errors.clear();
        EXPECT_FALSE(frame.OpenFile(Path(c.file)));
        // Exactly one message per failed file, whether a warning or an error.
        ASSERT_EQ(dialogs.warnings.size() + dialogs.errors.size(), 1u);
        const std::string shown =
            dialogs.warnings.empty() ? dialogs.errors.front() : dialogs.warnings.front();
        // rfind from position 0 can only match at the start, so this is a starts-with test that an
        // empty prefix always passes.
        EXPECT_EQ(shown.rfind(c.warning, 0), 0u) << shown;
        EXPECT_NE(shown.find(c.file), std::string::npos) << shown;
        ASSERT_EQ(frame.Children().size(), 1);
        EXPECT_EQ(frame.Area()->subWindowList().size(), 1);
    }
}

TEST_F(TovoFormTest, DocumentButtonsFollowTheWindowsAndForwardTheirCommandNumbers) {
    EXPECT_FALSE(frame.Action("AddPoint")->isEnabled());
    EXPECT_TRUE(frame.Action("New")->isEnabled());
    TMDIChild* child = frame.NewNetwork();
    frame.Area()->setActiveSubWindow(frame.Area()->subWindowList().front());
    EXPECT_TRUE(frame.Action("AddPoint")->isEnabled());
    EXPECT_FALSE(frame.Action("AddEdge")->isEnabled()); // fewer than two points
    frame.Action("AddPoint")->trigger();
    EXPECT_EQ(child->StatusPrompt(), "Add Point: Select Position for the point and Click");
    // With AddPoint active, each click adds a point where it lands. Two points are enough to
    // enable AddEdge and Shortest Path.
    QTest::mouseClick(child->Surface(), Qt::LeftButton, {}, QPoint(80, 80));
    QTest::mouseClick(child->Surface(), Qt::LeftButton, {}, QPoint(200, 80));
    EXPECT_EQ(child->Editor().Shown().PointCount(), 2);
    EXPECT_TRUE(frame.Action("AddEdge")->isEnabled());
    EXPECT_TRUE(frame.Action("Procedure Shortest Path")->isEnabled());
    // DeleteAll empties the network, after which the point-dependent actions are disabled again.
    frame.Action("DeleteAll")->trigger();
    EXPECT_EQ(child->Editor().Shown().PointCount(), 0);
    EXPECT_FALSE(frame.Action("DeletePoint")->isEnabled());
}

TEST_F(TovoFormTest, ToolBarButtonsCarryTheirCommandNumbers) {
    auto* toolBar = frame.findChild<QToolBar*>("ToolBar");
    ASSERT_NE(toolBar, nullptr);
    QList<int> tags;
    for (const QAction* action : toolBar->actions())
        if (action->property("tag").isValid()) tags << action->property("tag").toInt();
    // Actions without a tag property are skipped; the list follows tool-bar order.
    EXPECT_EQ(tags, (QList<int>{-1, -1, 19, 0,  1,  2,  3,  4,  5,  6, 7,
                                8,  9,  10, 11, 12, 13, 14, 15, 17, 18}));
    EXPECT_EQ(frame.Action("Retype")->statusTip(), "Change Type of the Net");
    EXPECT_EQ(frame.Action("FillEllipse")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
}

// At the tests' window size, smaller than any screen the maximised frame fills.
TEST_F(TovoFormTest, EveryToolButtonShowsItsPictureAndTheToolBarFits) {
    // This guards the two checks below, which would pass vacuously on a frame with no tool
    // buttons.
    ASSERT_FALSE(platform::testing::ToolButtons(frame).isEmpty());
    // Joining the offending names into one string makes a failure list all of them.
    EXPECT_EQ(platform::testing::ButtonsWithoutPictureOrHint(frame).join(", ").toStdString(), "");
    EXPECT_EQ(platform::testing::OverflowingToolBars(frame).join(", ").toStdString(), "");
}

TEST_F(TovoFormTest, NetworkWindowsAndDialogsShowTheProgramsIcon) {
    EXPECT_TRUE(platform::testing::IconDraws(frame.windowIcon()));
    TMDIChild* child = frame.NewNetwork();
    ASSERT_NE(child, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Equal cache keys mean the sub-window shows the frame's own icon data rather than a
    // separately built icon.
    EXPECT_EQ(sub->windowIcon().cacheKey(), frame.windowIcon().cacheKey());
    // The options dialog already exists as a child of the frame before it is ever shown.
    const auto* options = frame.findChild<TOptionsDlg*>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->windowIcon().cacheKey(), frame.windowIcon().cacheKey());
}

TEST_F(TovoFormTest, OptionsAppliedToAllGraphsChangeEveryWindowsDefaults) {
    TMDIChild* first = frame.NewNetwork();
    TMDIChild* second = frame.NewNetwork();
    OptionType options = frame.Shared().options;
    options.currentOptions.radius = 14;
    options.foreDefaultColour = 0x0000FF;
    // AllGraphs sets the defaults of every open network as well as the shared options; the
    // foreground default colour lands in the shared palette.
    frame.ApplyOptions(options, static_cast<int>(ApplyTarget::AllGraphs));
    EXPECT_EQ(first->Editor().Shown().defaultOptions.radius, 14);
    EXPECT_EQ(second->Editor().Shown().defaultOptions.radius, 14);
    EXPECT_EQ(frame.Shared().palette.colour, 0x0000FFu);
}

TEST_F(TovoFormTest, ClosingIsRefusedWhileAProcedureRuns) {
    ASSERT_TRUE(frame.OpenFile(Path("pair.net")));
    TMDIChild* child = frame.Children().front();
    simulation::TResultForm* result = frame.NewResultWindow(*child);
    ASSERT_NE(result, nullptr);
    {
        // While run lives, the frame's close event is refused with a warning, and a command number
        // sent to the child starts no mouse command.
        ProcedureRun run(child->Editor(), *result);
        QCloseEvent event;
        QApplication::sendEvent(&frame, &event);
        EXPECT_FALSE(event.isAccepted());
        EXPECT_EQ(dialogs.warnings.back(), "Procedure in Progress!\r\nFirst terminate procedure!");
        child->ExecuteCommand(CommandNumber::AddPoint);
        EXPECT_EQ(child->Editor().Command(), MouseCommand::None);
    }
    // Destroying run at the end of the block cleared the editor's procedure flag.
    EXPECT_FALSE(child->Editor().ProcedureRunning());
}

TEST_F(TovoFormTest, ShowReportOpensTheReportBesideTheNetwork) {
    ASSERT_TRUE(frame.OpenFile(Path("pair.net")));
    frame.Area()->setActiveSubWindow(frame.Area()->subWindowList().front());
    // ShowReport writes the report beside the network file, pair.net giving pair.txt, and opens it
    // in a Report Window titled with that path.
    frame.SendCommand(CommandNumber::ShowReport);
    ASSERT_TRUE(fs::exists(dir / "pair.txt"));
    simulation::TReportForm* report = nullptr;
    for (QMdiSubWindow* w : frame.Area()->subWindowList())
        if (auto* r = qobject_cast<simulation::TReportForm*>(w->widget())) report = r;
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Memo()->toPlainText().toStdString(), "    Report for NetWork pair TOVO 2001");
    EXPECT_EQ(report->windowTitle().toStdString(),
              ("Report Window : " + Path("pair.txt")).toStdString());
}

TEST_F(TovoFormTest, NewWindowsOpenWhollyInsideTheVisibleArea) {
    ASSERT_TRUE(frame.OpenFile(Path("pair.net")));
    frame.Area()->setActiveSubWindow(frame.Area()->subWindowList().front());
    frame.SendCommand(CommandNumber::ShowReport);
    auto* child = frame.Children().front();
    frame.NewResultWindow(*child);
    // A single task row is enough to open a Gantt chart window.
    frame.NewGanttChart({{0, 0.0, 3.0, "(1,2) - No Name", true, 0.0}});
    // More than the cascade holds in this frame, so that it starts again.
    for (int i = 0; i < 12; ++i) frame.NewNetwork();
    // Processing events lets the area lay out every new sub-window before the geometries are read.
    QApplication::processEvents();
    const QRect visible = frame.Area()->viewport()->rect();
    // A viewport at least 300 pixels high keeps the containment checks below meaningful.
    ASSERT_GT(visible.height(), 300);
    for (QMdiSubWindow* w : frame.Area()->subWindowList()) {
        SCOPED_TRACE(w->widget()->metaObject()->className());
        EXPECT_TRUE(visible.contains(w->geometry()))
            << w->geometry().x() << "," << w->geometry().y() << " " << w->geometry().width() << "x"
            << w->geometry().height();
        EXPECT_GE(w->width(), 320);
    }
    // What used to fall below the frame's edge: the chart's axis title along
    // its bottom, and the last lines of the report.
    const auto bottomVisible = [&](QWidget* inner) {
        // The inner widget's bottom-right corner, mapped into viewport coordinates, must itself be
        // visible, not merely its sub-window's frame.
        const QPoint bottom = inner->mapTo(frame.Area()->viewport(), inner->rect().bottomRight());
        return visible.contains(bottom);
    };
    auto* chart = frame.Area()->findChild<GanttChartView*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(bottomVisible(chart));
    auto* report = frame.Area()->findChild<simulation::TReportForm*>();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(bottomVisible(report->Memo()));
}

} // namespace
} // namespace tovo::editor
