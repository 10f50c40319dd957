#include "plotane/ui/picture_export.h"

#include "platform/canvas/qt_canvas.h"
#include "plotane/curves/function_slots.h"
#include "plotane/frame/mouse_editing.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace plotane::ui {
namespace {

namespace fs = std::filesystem;

constexpr double kMmParPouce = 25.4;

// f1 = x^2 in red, 0.75 mm wide, on the default frame; a 96-dpi screen and
// the fallback 360-dpi page.
Dessin Parabole() {
    // Text needs the fonts of an application; the window tests of this
    // program share the one made first.
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "plotane_ui_test";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
    Dessin d;
    d.etat.context.DpiEcranX = 96;
    d.etat.context.DpiEcranY = 96;
    curves::TCourbes& f = d.courbes.Fonctions[0];
    f.Expression = std::string("x^2");
    f.Dessinee = true;
    f.Format.Couleur = platform::colours::Red;
    f.Format.Epaisseur = 3;
    curves::CompileFunctionSlots(d.courbes.Fonctions);
    return d;
}

QImage PeindreEcran(Dessin& d, const RedrawPipeline& pipeline) {
    d.etat.context.Cible = frame::CibleDessin::Ecran;
    PreparerPage(d);
    const int side = frame::ScreenImageSidePx(d.etat.context, d.etat.repere.Zoom);
    platform::ImageCanvas canvas(side, side, frame::FontDpi(d.etat.context),
                                 platform::colours::White);
    d.etat.context.CanvasCourant = &canvas.Surface();
    DrawingMessages messages;
    RedrawContext context{d, messages, {}};
    pipeline.Redessiner(context);
    d.etat.context.CanvasCourant = nullptr;
    return canvas.Finish();
}

QImage Lire(const std::string& octets) {
    QByteArray data(octets.data(), static_cast<qsizetype>(octets.size()));
    QBuffer buffer(&data);
    return QImageReader(&buffer).read().convertToFormat(QImage::Format_RGB32);
}

bool Rouge(QRgb c) {
    return qRed(c) > 160 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool Noir(QRgb c) {
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool Blanc(QRgb c) {
    return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235;
}

// Whether a pixel that passes `test` lies within `rayon` pixels of `centre`.
bool Pres(const QImage& image, QPointF centre, double rayon, bool (*test)(QRgb)) {
    const int r = static_cast<int>(std::ceil(rayon));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy > rayon * rayon) continue;
            const QPoint p(static_cast<int>(std::lround(centre.x())) + dx,
                           static_cast<int>(std::lround(centre.y())) + dy);
            if (image.rect().contains(p) && test(image.pixel(p))) return true;
        }
    }
    return false;
}

// A picture of the default drawing area (180 x 130 mm, y axis 90 mm from the
// left, x axis 65 mm from the top, 10 mm units) at `dpi` pixels an inch,
// starting `decalage` pixels inside the area's corner: within 1 mm, the
// parabola goes through its points, the axes cross at the origin, and away
// from both the paper is white.
void VerifierParabole(const QImage& image, double dpi, double decalage, const std::string& quoi) {
    ASSERT_FALSE(image.isNull()) << quoi;
    const double mm = dpi / kMmParPouce;
    const auto auMonde = [&](double x, double y) {
        return QPointF((90 + 10 * x) * mm - decalage, (65 - 10 * y) * mm - decalage);
    };
    EXPECT_NEAR(image.width(), 180 * mm, 2 * mm) << quoi;
    EXPECT_NEAR(image.height(), 130 * mm, 2 * mm) << quoi;
    for (const double x : {-2.0, -1.5, 0.5, 1.0, 1.5, 2.0})
        EXPECT_TRUE(Pres(image, auMonde(x, x * x), mm, Rouge)) << quoi << " at x = " << x;
    EXPECT_TRUE(Pres(image, auMonde(-7.3, 0), mm, Noir)) << quoi << ": x axis";
    EXPECT_TRUE(Pres(image, auMonde(0, -4.3), mm, Noir)) << quoi << ": y axis";
    EXPECT_TRUE(Blanc(image.pixel(auMonde(1.25, 3.3).toPoint()))) << quoi;
    EXPECT_TRUE(Blanc(image.pixel(auMonde(-5.25, -3.3).toPoint()))) << quoi;
}

struct BitmapCase {
    FormatImage format;
    const char* magic;
};

class BitmapExport : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapExport, TheDrawingAreaOfTheScreenReadsBackWithTheParabola) {
    Dessin d = Parabole();
    const RedrawPipeline pipeline;
    const QImage ecran = PeindreEcran(d, pipeline);
    DrawingMessages messages;
    const auto octets = OctetsImage(d, pipeline, messages, GetParam().format, ecran);
    ASSERT_TRUE(octets);
    EXPECT_EQ(octets->rfind(GetParam().magic, 0), 0u);
    const QImage image = Lire(*octets);
    // One pixel inside the area's edges: 680 x 491 at 96 dpi less two pixels.
    const platform::Rect zone = ZoneDessinEcran(d);
    EXPECT_EQ(image.width(), zone.right - zone.left - 1);
    EXPECT_EQ(image.height(), zone.bottom - zone.top - 1);
    VerifierParabole(image, 96, 1, Description(GetParam().format).nom.data());
}

