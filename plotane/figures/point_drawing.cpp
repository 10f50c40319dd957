/*
 * Draws a figure point: its mark in the shared mark styles, sized from its size code, then
 * optionally its name and lines to the axes. The name is placed 3 mm from the point in the
 * direction PositionNom·45°. A last character of the name can be drawn smaller and lower as an
 * index.
 */
#include "platform/text/windows1252.h"
#include "plotane/curves/point_mark.h"
#include "plotane/figures/kind_drawing.h"
#include "plotane/figures/paper_geometry.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace plotane::figures {

namespace {

constexpr double kDistanceNomMm = 3.0;
constexpr int kReductionIndice = 2; // points

// The size code is clamped to 0..2. For example, t=1 gives s=6, a disc radius of 0.5 mm, a stroke
// of 0.6 mm and a diamond half-width of 0.6 mm by half-height of 0.75 mm.
curves::MarkGeometry FigureMarkGeometry(int taille) {
    const int t = std::clamp(taille, 0, 2);
    const double s = 3.0 * t + 3.0;
    return {.discRadiusMm = (2 * t + 3) / 10.0,
            .strokePenMm = (t + 1) * 0.3,
            .diamondHalfWidthMm = s / 10.0,
            .diamondHalfHeightMm = s / 8.0,
            .thinOutline = true};
}

// The figure's marker codes in the shared mark styles.
int StyleOf(int marque) {
    constexpr std::array<int, 7> kStyles{
        curves::MarquePoint, curves::MarquePlus,    curves::MarqueCroix, curves::MarqueEtoile,
        curves::MarqueCarre, curves::MarqueLosange, curves::MarqueAucune};
    // Codes outside 0..6 draw no mark.
    if (marque < 0 || marque >= static_cast<int>(kStyles.size())) return curves::MarqueAucune;
    return kStyles[static_cast<std::size_t>(marque)];
}

// The name centred 3 mm from the point; a last character that is not "'"
// after at least one other is written as an index: "A1" is A with index 1.
void DrawPointName(const curves::CurvePainter& painter, const TObjPoint& point,
                   platform::Point centre) {
    const std::string& nom = point.Nom;
    if (nom.empty()) return;
    // Names are Windows-1252 bytes, one per character, so the last byte is the index. A
    // one-character name and a name ending in "'" such as "A'" are drawn whole.
    const bool indexed = nom.size() >= 2 && nom.back() != '\'';
    const std::string main =
        platform::DecodeWindows1252(indexed ? nom.substr(0, nom.size() - 1) : nom);
    const std::string index =
        indexed ? platform::DecodeWindows1252(nom.substr(nom.size() - 1)) : std::string();
    platform::Canvas& canvas = painter.Canvas();
    const platform::Font font = painter.Repere().PolicePoints;
    platform::Font indexFont = font;
    // The index font is 2 points smaller than the name's, but never below 1.
    indexFont.size = std::max(1, font.size - kReductionIndice);
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    canvas.SetFont(indexFont);
    // The index is measured with its own font before the main font is set back, so the two widths
    // can be summed for centring.
    const platform::TextSize indexSize = indexed ? canvas.MeasureText(index) : platform::TextSize{};
    canvas.SetFont(font);
    const platform::TextSize mainSize = canvas.MeasureText(main);
    // PositionNom counts eighths of a turn. For example, 2 gives π/2, so the name sits 3 mm above
    // the point.
    const platform::Point at =
        OffsetMm(painter, centre, point.PositionNom * std::numbers::pi / 4, kDistanceNomMm);
    // The name and index are centred horizontally as one block. The vertical centring uses only
    // the main text's height.
    const platform::Point topLeft{at.x - (mainSize.width + indexSize.width) / 2,
                                  at.y - mainSize.height / 2};
    canvas.TextOut(topLeft, main);
    if (!indexed) return;
    canvas.SetFont(indexFont);
    // The index starts at the main text's right edge, half a line lower.
    canvas.TextOut({topLeft.x + mainSize.width, topLeft.y + mainSize.height / 2}, index);
}

} // namespace

void DrawFigurePoint(const curves::CurvePainter& painter, const TObjPoint& point, Vec2 at) {
    const platform::Colour colour = CouleurIndice(point.Couleur);
    const platform::Point centre = ToPixel(painter, at);
    curves::DrawMark(painter, colour, StyleOf(point.Marque), FigureMarkGeometry(point.Taille),
                     centre);
    // Positions at or above kPositionSansNom draw no name.
    if (point.PositionNom < kPositionSansNom) DrawPointName(painter, point, centre);
    if (point.LignesCote == 1) curves::DrawLinesToAxes(painter, colour, ToWorld(at));
}

} // namespace plotane::figures
