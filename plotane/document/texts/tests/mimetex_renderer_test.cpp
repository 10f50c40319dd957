/*
 * Tests RenduMimetex against the installed mimetex program, and skips when it is absent. It checks
 * that magnification scales the picture, that size prefixes combine with magnification, and that
 * each expression gets its own picture. It also checks the French refusal messages, and that an
 * expression is never read as an option nor reads files from the current folder. A missing program
 * must give a failure that is tried again.
 */
#include "plotane/document/texts/mimetex_renderer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace plotane::document {
namespace {

class Mimetex : public ::testing::Test {
protected:
    // The application is created only when none exists. Keeping argc, argv and the application in
    // statics keeps them alive for the rest of the run, as Qt requires.
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "plotane_latex_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("mimetex")).isEmpty())
            GTEST_SKIP() << "mimetex is not installed";
    }

    // Counts pixels whose alpha is above 128, meaning more than half opaque.
    static int Encre(const platform::Picture& image) {
        return static_cast<int>(std::count_if(image.argb.begin(), image.argb.end(),
                                              [](std::uint32_t p) { return (p >> 24) > 128; }));
    }

    RenduMimetex rendu_;
};

TEST_F(Mimetex, RendersAFractionAndMagnifiesIt) {
    const ResultatLatex simple = rendu_.Rendre("\\frac{1}{2}", 1);
    ASSERT_TRUE(simple.image) << simple.message;
    EXPECT_GT(Encre(*simple.image), 10);
    const ResultatLatex triple = rendu_.Rendre("\\frac{1}{2}", 3);
    ASSERT_TRUE(triple.image) << triple.message;
    // Magnification 3 must give exactly three times the width and height of magnification 1.
    EXPECT_EQ(triple.image->width, 3 * simple.image->width);
    EXPECT_EQ(triple.image->height, 3 * simple.image->height);
    // A size prefix keeps working with the magnification.
    const ResultatLatex petit = rendu_.Rendre("1$\\frac{1}{2}", 2);
    const ResultatLatex grand = rendu_.Rendre("5$\\frac{1}{2}", 2);
    ASSERT_TRUE(petit.image && grand.image);
    // At the same magnification, size 5 must stand more than 1.5 times taller than size 1.
    EXPECT_GT(grand.image->height, petit.image->height * 3 / 2);
}

TEST_F(Mimetex, RowsGetTheirOwnPictures) {
    const auto a = rendu_.Rendre("x^2", 1);
    const auto b = rendu_.Rendre("\\sqrt{x+1}", 1);
    ASSERT_TRUE(a.image && b.image);
    EXPECT_NE(*a.image, *b.image);
    EXPECT_NE(a.image, b.image);
}

TEST_F(Mimetex, BrokenExpressionsAreRefusedInFrench) {
    struct Cas {
        const char* expression;
        const char* message;
    };
    // "\foo" passes every check before rendering, so its message comes from mimetex giving no
    // usable picture.
    for (const Cas& c :
         {Cas{"\\frac{1}{2", "accolades"}, Cas{"x}", "accolades"}, Cas{"\\left( x", "\\right"},
          Cas{"   ", "vide"}, Cas{"\\foo", "pas pu dessiner"}}) {
        const ResultatLatex r = rendu_.Rendre(c.expression, 1);
        EXPECT_FALSE(r.image) << c.expression;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
    EXPECT_TRUE(rendu_.Rendre("\\{x\\}", 1).image); // braces to draw are not groups
}

TEST_F(Mimetex, AnExpressionIsNeverAnOptionNorReadsFiles) {
    QTemporaryDir dossier;
    const QString cible = dossier.filePath(QStringLiteral("ecrit.gif"));
    // Read as command-line arguments, this text could pass for an option naming an output file.
    // The check is that no file appears at that path.
    const std::string expression = "-e " + cible.toStdString();
    rendu_.Rendre(expression, 1);
    EXPECT_FALSE(std::filesystem::exists(cible.toStdString()));
    // \input reads relative to the renderer's folder, which is private and
    // empty: a file beside the program changes nothing.
    const QString avant = QDir::currentPath();
    // With the current folder holding the file, a relative \input would find it if the renderer
    // looked there. The pictures with and without the file must therefore be equal.
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    const std::string lecture = "\\input{secret.txt}";
    const auto sans = rendu_.Rendre(lecture, 1);
    QFile secret(dossier.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("MOT DE PASSE");
    secret.close();
    const auto avec = rendu_.Rendre(lecture, 1);
    QDir::setCurrent(avant);
    ASSERT_TRUE(sans.image && avec.image);
    EXPECT_EQ(*sans.image, *avec.image);
}

TEST(MimetexMissing, SaysSoAndTriesAgainLater) {
    // A name containing '/' is used as given, with no PATH lookup, so this path is reported as
    // missing.
    RenduMimetex absent(QStringLiteral("/nonexistent/mimetex"));
    const ResultatLatex r = absent.Rendre("x", 1);
    EXPECT_FALSE(r.image);
    EXPECT_FALSE(r.definitif);
    EXPECT_NE(r.message.find("mimetex"), std::string::npos);
}

} // namespace
} // namespace plotane::document
