/*
 * Widget tests of the options, point and edge dialogs. FakeDialogs records the messages instead of
 * showing them, so the tests count and compare them.
 */
#include "tovo/editor/edge_dialog.h"
#include "tovo/editor/options_dialog.h"
#include "tovo/editor/point_dialog.h"
#include "tovo/editor/point_options_box.h"
#include "tovo/testing/fake_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

TEST(TOptionsDlg, UncheckingShowBorderClearsAndDisablesTheBorderDetails) {
    TOptionsDlg dialog;
    OptionType options;
    options.currentOptions.showNumber = false;
    // The assertions below need "Fill point" allowed, so the default point options must include a
    // border.
    options.currentOptions.fillPoint = true;
    options.currentOptions.doubleBorder = true;
    options.currentOptions.borderByColour = true;
    // Loading with true makes Target report CurrentGraph; the next test loads with false and gets
    // NoActions.
    dialog.Load(options, true);
    PointOptionsBox* box = dialog.pointOptions;
    ASSERT_TRUE(box->fillPoint->isChecked());
    ASSERT_TRUE(box->fillPoint->isEnabled());
    // Clicking 4 pixels in, at half height, hits the box itself, so the toggle goes through
    // toggled and ApplyRules like a user's click.
    QTest::mouseClick(box->showBorder, Qt::LeftButton, {},
                      QPoint(4, box->showBorder->height() / 2));
    EXPECT_FALSE(box->showBorder->isChecked());
    for (QCheckBox* detail : {box->fillPoint, box->doubleBorder, box->borderByColour}) {
        EXPECT_FALSE(detail->isChecked()) << detail->text().toStdString();
        EXPECT_FALSE(detail->isEnabled()) << detail->text().toStdString();
    }
    // Options is read after the rules cleared "Fill point", so the result must carry the cleared
    // value.
    const OptionType result = dialog.Options();
    EXPECT_FALSE(result.currentOptions.fillPoint);
    EXPECT_EQ(dialog.Target(), ApplyTarget::CurrentGraph);
}

TEST(TOptionsDlg, SetDefaultRestoresTheStartValues) {
    TOptionsDlg dialog;
    OptionType options;
    options.editConfirmation = true;
    options.selectConfirmation = false;
    options.loadMode = network::LoadMode::Current;
    options.currentOptions.radius = 3;
    dialog.Load(options, false);
    EXPECT_EQ(dialog.Target(), ApplyTarget::NoActions);
    // The expected values match the member initialisers of OptionType and kDefaultPointOptions.
    dialog.SetDefault();
    const OptionType result = dialog.Options();
    EXPECT_FALSE(result.editConfirmation);
    EXPECT_TRUE(result.selectConfirmation);
    EXPECT_EQ(result.loadMode, network::LoadMode::Own);
    EXPECT_EQ(result.currentOptions, network::kDefaultPointOptions);
}

TEST(TPointFormDlg, RefusesAMarkThatIsNotANumberAndKeepsNegativeMarks) {
    test_support::FakeDialogs dialogs;
    TPointFormDlg dialog(dialogs);
    network::PointRecord point;
    // The name is stored as a single-byte character; the edit shows its UTF-8 form, and Result
    // must turn it back into the stored byte.
    point.name = "Caf\xE9";
    dialog.Load(4, point, network::kDefaultPointOptions, false);
    EXPECT_EQ(dialog.nameEdit->text(), QString::fromUtf8("Caf\xC3\xA9"));
    // Each string must be rejected with exactly one message: empty text, a word, values beyond
    // plus or minus 1e38, and two separators.
    for (const char* bad : {"", "two", "1e39", "-1e39", "2,5.1"}) {
        // Clearing the list makes the size check count only this attempt.
        dialogs.informations.clear();
        dialog.markEdit->setText(bad);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << bad;
        ASSERT_EQ(dialogs.informations.size(), 1u) << bad;
        EXPECT_EQ(dialogs.informations[0],
                  "Invalid Number String!\r\nNumber must be between -1.0E38 and 1.0E38");
    }
    // Scaling stores scores below the mean as negative marks.
    dialog.markEdit->setText("-1,253315");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Result().mark, -1.253315);
    // Resetting the result makes the next Accepted come from that accept call alone.
    dialog.setResult(QDialog::Rejected);
    dialog.markEdit->setText("2,5");
    // The shape button with id 2 gives shape 2 in the result.
    dialog.shapes->button(2)->click();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const network::PointRecord edited = dialog.Result();
    EXPECT_EQ(edited.mark, 2.5);
    EXPECT_EQ(edited.shape, 2);
    EXPECT_EQ(edited.name, "Caf\xE9");
    bool levelShown = false;
    // Any label with the text "Level:" counts.
    for (QLabel* label : dialog.findChildren<QLabel*>()) levelShown |= label->text() == "Level:";
    EXPECT_TRUE(levelShown);
}

