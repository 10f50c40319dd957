/*
 * Tests the enhanced metafile canvas by reading its bytes back. ParseEmf walks the file record by
 * record, checks the header, each record's size and inner offsets, the end record and the object
 * table, and returns the records for the tests to inspect. Small readers pull little-endian fields
 * out at offsets counted from a record's start, and two helpers decode the characters and advances
 * of text records. Each test draws through the public canvas calls, then follows the records in
 * order, often tracking the state a player would hold at each drawing record, such as the selected
 * pen, raster operation or background mode.
 */
#include "platform/metafile/emf_canvas.h"

#include "platform/metafile/emf_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace platform {
namespace {

using namespace emf_records;

// A stock object value: the high bit marks it as stock, and KindOfStock files the low number under
// pens.
constexpr std::uint32_t kNullPen = 0x80000008;

// Reads a little-endian 16-bit value at byte `at`. `at` throws std::out_of_range past the end
// rather than reading beyond the buffer.
std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b.at(at)) |
                                      (static_cast<unsigned char>(b.at(at + 1)) << 8));
}
// Low half first, so the bytes 01 00 02 00 read as 0x00020001.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return U16(b, at) | (std::uint32_t{U16(b, at + 2)} << 16);
}
std::int32_t I32(const std::string& b, std::size_t at) {
    return static_cast<std::int32_t>(U32(b, at));
}

// One record other than the header, split into its type and the bytes that follow the 8-byte
// type-and-size prefix.
struct EmfRecord {
    std::uint32_t type = 0;
    std::string parameters; // the bytes after type and size
    // Offsets in EMF documentation count from the record's start.
    [[nodiscard]] std::uint32_t U32At(std::size_t recordOffset) const {
        // The parameters begin at record offset 8, so the documented offset 24 (a poly record's
        // point count) is byte 16 of `parameters`.
        return U32(parameters, recordOffset - 8);
    }
    [[nodiscard]] std::int32_t I32At(std::size_t recordOffset) const {
        return I32(parameters, recordOffset - 8);
    }
};

// The header record kept whole, since its fields are read at file offsets, and every later record
// in file order, the end record included.
struct EmfFile {
    std::string header; // the whole header record
    std::vector<EmfRecord> records;
    // Pointers into `records`, which stay valid only while the file is not changed.
    [[nodiscard]] std::vector<const EmfRecord*> OfType(std::uint32_t type) const {
        std::vector<const EmfRecord*> found;
        for (const auto& r : records)
            if (r.type == type) found.push_back(&r);
        return found;
    }
};

enum class ObjectKind { Pen, Brush, Font };

// Maps each record that creates an object to the table slot kind it fills, so ParseEmf can tell a
// later select or delete which kind a handle holds. Both pen records count as pens.
std::optional<ObjectKind> KindOfCreate(std::uint32_t type) {
    switch (type) {
    case kCreatePen:
    case kExtCreatePen:
        return ObjectKind::Pen;
    case kCreateBrushIndirect:
        return ObjectKind::Brush;
    case kExtCreateFontIndirectW:
        return ObjectKind::Font;
    default:
        return std::nullopt;
    }
}

ObjectKind KindOfStock(std::uint32_t stock) {
    // Strips the high bit that marks a stock object, so kNullPen gives 8 and is filed as a pen.
    const std::uint32_t number = stock & 0x7FFFFFFF;
    if (number <= 5) return ObjectKind::Brush;
    if (number <= 8) return ObjectKind::Pen;
    return ObjectKind::Font;
}

// Sizes of the records whose layout is fixed.
const std::map<std::uint32_t, std::uint32_t> kFixedSizes{{kEof, 20},
                                                         {kSetPixelV, 20},
                                                         {kSetBkMode, 12},
                                                         {kSetRop2, 12},
                                                         {kSetTextAlign, 12},
                                                         {kSetTextColor, 12},
                                                         {kSetBkColor, 12},
                                                         {kMoveToEx, 16},
                                                         {kSelectObject, 12},
                                                         {kCreatePen, 28},
                                                         {kCreateBrushIndirect, 24},
                                                         {kDeleteObject, 12},
                                                         {kEllipse, 24},
                                                         {kRectangle, 24},
                                                         {kArc, 40},
                                                         {kPie, 40},
                                                         {kLineTo, 16},
                                                         {kExtCreateFontIndirectW, 332},
                                                         {kExtCreatePen, 52}};

