#include "plotane/app/exit_codes.h"
#include "plotane/app/print_command.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/nouveau_dessin.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace plotane::app {
namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

class PrintCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "plotane_print_command_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
    void SetUp() override {
        directory =
            std::filesystem::temp_directory_path() /
            ("plotane_print_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        document::Dessin dessin;
        document::ReinitialiserDessin(dessin);
        dessin.textes[0].Texte = "Aire";
        dessin.textes[0].X = 1;
        dessin.textes[0].Y = 1;
        std::ofstream(directory / "dessin.pln", std::ios::binary) << document::EcrireDessin(dessin);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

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
    EXPECT_EQ(Occurrences(pdf, "/Type /Page\n") + Occurrences(pdf, "/Type /Page ") +
                  Occurrences(pdf, "/Type /Page/"),
              1);
    EXPECT_TRUE(err.empty()) << err;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory))
        ++files;
    EXPECT_EQ(files, 2); // the drawing and its page: no temporary file left
}

TEST_F(PrintCommand, BadInputIsRefusedAndAnExistingPdfKeptWhole) {
    std::ofstream(directory / "ancien.pdf", std::ios::binary) << "%PDF-1.4 ancien";
    std::ofstream(directory / "faux.pln", std::ios::binary) << "pas un dessin\r\n";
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
    EXPECT_EQ(Contents(directory / "ancien.pdf"), "%PDF-1.4 ancien");
    EXPECT_FALSE(std::filesystem::exists(directory / "page.png"));
}

} // namespace
} // namespace plotane::app