TEST(TPointFormDlg, CustomOptionsShowTheNetworkDefaultsWhileUnchecked) {
    test_support::FakeDialogs dialogs;
    TPointFormDlg dialog(dialogs);
    network::PointOptions defaults;
    defaults.radius = 7;
    // With "custom" unchecked the box shows the network defaults but disabled; checking it enables
    // the controls, and Result takes their values as customOptions.
    dialog.Load(1, network::PointRecord{}, defaults, false);
    EXPECT_EQ(dialog.options->radius->value(), 7);
    EXPECT_FALSE(dialog.options->radius->isEnabled());
    dialog.custom->setChecked(true);
    EXPECT_TRUE(dialog.options->radius->isEnabled());
    dialog.options->radius->setValue(12);
    const auto edited = dialog.Result();
    EXPECT_TRUE(edited.hasCustomOptions);
    EXPECT_EQ(edited.customOptions.radius, 12);
}

TEST(TEdgeFormDlg, ReverseEdgeIsOfferedOnlyWithAReverseArcAndSwapsTheTwo) {
    test_support::FakeDialogs dialogs;
    TEdgeFormDlg dialog(dialogs);
    network::EdgeRecord forward, backward;
    forward.weight = 2;
    forward.name = "there";
    backward.weight = 5;
    backward.name = "back";
    // Without a reverse arc, nullopt here, the reverse button stays hidden.
    dialog.Load(1, 2, "A", "B", forward, std::nullopt);
    EXPECT_TRUE(dialog.reverseButton->isHidden());
    dialog.Load(1, 2, "A", "B", forward, backward);
    EXPECT_FALSE(dialog.reverseButton->isHidden());
    // Clicking swaps the two: Result shows the backward arc's values and ReverseResult the forward
    // arc's.
    dialog.reverseButton->click();
    EXPECT_EQ(dialog.Result().weight, 5);
    EXPECT_EQ(dialog.Result().name, "back");
    ASSERT_TRUE(dialog.ReverseResult().has_value());
    EXPECT_EQ(dialog.ReverseResult()->name, "there");
}

TEST(TEdgeFormDlg, WideEdgesAreAlwaysSolid) {
    test_support::FakeDialogs dialogs;
    TEdgeFormDlg dialog(dialogs);
    network::EdgeRecord arc;
    arc.lineStyle = 2;
    dialog.Load(1, 2, "A", "B", arc, std::nullopt);
    // A width of 3 forces lineStyle to 0, although style 2 was loaded.
    dialog.width->setValue(3);
    EXPECT_EQ(dialog.Result().lineStyle, 0u);
    EXPECT_EQ(dialog.Result().width, 3);
    // A weight that is not a number brings exactly one information message.
    dialog.weightEdit->setText("abc");
    dialog.accept();
    EXPECT_EQ(dialogs.informations.size(), 1u);
}

} // namespace
} // namespace tovo::editor