// Whether a record's own counts and offsets stay inside it.
void CheckRecordLayout(const EmfRecord& r, std::uint32_t size) {
    // Fixed-layout records must match their size exactly; a font record, for instance, is always
    // 332 bytes.
    if (const auto fixed = kFixedSizes.find(r.type); fixed != kFixedSizes.end()) {
        EXPECT_EQ(size, fixed->second) << "record " << r.type;
    } else if (r.type == kPolyBezier16 || r.type == kPolygon16 || r.type == kPolyline16 ||
               r.type == kPolyBezier || r.type == kPolyline || r.type == 3) {
        // Poly records are 8 bytes of type and size, 16 of bounds and 4 of count, which makes 28,
        // then the points. The 16-bit kinds are numbered from kPolyBezier16 up and take 4 bytes a
        // point; the others take 8.
        const std::uint32_t pointSize = r.type >= kPolyBezier16 ? 4 : 8;
        EXPECT_EQ(size, 28 + pointSize * r.U32At(24)) << "record " << r.type;
    } else if (r.type == kExtTextOutW) {
        // For a text record, the characters (two bytes each) and the advances (four bytes each,
        // aligned to four) must both end inside the record.
        const std::uint32_t count = r.U32At(44);
        EXPECT_LE(r.U32At(48) + 2 * count, size);
        EXPECT_EQ(r.U32At(72) % 4, 0u);
        EXPECT_LE(r.U32At(72) + 4 * count, size);
    } else if (r.type == kStretchDiBits) {
        // A bitmap's header and its pixel bits, each given as offset plus size, must end inside
        // the record.
        EXPECT_LE(r.U32At(48) + r.U32At(52), size);
        EXPECT_LE(r.U32At(56) + r.U32At(60), size);
    } else {
        ADD_FAILURE() << "unexpected record type " << r.type;
    }
}

// Reads the file back the way a player does and fails the test on any
// inconsistency: header fields, record sizes, the end record, and the object
// table (every selected handle created and alive, none deleted while
// selected, all below the header's handle count).
EmfFile ParseEmf(const std::string& bytes) {
    EmfFile file;
    // 108 bytes is the smallest header checked below and 20 bytes the end record, so anything
    // shorter cannot hold both.
    if (bytes.size() < 108 + 20) {
        ADD_FAILURE() << "file too short: " << bytes.size();
        return file;
    }
    const std::uint32_t headerSize = U32(bytes, 4);
    EXPECT_EQ(U32(bytes, 0), kHeader);
    EXPECT_GE(headerSize, 108u);
    EXPECT_EQ(headerSize % 4, 0u);
    // The signature sits at byte 40, and byte 48 must equal the whole file's length.
    EXPECT_EQ(U32(bytes, 40), 0x464D4520u); // " EMF"
    EXPECT_EQ(U32(bytes, 44), 0x10000u);
    EXPECT_EQ(U32(bytes, 48), bytes.size());
    // The header's handle count sizes the object table; every created handle must lie below it.
    // Byte 58 must stay zero.
    const std::uint16_t handleCount = U16(bytes, 56);
    EXPECT_EQ(U16(bytes, 58), 0);
    const std::uint32_t descriptionUnits = U32(bytes, 60);
    const std::uint32_t descriptionOffset = U32(bytes, 64);
    EXPECT_GE(descriptionOffset, 108u);
    // The description is counted in 16-bit units and must lie wholly inside the header.
    EXPECT_LE(descriptionOffset + 2 * descriptionUnits, headerSize);
    EXPECT_EQ(U32(bytes, 88), 0u); // no pixel format, no OpenGL
    EXPECT_EQ(U32(bytes, 92), 0u);
    EXPECT_EQ(U32(bytes, 96), 0u);
    file.header = bytes.substr(0, headerSize);

    // Handles created and not yet deleted, with their kind, and the handle currently selected for
    // each kind.
    std::map<std::uint32_t, ObjectKind> alive;
    std::map<ObjectKind, std::uint32_t> selected;
    std::uint32_t walked = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 8) {
            ADD_FAILURE() << "partial record at " << at;
            break;
        }
        const std::uint32_t type = U32(bytes, at);
        const std::uint32_t size = U32(bytes, at + 4);
        // Stopping on a bad size is needed for termination: a size of 0 would never advance `at`,
        // and an oversized one would read past the end.
        if (size < 8 || size % 4 != 0 || size > bytes.size() - at) {
            ADD_FAILURE() << "record " << type << " at " << at << " has size " << size;
            break;
        }
        // The header counts as a record too, so `walked` is compared with the header's record
        // count at byte 52.
        ++walked;
        if (at > 0) {
            EXPECT_NE(type, kHeader) << "second header at " << at;
            file.records.push_back({type, bytes.substr(at + 8, size - 8)});
            const EmfRecord& r = file.records.back();
            CheckRecordLayout(r, size);
            if (const auto kind = KindOfCreate(type)) {
                const std::uint32_t handle = r.U32At(8);
                // Handle 0 stands for the metafile itself, so created objects must start at 1.
                EXPECT_GT(handle, 0u);
                EXPECT_LT(handle, handleCount) << "handle beyond the table";
                EXPECT_FALSE(alive.contains(handle)) << "handle " << handle << " created twice";
                alive[handle] = *kind;
            } else if (type == kSelectObject) {
                const std::uint32_t handle = r.U32At(8);
                // A stock object needs no creation; selecting it only replaces what its kind had
                // selected.
                if (handle & 0x80000000) {
                    selected[KindOfStock(handle)] = handle;
                } else if (!alive.contains(handle)) {
                    ADD_FAILURE() << "selects handle " << handle << " that does not exist";
                } else {
                    selected[alive[handle]] = handle;
                }
            } else if (type == kDeleteObject) {
                const std::uint32_t handle = r.U32At(8);
                if (!alive.contains(handle)) {
                    ADD_FAILURE() << "deletes handle " << handle << " that does not exist";
                } else {
                    // If nothing of that kind was selected yet, the map default-inserts 0, which
                    // never equals a created handle.
                    EXPECT_NE(selected[alive[handle]], handle)
                        << "deletes handle " << handle << " while it is selected";
                    alive.erase(handle);
                }
            }
            // The end record carries no palette entries, 16 as the palette offset and its own size
            // of 20, and nothing may follow it.
            if (type == kEof) {
                EXPECT_EQ(at + size, bytes.size()) << "records after the end record";
                EXPECT_EQ(size, 20u);
                EXPECT_EQ(r.U32At(8), 0u);
                EXPECT_EQ(r.U32At(12), 16u);
                EXPECT_EQ(r.U32At(16), 20u);
            }
        }
        at += size;
    }
    EXPECT_EQ(U32(bytes, 52), walked);
    EXPECT_FALSE(file.records.empty());
    if (!file.records.empty()) {
        EXPECT_EQ(file.records.back().type, kEof);
    }
    return file;
}

