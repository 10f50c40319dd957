/*
 * Tests the WMF canvas by parsing its bytes back into records. The checks cover record counts,
 * parameter layouts, object-table size and coordinate clamping. Each test builds a fresh canvas,
 * draws, then reads FileBytes once. One shared drawing routine feeds both the structural test and
 * the test that hands the file to an external converter, when one is installed.
 */
#include "platform/metafile/wmf_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace platform {
namespace {

// Reads a little-endian 16-bit value. at() throws past the end, so a short buffer fails the test
// instead of reading beyond it.
std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b.at(at)) |
                                      (static_cast<unsigned char>(b.at(at + 1)) << 8));
}
// Joins two little-endian halves, low word first.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return U16(b, at) | (std::uint32_t{U16(b, at + 2)} << 16);
}

// One parsed record: its function code and the parameter bytes after the 6-byte size-and-function
// prefix.
struct WmfRecord {
    std::uint16_t function = 0;
    std::string parameters;
};

// Reads the file back the way a player does; fails the test on any
// inconsistency of sizes, checksum or end record.
std::vector<WmfRecord> ParseWmf(const std::string& bytes) {
    // The minimum is the 22-byte placeable header, the 18-byte metafile header and the 6-byte end
    // record.
    EXPECT_GE(bytes.size(), 22u + 18u + 6u);
    EXPECT_EQ(U32(bytes, 0), 0x9AC6CDD7u);
    std::uint16_t checksum = 0;
    // The stored checksum must equal the XOR of the ten 16-bit words before it.
    for (std::size_t i = 0; i < 20; i += 2) checksum ^= U16(bytes, i);
    EXPECT_EQ(U16(bytes, 20), checksum);
    const std::size_t meta = 22;
    EXPECT_EQ(U16(bytes, meta + 2), 9);
    // The size field counts 16-bit words from the metafile header to the end, so doubled it must
    // equal the bytes after the placeable header.
    EXPECT_EQ(U32(bytes, meta + 6) * 2, bytes.size() - meta);
    std::vector<WmfRecord> records;
    std::uint32_t largest = 0;
    for (std::size_t at = meta + 18; at < bytes.size();) {
        const std::uint32_t words = U32(bytes, at);
        EXPECT_GE(words, 3u);
        // A record under three words, or one running past the end, stops the walk, so a corrupt
        // size can neither loop forever nor read out of range.
        if (words < 3 || at + words * 2 > bytes.size()) break;
        largest = std::max(largest, words);
        records.push_back({U16(bytes, at + 4), bytes.substr(at + 6, words * 2 - 6)});
        at += words * 2;
    }
    // The header's largest-record field must equal the biggest record actually found.
    EXPECT_EQ(U32(bytes, meta + 12), largest);
    EXPECT_FALSE(records.empty());
    if (!records.empty()) {
        // The final record must be the end record, function 0.
        EXPECT_EQ(records.back().function, 0);
    }
    return records;
}

// Calls every drawing method at least once, changing pen and brush between shapes and writing text
// with a non-ASCII character. The output therefore holds each record kind the tests count.
void DrawSample(Canvas& canvas) {
    canvas.SetPen({colours::Red, 2, PenStyle::Solid, PenMode::Copy});
    canvas.SetBrush({colours::Yellow, BrushStyle::Solid});
    canvas.Rectangle({10, 10, 110, 60});
    canvas.Ellipse({120, 10, 180, 70});
    canvas.SetPen({colours::Blue, 1, PenStyle::Dash, PenMode::Copy});
    canvas.Line({0, 0}, {200, 100});
    const std::array<Point, 3> triangle{{{20, 90}, {60, 140}, {5, 140}}};
    canvas.Polygon(triangle);
    canvas.Polyline(triangle);
    canvas.Arc({100, 100, 160, 160}, {160, 130}, {130, 100});
    canvas.Pie({100, 100, 160, 160}, {160, 130}, {130, 100});
    canvas.FillRect({0, 150, 20, 170});
    Font font;
    font.face = "Courier New";
    font.size = 8;
    font.colour = colours::Green;
    canvas.SetFont(font);
    canvas.SetBrush({colours::White, BrushStyle::Clear});
    canvas.TextOut({30, 150}, "Caf\xC3\xA9 12");
}

