#include "plotane/app/file_commands.h"

#include "platform/canvas/qt_canvas.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/nouveau_dessin.h"
#include "plotane/ui/export_image.h"

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace plotane::app {
namespace {

namespace fs = std::filesystem;

std::string Contenu(const fs::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

class FileCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "plotane_file_commands_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
    void SetUp() override {
        dossier = fs::temp_directory_path() /
                  ("plotane_commands_" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }

    fs::path Ecrire(const char* nom, const std::string& octets) const {
        const fs::path chemin = dossier / nom;
        std::ofstream(chemin, std::ios::binary) << octets;
        return chemin;
    }

    fs::path dossier;
    std::ostringstream err;
};

TEST_F(FileCommands, ResaveWritesAnOlderFileInTheCurrentLayout) {
    const fs::path ancien = fs::path(PLOTANE_DOCUMENT_DATA) / "legacy.pln";
    const fs::path sortie = dossier / "actuel.pln";
    ASSERT_EQ(RunResaveCommand({ancien.string(), sortie.string()}, err), 0) << err.str();
    const std::string octets = Contenu(sortie);
    EXPECT_EQ(octets.rfind("Plotane - version 2\r\n", 0), 0U);
    // The current layout reads back to the same drawing.
    const auto relu = document::DessinDepuisOctets(octets, document::Dessin{});
    ASSERT_TRUE(std::holds_alternative<document::Dessin>(relu));
    EXPECT_EQ(document::EcrireDessin(std::get<document::Dessin>(relu)), octets);
    EXPECT_TRUE(err.str().empty());
}

TEST_F(FileCommands, RefusedInputLeavesNoOutput) {
    const fs::path mauvais = Ecrire("mauvais.pln", "Plotane - version 2\r\nCadre : oui\r\nbof\r\n");
    const fs::path existant = Ecrire("existant.pln", "ancien contenu");
    const struct {
        fs::path entree;
        fs::path sortie;
    } cases[] = {
        {mauvais, dossier / "nouveau.pln"},
        {dossier / "absent.pln", dossier / "nouveau.pln"},
        {mauvais, existant},
        {fs::path(PLOTANE_DOCUMENT_DATA) / "rich.pln", dossier / "pas" / "de" / "dossier.pln"},
    };
    for (const auto& c : cases) {
        err.str({});
        EXPECT_EQ(RunResaveCommand({c.entree.string(), c.sortie.string()}, err), 2);
        EXPECT_FALSE(err.str().empty());
        EXPECT_EQ(Contenu(existant), "ancien contenu");
    }
    EXPECT_FALSE(fs::exists(dossier / "nouveau.pln"));
    EXPECT_NE(err.str().find("n'a pas pu être enregistré"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 2);
}

TEST_F(FileCommands, ExportDrawsTheParabolaOnItsPixels) {
    document::Dessin dessin;
    document::ReinitialiserDessin(dessin);
    dessin.courbes.Fonctions[0].Expression = "x^2-1";
    dessin.courbes.Fonctions[0].Dessinee = true;
    const fs::path entree = Ecrire("parabole.pln", document::EcrireDessin(dessin));
    const fs::path image = dossier / "parabole.PNG";
    ASSERT_EQ(RunExportCommand({entree.string(), image.string()}, err), 0) << err.str();

    QImage png(QString::fromStdString(image.string()));
    ASSERT_FALSE(png.isNull());
    const ui::Dessin prepare = ui::DessinSansFenetre(dessin);
    EXPECT_EQ(png.width(), frame::ScreenImageSidePx(prepare.etat.context, 100));
    const auto map = prepare.etat.Mapping();
    const auto encre = [&](double x, double y, int rayon) {
        for (int dy = -rayon; dy <= rayon; ++dy)
            for (int dx = -rayon; dx <= rayon; ++dx)
                // Smoothed lines blend their black into the paper: a dark grey is
                // the curve's ink, the purple grid is not.
                if (const QColor c =
                        png.pixelColor(map.WorldToPixelX(x) + dx, map.WorldToPixelY(y) + dy);
                    c.lightness() < 128 && std::abs(c.red() - c.green()) < 40 &&
                    std::abs(c.green() - c.blue()) < 40)
                    return true;
        return false;
    };
    for (const double x : {-2.5, -1.0, -0.3, 0.7, 1.5, 2.6})
        EXPECT_TRUE(encre(x, x * x - 1, 1)) << x;
    EXPECT_FALSE(encre(1.5, 3.0, 2));
    EXPECT_FALSE(encre(-2.0, -1.0, 2));
}

TEST_F(FileCommands, ExportRefusesUnknownFormatsAndBadDrawings) {
    const fs::path dessin = fs::path(PLOTANE_DOCUMENT_DATA) / "rich.pln";
    const fs::path mauvais = Ecrire("mauvais.pln", "Cadre : oui\r\n");
    EXPECT_EQ(RunExportCommand({dessin.string(), (dossier / "image.jpg").string()}, err), 2);
    EXPECT_NE(err.str().find(".png"), std::string::npos);
    EXPECT_EQ(RunExportCommand({mauvais.string(), (dossier / "image.png").string()}, err), 2);
    EXPECT_FALSE(fs::exists(dossier / "image.jpg"));
    EXPECT_FALSE(fs::exists(dossier / "image.png"));
}

} // namespace
} // namespace plotane::app
