#pragma once

#include "plotane/curves/curve_painter.h"

#include <optional>
#include <string>

namespace plotane::analysis {

enum MethodeRectangles {
    MethodeEncadrement = 0, // lower and upper rectangles
    MethodePointMilieu = 1,
    MethodeTrapezes = 2,
};

inline constexpr int kNbSegmentsMax = 1000;

// The rectangle tool's settings, as typed (Windows-1252).
struct DefinitionRectangles {
    std::string f;
    std::string a;
    std::string b;
    int nbSegments = 10;
    int methode = MethodeEncadrement;
    platform::Colour couleur = 16744448;
    bool afficherResultat = true;
    friend bool operator==(const DefinitionRectangles&, const DefinitionRectangles&) = default;
};

struct SommesRectangles {
    double inferieure = 0;    // sum of the smaller end values
    double superieure = 0;    // sum of the larger end values
    double approximation = 0; // midpoint or trapezoid sum, by the method
};

// The sums over n equal segments of [a, b]; nothing when a formula or a bound
// is wrong, the count is outside 1..kNbSegmentsMax or a value is undefined.
std::optional<SommesRectangles> ComputeRectangleSums(const DefinitionRectangles& definition);

// "Encadrement obtenu : [0,45 ; 0,55]" or "Approximation de l'intégrale : 0,335".
std::string TexteResultatRectangles(int methode, const SommesRectangles& sums);

// Beginnings of the free texts that hold a result of this tool.
inline constexpr const char* kDebutEncadrement = "Encadrement obtenu : ";
inline constexpr const char* kDebutApproximation = "Approximation";

// The curve of f in the default function format (an object of its own), then
// the hatched rectangles or trapezoids. Nothing when the sums cannot be computed.
void DrawRectangleMethod(const curves::CurvePainter& painter,
                         const DefinitionRectangles& definition);

// Why the tool draws nothing (UTF-8), or empty when it draws.
std::string RectangleMethodMessage(const DefinitionRectangles& definition);

} // namespace plotane::analysis
