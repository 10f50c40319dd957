#pragma once

#include "platform/canvas/picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace plotane::document {

// The picture of a LaTeX expression, or why there is none.
struct ResultatLatex {
    std::shared_ptr<const platform::Picture> image; // null on failure
    std::string message;                            // French, UTF-8, on failure
    // False for failures that may pass (renderer missing or too slow): they
    // are tried again next time rather than remembered.
    bool definitif = true;
};

// Renders LaTeX expressions (Windows-1252, with the optional size prefix
// "1$" ... "5$") into pictures. A magnification of m gives m renderer pixels
// per screen pixel, so that paper and zoomed screens stay sharp.
class SourceLatex {
public:
    virtual ~SourceLatex() = default;
    virtual ResultatLatex Rendre(std::string_view expression, int grossissement) = 0;

protected:
    SourceLatex() = default;
    SourceLatex(const SourceLatex&) = default;
    SourceLatex& operator=(const SourceLatex&) = default;
};

// The renderer's largest magnification.
inline constexpr int kGrossissementMax = 10;

// The whole magnification that covers `echelle` device pixels per screen pixel.
int GrossissementPour(double echelle);

} // namespace plotane::document
