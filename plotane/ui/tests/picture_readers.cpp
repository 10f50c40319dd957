/*
 * Implements the test readers. Bitmaps are decoded in memory with Qt. Vector files are written
 * into a fresh temporary folder, converted by an outside program run through the shell, read back,
 * and the folder is removed. The EMF frame is read from the header bytes, and the colour
 * predicates, Pres and VerifierParabole compare a picture with the expected parabola, axes and
 * white paper. A failing tool is reported through gtest expectations, not exceptions, so the
 * caller receives a null image or empty text that later checks catch.
 */
#include "plotane/ui/tests/picture_readers.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plotane::ui::test_readers {

namespace fs = std::filesystem;

namespace {

// A folder of its own for each conversion: test programs run side by side.
fs::path DossierNeuf() {
    // The process id and this atomic counter together give a distinct folder name within a process
    // and between processes.
    static std::atomic<int> compteur{0};
    const fs::path dir =
        fs::temp_directory_path() /
        ("plotane_picture_reader_" + std::to_string(::getpid()) + "_" + std::to_string(compteur++));
    // Clears anything left under the same name by an earlier process that had the same id.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Contenu(const fs::path& chemin) {
    std::stringstream texte;
    texte << std::ifstream(chemin, std::ios::binary).rdbuf();
    return texte.str();
}

// Little-endian 32-bit word at offset `at`: bytes at+3 down to at are shifted in, so 01 00 00 00
// gives 1. The caller must make sure the four bytes exist.
std::uint32_t Mot(const std::string& octets, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(octets[at + static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

QImage LireBitmap(const std::string& octets) {
    QByteArray data(octets.data(), static_cast<qsizetype>(octets.size()));
    QBuffer buffer(&data);
    // Converted to RGB32 so every format, JPEG and GIF included, gives pixels in one layout for
    // the colour tests.
    return QImageReader(&buffer).read().convertToFormat(QImage::Format_RGB32);
}

bool Present(const char* programme) {
    // `command -v` exits with 0 only when the shell finds the program; its output is thrown away.
    return std::system((std::string("command -v ") + programme + " > /dev/null 2>&1").c_str()) == 0;
}

QImage Convertir(const std::string& octets, const std::string& entree, const std::string& sortie,
                 const std::string& commande) {
    const fs::path dir = DossierNeuf();
    std::ofstream(dir / entree, std::ios::binary) << octets;
    // The command runs inside the folder so its relative file names resolve there; its output is
    // kept in a log, which is shown when the status is not zero.
    const std::string ligne = "cd '" + dir.string() + "' && " + commande + " > log.txt 2>&1";
    const int status = std::system(ligne.c_str());
    EXPECT_EQ(status, 0) << Contenu(dir / "log.txt");
    // The image is read before the folder is removed; when the command wrote nothing it is a null
    // image.
    QImage image(QString::fromStdString((dir / sortie).string()));
    fs::remove_all(dir);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage RasteriserEps(const std::string& eps, int dpi) {
    // -dEPSCrop sizes the page to the bounding box, so the picture has no page margin.
    return Convertir(eps, "a.eps", "a.png",
                     "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r" + std::to_string(dpi) +
                         " -sDEVICE=png16m -sOutputFile=a.png a.eps");
}

QImage RasteriserSvg(const std::string& svg, int dpi) {
    const std::string d = std::to_string(dpi);
    return Convertir(svg, "a.svg", "a.png",
                     "rsvg-convert -d " + d + " -p " + d + " -b white -o a.png a.svg");
}

std::string WmfEnSvg(const std::string& wmf) {
    const fs::path dir = DossierNeuf();
    std::ofstream(dir / "a.wmf", std::ios::binary) << wmf;
    const std::string commande =
        "wmf2svg -o '" + (dir / "a.svg").string() + "' '" + (dir / "a.wmf").string() + "'";
    EXPECT_EQ(std::system(commande.c_str()), 0);
    std::string svg = Contenu(dir / "a.svg");
    fs::remove_all(dir);
    return svg;
}

CadreEmf LireCadreEmf(const std::string& emf) {
    constexpr std::uint32_t kEnTete = 1;
    constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
    // The words read all lie below byte 44, so any input shorter than 88 bytes is rejected before
    // reading, as are a wrong record type or signature; valide then stays false.
    if (emf.size() < 88 || Mot(emf, 0) != kEnTete || Mot(emf, 40) != kSignature) return {};
    const auto champ = [&](std::size_t at) { return static_cast<std::int32_t>(Mot(emf, at)); };
    // The frame's four signed fields are left, top, right and bottom, so width is right minus left
    // and height is bottom minus top.
    return {true, champ(32) - champ(24), champ(36) - champ(28)};
}

bool Rouge(QRgb c) {
    return qRed(c) > 160 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool Noir(QRgb c) {
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool Blanc(QRgb c) {
    return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235;
}

// Scans the square of half-side ceil(rayon) around the rounded centre and skips offsets outside
// the circle and pixels outside the image. For example, a radius of 3.78 gives r = 4: 81 offsets,
// of which those with dx² + dy² above 14.3 are skipped.
bool Pres(const QImage& image, QPointF centre, double rayon, bool (*test)(QRgb)) {
    const int r = static_cast<int>(std::ceil(rayon));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy > rayon * rayon) continue;
            const QPoint p(static_cast<int>(std::lround(centre.x())) + dx,
                           static_cast<int>(std::lround(centre.y())) + dy);
            if (image.rect().contains(p) && test(image.pixel(p))) return true;
        }
    }
    return false;
}

void VerifierParabole(const QImage& image, double dpi, double decalage, const std::string& quoi) {
    ASSERT_FALSE(image.isNull()) << quoi;
    const double mm = dpi / kMmParPouce;
    const auto auMonde = [&](double x, double y) {
        // World to pixels: origin 90 mm right and 65 mm down, 10 mm a unit, y upwards. At 96 dpi
        // with no offset, (1, 1) gives (100 × 3.78, 55 × 3.78), about (378, 208).
        return QPointF((90 + 10 * x) * mm - decalage, (65 - 10 * y) * mm - decalage);
    };
    EXPECT_NEAR(image.width(), 180 * mm, 2 * mm) << quoi;
    EXPECT_NEAR(image.height(), 130 * mm, 2 * mm) << quoi;
    // All these points have y at most 4, inside the 6.5 units above the x axis.
    for (const double x : {-2.0, -1.5, 0.5, 1.0, 1.5, 2.0})
        EXPECT_TRUE(Pres(image, auMonde(x, x * x), mm, Rouge)) << quoi << " at x = " << x;
    // Both axis points are well away from the origin, where the curve cannot be.
    EXPECT_TRUE(Pres(image, auMonde(-7.3, 0), mm, Noir)) << quoi << ": x axis";
    EXPECT_TRUE(Pres(image, auMonde(0, -4.3), mm, Noir)) << quoi << ": y axis";
    // (1.25, 3.3) is above the curve (1.5625) and off both axes; (-5.25, -3.3) is below the x
    // axis, away from everything.
    EXPECT_TRUE(Blanc(image.pixel(auMonde(1.25, 3.3).toPoint()))) << quoi;
    EXPECT_TRUE(Blanc(image.pixel(auMonde(-5.25, -3.3).toPoint()))) << quoi;
}

} // namespace plotane::ui::test_readers
