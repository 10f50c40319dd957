#pragma once

// Independent readers of the exported pictures, shared by the tests of the
// window's export and of the command line's.

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <string>

namespace plotane::ui::test_readers {

inline constexpr double kMmParPouce = 25.4;

// A bitmap file read by Qt's image reader.
QImage LireBitmap(const std::string& octets);

// Whether a program is on the PATH.
bool Present(const char* programme);

// Runs `commande` in a fresh folder holding the bytes as `entree`, then reads
// the picture the command wrote as `sortie`.
QImage Convertir(const std::string& octets, const std::string& entree, const std::string& sortie,
                 const std::string& commande);

// EPS rasterised by Ghostscript, cropped to its bounding box, at `dpi`.
QImage RasteriserEps(const std::string& eps, int dpi = 96);
// SVG rendered by rsvg-convert on white at `dpi`.
QImage RasteriserSvg(const std::string& svg, int dpi = 96);
// WMF converted to SVG text by libwmf's wmf2svg.
std::string WmfEnSvg(const std::string& wmf);

// An EMF header's frame (hundredths of a millimetre), read by hand from its
// little-endian fields; the record type and signature checked first.
struct CadreEmf {
    bool valide = false;
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
};
CadreEmf LireCadreEmf(const std::string& emf);

bool Rouge(QRgb c);
bool Noir(QRgb c);
bool Blanc(QRgb c);

// Whether a pixel that passes `test` lies within `rayon` pixels of `centre`.
bool Pres(const QImage& image, QPointF centre, double rayon, bool (*test)(QRgb));

// A picture of the default drawing area (180 x 130 mm, y axis 90 mm from the
// left, x axis 65 mm from the top, 10 mm units) holding y = x^2 in red at
// `dpi` pixels an inch, starting `decalage` pixels inside the area's corner:
// within 1 mm, the parabola goes through its points, the axes cross at the
// origin, and away from both the paper is white.
void VerifierParabole(const QImage& image, double dpi, double decalage, const std::string& quoi);

} // namespace plotane::ui::test_readers
