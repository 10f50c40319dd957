/*
 * Drives the simulations dialog TfmSimulations without showing it. Before each test, SetUp
 * collects the dialog's messages into a list and gives it a SeededSource seeded with 99, so runs
 * repeat and refusals can be read back. The QApplication is created once per suite, only if none
 * exists, and is destroyed at teardown. The tests cover refusing too many draws, filling the grids
 * and the record with a reload from it, and when the fluctuation option applies.
 */
#include "platform/grid/data_grid.h"
#include "plotane/frame/number_text.h"
#include "plotane/statistics/simulation_graphs.h"
#include "plotane/statistics/widgets/simulations_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include <memory>

namespace plotane::statistics {
namespace {

class SimulationsDialog : public ::testing::Test {
protected:
    // argc and argv are static because QApplication keeps references to them for its whole
    // lifetime.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "plotane_statistics_simulations_test";
        static char* argv[] = {name, nullptr};
        // Only one QApplication may exist per process, so an existing one is reused.
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    // The application goes before the program exits: Qt's input devices must not outlive it.
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;

    void SetUp() override {
        dialog.SetMessageSink([this](const QString& m) { messages << m; });
        dialog.SetSourceFactory([] { return std::make_unique<SeededSource>(99); });
    }

    TfmSimulations dialog;
    QStringList messages;
};

TEST_F(SimulationsDialog, TooManyDrawsAreRefusedWithTheCounts) {
    dialog.SetField("edTailleEchantillon", "20");
    dialog.SetField("edNombreEchantillons", "500001");
    dialog.btSimulationsClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(
        QStringLiteral("500001 échantillons de 20 tirages chacun, soit 10000020")));
    // A refused run leaves the dialog with no result.
    EXPECT_EQ(dialog.Result(), nullptr);
}

TEST_F(SimulationsDialog, RunFillsTheGridsAndTheRecord) {
    dialog.ChoisirLoi(Loi::Poisson);
    dialog.SetField("edPoisson", "3");
    dialog.SetField("edTailleEchantillon", "30");
    dialog.SetField("edNombreEchantillons", "4");
    dialog.btSimulationsClick();
    ASSERT_NE(dialog.Result(), nullptr);
    EXPECT_TRUE(messages.isEmpty());
    // The grid cell must show the mean formatted by the same FormatGeneral call.
    EXPECT_EQ(dialog.General().Table().Cell(1, 1),
              frame::FormatGeneral(dialog.Result()->general.mean, 6, 2));
    const QStringList data = dialog.DonneesText().split('\n');
    // 30 draws per sample, plus one header line.
    EXPECT_EQ(data.size(), 31); // header and 30 draws
    EXPECT_EQ(data[0].count('\t'), 4);
    EXPECT_TRUE(dialog.CalculsText().contains(QStringLiteral("Médiane")));
    document::Simulations record;
    dialog.Enregistrer(record);
    EXPECT_EQ(record.Loi, static_cast<int>(Loi::Poisson));
    EXPECT_EQ(record.Tirages, dialog.Result()->draws);
    EXPECT_EQ(record.TailleEchantillons, 30);
    // Reopened from the record, the same draws give the same parameters.
    TfmSimulations again;
    // Loading the record recomputes a result from the stored draws, without drawing again.
    again.Charger(record);
    ASSERT_NE(again.Result(), nullptr);
    EXPECT_EQ(again.Result()->general.median, dialog.Result()->general.median);
}

TEST_F(SimulationsDialog, FluctuationOnlyForBernoulliMeans) {
    auto* box = dialog.findChild<QCheckBox*>("cbIntervalleConfiance");
    ASSERT_NE(box, nullptr);
    // The box stays checked, but it is disabled and ignored while the graph shows points.
    // Fluctuation holds only for Bernoulli with the histogram of means.
    box->setChecked(true);
    dialog.ChoisirLoi(Loi::Bernoulli);
    dialog.ChoisirGraphique(GraphiquePoints);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(dialog.Fluctuation());
    dialog.ChoisirGraphique(HistogrammeMoyennes);
    EXPECT_TRUE(dialog.Fluctuation());
    dialog.ChoisirLoi(Loi::Normale);
    EXPECT_FALSE(dialog.Fluctuation());
}

} // namespace
} // namespace plotane::statistics
