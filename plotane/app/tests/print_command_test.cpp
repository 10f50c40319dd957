/*
 * Tests the command that turns a drawing file into a PDF page. Before each test the fixture makes
 * a temporary directory and writes into it a reset drawing with one text, and it removes the
 * directory afterwards. Run passes input and output names inside that directory to RunPrintCommand
 * and keeps the error text. The tests check three things. A good drawing gives a one-page PDF and
 * no other file. Each bad request is refused with ExitBadInput and a message naming the problem,
 * and an existing PDF is left untouched. The command's page matches, pixel for pixel, what the
 * main window prints to PDF; both pages are rasterised with pdftoppm.
 */
#include "plotane/app/exit_codes.h"
#include "plotane/app/print_command.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/nouveau_dessin.h"
#include "plotane/ui/main_window.h"
#include "plotane/ui/printing.h"
#include "plotane/ui/user_dialogs.h"

#include "platform/testing/test_application.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace plotane::app {
namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    // The search restarts one character after each match, so overlapping matches count too: "aaa"
    // holds "aa" twice.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

class PrintCommand : public ::testing::Test {
protected:
    // The window's print is compared with the command's: a widget application.
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
    void SetUp() override {
        // The name joins the run's random seed and the test's name, so each test of a run gets its
        // own directory.
        directory =
            std::filesystem::temp_directory_path() /
            ("plotane_print_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        // The drawing starts from the reset state, and its first text then gets a word and a
        // position, so the page has something to print.
        document::Dessin dessin;
        document::ReinitialiserDessin(dessin);
        dessin.textes[0].Texte = "Aire";
        dessin.textes[0].X = 1;
        dessin.textes[0].Y = 1;
        // The drawing is written through EcrireDessin, so the command reads the format a saved
        // drawing has.
        std::ofstream(directory / "dessin.pln", std::ios::binary) << document::EcrireDessin(dessin);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // Both names are taken relative to the test's directory. The message stream is kept in err for
    // the assertions and their failure output.
    int Run(const std::string& input, const std::string& output) {
        std::ostringstream e;
        const int status =
            RunPrintCommand({(directory / input).string(), (directory / output).string()}, e);
        err = e.str();
        return status;
    }

    std::filesystem::path directory;
    std::string err;
};

TEST_F(PrintCommand, WritesOnePdfPageAndNothingBeside) {
    ASSERT_EQ(Run("dessin.pln", "page.pdf"), ExitSuccess) << err;
    const std::string pdf = Contents(directory / "page.pdf");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // The page marker is counted with each of the three characters that may follow it, which
    // leaves out "/Type /Pages"; a total of one means one page.
    EXPECT_EQ(Occurrences(pdf, "/Type /Page\n") + Occurrences(pdf, "/Type /Page ") +
                  Occurrences(pdf, "/Type /Page/"),
              1);
    EXPECT_TRUE(err.empty()) << err;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory))
        ++files;
    // Only the drawing and the new page may remain in the directory.
    EXPECT_EQ(files, 2); // the drawing and its page: no temporary file left
}

TEST_F(PrintCommand, BadInputIsRefusedAndAnExistingPdfKeptWhole) {
    std::ofstream(directory / "ancien.pdf", std::ios::binary) << "%PDF-1.4 ancien";
    std::ofstream(directory / "faux.pln", std::ios::binary) << "pas un dessin\r\n";
    // Each case gives the text its message must contain: the missing or unreadable input, the
    // required extension, or the target whose folder does not exist.
    const struct {
        const char* input;
        const char* output;
        const char* says;
    } cases[] = {
        {"absent.pln", "ancien.pdf", "absent.pln"},
        {"faux.pln", "ancien.pdf", "faux.pln"},
        {"dessin.pln", "page.png", ".pdf"},
        {"dessin.pln", "dossier-absent/page.pdf", "ne peut pas être écrit"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.input, c.output), ExitBadInput) << c.input << " " << c.output;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
    // After all four refusals the old PDF still holds its exact bytes, so a refused run does not
    // truncate or replace its target.
    EXPECT_EQ(Contents(directory / "ancien.pdf"), "%PDF-1.4 ancien");
    EXPECT_FALSE(std::filesystem::exists(directory / "page.png"));
}