TEST(WmfCanvas, WritesAConsistentFileWithTheExpectedRecords) {
    WmfCanvas canvas(200, 180);
    DrawSample(canvas);
    const auto records = ParseWmf(canvas.FileBytes());
    std::map<std::uint16_t, int> counts;
    for (const auto& r : records) ++counts[r.function];
    EXPECT_EQ(counts[0x041B], 2); // the rectangle, and FillRect's
    // The codes match the canvas's record enum: ellipse, polygon, polyline, arc, pie and line-to.
    // Each drawing call here yields exactly one.
    EXPECT_EQ(counts[0x0418], 1);
    EXPECT_EQ(counts[0x0324], 1);
    EXPECT_EQ(counts[0x0325], 1);
    EXPECT_EQ(counts[0x0817], 1);
    EXPECT_EQ(counts[0x081A], 1);
    EXPECT_EQ(counts[0x0213], 1);
    ASSERT_EQ(counts[0x0521], 1);
    for (const auto& r : records)
        if (r.function == 0x0521) {
            // Text-out parameters are the byte count, the text padded to even length, then y and
            // x. Seven text bytes pad to eight, so y sits at offset 2 + 8 = 10.
            EXPECT_EQ(U16(r.parameters, 0), 7u);
            EXPECT_EQ(r.parameters.substr(2, 7), "Caf\xE9 12"); // Windows-1252 text
            EXPECT_EQ(U16(r.parameters, 10), 150u);             // y, then x
            EXPECT_EQ(U16(r.parameters, 12), 30u);
        }
}

TEST(WmfCanvas, PicturesAreStretchedBitmapsThatDarkenWhatIsBeneath) {
    WmfCanvas canvas(200, 180);
    // A 3 by 2 picture stretched into a 40 by 10 area whose top-left corner is (10, 20).
    canvas.DrawPicture({10, 20, 50, 30}, Picture{3, 2, std::vector<std::uint32_t>(6, 0xFF0000FFU)});
    const auto records = ParseWmf(canvas.FileBytes());
    const auto found = std::find_if(records.begin(), records.end(),
                                    [](const WmfRecord& r) { return r.function == 0x0F43; });
    ASSERT_NE(found, records.end());
    const std::string& p = found->parameters;
    EXPECT_EQ(U32(p, 0), 0x008800C6U); // SRCAND
    // The parameters are a 4-byte raster operation and a 2-byte colour usage, then eight 2-byte
    // words: source height, width, y, x and destination height, width, y, x. The bitmap header
    // therefore starts at offset 22.
    EXPECT_EQ(U16(p, 6), 2U);          // source height, width
    EXPECT_EQ(U16(p, 8), 3U);
    EXPECT_EQ(U16(p, 14), 10U); // destination height, width, y, x
    EXPECT_EQ(U16(p, 16), 40U);
    EXPECT_EQ(U16(p, 18), 20U);
    EXPECT_EQ(U16(p, 20), 10U);
    EXPECT_EQ(U32(p, 22), 40U); // BITMAPINFOHEADER
    // The bit count sits 14 bytes into the bitmap header.
    EXPECT_EQ(U16(p, 22 + 14), 24U);
    // Two rows of three blue pixels, each row padded to 12 bytes.
    ASSERT_EQ(p.size(), 22U + 40U + 24U);
    // Each row holds 3 pixels × 3 bytes = 9, padded to 12, so the 24 bytes of pixel data begin at
    // 22 + 40 = 62.
    EXPECT_EQ(p.substr(62, 3), std::string("\xFF\x00\x00", 3));
}

