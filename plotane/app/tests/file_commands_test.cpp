/*
 * Runs the resave and export commands on real files in a temporary folder for each test, and
 * checks what lands on disk. The fixture makes one Qt application for the whole suite, because
 * export draws with Qt. It gives each test an empty folder named from the random seed and the test
 * name, and removes that folder afterwards. Exported pictures are read back with the gs,
 * rsvg-convert, wmf2svg and mimetex tools when they are installed, and checked for ink at the
 * expected pixels. When a tool is missing, those checks are skipped without failing.
 */
#include "plotane/app/file_commands.h"

#include "platform/canvas/qt_canvas.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/nouveau_dessin.h"
#include "plotane/ui/export_image.h"
#include "plotane/ui/picture_export.h"
#include "plotane/ui/picture_formats.h"
#include "plotane/ui/tests/picture_readers.h"

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace plotane::app {
namespace {

namespace fs = std::filesystem;

// Returns the whole file as bytes; an absent file gives an empty string, because the failed stream
// yields no characters.
std::string Contenu(const fs::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

class FileCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The application is made only when none exists yet. Being static, it stays alive to the
        // end of the program, together with the argc and argv that Qt keeps referring to.
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "plotane_file_commands_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
    void SetUp() override {
        // The seed keeps apart runs started with different seeds, and the test name keeps tests
        // apart. The folder is emptied first in case an earlier run left it behind.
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
    // The file must begin with the current header; rfind at position 0 serves as a starts-with
    // test.
    EXPECT_EQ(octets.rfind("Plotane - version 2\r\n", 0), 0U);
    // The current layout reads back to the same drawing.
    const auto relu = document::DessinDepuisOctets(octets, document::Dessin{});
    ASSERT_TRUE(std::holds_alternative<document::Dessin>(relu));
    // Writing the reread drawing gives the same bytes again, so the resaved file is already a
    // fixed point of read then write.
    EXPECT_EQ(document::EcrireDessin(std::get<document::Dessin>(relu)), octets);
    EXPECT_TRUE(err.str().empty());
}

TEST_F(FileCommands, RefusedInputLeavesNoOutput) {
    // The current header followed by lines the reader refuses.
    const fs::path mauvais = Ecrire("mauvais.pln", "Plotane - version 2\r\nCadre : oui\r\nbof\r\n");
    const fs::path existant = Ecrire("existant.pln", "ancien contenu");
    // The cases are an unreadable drawing, a missing input, an unreadable drawing aimed at an
    // existing file, and a good drawing aimed into folders that do not exist.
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
        // After every refusal, the existing file keeps its bytes.
        EXPECT_EQ(Contenu(existant), "ancien contenu");
    }
    EXPECT_FALSE(fs::exists(dossier / "nouveau.pln"));
    // `err` is cleared on each pass, so this checks the last case, the failed write, which reports
    // that the file could not be saved.
    EXPECT_NE(err.str().find("n'a pas pu être enregistré"), std::string::npos);
    // Only the two files this test wrote remain: no output and no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 2);
}

TEST_F(FileCommands, ExportDrawsTheParabolaOnItsPixels) {
    document::Dessin dessin;
    document::ReinitialiserDessin(dessin);
    dessin.courbes.Fonctions[0].Expression = "x^2-1";
    dessin.courbes.Fonctions[0].Dessinee = true;
    const fs::path entree = Ecrire("parabole.pln", document::EcrireDessin(dessin));
    // An upper-case extension still selects PNG.
    const fs::path image = dossier / "parabole.PNG";
    ASSERT_EQ(RunExportCommand({entree.string(), image.string()}, err), 0) << err.str();

    QImage png(QString::fromStdString(image.string()));
    ASSERT_FALSE(png.isNull());
    // The drawing area of the 100 % screen, from one pixel inside its corner.
    const ui::Dessin prepare = ui::DessinSansFenetre(dessin);
    const platform::Rect zone = ui::ZoneDessinEcran(prepare);
    // The picture is the drawing area less one pixel on each axis and starts one pixel inside its
    // corner, hence the -1 offsets below.
    EXPECT_EQ(png.width(), zone.right - zone.left - 1);
    EXPECT_EQ(png.height(), zone.bottom - zone.top - 1);
    const auto map = prepare.etat.Mapping();
    // True when any pixel in the square of side 2*rayon+1 around the world point is both dark and
    // close to grey; rayon 1 checks a 3 by 3 square.
    const auto encre = [&](double x, double y, int rayon) {
        for (int dy = -rayon; dy <= rayon; ++dy)
            for (int dx = -rayon; dx <= rayon; ++dx)
                // Smoothed lines blend their black into the paper: a dark grey is
                // the curve's ink, the purple grid is not.
                if (const QColor c = png.pixelColor(map.WorldToPixelX(x) - zone.left - 1 + dx,
                                                    map.WorldToPixelY(y) - zone.top - 1 + dy);
                    c.lightness() < 128 && std::abs(c.red() - c.green()) < 40 &&
                    std::abs(c.green() - c.blue()) < 40)
                    return true;
        return false;
    };
    // Each point lies on y = x^2-1; for example, x = 1.5 gives y = 1.25.
    for (const double x : {-2.5, -1.0, -0.3, 0.7, 1.5, 2.6})
        EXPECT_TRUE(encre(x, x * x - 1, 1)) << x;
    // The point (1.5, 3) lies 1.75 above the curve, and (-2, -1) lies 4 below it, where the curve
    // is at 3. Neither should have ink within two pixels.
    EXPECT_FALSE(encre(1.5, 3.0, 2));
    EXPECT_FALSE(encre(-2.0, -1.0, 2));
}

TEST_F(FileCommands, ExportRefusesUnknownFormatsAndBadDrawings) {
    const fs::path dessin = fs::path(PLOTANE_DOCUMENT_DATA) / "rich.pln";
    const fs::path mauvais = Ecrire("mauvais.pln", "Cadre : oui\r\n");
    // A name with no extension, one with an unknown extension, and one whose known extension comes
    // before a final .txt are all refused. Every refusal lists the eight extensions the command
    // can write.
    for (const char* nom : {"image.tiff", "image", "image.png.txt"}) {
        err.str({});
        EXPECT_EQ(RunExportCommand({dessin.string(), (dossier / nom).string()}, err), 2) << nom;
        for (const char* extension :
             {".jpg", ".bmp", ".emf", ".wmf", ".gif", ".png", ".eps", ".svg"})
            EXPECT_NE(err.str().find(extension), std::string::npos) << nom << ' ' << extension;
    }
    // A body without the header line is refused as a drawing.
    EXPECT_EQ(RunExportCommand({mauvais.string(), (dossier / "image.png").string()}, err), 2);
    // Only the bad drawing is in the folder: no picture, no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);
}

// f1 = x^2 in red, 0.75 mm wide, on the default frame.
document::Dessin Parabole() {
    document::Dessin dessin;
    curves::TCourbes& f = dessin.courbes.Fonctions[0];
    f.Expression = "x^2";
    f.Dessinee = true;
    f.Format.Couleur = platform::colours::Red;
    f.Format.Epaisseur = 3;
    return dessin;
}

// The exported file read back by a reader that is not ours, as an image;
// bitmaps start one pixel inside the drawing area. A null image when the
// reader is not installed.
struct ImageRelue {
    QImage image;
    double decalage = 0;
};

ImageRelue Relire(const fs::path& fichier, const std::string& octets) {
    using namespace ui::test_readers;
    // The extension selects the reader. EMF and WMF give a null image here because the export test
    // checks them on its own. Every other format is read as a bitmap with a one-pixel offset.
    switch (ui::FormatDuFichier(fichier)->format) {
    case ui::FormatImage::Eps:
        if (!Present("gs")) return {};
        return {RasteriserEps(octets), 0};
    case ui::FormatImage::Svg:
        if (!Present("rsvg-convert")) return {};
        return {RasteriserSvg(octets), 0};
    case ui::FormatImage::Emf:
    case ui::FormatImage::Wmf:
        return {};
    default:
        return {LireBitmap(octets), 1};
    }
}

struct ExportCase {
    const char* nom;
    int dpi;
};

TEST_F(FileCommands, ExportWritesTheFormatOfTheExtensionAtTheResolutionAsked) {
    using namespace ui::test_readers;
    const fs::path entree = Ecrire("parabole.pln", document::EcrireDessin(Parabole()));
    // Extensions in mixed case, bitmaps at 48, 96 and 192 dpi, and EPS at both 96 and 300 dpi to
    // show that a vector picture does not change with --dpi.
    for (const ExportCase& c :
         {ExportCase{"a.png", 96}, ExportCase{"b.JPG", 96}, ExportCase{"c.bmp", 96},
          ExportCase{"d.Gif", 96}, ExportCase{"e.png", 192}, ExportCase{"f.bmp", 48},
          ExportCase{"g.emf", 96}, ExportCase{"h.WMF", 96}, ExportCase{"i.eps", 96},
          ExportCase{"j.svg", 96}, ExportCase{"k.eps", 300}}) {
        const fs::path sortie = dossier / c.nom;
        ASSERT_EQ(RunExportCommand({entree.string(), sortie.string(), c.dpi}, err), 0)
            << c.nom << ": " << err.str();
        const std::string octets = Contenu(sortie);
        const ui::FormatImage format = ui::FormatDuFichier(sortie)->format;
        if (format == ui::FormatImage::Emf) {
            // In hundredths of a millimetre: the drawing area and a quarter millimetre.
            const CadreEmf cadre = LireCadreEmf(octets);
            ASSERT_TRUE(cadre.valide) << c.nom;
            // 18025 and 13025 mean a drawing area of 180 mm by 130 mm plus the quarter millimetre,
            // within 0.15 mm.
            EXPECT_NEAR(cadre.largeur, 18025, 15);
            EXPECT_NEAR(cadre.hauteur, 13025, 15);
            continue;
        }
        if (format == ui::FormatImage::Wmf) {
            if (!Present("wmf2svg")) continue;
            // libwmf names the standard colours.
            const std::string svg = WmfEnSvg(octets);
            const std::size_t rouge = svg.find("stroke:red");
            ASSERT_NE(rouge, std::string::npos) << c.nom;
            EXPECT_NE(svg.rfind("<polyline", rouge), std::string::npos);
            continue;
        }
        const ImageRelue relue = Relire(sortie, octets);
        // A missing reader leaves a null image, and that case is skipped.
        if (relue.image.isNull()) continue;
        // Vectors do not depend on --dpi: the readers draw them at 96 dpi.
        const bool vectoriel = ui::Description(format).vectoriel;
        VerifierParabole(relue.image, vectoriel ? 96 : c.dpi, relue.decalage, c.nom);
    }
    EXPECT_TRUE(err.str().empty()) << err.str();
}

// The box of the black pixels of the exported picture between two world
// points (top left, bottom right) of the default frame.
QRect EncreNoire(const ImageRelue& relue, double dpi, QPointF hautGauche, QPointF basDroite) {
    // The default frame puts world x = 0 at 90 mm from the left and y = 0 at 65 mm from the top,
    // at 10 mm per unit, with `mm` pixels per millimetre. For example, x = -7 lands at 20 mm,
    // which is 20 * mm pixels less the bitmap offset.
    const double mm = dpi / ui::test_readers::kMmParPouce;
    const auto pixel = [&](QPointF monde) {
        return QPoint(static_cast<int>((90 + 10 * monde.x()) * mm - relue.decalage),
                      static_cast<int>((65 - 10 * monde.y()) * mm - relue.decalage));
    };
    const QRect zone = QRect(pixel(hautGauche), pixel(basDroite)).intersected(relue.image.rect());
    // The union of one-pixel rectangles gives the bounding box of all black pixels, or an empty
    // box if there are none.
    QRect encre;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (ui::test_readers::Noir(relue.image.pixel(x, y))) encre |= QRect(x, y, 1, 1);
    return encre;
}

TEST_F(FileCommands, ExportedPicturesHoldTheLatexLabels) {
    if (!ui::test_readers::Present("mimetex")) GTEST_SKIP() << "mimetex is not installed";
    document::Dessin dessin = Parabole();
    // A LaTeX label placed at the world point (-7, 5), inside the box searched below.
    dessin.latex.push_back({"2$x^2+1", "-7", "5"});
    const fs::path entree = Ecrire("latex.pln", document::EcrireDessin(dessin));
    std::map<int, int> largeurs;
    for (const ExportCase& c : {ExportCase{"a.png", 96}, ExportCase{"b.png", 192},
                                ExportCase{"c.svg", 96}, ExportCase{"d.eps", 96}}) {
        const fs::path sortie = dossier / c.nom;
        ASSERT_EQ(RunExportCommand({entree.string(), sortie.string(), c.dpi}, err), 0)
            << c.nom << ": " << err.str();
        const ImageRelue relue = Relire(sortie, Contenu(sortie));
        if (relue.image.isNull()) continue;
        const bool vectoriel = ui::Description(ui::FormatDuFichier(sortie)->format).vectoriel;
        const double dpi = vectoriel ? 96 : c.dpi;
        // Nothing else is drawn there: only the label's ink is black.
        const QRect label = EncreNoire(relue, dpi, {-7.5, 5.5}, {-3, 3});
        ASSERT_FALSE(label.isEmpty()) << c.nom;
        const double mm = dpi / ui::test_readers::kMmParPouce;
        // The label's left edge, at x = -7, must sit 20 mm from the left of the page, within one
        // millimetre.
        EXPECT_NEAR(label.left(), (90 - 70) * mm - relue.decalage, mm) << c.nom;
        // Only bitmaps are compared for width, keyed by their dpi.
        if (!vectoriel) largeurs[c.dpi] = label.width();
    }
    // A label keeps its size on the page whatever the resolution.
    ASSERT_EQ(largeurs.size(), 2U);
    // At 192 dpi the label must be twice as wide in pixels as at 96 dpi, within 15 %.
    EXPECT_NEAR(largeurs[192], 2.0 * largeurs[96], 0.15 * largeurs[192]);
}

} // namespace
} // namespace plotane::app
