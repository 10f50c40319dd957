#pragma once

#include "plotane/analysis/sequence.h"
#include "plotane/curves/curve_painter.h"

#include <vector>

namespace plotane::analysis {

// Construction line style that draws no line.
inline constexpr int kAucunTrait = 4;

// How a sequence is drawn.
struct AspectSuite {
    std::string nom = "u"; // UTF-8
    // The curve of f.
    bool dessinerCourbe = true;
    int epaisseurCourbe = 0; // index: 1 to 3 quarter millimetres
    platform::Colour couleurCourbe = platform::colours::Black;
    int styleCourbe = 0; // continuous, dashes, dots, rounds
    // The terms and their construction.
    bool dessinerSuite = true;
    int epaisseurSuite = 0;
    platform::Colour couleurSuite = platform::colours::Black;
    int styleSuite = 0; // as the curve's, or kAucunTrait
    int marque = 0;     // point style 0..6
    bool afficherTermes = false;
    bool pointsSurAxes = false; // on Oy (explicit form) or on both axes (recurrent form)
    int vitesse = 5;            // 1..10
    friend bool operator==(const AspectSuite&, const AspectSuite&) = default;
};

// Wait after each drawn term while the construction is shown: 5 s at speed 1,
// 50 ms at speed 10.
int DelaiTermeMs(int vitesse);

// Draws the curve of f (an object of its own: the user's functions are left
// alone), then the terms: points with their dimension lines in the explicit
// form, the staircase or spiral between the curve and y = x in the recurrent
// form. The painter pauses after each drawn term when it shows progression.
void DrawSequence(const curves::CurvePainter& painter, const DefinitionSuite& definition,
                  const AspectSuite& aspect, const std::vector<TermeSuite>& terms);

} // namespace plotane::analysis