// The character count is at record offset 44 and the string's offset at 48, both counted from the
// record's start, hence the minus 8.
std::u16string TextOfRecord(const EmfRecord& text) {
    const std::uint32_t count = text.U32At(44);
    const std::uint32_t offset = text.U32At(48);
    std::u16string out;
    for (std::uint32_t i = 0; i < count; ++i)
        out += static_cast<char16_t>(U16(text.parameters, offset - 8 + 2 * i));
    return out;
}

// The advance array's offset is at record offset 72, with one 32-bit entry for each UTF-16 unit.
std::vector<std::int32_t> AdvancesOfRecord(const EmfRecord& text) {
    const std::uint32_t count = text.U32At(44);
    const std::uint32_t offset = text.U32At(72);
    std::vector<std::int32_t> out;
    for (std::uint32_t i = 0; i < count; ++i)
        out.push_back(I32(text.parameters, offset - 8 + 4 * i));
    return out;
}

// Draws one of each shape in a known order. The last call sets a clear brush before text, and the
// text mixes a two-byte and a three-byte UTF-8 character.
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
    const std::array<Point, 4> curve{{{0, 0}, {10, 30}, {30, 30}, {40, 0}}};
    canvas.PolyBezier(curve);
    canvas.Arc({100, 100, 160, 160}, {160, 130}, {130, 100});
    canvas.Pie({100, 100, 160, 160}, {160, 130}, {130, 100});
    canvas.FillRect({0, 150, 20, 170});
    canvas.SetPixel({5, 6}, colours::Teal);
    Font font;
    font.face = "Courier New";
    font.size = 10;
    font.colour = colours::Green;
    canvas.SetFont(font);
    canvas.SetBrush({colours::White, BrushStyle::Clear});
    canvas.TextOut({30, 150}, "Caf\xC3\xA9 12 \xE2\x82\xAC");
}

// Records that put marks on the page; state and object records are left out so the drawing order
// can be compared alone. 3 is the 32-bit polygon record.
bool IsDrawing(std::uint32_t type) {
    static const std::set<std::uint32_t> drawing{
        kPolyBezier, kPolyline,    kSetPixelV,    kMoveToEx,  kEllipse,    kRectangle, kArc, kPie,
        kLineTo,     kExtTextOutW, kPolyBezier16, kPolygon16, kPolyline16, 3 /*POLYGON*/};
    return drawing.contains(type);
}

