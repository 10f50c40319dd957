/*
 * Encodes a QImage as a 16-colour GIF held in memory. The image is converted to 32-bit RGB, and
 * its colours are gathered; up to 16 distinct colours form the palette as they are, and more
 * switch the palette to the standard colours. That palette, padded with black to exactly 16
 * entries, becomes the global colour map. Each pixel is then mapped to its nearest palette index,
 * row by row, through giflib writing into a std::string. Any giflib failure yields no result.
 */
#include "platform/picture/gif_encoder.h"

#include "platform/canvas/colour.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

constexpr int kCouleurs = 16;

using Palette = std::vector<QRgb>;

// The image's colours when there are at most 16 of them.
std::optional<Palette> ExactPalette(const QImage& image) {
    Palette palette;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque, so pixels differing only in alpha count as one colour.
            const QRgb c = line[x] | 0xFF000000u;
            if (std::find(palette.begin(), palette.end(), c) != palette.end()) continue;
            // A 17th distinct colour ends the search; the caller then falls back to the standard
            // palette.
            if (palette.size() == kCouleurs) return std::nullopt;
            palette.push_back(c);
        }
    }
    return palette;
}

Palette StandardPalette() {
    Palette palette;
    for (const Colour c : kStandardColours)
        palette.push_back(qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    return palette;
}

int Nearest(const Palette& palette, QRgb c) {
    int best = 0;
    // -1 marks "no candidate yet"; the strict comparison below keeps the lower index on a tie.
    long bestDistance = -1;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        // Squared RGB distance, e.g. (200,0,0) against (255,0,0) gives 55² = 3025; at most 3·255²,
        // which fits a long.
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// giflib output callback: appends to the std::string passed as user data and reports every byte as
// written.
int Append(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::string*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

std::optional<std::string> EncodeGif16(const QImage& source) {
    // GIF screen and image dimensions are 16-bit, hence the 65535 limit.
    if (source.isNull() || source.width() > 65535 || source.height() > 65535) return std::nullopt;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::optional<Palette> exact = ExactPalette(image);
    Palette palette = exact ? *exact : StandardPalette();
    // The colour map always has 16 entries, which also keeps palette[i] valid for every i below.
    // With an exact palette, black padding duplicates never win over an earlier real black,
    // because ties keep the lower index.
    palette.resize(kCouleurs, qRgb(0, 0, 0));

    std::array<GifColorType, kCouleurs> colours{};
    for (int i = 0; i < kCouleurs; ++i) {
        colours[i] = {static_cast<GifByteType>(qRed(palette[i])),
                      static_cast<GifByteType>(qGreen(palette[i])),
                      static_cast<GifByteType>(qBlue(palette[i]))};
    }
    const std::unique_ptr<ColorMapObject, MapDeleter> map(
        GifMakeMapObject(kCouleurs, colours.data()));
    if (!map) return std::nullopt;

    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, Append, &error);
    if (gif == nullptr) return std::nullopt;
    bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    // Caches each colour's index so Nearest runs once per distinct colour, not once per pixel.
    std::unordered_map<QRgb, GifByteType> indices;
    std::vector<GifByteType> line(static_cast<std::size_t>(image.width()));
    for (int y = 0; ok && y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = pixels[x] | 0xFF000000u;
            auto found = indices.find(c);
            if (found == indices.end())
                found = indices.emplace(c, static_cast<GifByteType>(Nearest(palette, c))).first;
            line[static_cast<std::size_t>(x)] = found->second;
        }
        ok = EGifPutLine(gif, line.data(), image.width()) == GIF_OK;
    }
    // The file is closed on every path, even after a failed write, so giflib releases the handle.
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    if (!ok) return std::nullopt;
    return bytes;
}

} // namespace platform
