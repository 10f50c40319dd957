#pragma once

#include "plotane/curves/curve_painter.h"

#include <optional>
#include <string>

namespace plotane::analysis {

enum class TypeIntegrale {
    Aucune = 0,
    CourbeEtAxe = 1, // between the curve of f and the axis Ox
    DeuxCourbes = 2, // between the curves of f and g
};

// An integral as typed (Windows-1252): bounds are constant expressions.
struct DefinitionIntegrale {
    TypeIntegrale type = TypeIntegrale::Aucune;
    std::string a;
    std::string b;
    std::string f;
    std::string g;
    friend bool operator==(const DefinitionIntegrale&, const DefinitionIntegrale&) = default;
};

// The value, or the sentence (UTF-8) that says why there is none. Both are
// empty while a field the type needs is still empty.
struct ResultatIntegrale {
    std::optional<double> valeur;
    std::string message;
};

ResultatIntegrale ComputeIntegralValue(const DefinitionIntegrale& definition);

// The value as the dialog and the drawing show it: 6 significant digits.
std::string TexteValeurIntegrale(double value);

// Brush styles of the region, in the order of the dialog's style spin.
platform::BrushStyle StyleRegion(int index);

// Fills the region between the curve and Ox (or between the two curves) over
// the visible part of [a, b], with the region's colour and brush style.
// Nothing when a formula or a bound is wrong or a value is undefined.
void DrawIntegralRegion(const curves::CurvePainter& painter, const DefinitionIntegrale& definition,
                        platform::Colour colour, int style);

} // namespace plotane::analysis