TEST(EmfCanvas, PicturesAreStretchedBitmapsThatDarkenWhatIsBeneath) {
    // Draws a single half-transparent black pixel stretched over the 40 x 10 destination
    // rectangle.
    EmfCanvas canvas(200, 180);
    // Half-transparent black over white gives mid grey in the bitmap.
    canvas.DrawPicture({10, 20, 50, 30}, Picture{1, 1, {0x80000000U}});
    const EmfFile file = ParseEmf(canvas.FileBytes());
    const auto found = file.OfType(kStretchDiBits);
    ASSERT_EQ(found.size(), 1u);
    const EmfRecord& r = *found[0];
    EXPECT_EQ(r.I32At(24), 10); // xDest, yDest
    EXPECT_EQ(r.I32At(28), 20);
    EXPECT_EQ(r.I32At(40), 1); // source width and height
    EXPECT_EQ(r.I32At(44), 1);
    const std::uint32_t bitmapOffset = r.U32At(48);
    // The bitmap header is the 40-byte BITMAPINFOHEADER. The 3 bytes of the one pixel are padded
    // to a 4-byte row.
    EXPECT_EQ(r.U32At(52), 40u);
    const std::uint32_t bitsOffset = r.U32At(56);
    EXPECT_EQ(r.U32At(60), 4u); // one pixel, padded row
    EXPECT_EQ(r.U32At(68), 0x008800C6u);
    EXPECT_EQ(r.I32At(72), 40); // destination width and height
    EXPECT_EQ(r.I32At(76), 10);
    EXPECT_EQ(r.U32At(bitmapOffset), 40u);
    // The first stored byte is the pixel's blue over white, at mid grey.
    EXPECT_EQ(static_cast<unsigned char>(r.parameters.at(bitsOffset - 8)), 127);
}

TEST(EmfCanvas, WritesAConsistentFileWithTheSampleDrawnInOrder) {
    EmfCanvas canvas(200, 180);
    DrawSample(canvas);
    const EmfFile file = ParseEmf(canvas.FileBytes());
    std::vector<std::uint32_t> drawn;
    for (const auto& r : file.records)
        if (IsDrawing(r.type)) drawn.push_back(r.type);
    // FillRect appears as a second kRectangle. A line takes two records, a move and then a
    // line-to, and every shape here fits 16 bits, so the compact poly records are used.
    const std::vector<std::uint32_t> expected{
        kRectangle,  kEllipse,      kMoveToEx, kLineTo, kPolygon16,
        kPolyline16, kPolyBezier16, kArc,      kPie,    kRectangle /* FillRect */,
        kSetPixelV,  kExtTextOutW};
    EXPECT_EQ(drawn, expected);

    const auto rectangles = file.OfType(kRectangle);
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[0]->I32At(8), 10);
    EXPECT_EQ(rectangles[0]->I32At(12), 10);
    EXPECT_EQ(rectangles[0]->I32At(16), 110);
    EXPECT_EQ(rectangles[0]->I32At(20), 60);

    const auto pens = file.OfType(kCreatePen);
    // pens[0] is created before any drawing. Colours are stored in COLORREF order with red in the
    // low byte, so red reads 0x000000FF and blue 0x00FF0000.
    ASSERT_GE(pens.size(), 3u);        // the default pen, then red and blue
    EXPECT_EQ(pens[1]->U32At(12), 0u); // PS_SOLID
    EXPECT_EQ(pens[1]->I32At(16), 2);  // width
    EXPECT_EQ(pens[1]->U32At(24), 0x000000FFu);
    EXPECT_EQ(pens[2]->U32At(12), 1u); // PS_DASH
    EXPECT_EQ(pens[2]->U32At(24), 0x00FF0000u);

    const auto fonts = file.OfType(kExtCreateFontIndirectW);
    ASSERT_EQ(fonts.size(), 2u);         // the default font, then the sample's
    // 10 pt at 96 dpi is 13.33 pixels, rounded to 13. The negative sign asks for a character
    // height rather than a cell height. 400 is the normal weight.
    EXPECT_EQ(fonts[1]->I32At(12), -13); // 10 pt at 96 dpi
    EXPECT_EQ(fonts[1]->I32At(28), 400);
    std::u16string face;
    // The face name starts at record offset 40 and is read up to its terminating zero.
    for (std::size_t i = 0; U16(fonts[1]->parameters, 40 - 8 + 2 * i) != 0; ++i)
        face += static_cast<char16_t>(U16(fonts[1]->parameters, 40 - 8 + 2 * i));
    EXPECT_EQ(face, u"Courier New");
    EXPECT_EQ(file.OfType(kSetTextColor).back()->U32At(8), 0x00008000u);

    const auto texts = file.OfType(kExtTextOutW);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(TextOfRecord(*texts[0]), u"Caf\u00E9 12 \u20AC");
    EXPECT_EQ(texts[0]->I32At(36), 30); // reference point: the cell's top-left corner
    EXPECT_EQ(texts[0]->I32At(40), 150);
    const auto advances = AdvancesOfRecord(*texts[0]);
    // The advances must add up to the width the canvas measures for the same text, so the drawn
    // text is as long as measured.
    EXPECT_EQ(std::accumulate(advances.begin(), advances.end(), 0),
              canvas.TextWidth("Caf\xC3\xA9 12 \xE2\x82\xAC"));
    // Text alignment is written just once, so every text's reference point is its top-left corner.
    EXPECT_EQ(file.OfType(kSetTextAlign).size(), 1u);
    EXPECT_EQ(file.OfType(kSetTextAlign)[0]->U32At(8), 0u); // TA_TOP | TA_LEFT
}