INSTANTIATE_TEST_SUITE_P(Formats, BitmapExport,
                         ::testing::Values(BitmapCase{FormatImage::Png, "\x89PNG"},
                                           BitmapCase{FormatImage::Jpeg, "\xFF\xD8"},
                                           BitmapCase{FormatImage::Bmp, "BM"},
                                           BitmapCase{FormatImage::Gif, "GIF8"}));

bool Present(const char* programme) {
    return std::system((std::string("command -v ") + programme + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs a reader on the bytes written to `entree`, then reads what it wrote to `sortie`.
QImage Convertir(const std::string& octets, const std::string& entree, const std::string& sortie,
                 const std::string& commande) {
    const fs::path dir = fs::temp_directory_path() / ("picture_export_test_" + entree);
    fs::create_directories(dir);
    std::ofstream(dir / entree, std::ios::binary) << octets;
    const std::string ligne = "cd '" + dir.string() + "' && " + commande + " > log.txt 2>&1";
    const int status = std::system(ligne.c_str());
    std::stringstream log;
    log << std::ifstream(dir / "log.txt").rdbuf();
    EXPECT_EQ(status, 0) << log.str();
    QImage image(QString::fromStdString((dir / sortie).string()));
    fs::remove_all(dir);
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(VectorExport, EpsRasterisedByGhostscriptMatchesTheDrawing) {
    if (!Present("gs")) GTEST_SKIP() << "Ghostscript is not installed";
    Dessin d = Parabole();
    DrawingMessages messages;
    const auto eps = RenduVectoriel(d, RedrawPipeline(), messages, FormatImage::Eps);
    ASSERT_TRUE(eps);
    const QImage image = Convertir(*eps, "a.eps", "a.png",
                                   "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r96 -sDEVICE=png16m "
                                   "-sOutputFile=a.png a.eps");
    VerifierParabole(image, 96, 0, "EPS");
}

TEST(VectorExport, SvgRenderedByRsvgMatchesTheDrawing) {
    if (!Present("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    Dessin d = Parabole();
    DrawingMessages messages;
    const auto svg = RenduVectoriel(d, RedrawPipeline(), messages, FormatImage::Svg);
    ASSERT_TRUE(svg);
    EXPECT_NE(svg->find("<svg"), std::string::npos);
    const QImage image =
        Convertir(*svg, "a.svg", "a.png", "rsvg-convert -d 96 -p 96 -b white -o a.png a.svg");
    VerifierParabole(image, 96, 0, "SVG");
}

TEST(VectorExport, WmfReadByLibwmfHoldsTheRedCurve) {
    if (!Present("wmf2svg")) GTEST_SKIP() << "wmf2svg is not installed";
    Dessin d = Parabole();
    DrawingMessages messages;
    const auto wmf = RenduVectoriel(d, RedrawPipeline(), messages, FormatImage::Wmf);
    ASSERT_TRUE(wmf);
    const fs::path dir = fs::temp_directory_path() / "picture_export_test_wmf";
    fs::create_directories(dir);
    std::ofstream(dir / "a.wmf", std::ios::binary) << *wmf;
    const std::string commande =
        "wmf2svg -o '" + (dir / "a.svg").string() + "' '" + (dir / "a.wmf").string() + "'";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    std::stringstream svg;
    svg << std::ifstream(dir / "a.svg").rdbuf();
    fs::remove_all(dir);
    // libwmf names the standard colours.
    const std::size_t rouge = svg.str().find("stroke:red");
    ASSERT_NE(rouge, std::string::npos);
    EXPECT_NE(svg.str().rfind("<polyline", rouge), std::string::npos);
}

std::uint32_t Mot(const std::string& octets, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(octets[at + i]);
    return v;
}

TEST(VectorExport, EmfFrameIsTheDrawingAreaAndAQuarterMillimetre) {
    Dessin d = Parabole();
    DrawingMessages messages;
    const auto emf = RenduVectoriel(d, RedrawPipeline(), messages, FormatImage::Emf);
    ASSERT_TRUE(emf);
    ASSERT_GT(emf->size(), 88u);
    EXPECT_EQ(Mot(*emf, 0), 1u);           // header record
    EXPECT_EQ(Mot(*emf, 40), 0x464D4520u); // " EMF"
    // The frame, in hundredths of a millimetre: 180.25 x 130.25 mm.
    const auto frame = [&](std::size_t at) { return static_cast<std::int32_t>(Mot(*emf, at)); };
    EXPECT_NEAR(frame(32) - frame(24), 18025, 15);
    EXPECT_NEAR(frame(36) - frame(28), 13025, 15);
}

TEST(VectorExport, ASelectionIsRenderedAsTheWholePicture) {
    if (!Present("gs")) GTEST_SKIP() << "Ghostscript is not installed";
    Dessin d = Parabole();
    d.etat.context.Cible = frame::CibleDessin::Ecran;
    PreparerPage(d);
    const frame::FrameMapping ecran = d.etat.Mapping();
    // x from 0 to 3, y from 5 to 0: the parabola's right branch.
    const platform::Rect selection{ecran.WorldToPixelX(0), ecran.WorldToPixelY(5),
                                   ecran.WorldToPixelX(3), ecran.WorldToPixelY(0)};
    DrawingMessages messages;
    const auto eps = RenduVectoriel(d, RedrawPipeline(), messages, FormatImage::Eps, selection);
    ASSERT_TRUE(eps);
    const QImage image = Convertir(*eps, "s.eps", "s.png",
                                   "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r96 "
                                   "-sDEVICE=png16m -sOutputFile=s.png s.eps");
    const double mm = 96 / kMmParPouce;
    EXPECT_NEAR(image.width(), 30 * mm, 2 * mm);
    EXPECT_NEAR(image.height(), 50 * mm, 2 * mm);
    EXPECT_TRUE(Pres(image, QPointF(10 * mm, 40 * mm), mm, Rouge)); // (1, 1)
    EXPECT_TRUE(Pres(image, QPointF(20 * mm, 10 * mm), mm, Rouge)); // (2, 4)
}

TEST(VectorExport, TheLayoutComesBackAfterEachRenderingAndAfterAFailure) {
    Dessin d = Parabole();
    const frame::Repere avant = d.etat.repere;
    DrawingMessages messages;
    const platform::Rect selection{100, 100, 300, 250};
    for (const FormatImage format :
         {FormatImage::Emf, FormatImage::Wmf, FormatImage::Eps, FormatImage::Svg}) {
        ASSERT_TRUE(RenduVectoriel(d, RedrawPipeline(), messages, format, selection));
        EXPECT_EQ(d.etat.repere, avant) << Description(format).nom;
        EXPECT_EQ(d.etat.context.Cible, frame::CibleDessin::Ecran);
    }
    RedrawPipeline enPanne;
    enPanne.SetEtape(EtapeDessin::Courbes,
                     [](RedrawContext&) { throw std::runtime_error("no room left"); });
    EXPECT_THROW(RenduVectoriel(d, enPanne, messages, FormatImage::Emf, selection),
                 std::runtime_error);
    EXPECT_EQ(d.etat.repere, avant);
    EXPECT_EQ(d.etat.context.Cible, frame::CibleDessin::Ecran);
    EXPECT_EQ(d.etat.context.CanvasCourant, nullptr);
}

TEST(EcrireImage, AFailedWriteSaysSoAndLeavesTheOldFile) {
    const fs::path dir = fs::temp_directory_path() / "picture_export_test_write";
    fs::create_directories(dir);
    const fs::path fichier = dir / "figure.png";
    std::ofstream(fichier) << "old";
    EXPECT_EQ(EcrireImage(fichier, std::nullopt), "L'image n'a pas pu être créée.");
    EXPECT_EQ(EcrireImage(dir / "missing" / "figure.png", std::string("new")),
              "Le fichier n'a pas pu être créé.");
    EXPECT_FALSE(fs::exists(dir / "missing"));
    std::stringstream kept;
    kept << std::ifstream(fichier).rdbuf();
    EXPECT_EQ(kept.str(), "old");
    EXPECT_EQ(EcrireImage(fichier, std::string("new")), std::nullopt);
    fs::remove_all(dir);
}

struct NomCase {
    const char* choisi;
    FormatImage format;
    const char* attendu;
};

TEST(PictureFormats, TheFormatsOwnExtensionReplacesTheTypedOne) {
    for (const NomCase& c : {NomCase{"/d/figure.gif", FormatImage::Png, "/d/figure.png"},
                             NomCase{"/d/figure", FormatImage::Eps, "/d/figure.eps"},
                             NomCase{"/d/figure.JPG", FormatImage::Jpeg, "/d/figure.jpg"}}) {
        EXPECT_EQ(AvecExtension(c.choisi, c.format).string(), c.attendu);
    }
    EXPECT_EQ(NomImagePropose("/classe/exemple.pln"), "/classe/exemple");
    EXPECT_EQ(NomImagePropose("Sans titre"), "ImagePLN1");
    EXPECT_EQ(FormatDuFichier("a.SVG")->format, FormatImage::Svg);
    EXPECT_EQ(FormatDuFichier("a.tiff"), nullptr);
    EXPECT_EQ(FormatsImage()[5].format, kFormatParDefaut); // the sixth filter
}

} // namespace
} // namespace plotane::ui
