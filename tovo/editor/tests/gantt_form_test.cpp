/*
 * Drives the Gantt chart window through Qt: clicking bars, toggling the start-time pop-up item,
 * the File menu, the Save As dialog, and saving in three picture formats. Each test gets a fresh
 * window, resized and shown, with three jobs and fake dialogs that record warnings instead of
 * showing them. Bar positions come from the chart's own layout, so clicks land on bar centres
 * whatever the font or style. Saved files go into a temporary folder that is removed with the
 * fixture.
 */
#include "tovo/editor/gantt_form.h"

#include "tovo/testing/fake_dialogs.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tovo::editor {
namespace {

std::vector<algorithms::GanttBar> Project() {
    return {{0, 0, 3, "(1,2) - Frame", true, 0},
            {1, 0, 2, "(1,3) - Wires", false, 4},
            {2, 3, 4, "(2,4) - Roof", true, 0}};
}

// Reads the whole file as raw bytes, so header bytes can be compared exactly. A missing file
// yields an empty string.
std::string ReadAll(const QString& fileName) {
    std::ifstream in(fileName.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class GanttFormTest : public ::testing::Test {
protected:
    GanttFormTest() {
        form.resize(640, 420);
        form.show();
        // The window must be exposed before synthetic mouse clicks reach the chart widget.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Mirrors the centre calculation in GanttBarAt's test, so a click there selects that bar.
    QPoint CentreOf(std::size_t bar) const {
        const platform::Rect r = form.Chart()->Layout().bars.at(bar);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // Members are built in declaration order. dialogs must come before form, because the form is
    // constructed with a reference to it.
    test_support::FakeDialogs dialogs;
    TGanttForm form{Project(), dialogs, nullptr};
    QTemporaryDir folder;
};

TEST_F(GanttFormTest, ClickingABarDescribesItAndClickingBesideClearsThePanel) {
    EXPECT_EQ(form.windowTitle(), "Gantt Chart");
    // The four values are the job, length, reserve and critical status, and all are blank markers
    // until a bar is clicked.
    EXPECT_EQ(form.PanelValues(), QStringList({"***", "***", "***", "***"}));
    QTest::mouseClick(form.Chart(), Qt::LeftButton, {}, CentreOf(1));
    EXPECT_EQ(form.PanelValues(), QStringList({"(1,3) - Wires", "2", "4", "No"}));
    QTest::mouseClick(form.Chart(), Qt::LeftButton, {}, CentreOf(2));
    EXPECT_EQ(form.PanelValues(), QStringList({"(2,4) - Roof", "4", "0", "Yes"}));
    // (5,5) lies in the chart margin, away from every bar, so the click clears the panel.
    QTest::mouseClick(form.Chart(), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(form.PanelValues(), QStringList({"***", "***", "***", "***"}));
}

TEST_F(GanttFormTest, ThePopUpItemTogglesTheStartTimeMarks) {
    auto* item = form.findChild<QAction*>("ShowStartTime");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Show &Start time");
    // The picture taken before toggling is the reference. Toggling twice must restore it pixel for
    // pixel.
    const QImage without = form.Picture();
    item->trigger();
    EXPECT_TRUE(form.View().showStartTimes);
    EXPECT_NE(form.Picture(), without);
    item->trigger();
    EXPECT_FALSE(form.View().showStartTimes);
    EXPECT_EQ(form.Picture(), without);
}

TEST_F(GanttFormTest, TheFileMenuHoldsItsFourItems) {
    auto* bar = form.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList texts;
    // The first menu of the menu bar is the File menu. Separators are skipped so that only the
    // named items are compared.
    for (QAction* action : bar->actions().front()->menu()->actions())
        if (!action->isSeparator()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Save &As...", "&Print...", "P&rint Setup...", "E&xit"}));
}

TEST_F(GanttFormTest, SaveAsProposesTheNetworksFolderAndKeepsTheExtensionAsTyped) {
    form.SetFolder(folder.path());
    QString proposed;
    // The zero-delay timer fires once the modal dialog's event loop is running. It finds the
    // dialog by object name, records its starting folder, picks g.bmp and accepts. If the dialog
    // is not found, proposed stays empty and the folder check fails.
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = form.findChild<QFileDialog*>("SaveChartDialog");
        if (!dialog) return;
        proposed = dialog->directory().absolutePath();
        dialog->selectFile(folder.filePath("g.bmp"));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(form.SaveAsWithDialog());
    EXPECT_EQ(proposed, QDir(folder.path()).absolutePath());
    // Only g.bmp may exist: the typed lowercase extension already matches the default filter, so
    // no renamed file is written.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"g.bmp"}));
}

TEST_F(GanttFormTest, SavesTheChartInEachPictureFormat) {
    QTest::mouseClick(form.Chart(), Qt::LeftButton, {}, CentreOf(0));
    const QString bmp = folder.filePath("GanttChart.BMP");
    ASSERT_TRUE(form.SaveChart(bmp));
    const QImage saved(bmp);
    EXPECT_EQ(saved.size(), form.Chart()->size());
    // The saved bitmap is converted to the format of Picture() so that the comparison checks only
    // pixels.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), form.Picture());

    const QString wmf = folder.filePath("GanttChart.WMF");
    ASSERT_TRUE(form.SaveChart(wmf));
    // The WMF file must start with its fixed four leading bytes.
    EXPECT_EQ(ReadAll(wmf).substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));

    const QString emf = folder.filePath("GanttChart.EMF");
    ASSERT_TRUE(form.SaveChart(emf));
    const std::string bytes = ReadAll(emf);
    // The size check makes sure the read at offset 40 gets four whole bytes.
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(bytes.substr(40, 4), " EMF");
    // None of the three saves may raise a warning.
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(GanttFormTest, AFailedSaveIsReported) {
    // The folders in this path do not exist, so writing fails. The single warning must name the
    // file.
    const QString missing = folder.filePath("no/such/folder/chart.bmp");
    EXPECT_FALSE(form.SaveChart(missing));
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find("chart.bmp"), std::string::npos);
}

} // namespace
} // namespace tovo::editor