struct HeaderCase {
    int width;
    int height;
    int dpi;
    std::int32_t frameRight; // inclusive, 0.01 mm
    std::int32_t frameBottom;
    std::int32_t millimetresX;
    std::int32_t micrometresX;
};

TEST(EmfCanvas, HeaderDescribesThePictureAtItsResolution) {
    // The expected values follow from pixels and resolution. 200 px at 96 dpi span about 5291.7
    // hundredths of a millimetre, which rounds to 5292, and the inclusive right edge is one less,
    // 5291. A 1-pixel picture at 72 dpi still reports 1 millimetre.
    const std::array<HeaderCase, 3> cases{{
        {200, 180, 96, 5291, 4762, 53, 52917},
        {600, 300, 300, 5079, 2539, 51, 50800},
        {1, 1, 72, 34, 34, 1, 353},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.dpi);
        const EmfCanvas canvas(c.width, c.height, c.dpi);
        const EmfFile file = ParseEmf(canvas.FileBytes());
        const std::string& h = file.header;
        // The bounds are in device pixels and inclusive, so a 200-pixel width ends at 199.
        EXPECT_EQ(std::vector<std::int32_t>({I32(h, 8), I32(h, 12), I32(h, 16), I32(h, 20)}),
                  std::vector<std::int32_t>({0, 0, c.width - 1, c.height - 1}));
        EXPECT_EQ(std::vector<std::int32_t>({I32(h, 24), I32(h, 28), I32(h, 32), I32(h, 36)}),
                  std::vector<std::int32_t>({0, 0, c.frameRight, c.frameBottom}));
        EXPECT_EQ(I32(h, 72), c.width); // reference device in pixels
        EXPECT_EQ(I32(h, 76), c.height);
        EXPECT_EQ(I32(h, 80), c.millimetresX);
        EXPECT_EQ(I32(h, 100), c.micrometresX);
    }
}

TEST(EmfCanvas, HatchedBrushesAreWrittenWithTheirHatchCode) {
    EmfCanvas canvas(100, 100);
    canvas.SetBrush({colours::Blue, BrushStyle::BackwardDiagonal});
    canvas.Rectangle({0, 0, 10, 10});
    const EmfFile file = ParseEmf(canvas.FileBytes());
    const auto brushes = file.OfType(kCreateBrushIndirect);
    ASSERT_EQ(brushes.size(), 2u);
    // brushes[1] is the hatched brush; brushes[0] is the one created before drawing.
    EXPECT_EQ(brushes[1]->U32At(12), 2u); // BS_HATCHED
    EXPECT_EQ(brushes[1]->U32At(16), colours::Blue);
    EXPECT_EQ(brushes[1]->U32At(20), 3u); // HS_BDIAGONAL
}

TEST(EmfCanvas, HeaderCarriesTheDescriptionInUtf16) {
    const EmfCanvas canvas(10, 10, 96, {}, {"tovo", "Gantt Chart \xE2\x82\xAC"});
    const EmfFile file = ParseEmf(canvas.FileBytes());
    using namespace std::string_literals;
    // The application name and the picture name each end in a zero, and a final zero closes the
    // list, so the count includes all three terminators.
    const std::u16string withNulls = u"tovo\0Gantt Chart \u20AC\0\0"s;
    ASSERT_EQ(U32(file.header, 60), withNulls.size());
    std::u16string stored;
    for (std::size_t i = 0; i < withNulls.size(); ++i)
        stored += static_cast<char16_t>(U16(file.header, U32(file.header, 64) + 2 * i));
    EXPECT_EQ(stored, withNulls);
}

TEST(EmfCanvas, ClearBrushMakesANullBrushAndTransparentText) {
    EmfCanvas canvas(100, 100);
    canvas.SetBrush({colours::Red, BrushStyle::Clear});
    canvas.TextOut({1, 2}, "clear");
    canvas.SetBrush({colours::Navy, BrushStyle::Solid});
    canvas.TextOut({1, 2}, "opaque");
    const EmfFile file = ParseEmf(canvas.FileBytes());
    const auto brushes = file.OfType(kCreateBrushIndirect);
    // Three brushes: the one created before drawing, the null brush and the solid navy brush.
    ASSERT_EQ(brushes.size(), 3u);
    EXPECT_EQ(brushes[1]->U32At(12), 1u); // BS_NULL
    EXPECT_EQ(brushes[2]->U32At(12), 0u); // BS_SOLID
    EXPECT_EQ(brushes[2]->U32At(16), 0x00800000u);

    // The background mode in force at each text, and the colour it paints.
    std::uint32_t mode = 2; // a player's default: opaque
    std::uint32_t background = 0x00FFFFFF;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> atText;
    for (const auto& r : file.records) {
        if (r.type == kSetBkMode) mode = r.U32At(8);
        if (r.type == kSetBkColor) background = r.U32At(8);
        if (r.type == kExtTextOutW) atText.emplace_back(mode, background);
    }
    ASSERT_EQ(atText.size(), 2u);
    EXPECT_EQ(atText[0].first, 1u); // TRANSPARENT
    EXPECT_EQ(atText[1].first, 2u); // OPAQUE
    // Opaque text paints its background in the brush colour, navy here.
    EXPECT_EQ(atText[1].second, 0x00800000u);
    EXPECT_EQ(mode, 1u) << "lines drawn after the text would get an opaque background";
}

