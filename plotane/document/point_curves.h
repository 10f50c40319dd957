#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace plotane::document {

inline constexpr int kNombreCourbesPointParPoint = 10;
inline constexpr int kPointsParCourbe = 20;

// The point-by-point curves keep the cells of their dialog's grids as text,
// exactly as typed or written by the dialog (Windows-1252); an empty first x
// means that the curve is not drawn.

// A point of a curve with slopes: x, y and the slope y' at the point.
struct PointAvecPente {
    std::string X;
    std::string Y;
    std::string Pente;
    friend bool operator==(const PointAvecPente&, const PointAvecPente&) = default;
};

// A curve through its points with the given slopes (Hermite arcs).
struct CourbeAvecPentes {
    std::string Couleur;       // curve colour, decimal
    std::string CouleurPoints; // decimal
    std::string StylePoints;   // 0..6
    std::string Epaisseur;     // thickness index 0..2 + 10 * tangent type 0..2
    std::string TaillePoints;  // 0..2
    std::string LignesCote;    // "1" or "0"
    std::array<PointAvecPente, kPointsParCourbe> Points;

    [[nodiscard]] bool PointsSaisis() const {
        return std::any_of(Points.begin(), Points.end(), [](const PointAvecPente& p) {
            return !p.X.empty() || !p.Y.empty() || !p.Pente.empty();
        });
    }
    friend bool operator==(const CourbeAvecPentes&, const CourbeAvecPentes&) = default;
};

struct PointLisse {
    std::string X;
    std::string Y;
    friend bool operator==(const PointLisse&, const PointLisse&) = default;
};

// A curve through its points smoothed by Bézier arcs.
struct CourbeLissee {
    std::string Couleur;       // curve colour, decimal
    std::string CouleurPoints; // decimal
    std::string StylePoints;   // 0..6
    std::string Epaisseur;     // thickness index 0..2
    std::string TaillePoints;  // 0..2
    std::string LignesCote;    // "1" or "0"
    std::string Lissage;       // smoothing coefficient in percent, 0..150
    std::array<PointLisse, kPointsParCourbe> Points;

    [[nodiscard]] bool PointsSaisis() const {
        return std::any_of(Points.begin(), Points.end(),
                           [](const PointLisse& p) { return !p.X.empty() || !p.Y.empty(); });
    }
    friend bool operator==(const CourbeLissee&, const CourbeLissee&) = default;
};

struct CourbesPointParPoint {
    std::array<CourbeAvecPentes, kNombreCourbesPointParPoint> AvecPentes;
    std::array<CourbeLissee, kNombreCourbesPointParPoint> Lissees;
    friend bool operator==(const CourbesPointParPoint&, const CourbesPointParPoint&) = default;
};

} // namespace plotane::document
