/*
 * Tests printing a Dessin to a PDF through QPrinter. The fixture sets a 96-dpi screen, no grid, no
 * frame and a document name. It rasterises the PDF with pdftoppm at 10 pixels a millimetre, so
 * positions on the page read in tenths of a millimetre. One test checks page size, axes, a LaTeX
 * formula and a text at true scale; the others check that the drawing context comes back for the
 * screen after a failing and after a successful job. Tests skip when mimetex or pdftoppm is
 * missing.
 */
#include "plotane/ui/printing.h"

#include "platform/testing/test_application.h"
#include "plotane/document/texts/latex_cache.h"
#include "plotane/document/texts/mimetex_renderer.h"

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace plotane::ui {
namespace {

constexpr int kPixelsParMm = 10; // pages rasterised at 254 dpi

class Printing : public ::testing::Test {
protected:
    // Run once for the suite, before any fixture builds its Dessin.
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
    void SetUp() override {
        dessin.etat.context.DpiEcranX = dessin.etat.context.DpiEcranY = 96;
        dessin.etat.repere.StyleGrille = frame::GrilleAucune;
        dessin.etat.repere.Cadre = false;
        dessin.NomDocument = "/home/prof/parabole.pln";
    }

    // The page as pdftoppm sees it, or a null image when it is not installed.
    QImage Rasteriser(const QString& pdf) const {
        // A null image lets the test skip rather than fail.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) return {};
        const QString base = dossier.filePath(QStringLiteral("page"));
        // With -singlefile the output is the base name plus .png, with no page number, which is
        // the file read back.
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QString::number(kPixelsParMm * 25.4),
                           QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
        return QImage(base + QStringLiteral(".png"));
    }

    Dessin dessin;
    DrawingMessages messages;
    // The folder and the PDFs in it go away with the fixture.
    QTemporaryDir dossier;
};

// Columns (or rows) where most pixels of a band are dark: the axes.
int LigneSombre(const QImage& page, bool verticale, int debut, int fin) {
    const int n = verticale ? page.width() : page.height();
    int meilleure = -1, meilleurCompte = 0;
    for (int i = 0; i < n; ++i) {
        int compte = 0;
        for (int j = debut; j < fin; ++j) {
            const QRgb p = verticale ? page.pixel(i, j) : page.pixel(j, i);
            if (qGray(p) < 80) ++compte;
        }
        if (compte > meilleurCompte) meilleure = i, meilleurCompte = compte;
    }
    return meilleure;
}

// Top-left corner of the pixels that are clearly of one hue.
QPoint CoinDe(const QImage& page, bool (*teinte)(QRgb)) {
    int gauche = page.width(), haut = page.height();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (teinte(page.pixel(x, y))) gauche = std::min(gauche, x), haut = std::min(haut, y);
    return {gauche, haut};
}

bool Rouge(QRgb p) {
    return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100;
}
bool Bleu(QRgb p) {
    return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
}

TEST_F(Printing, OneA4PageAtTrueScale) {
    if (QStandardPaths::findExecutable(QStringLiteral("mimetex")).isEmpty())
        GTEST_SKIP() << "mimetex is not installed";
    dessin.latex = {{"\\red\\frac{1}{2}", "2", "3"}};
    document::TexteLibre& texte = dessin.textes[0];
    texte.Texte = "Aire";
    texte.X = -5;
    texte.Y = -2;
    texte.Police = {.face = "Arial", .size = 20, .colour = platform::colours::Blue};
    document::RenduMimetex mimetex;
    document::CacheLatex cache(mimetex);
    const QString pdf = dossier.filePath(QStringLiteral("dessin.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PreparerImprimantePdf(printer, dessin, pdf.toStdString());
    const auto erreur = ImprimerDessin(dessin, RedrawPipeline(), printer, &cache, messages);
    ASSERT_FALSE(erreur) << *erreur;
    // The job's name is built from the file name of NomDocument only.
    EXPECT_EQ(printer.docName(), QStringLiteral("Plotane - parabole.pln"));

    const QImage page = Rasteriser(pdf);
    if (page.isNull()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // A4 at 10 pixels per millimetre.
    EXPECT_NEAR(page.width(), 2100, 2);
    EXPECT_NEAR(page.height(), 2970, 2);
    // The y axis 15 + 90 mm from the left edge, the x axis 15 + 65 mm from the top.
    EXPECT_NEAR(LigneSombre(page, true, 200, 1400), 1050, 5);
    EXPECT_NEAR(LigneSombre(page, false, 200, 1900), 800, 5);
    // The formula's corner at (2, 3): 20 mm right of and 30 mm above the origin.
    const QPoint formule = CoinDe(page, Rouge);
    EXPECT_NEAR(formule.x(), 1250, 5);
    EXPECT_NEAR(formule.y(), 500, 5);
    // The text's cell at (-5, -2): its ink starts at its left edge, below its top.
    const QPoint encre = CoinDe(page, Bleu);
    // x = -5 is 50 mm left of the y axis: 15 + 90 - 50 = 55 mm, 550 pixels. y = -2 is 20 mm below
    // the x axis: 15 + 65 + 20 = 100 mm, 1000 pixels.
    EXPECT_NEAR(encre.x(), 550, 5);
    EXPECT_GE(encre.y(), 1000);
    // The ink must start less than 5 mm below the cell's top.
    EXPECT_LT(encre.y(), 1000 + 50);
}

TEST_F(Printing, AFailedJobLeavesTheDrawingContextAsItWas) {
    dessin.etat.context.Cible = frame::CibleDessin::Ecran;
    dessin.etat.repere.Zoom = 150;
    PreparerPage(dessin);
    // A copy taken before printing, to compare field by field afterwards.
    const frame::DrawingContext avant = dessin.etat.context;
    QPrinter printer(QPrinter::HighResolution);
    // A folder that does not exist makes the job fail.
    PreparerImprimantePdf(printer, dessin, "/nonexistent/folder/dessin.pdf");
    const auto erreur = ImprimerDessin(dessin, RedrawPipeline(), printer, nullptr, messages);
    ASSERT_TRUE(erreur);
    EXPECT_NE(erreur->find("impression"), std::string::npos);
    const frame::DrawingContext& apres = dessin.etat.context;
    EXPECT_EQ(apres.Cible, avant.Cible);
    EXPECT_EQ(apres.DpiPageX, avant.DpiPageX);
    EXPECT_EQ(apres.LargeurPhysiquePx, avant.LargeurPhysiquePx);
    EXPECT_EQ(apres.DecalageX, avant.DecalageX);
    EXPECT_EQ(apres.CanvasCourant, nullptr);
    EXPECT_EQ(apres.TaillesPolices.Taille(10), avant.TaillesPolices.Taille(10));
}

TEST_F(Printing, ASuccessfulJobAlsoGivesTheScreenItsContextBack) {
    dessin.etat.repere.Zoom = 200;
    PreparerPage(dessin);
    const int tailleEcran = dessin.etat.context.TaillesPolices.Taille(10);
    QPrinter printer(QPrinter::HighResolution);
    PreparerImprimantePdf(printer, dessin, dossier.filePath(QStringLiteral("a.pdf")).toStdString());
    ASSERT_FALSE(ImprimerDessin(dessin, RedrawPipeline(), printer, nullptr, messages));
    EXPECT_EQ(dessin.etat.context.Cible, frame::CibleDessin::Ecran);
    EXPECT_EQ(dessin.etat.context.TaillesPolices.Taille(10), tailleEcran);
    // Pins the screen size itself, so the comparison above is against the zoom-200 screen value,
    // 20 for a size of 10.
    EXPECT_EQ(tailleEcran, 20);
}

} // namespace
} // namespace plotane::ui