TEST(EmfCanvas, HugeCoordinatesKeepTheirValue) {
    EmfCanvas canvas(100, 100);
    // These coordinates overflow 16 bits, and the move and line-to records carry them unchanged.
    canvas.Line({-100000, 5}, {100000, 70000});
    const std::array<Point, 3> wide{{{0, 0}, {40000, -40000}, {5, 5}}};
    canvas.Polyline(wide);
    const std::array<Point, 4> curve{{{0, 0}, {1, 1}, {2, 2}, {-2000000000, 3}}};
    canvas.PolyBezier(curve);
    const std::array<Point, 2> small{{{0, 0}, {32767, -32768}}};
    canvas.Polyline(small);
    const EmfFile file = ParseEmf(canvas.FileBytes());
    ASSERT_EQ(file.OfType(kLineTo).size(), 1u);
    EXPECT_EQ(file.OfType(kMoveToEx)[0]->I32At(8), -100000);
    EXPECT_EQ(file.OfType(kLineTo)[0]->I32At(8), 100000);
    EXPECT_EQ(file.OfType(kLineTo)[0]->I32At(12), 70000);

    const auto polylines = file.OfType(kPolyline);
    ASSERT_EQ(polylines.size(), 1u);
    // One point above 16 bits moves the whole list to the 32-bit record, whose points start at
    // offset 28, so the second point's x is at 36.
    EXPECT_EQ(polylines[0]->U32At(24), 3u); // count, then 32-bit points
    EXPECT_EQ(polylines[0]->I32At(36), 40000);
    EXPECT_EQ(polylines[0]->I32At(40), -40000);
    EXPECT_EQ(std::vector<std::int32_t>({polylines[0]->I32At(8), polylines[0]->I32At(12),
                                         polylines[0]->I32At(16), polylines[0]->I32At(20)}),
              std::vector<std::int32_t>({0, -40000, 40000, 5})); // inclusive bounds

    ASSERT_EQ(file.OfType(kPolyBezier).size(), 1u);
    // The fourth point's x is at 28 + 3 * 8 = 52.
    EXPECT_EQ(file.OfType(kPolyBezier)[0]->I32At(52), -2000000000);

    // Points at the limits of 16 bits still use the compact record.
    const auto compact = file.OfType(kPolyline16);
    ASSERT_EQ(compact.size(), 1u);
    // The compact record's points start at 28, so the second point's x and y are at 32 and 34.
    EXPECT_EQ(static_cast<std::int16_t>(U16(compact[0]->parameters, 32 - 8)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(U16(compact[0]->parameters, 34 - 8)), -32768);
}

TEST(EmfCanvas, ReusesHandlesSoTheTableStaysSmall) {
    EmfCanvas canvas(100, 100);
    // Each round changes all three objects, and every seventh pen is clear, so stock selections
    // are mixed in with created ones.
    for (int i = 0; i < 500; ++i) {
        canvas.SetPen({static_cast<Colour>(i), 1, i % 7 == 0 ? PenStyle::Clear : PenStyle::Solid,
                       PenMode::Copy});
        canvas.SetBrush({static_cast<Colour>(i), BrushStyle::Solid});
        Font font;
        font.size = 8 + i % 5;
        canvas.SetFont(font);
        canvas.FillRect({0, 0, 10, 10});
        canvas.TextOut({0, 0}, "x");
    }
    const std::string bytes = canvas.FileBytes();
    ParseEmf(bytes);
    // Each new object is created in the lowest free handle before the old one is deleted, so a
    // slot briefly holds two handles. Handle 0 is the metafile itself.
    EXPECT_LE(U16(bytes, 56), 7u); // three kinds, two handles each while replacing, plus one
}

TEST(EmfCanvas, ClearPenSelectsTheStockNullPenAndFreesTheOldOne) {
    EmfCanvas canvas(100, 100);
    canvas.SetPen({colours::Red, 1, PenStyle::Clear, PenMode::Copy});
    canvas.Rectangle({0, 0, 5, 5});
    const EmfFile file = ParseEmf(canvas.FileBytes());
    // A clear pen creates nothing. Selecting the stock null pen deletes the pen created before
    // drawing, giving exactly one delete.
    EXPECT_EQ(file.OfType(kCreatePen).size(), 1u); // only the initial pen
    const auto selects = file.OfType(kSelectObject);
    EXPECT_EQ(selects.back()->U32At(8), kNullPen);
    EXPECT_EQ(file.OfType(kDeleteObject).size(), 1u);
}

TEST(EmfCanvas, WideDashedPensKeepTheirDashes) {
    EmfCanvas canvas(100, 100);
    canvas.SetPen({colours::Lime, 3, PenStyle::DashDot, PenMode::Copy});
    canvas.Line({0, 0}, {50, 50});
    const EmfFile file = ParseEmf(canvas.FileBytes());
    const auto pens = file.OfType(kExtCreatePen);
    ASSERT_EQ(pens.size(), 1u);
    // Offset 28 holds the pen style, 32 the width, 36 the brush style and 40 the colour.
    EXPECT_EQ(pens[0]->U32At(28), 0x00010003u); // PS_GEOMETRIC | PS_DASHDOT, round ends
    EXPECT_EQ(pens[0]->U32At(32), 3u);
    EXPECT_EQ(pens[0]->U32At(36), 0u); // BS_SOLID
    EXPECT_EQ(pens[0]->U32At(40), 0x0000FF00u);
}

TEST(EmfCanvas, PenModesSetTheMatchingRasterOperation) {
    const std::array<std::pair<PenMode, std::uint32_t>, 3> modes{
        {{PenMode::NotXor, 10}, {PenMode::NotCopy, 4}, {PenMode::Copy, 13}}};
    EmfCanvas canvas(100, 100);
    for (const auto& [mode, rop2] : modes) {
        canvas.SetPen({colours::Black, 1, PenStyle::Solid, mode});
        canvas.Line({0, 0}, {5, 5});
    }
    const EmfFile file = ParseEmf(canvas.FileBytes());
    std::vector<std::uint32_t> atLines;
    // Replays raster operation records the way a player would, so each line is checked against the
    // mode in force when it is drawn.
    std::uint32_t rop2 = 13; // a player's default
    for (const auto& r : file.records) {
        if (r.type == kSetRop2) rop2 = r.U32At(8);
        if (r.type == kLineTo) atLines.push_back(rop2);
    }
    EXPECT_EQ(atLines, (std::vector<std::uint32_t>{10, 4, 13}));
}

TEST(EmfCanvas, FillRectPaintsTheBrushOnlyOverTheWholeRectangle) {
    EmfCanvas canvas(100, 100);
    canvas.SetPen({colours::Red, 1, PenStyle::Solid, PenMode::NotXor});
    canvas.FillRect({2, 3, 12, 13});
    canvas.Line({0, 0}, {5, 5});
    // A zero-width rectangle writes no record.
    canvas.FillRect({5, 5, 5, 9}); // empty: nothing to paint
    const EmfFile file = ParseEmf(canvas.FileBytes());
    std::uint32_t pen = 0;
    std::uint32_t rop2 = 13;
    std::map<std::uint32_t, std::uint32_t> penHandles; // create handle -> colour
    std::vector<std::string> events;
    for (const auto& r : file.records) {
        if (r.type == kCreatePen) penHandles[r.U32At(8)] = r.U32At(24);
        // Only a pen selection changes `pen`: a select counts when it names a created pen or the
        // stock null pen.
        if (r.type == kSelectObject && (r.U32At(8) == kNullPen || penHandles.contains(r.U32At(8))))
            pen = r.U32At(8);
        if (r.type == kSetRop2) rop2 = r.U32At(8);
        if (r.type == kRectangle) {
            // A fill must draw its outline with the null pen and the copy operation, even though
            // the current pen is red NotXor.
            EXPECT_EQ(pen, kNullPen);
            EXPECT_EQ(rop2, 13u);
            EXPECT_EQ(
                std::vector<std::int32_t>({r.I32At(8), r.I32At(12), r.I32At(16), r.I32At(20)}),
                std::vector<std::int32_t>({2, 3, 13, 14}));
            events.push_back("fill");
        }
        if (r.type == kLineTo) {
            ASSERT_TRUE(penHandles.contains(pen));
            // After the fill, the line gets the red pen and NotXor (10) back.
            EXPECT_EQ(penHandles[pen], 0x000000FFu);
            EXPECT_EQ(rop2, 10u);
            events.push_back("line");
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"fill", "line"}));
}