TEST(WmfCanvas, ReusesObjectSlotsSoTheTableStaysSmall) {
    WmfCanvas canvas(100, 100);
    // 500 distinct pens and brushes. Replace deletes each displaced object and the next one reuses
    // the freed slot, so the table never grows with the number of changes.
    for (int i = 0; i < 500; ++i) {
        canvas.SetPen({static_cast<Colour>(i), 1, PenStyle::Solid, PenMode::Copy});
        canvas.SetBrush({static_cast<Colour>(i), BrushStyle::Solid});
        canvas.Rectangle({0, 0, 10, 10});
    }
    const std::string bytes = canvas.FileBytes();
    ParseWmf(bytes);
    // The object count sits 10 bytes into the metafile header, which starts at offset 22.
    EXPECT_LE(U16(bytes, 22 + 10), 6u); // number of objects
}

TEST(WmfCanvas, HatchedBrushesAreWrittenWithTheirHatchCode) {
    WmfCanvas canvas(100, 100);
    canvas.SetBrush({colours::Blue, BrushStyle::DiagonalCross});
    canvas.Rectangle({0, 0, 10, 10});
    const auto records = ParseWmf(canvas.FileBytes());
    std::vector<std::string> brushes;
    for (const auto& r : records)
        if (r.function == 0x02FC) brushes.push_back(r.parameters);
    ASSERT_FALSE(brushes.empty());
    // Brush parameters are the style (2 bytes), the colour (4) and the hatch code (2).
    EXPECT_EQ(U16(brushes.back(), 0), 2u); // BS_HATCHED
    EXPECT_EQ(U32(brushes.back(), 2), colours::Blue);
    EXPECT_EQ(U16(brushes.back(), 6), 5u); // HS_DIAGCROSS
}

TEST(WmfCanvas, ClampsCoordinatesToSixteenBits) {
    WmfCanvas canvas(100, 100);
    // Both ends lie far outside the 16-bit range. Line-to stores y then x, and 70000 and 100000
    // both clamp to 32767.
    canvas.Line({-100000, 5}, {100000, 70000});
    const auto records = ParseWmf(canvas.FileBytes());
    bool found = false;
    for (const auto& r : records)
        if (r.function == 0x0213) {
            EXPECT_EQ(static_cast<std::int16_t>(U16(r.parameters, 0)), 32767);
            EXPECT_EQ(static_cast<std::int16_t>(U16(r.parameters, 2)), 32767);
            found = true;
        }
    EXPECT_TRUE(found);
}

// An independent reader: libwmf's converter, when installed.
TEST(WmfCanvas, AnIndependentReaderConvertsTheFile) {
    // Skips rather than fails where the converter is absent, so the suite still passes there.
    if (std::system("command -v wmf2svg > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    const auto dir =
        std::filesystem::temp_directory_path() / ("wmf_canvas_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    WmfCanvas canvas(200, 180);
    DrawSample(canvas);
    {
        // The inner scope closes the stream, so the file is flushed before the converter reads it.
        std::ofstream out(dir / "sample.wmf", std::ios::binary);
        out << canvas.FileBytes();
    }
    const std::string command = "wmf2svg -o '" + (dir / "sample.svg").string() + "' '" +
                                (dir / "sample.wmf").string() + "' > '" +
                                (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream log;
    log << std::ifstream(dir / "log.txt").rdbuf();
    // A failure that mentions fonts is treated as a missing-font environment, so the test cleans
    // up and skips.
    if (status != 0 && log.str().find("font") != std::string::npos) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "wmf2svg finds no fonts (fonts-urw-base35): " << log.str();
    }
    EXPECT_EQ(status, 0) << log.str();
    std::ifstream in(dir / "sample.svg");
    std::stringstream svg;
    svg << in.rdbuf();
    // The SVG must exist and contain the ellipse and the start of the text.
    EXPECT_NE(svg.str().find("<svg"), std::string::npos);
    EXPECT_NE(svg.str().find("ellipse"), std::string::npos);
    EXPECT_NE(svg.str().find("Caf"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace platform
