/*
 * Round-trip tests for EncodeGif16: each encoded image is decoded again with Qt's GIF reader and
 * its pixels are compared. They cover a picture that keeps its own few colours, one with too many
 * colours that falls back to the standard grid, and a null image that gives no file.
 */
#include "platform/picture/gif_encoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Converting to RGB32 lets pixels be compared directly with qRgb values despite the reader's
// indexed format.
QImage ReadBack(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

TEST(EncodeGif16, AFewColoursAreKeptExactly) {
    // Two colours, well under 16, so both must come back unchanged.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(250, 240, 230)); // not one of the 16 standard colours
    image.setPixel(5, 7, qRgb(12, 34, 56));
    const auto bytes = EncodeGif16(image);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 3), "GIF");
    const QImage back = ReadBack(*bytes);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixel(0, 0), qRgb(250, 240, 230));
    EXPECT_EQ(back.pixel(5, 7), qRgb(12, 34, 56));
}

TEST(EncodeGif16, ManyColoursGoToTheNearestOfTheStandardGrid) {
    // Each column has its own red level, 64 colours in all, plus one near-white pixel: far more
    // than 16, so every pixel snaps to the standard grid.
    QImage image(64, 4, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 4; ++y) image.setPixel(x, y, qRgb(x * 4, 0, 0));
    image.setPixel(0, 3, qRgb(240, 250, 245));
    const auto bytes = EncodeGif16(image);
    ASSERT_TRUE(bytes);
    const QImage back = ReadBack(*bytes);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixel(63, 0), qRgb(255, 0, 0));    // red
    EXPECT_EQ(back.pixel(30, 0), qRgb(128, 0, 0));    // maroon
    EXPECT_EQ(back.pixel(1, 0), qRgb(0, 0, 0));       // black
    EXPECT_EQ(back.pixel(0, 3), qRgb(255, 255, 255)); // white
}

TEST(EncodeGif16, NoPictureNoFile) {
    EXPECT_FALSE(EncodeGif16(QImage()));
}

} // namespace
} // namespace platform