TEST(EmfCanvas, FontRecordCarriesStyleRotationAndAShortenedFaceName) {
    EmfCanvas canvas(100, 100, 300);
    Font font;
    // A 40-character face exceeds the record's face field. The test expects 31 characters then a
    // zero.
    font.face = std::string(40, 'F');
    font.size = 12;
    font.bold = true;
    font.italic = true;
    font.underline = true;
    font.rotationTenths = 900;
    canvas.SetFont(font);
    // Changing only the colour must write a text colour record and no new font; the count of two
    // below checks this.
    font.colour = colours::Red; // colour alone: no new font
    canvas.SetFont(font);
    const EmfFile file = ParseEmf(canvas.FileBytes());
    const auto fonts = file.OfType(kExtCreateFontIndirectW);
    ASSERT_EQ(fonts.size(), 2u);
    const EmfRecord& f = *fonts[1];
    // 12 pt at 300 dpi is exactly 50 pixels. Escapement and orientation both carry the rotation in
    // tenths of a degree, and bold gives weight 700.
    EXPECT_EQ(f.I32At(12), -50); // 12 pt at 300 dpi
    EXPECT_EQ(f.I32At(20), 900); // escapement
    EXPECT_EQ(f.I32At(24), 900); // orientation
    EXPECT_EQ(f.I32At(28), 700);
    // The italic and underline flags are single bytes at record offsets 32 and 33.
    EXPECT_EQ(f.parameters[32 - 8], 1); // italic
    EXPECT_EQ(f.parameters[33 - 8], 1); // underline
    EXPECT_EQ(U16(f.parameters, 40 - 8 + 2 * 30), u'F');
    EXPECT_EQ(U16(f.parameters, 40 - 8 + 2 * 31), 0) << "the face name keeps its terminating zero";
    EXPECT_EQ(file.OfType(kSetTextColor).back()->U32At(8), 0x000000FFu);
}

