/*
 * Tests the EPS output of EpsCanvas: one test reads the file's header lines, and the others
 * rasterise the file with Ghostscript and check the colours of chosen pixels. Rasterise writes the
 * EPS into a temporary directory, runs gs on it, reads the PPM it produces into a Raster, and then
 * removes the directory. Tests that need Ghostscript skip themselves when gs cannot be found on
 * the shell's path.
 */
#include "platform/postscript/eps_canvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

// A picture rasterised by Ghostscript, one device pixel per canvas pixel.
struct Raster {
    int width = 0;
    int height = 0;
    std::string rgb;
    [[nodiscard]] Colour At(int x, int y) const {
        // Pixels are stored row by row, three bytes each; in a 200-wide picture, (30, 20) starts
        // at byte (20 * 200 + 30) * 3 = 12090.
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return MakeColour(static_cast<std::uint8_t>(rgb[i]), static_cast<std::uint8_t>(rgb[i + 1]),
                          static_cast<std::uint8_t>(rgb[i + 2]));
    }
};

bool GhostscriptPresent() {
    // The shell's "command -v" exits with status 0 only when gs is found.
    return std::system("command -v gs > /dev/null 2>&1") == 0;
}

// Rasterises at 96 dpi into a binary PPM and reads it; fails the test when
// Ghostscript reports an error.
Raster Rasterise(const std::string& eps, const std::string& name) {
    // Each test passes its own name, so tests running at the same time never share a directory.
    const auto dir = std::filesystem::temp_directory_path() / ("eps_canvas_test_" + name);
    std::filesystem::create_directories(dir);
    const auto in = dir / "in.eps";
    const auto out = dir / "out.ppm";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // gs reads the file.
    std::ofstream(in, std::ios::binary) << eps;
    // -dEPSCrop sizes the page to the bounding box, and -r96 matches the canvas's 96 dpi, so the
    // raster has the canvas's size in pixels; the paths are single-quoted for the shell.
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r96 -sDEVICE=ppmraw "
                                "-sOutputFile='" +
                                out.string() + "' '" + in.string() + "' > '" +
                                (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(dir / "log.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(status, 0) << text.str();
    // The log is checked for "Error" as well as the exit status.
    EXPECT_EQ(text.str().find("Error"), std::string::npos) << text.str();
    std::ifstream ppm(out, std::ios::binary);
    // The header's four fields, with comment lines between them.
    const auto field = [&ppm] {
        std::string token;
        while (ppm >> token && token[0] == '#') std::getline(ppm, token);
        return token;
    };
    Raster raster;
    field(); // P6
    raster.width = std::atoi(field().c_str());
    raster.height = std::atoi(field().c_str());
    field(); // the largest value
    // Exactly one whitespace byte separates the largest value from the binary pixels.
    ppm.get();
    raster.rgb.assign(std::istreambuf_iterator<char>(ppm), {});
    std::filesystem::remove_all(dir);
    return raster;
}

TEST(EpsCanvas, TheBoundingBoxIsThePictureInPoints) {
    EpsCanvas canvas(200, 100, 96);
    const std::string eps = canvas.FileBytes();
    // rfind with position 0 matches only at the start, so this checks the file's first line.
    EXPECT_EQ(eps.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
    // 200 pixels at 96 dpi is 200 * 72 / 96 = 150 points, and 100 pixels is 75.
    EXPECT_NE(eps.find("%%BoundingBox: 0 0 150 75\n"), std::string::npos);
    EXPECT_NE(eps.find("%%EOF"), std::string::npos);
}

TEST(EpsCanvas, ShapesLandOnTheirPixels) {
    if (!GhostscriptPresent()) GTEST_SKIP() << "Ghostscript is not installed";
    EpsCanvas canvas(200, 120, 96);
    canvas.SetPen({.style = PenStyle::Clear});
    canvas.SetBrush({colours::Red, BrushStyle::Solid});
    // With a clear pen only the fill is drawn: (30, 20) lies inside, and (5, 5) and (55, 20) lie
    // outside.
    canvas.Rectangle({10, 10, 50, 30});
    canvas.SetPen({.colour = colours::Blue, .width = 3});
    canvas.Line({10, 60}, {90, 60});
    // A pie from the ray to the right, counter-clockwise to the ray upwards:
    // the upper right quarter of the disc.
    canvas.SetPen({.style = PenStyle::Clear});
    canvas.SetBrush({colours::Green, BrushStyle::Solid});
    // The box has its centre at (140, 60) and a radius of 40, so (160, 40) is in the filled upper
    // right quarter, (120, 80) and (120, 40) are not, and (180, 60) and (140, 20) are the ends of
    // the rays.
    canvas.Pie({100, 20, 180, 100}, {180, 60}, {140, 20});
    const Raster r = Rasterise(canvas.FileBytes(), "shapes");
    ASSERT_EQ(r.width, 200);
    ASSERT_EQ(r.height, 120);
    EXPECT_EQ(r.At(30, 20), colours::Red);
    EXPECT_EQ(r.At(5, 5), colours::White);
    EXPECT_EQ(r.At(55, 20), colours::White);
    // The 3-wide line at y = 60 covers (50, 60) but not (50, 65), five rows below.
    EXPECT_EQ(r.At(50, 60), colours::Blue);
    EXPECT_EQ(r.At(50, 65), colours::White);
    EXPECT_EQ(r.At(160, 40), colours::Green);
    EXPECT_EQ(r.At(120, 80), colours::White);
    EXPECT_EQ(r.At(120, 40), colours::White);
}

TEST(EpsCanvas, HatchedBrushesLeaveGapsBetweenTheirLines) {
    if (!GhostscriptPresent()) GTEST_SKIP() << "Ghostscript is not installed";
    EpsCanvas canvas(100, 100, 96);
    canvas.SetPen({.style = PenStyle::Clear});
    canvas.SetBrush({colours::Black, BrushStyle::Horizontal});
    canvas.Rectangle({0, 0, 100, 100});
    const Raster r = Rasterise(canvas.FileBytes(), "hatch");
    int dark = 0;
    // Counts the black pixels down the middle column; between 5 and 40 of the 100 means the brush
    // drew lines but left gaps between them.
    for (int y = 0; y < 100; ++y) dark += r.At(50, y) == colours::Black ? 1 : 0;
    EXPECT_GT(dark, 5);
    EXPECT_LT(dark, 40);
}

TEST(EpsCanvas, TextInTheStandardFontsWithAccentsAndGreek) {
    if (!GhostscriptPresent()) GTEST_SKIP() << "Ghostscript is not installed";
    EpsCanvas canvas(300, 60, 96);
    canvas.SetBrush({colours::White, BrushStyle::Clear});
    canvas.SetFont({.face = "Times New Roman", .size = 24, .italic = true});
    // The text holds a Latin accent, a backslash, Greek pi and a curly quote, so it needs both a
    // Latin font and the Symbol font.
    canvas.TextOut({10, 10}, "Courbe (é) \\ π’");
    const std::string eps = canvas.FileBytes();
    EXPECT_NE(eps.find("font Times-Italic"), std::string::npos);
    EXPECT_NE(eps.find("font Symbol"), std::string::npos);
    // PostScript strings need their parentheses and backslashes escaped, and é appears as the
    // octal escape \351.
    EXPECT_NE(eps.find("(Courbe \\(\\351\\) \\\\ )"), std::string::npos);
    const Raster r = Rasterise(eps, "text");
    int ink = 0;
    int inkOutside = 0;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const bool dark = r.At(x, y) != colours::White;
            // The text's cell: from its top-left corner, about 1.2 em high.
            if (dark && (y < 10 || y > 10 + 40)) ++inkOutside;
            if (dark) ++ink;
        }
    }
    EXPECT_GT(ink, 100);
    EXPECT_EQ(inkOutside, 0);
}

} // namespace
} // namespace platform
