/*
 * Tests exporting a drawing of y = x^2 to picture files. Bitmap formats are painted to a screen
 * image, exported, and read back with Qt. Vector formats are rendered, then rasterised or parsed
 * by outside tools (Ghostscript, rsvg-convert, wmf2svg), except EMF, whose header is read by hand.
 * The results are checked against the expected geometry through the shared readers. Other tests
 * check that rendering puts back the layout, target and canvas even when a pipeline step throws,
 * that a failed write keeps the old file, and how picture files are named. Tests skip when their
 * tool is missing.
 */
#include "plotane/ui/picture_export.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/testing/test_application.h"
#include "plotane/curves/function_slots.h"
#include "plotane/frame/mouse_editing.h"
#include "plotane/ui/tests/picture_readers.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace plotane::ui {
namespace {

namespace fs = std::filesystem;

using namespace test_readers;

// f1 = x^2 in red, 0.75 mm wide, on the default frame; a 96-dpi screen and
// the fallback 360-dpi page.
Dessin Parabole() {
    // Text needs the fonts of an application; the window tests of this
    // program share the one made first.
    platform::testing::EnsureTestApplication();
    Dessin d;
    d.etat.context.DpiEcranX = 96;
    d.etat.context.DpiEcranY = 96;
    // Only the first function slot is filled; the picture checks look for this one red curve.
    curves::TCourbes& f = d.courbes.Fonctions[0];
    f.Expression = std::string("x^2");
    f.Dessinee = true;
    f.Format.Couleur = platform::colours::Red;
    f.Format.Epaisseur = 3;
    // Compiled last, once the expression and format are set on the slot.
    curves::CompileFunctionSlots(d.courbes.Fonctions);
    return d;
}

// Paints the drawing as the window does, onto a square white canvas sized for the screen at the
// current zoom, and returns the image that bitmap export starts from.
QImage PeindreEcran(Dessin& d, const RedrawPipeline& pipeline) {
    d.etat.context.Cible = frame::CibleDessin::Ecran;
    // The target is set to the screen first, so the page is laid out for the screen before its
    // side is computed from the context.
    PreparerPage(d);
    const int side = frame::ScreenImageSidePx(d.etat.context, d.etat.repere.Zoom);
    platform::ImageCanvas canvas(side, side, frame::FontDpi(d.etat.context),
                                 platform::colours::White);
    // The pipeline draws on whatever canvas the context points to; the pointer is cleared
    // afterwards so the Dessin holds nothing pointing into the local canvas once it is destroyed.
    d.etat.context.CanvasCourant = &canvas.Surface();
    DrawingMessages messages;
    RedrawContext context{d, messages, {}};
    pipeline.Redessiner(context);
    d.etat.context.CanvasCourant = nullptr;
    return canvas.Finish();
}

// One bitmap format with the bytes its file must start with.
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
    const auto octets = OctetsImage(d, pipeline, messages, nullptr, GetParam().format, ecran);
    ASSERT_TRUE(octets);
    // rfind from position 0 returns 0 only when the bytes begin with the signature, and npos
    // otherwise.
    EXPECT_EQ(octets->rfind(GetParam().magic, 0), 0u);
    const QImage image = LireBitmap(*octets);
    // One pixel inside the area's edges: 680 x 491 at 96 dpi less two pixels.
    const platform::Rect zone = ZoneDessinEcran(d);
    EXPECT_EQ(image.width(), zone.right - zone.left - 1);
    EXPECT_EQ(image.height(), zone.bottom - zone.top - 1);
    // An offset of 1 because the bitmap starts one pixel inside the area's corner, so every
    // expected point moves up and left by a pixel.
    VerifierParabole(image, 96, 1, Description(GetParam().format).nom.data());
}

INSTANTIATE_TEST_SUITE_P(Formats, BitmapExport,
                         ::testing::Values(BitmapCase{FormatImage::Png, "\x89PNG"},
                                           BitmapCase{FormatImage::Jpeg, "\xFF\xD8"},
                                           BitmapCase{FormatImage::Bmp, "BM"},
                                           BitmapCase{FormatImage::Gif, "GIF8"}));