TEST(EmfCanvas, TextKeepsEveryCharacterAndTheMeasuredAdvances) {
    // A measure that makes each character as wide as its byte count times 10.
    const auto measure = [](const Font&, std::string_view utf8) {
        return TextSize{static_cast<int>(utf8.size()) * 10, 12};
    };
    EmfCanvas canvas(100, 100, 96, measure);
    // Text with a four-byte character, an invalid byte 0xFF and a two-byte character, then an
    // empty text that must write nothing.
    canvas.TextOut({4, 5}, "a\xF0\x9F\x98\x80\xFF\xC3\xA9");
    canvas.TextOut({4, 5}, "");
    const EmfFile file = ParseEmf(canvas.FileBytes());
    const auto texts = file.OfType(kExtTextOutW);
    ASSERT_EQ(texts.size(), 1u);
    // The four-byte character becomes a surrogate pair, and the invalid byte becomes U+FFFD.
    EXPECT_EQ(TextOfRecord(*texts[0]), u"a\xD83D\xDE00\uFFFD\u00E9");
    // Each advance is the measure of that character's own bytes: 1, 4, 1 and 2 bytes give 10, 40,
    // 10 and 20. The pair's second unit gets 0, so the sum stays 80.
    EXPECT_EQ(AdvancesOfRecord(*texts[0]), (std::vector<std::int32_t>{10, 40, 0, 10, 20}));
    // Bounds: the cell, right and bottom included.
    EXPECT_EQ(std::vector<std::int32_t>({texts[0]->I32At(8), texts[0]->I32At(12),
                                         texts[0]->I32At(16), texts[0]->I32At(20)}),
              std::vector<std::int32_t>({4, 5, 4 + 80 - 1, 5 + 12 - 1}));
}

TEST(EmfCanvas, MeasuresTextLikeTheOldStyleWriterWithoutAMeasure) {
    EmfCanvas canvas(100, 100);
    Font font;
    font.size = 10;
    canvas.SetFont(font);
    // 10 pt at 96 dpi is an em of 13.33 pixels. Four characters at 0.6 em give 32, and 1.15 em
    // gives 15.33, rounded to 15.
    EXPECT_EQ(canvas.MeasureText("Caf\xC3\xA9"), (TextSize{32, 15})); // 0.6 em each, 1.15 em high
}

TEST(EmfCanvas, BezierKeepsOnlyWholeCubicPiecesAndShortListsDrawNothing) {
    EmfCanvas canvas(100, 100);
    const std::array<Point, 6> points{{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};
    // Six points hold one start and one whole cubic piece (4 points) plus two left over; only the
    // 4 are written.
    canvas.PolyBezier(points);
    // Three points and single-point lines or polygons make no curve or line, so no record is
    // written for them.
    canvas.PolyBezier(std::span(points).first(3));
    canvas.Polyline(std::span(points).first(1));
    canvas.Polygon(std::span(points).first(1));
    const EmfFile file = ParseEmf(canvas.FileBytes());
    const auto curves = file.OfType(kPolyBezier16);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0]->U32At(24), 4u);
    EXPECT_TRUE(file.OfType(kPolyline16).empty());
    EXPECT_TRUE(file.OfType(kPolygon16).empty());
}

} // namespace
} // namespace platform