// The window's print job goes into a PDF file instead of a printer; every
// message of the window is kept.
class PdfDialogs final : public ui::UserDialogs {
public:
    // messages_ refers to the caller's vector, which must outlive these dialogs.
    PdfDialogs(std::string pdf, std::vector<QString>& messages)
        : pdf_(std::move(pdf)), messages_(messages) {}
    void Informer(const QString& text) override { messages_.push_back(text); }
    // Saving is refused and every yes/no question is answered no, so no question waits for a user.
    ui::Reponse DemanderEnregistrement() override { return ui::Reponse::Non; }
    bool DemanderOuiNon(const QString&) override { return false; }
    // Instead of offering a printer choice, this sets the printer to write a PDF at pdf_ and
    // accepts, so the window's print job goes on.
    bool ChoisirImprimante(QPrinter& printer) override {
        ui::PreparerImprimantePdf(printer, ui::Dessin{}, pdf_);
        return true;
    }

private:
    std::string pdf_;
    std::vector<QString>& messages_;
};

// The page of a PDF at 4 pixels a millimetre, or a null image without pdftoppm.
QImage Rasterise(const std::filesystem::path& pdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) return {};
    const QString base = QString::fromStdString((pdf.parent_path() / pdf.stem()).string());
    // 101.6 dots per inch is 101.6 / 25.4 = 4 dots per millimetre. -singlefile writes base.png
    // rather than numbered pages.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("101.6"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), QString::fromStdString(pdf.string()), base});
    // Both rasters are converted to one pixel format, so pixel comparisons are meaningful. A PNG
    // that was not written loads as a null image.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int PixelsDiffering(const QImage& a, const QImage& b) {
    // Images of different sizes count as wholly different: every pixel of a is counted.
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
}

int PixelsOfColour(const QImage& page, QRgb colour) {
    int count = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK)) ++count;
    return count;
}

TEST_F(PrintCommand, PrintsWhatTheWindowPrintsOfEveryLayer) {
    const struct {
        const char* drawing;
        QRgb layer; // a colour only one layer of the drawing paints, or 0
    } cases[] = {
        {PLOTANE_EXAMPLES "/integrale.pln", qRgb(0xBB, 0xFF, 0xBB)}, // the integral's area
        {PLOTANE_EXAMPLES "/suite.pln", qRgb(0xFF, 0, 0)},           // the sequence's steps
        {PLOTANE_EXAMPLES "/fonction.pln", 0},
        {PLOTANE_DOCUMENT_DATA "/rich.pln", 0}, // every kind of object, inequalities too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        const std::filesystem::path fromWindow = directory / "fenetre.pdf";
        std::vector<QString> windowMessages;
        {
            // The window lives in its own scope, so it is destroyed before either PDF is read.
            ui::TfmDessin window(std::make_unique<PdfDialogs>(fromWindow.string(), windowMessages));
            window.PremiereActivation();
            ASSERT_TRUE(window.OuvrirFichier(QString::fromUtf8(c.drawing)));
            window.mnImprimerClick();
            // Marking the document unmodified means the window holds no unsaved changes when it is
            // destroyed.
            window.Document().Modifie = false;
        }
        std::ostringstream e;
        ASSERT_EQ(RunPrintCommand({c.drawing, (directory / "commande.pdf").string()}, e),
                  ExitSuccess)
            << e.str();

        const QImage command = Rasterise(directory / "commande.pdf");
        // The skip comes only after the command has run, so its status is still checked on
        // machines without pdftoppm.
        if (command.isNull()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        const QImage window = Rasterise(fromWindow);
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(PixelsDiffering(command, window), 0);
        // The layer's colour must cover more than 100 pixels, so a page that lost that layer in
        // both prints cannot pass the comparison.
        if (c.layer != 0) {
            EXPECT_GT(PixelsOfColour(command, c.layer), 100);
        }
    }
}

} // namespace
} // namespace plotane::app