// Ghostscript crops to the EPS bounding box, so the picture starts at the area's corner and no
// offset is passed.
TEST(VectorExport, EpsRasterisedByGhostscriptMatchesTheDrawing) {
    if (!Present("gs")) GTEST_SKIP() << "Ghostscript is not installed";
    Dessin d = Parabole();
    DrawingMessages messages;
    const auto eps = RenduVectoriel(d, RedrawPipeline(), messages, nullptr, FormatImage::Eps);
    ASSERT_TRUE(eps);
    VerifierParabole(RasteriserEps(*eps), 96, 0, "EPS");
}

TEST(VectorExport, SvgRenderedByRsvgMatchesTheDrawing) {
    if (!Present("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    Dessin d = Parabole();
    DrawingMessages messages;
    const auto svg = RenduVectoriel(d, RedrawPipeline(), messages, nullptr, FormatImage::Svg);
    ASSERT_TRUE(svg);
    EXPECT_NE(svg->find("<svg"), std::string::npos);
    VerifierParabole(RasteriserSvg(*svg), 96, 0, "SVG");
}

// Only checks that an opening polyline tag appears somewhere before the first red stroke, not the
// curve's shape.
TEST(VectorExport, WmfReadByLibwmfHoldsTheRedCurve) {
    if (!Present("wmf2svg")) GTEST_SKIP() << "wmf2svg is not installed";
    Dessin d = Parabole();
    DrawingMessages messages;
    const auto wmf = RenduVectoriel(d, RedrawPipeline(), messages, nullptr, FormatImage::Wmf);
    ASSERT_TRUE(wmf);
    const std::string svg = WmfEnSvg(*wmf);
    // libwmf names the standard colours.
    const std::size_t rouge = svg.find("stroke:red");
    ASSERT_NE(rouge, std::string::npos);
    EXPECT_NE(svg.rfind("<polyline", rouge), std::string::npos);
}

// Needs no outside tool: the frame is read straight from the EMF header bytes.
TEST(VectorExport, EmfFrameIsTheDrawingAreaAndAQuarterMillimetre) {
    Dessin d = Parabole();
    DrawingMessages messages;
    const auto emf = RenduVectoriel(d, RedrawPipeline(), messages, nullptr, FormatImage::Emf);
    ASSERT_TRUE(emf);
    const CadreEmf cadre = LireCadreEmf(*emf);
    ASSERT_TRUE(cadre.valide);
    // In hundredths of a millimetre: 180.25 x 130.25 mm.
    EXPECT_NEAR(cadre.largeur, 18025, 15);
    EXPECT_NEAR(cadre.hauteur, 13025, 15);
}

TEST(VectorExport, ASelectionIsRenderedAsTheWholePicture) {
    if (!Present("gs")) GTEST_SKIP() << "Ghostscript is not installed";
    Dessin d = Parabole();
    d.etat.context.Cible = frame::CibleDessin::Ecran;
    PreparerPage(d);
    // The mapping is taken after the screen layout, so the selection is in the same pixels
    // RenduVectoriel will receive.
    const frame::FrameMapping ecran = d.etat.Mapping();
    // x from 0 to 3, y from 5 to 0: the parabola's right branch.
    const platform::Rect selection{ecran.WorldToPixelX(0), ecran.WorldToPixelY(5),
                                   ecran.WorldToPixelX(3), ecran.WorldToPixelY(0)};
    DrawingMessages messages;
    const auto eps =
        RenduVectoriel(d, RedrawPipeline(), messages, nullptr, FormatImage::Eps, selection);
    ASSERT_TRUE(eps);
    const QImage image = RasteriserEps(*eps);
    // At 96 dpi one millimetre is 96 / 25.4, about 3.78 pixels.
    const double mm = 96 / kMmParPouce;
    // The selection is 3 units wide and 5 high at 10 mm a unit: 30 x 50 mm, about 113 x 189
    // pixels.
    EXPECT_NEAR(image.width(), 30 * mm, 2 * mm);
    EXPECT_NEAR(image.height(), 50 * mm, 2 * mm);
    // (1, 1) is 1 unit right of the left edge at x = 0 and 4 units below the top at y = 5: 10 mm
    // and 40 mm.
    EXPECT_TRUE(Pres(image, QPointF(10 * mm, 40 * mm), mm, Rouge)); // (1, 1)
    EXPECT_TRUE(Pres(image, QPointF(20 * mm, 10 * mm), mm, Rouge)); // (2, 4)
}

TEST(VectorExport, TheLayoutComesBackAfterEachRenderingAndAfterAFailure) {
    Dessin d = Parabole();
    const frame::Repere avant = d.etat.repere;
    DrawingMessages messages;
    const platform::Rect selection{100, 100, 300, 250};
    // Each vector format renders the same selection in turn, and after each one the frame layout
    // and the screen target must be back as before.
    for (const FormatImage format :
         {FormatImage::Emf, FormatImage::Wmf, FormatImage::Eps, FormatImage::Svg}) {
        ASSERT_TRUE(RenduVectoriel(d, RedrawPipeline(), messages, nullptr, format, selection));
        EXPECT_EQ(d.etat.repere, avant) << Description(format).nom;
        EXPECT_EQ(d.etat.context.Cible, frame::CibleDessin::Ecran);
    }
    // A pipeline whose curve step throws, to show the restoring also happens when the exception
    // leaves RenduVectoriel.
    RedrawPipeline enPanne;
    enPanne.SetEtape(EtapeDessin::Courbes,
                     [](RedrawContext&) { throw std::runtime_error("no room left"); });
    EXPECT_THROW(RenduVectoriel(d, enPanne, messages, nullptr, FormatImage::Emf, selection),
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
    // No bytes means the picture could not be made; the message is returned and nothing is
    // written.
    EXPECT_EQ(EcrireImage(fichier, std::nullopt), "L'image n'a pas pu être créée.");
    // A folder that does not exist is not created; the write just fails with its own message.
    EXPECT_EQ(EcrireImage(dir / "missing" / "figure.png", std::string("new")),
              "Le fichier n'a pas pu être créé.");
    EXPECT_FALSE(fs::exists(dir / "missing"));
    std::stringstream kept;
    kept << std::ifstream(fichier).rdbuf();
    // Neither failure touched the existing file.
    EXPECT_EQ(kept.str(), "old");
    // An empty optional means success.
    EXPECT_EQ(EcrireImage(fichier, std::string("new")), std::nullopt);
    fs::remove_all(dir);
}

struct NomCase {
    const char* choisi;
    FormatImage format;
    const char* attendu;
};

TEST(PictureFormats, TheFormatsOwnExtensionReplacesTheTypedOne) {
    // The format's extension replaces a different one, is added when there is none, and is written
    // in lower case.
    for (const NomCase& c : {NomCase{"/d/figure.gif", FormatImage::Png, "/d/figure.png"},
                             NomCase{"/d/figure", FormatImage::Eps, "/d/figure.eps"},
                             NomCase{"/d/figure.JPG", FormatImage::Jpeg, "/d/figure.jpg"}}) {
        EXPECT_EQ(AvecExtension(c.choisi, c.format).string(), c.attendu);
    }
    EXPECT_EQ(NomImagePropose("/classe/exemple.pln"), "/classe/exemple");
    // A document without a file name gets a fixed default picture name.
    EXPECT_EQ(NomImagePropose("Sans titre"), "ImagePLN1");
    EXPECT_EQ(FormatDuFichier("a.SVG")->format, FormatImage::Svg);
    // An unknown extension gives a null pointer rather than a default format.
    EXPECT_EQ(FormatDuFichier("a.tiff"), nullptr);
    EXPECT_EQ(FormatsImage()[5].format, kFormatParDefaut); // the sixth filter
}

} // namespace
} // namespace plotane::ui
