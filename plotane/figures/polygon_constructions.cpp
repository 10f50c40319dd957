/*
 * Builds the definition lines of predefined polygons, general polygons and Bézier curves, and
 * supplies the predefined polygon dialog's captions and defaults. Each builder checks the vertex
 * names, may append "Point" lines to the shared `lines`, and returns either the object's line or a
 * Windows-1252 error message. A Figure is rebuilt from `lines` whenever a lookup must see points
 * added earlier in the same call. For predefined polygons, dimensions are evaluated first, A may
 * then be placed, the dimensions are checked, and B, C and D are computed from A and replace
 * same-named points.
 */
#include "plotane/figures/polygon_constructions.h"

#include "plotane/figures/figure.h"
#include "plotane/figures/figure_builders.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace plotane::figures {

// The index in this array is the nature code used by DimensionFields, OptionsOf and the switches
// of BuildPolygonePredefini. For example, 6 is the square and 10 the general trapezium.
const char* const kNaturesPolygones[14] = {"Triangle équilatéral",
                                           "Triangle isocèle",
                                           "Triangle rectangle",
                                           "Triangle rectangle isocèle",
                                           "Triangle de côtés connus",
                                           "Triangle quelconque",
                                           "Carré",
                                           "Rectangle",
                                           "Parallélogramme",
                                           "Losange",
                                           "Trapèze quelconque",
                                           "Trapèze rectangle",
                                           "Trapèze isocèle",
                                           "Quadrilatère quelconque"};

namespace {

// Marker and name position of the created vertices: A "Point" named
// bottom-left, B bottom-right, C top-right, D top-left.
constexpr int kMarquePoint = CodeMarquePoint;
// Read as eighths of a turn when the name is drawn: 5 is 225° (bottom-left), 7 is 315°, 1 is 45°
// and 3 is 135°.
constexpr int kPositionA = 5;
constexpr std::array<int, 3> kPositionsBCD{7, 1, 3};
// Vertices added by "Autres polygones": no mark, name to the right.
constexpr int kPositionDroite = 0;

// A is placed here for natures whose default place does not depend on their dimensions.
constexpr Vec2 kAParDefaut{-3, -3};

Construction Error(std::string_view utf8) {
    return {std::nullopt, Cp1252(utf8)};
}

// The tail is appended without conversion, so it must already be Windows-1252.
Construction ErrorWith(std::string_view utf8, const std::string& tail) {
    return {std::nullopt, Cp1252(utf8) + tail};
}

// Removes the "Point" lines of that name.
void RemovePoints(std::vector<std::string>& lines, std::string_view nom) {
    // Every matching "Point" line is removed, duplicates included.
    std::erase_if(lines, [nom](const std::string& line) {
        return KindOf(line) == GenreObjet::Point && DefinedName(line, GenreObjet::Point) == nom;
    });
}

// The message is UTF-8; callers pass it to Error, which converts it.
std::string NamesCountMessage(std::size_t count) {
    return "Erreur : il faut donner les noms des " + std::to_string(count) +
           " sommets, séparés par des virgules";
}

// The names, all given; nothing when one is empty or the count is wrong.
bool NamesUsable(const std::vector<std::string>& names) {
    // Only emptiness is tested here; the callers check the count alongside.
    return std::none_of(names.begin(), names.end(),
                        [](const std::string& name) { return name.empty(); });
}

// One dimension a nature requires: its index into Dimensions, the UTF-8 error message, and whether
// the field's text is appended and whether the value must be strictly positive.
struct Dimension {
    std::size_t index;
    const char* message;    // UTF-8
    bool avecTexte = false; // the message ends with the field's text
    bool positive = true;   // a length: strictly positive
};

} // namespace

// The option only changes labels for natures 1 and 3. Natures 5, 10 and 13, and any other code,
// have no fields.
std::vector<ChampDimension> DimensionFields(int nature, int option) {
    switch (nature) {
    case 0:
    case 6:
        return {{"Longueur du côté :", "6"}};
    case 1:
        return {{"Longueur de la base :", "6"},
                {option == 0 ? "Longueur de la hauteur :" : "Longueur des 2 côtés égaux :", "8"}};
    case 2:
        return {{"Longueur du côté 1 :", "8"}, {"Longueur du côté 2 :", "6"}};
    case 3:
        return {{option == 0 ? "Côté de l'angle droit :" : "Longueur de l'hypothénuse :", "6"}};
    case 4:
        return {{"Longueur du côté 1 :", "6"},
                {"Longueur du côté 2 :", "7"},
                {"Longueur du côté 3 :", "5"}};
    case 7:
        return {{"Longueur du rectangle :", "6"}, {"Largeur du rectangle :", "6"}};
    case 8:
        return {{"Longueur du côté horizontal :", "6"},
                {"Hauteur du parallélogramme :", "6"},
                {"Coef. directeur de (AD) :", "2"}};
    case 9:
        return {{"Largeur (axe horizontal) :", "5"}, {"Hauteur (axe vertical) :", "8"}};
    case 11:
    case 12:
        return {{"Grande base :", "6"}, {"Petite base :", "6"}, {"Hauteur :", "3"}};
    default:
        return {};
    }
}

std::optional<GroupeOptions> OptionsOf(int nature) {
    if (nature == 1)
        return GroupeOptions{" Options du triangle isocèle ",
                             {"base et hauteur", "base et côtés égaux"}};
    if (nature == 3)
        return GroupeOptions{" Options du triangle rectangle isocèle ",
                             {"Longueur des côtés de l'angle droit", "Longueur de l'hypothénuse"}};
    return std::nullopt;
}

Construction BuildPolygonePredefini(std::vector<std::string>& lines,
                                    const TObjPolygonePredefini& p) {
    // The number of names required follows from the nature through VertexCount.
    const auto count = static_cast<std::size_t>(VertexCount(p.Nature));
    if (p.Sommets.size() != count || !NamesUsable(p.Sommets))
        return Error(NamesCountMessage(count));
    for (const std::string& name : p.Sommets) {
        // The first invalid name stops the build with that name's problem.
        if (const auto problem = NameProblem(name, Cp1252("du point")))
            return {std::nullopt, *problem};
    }
    const auto& d = p.Dimensions;
    std::array<std::optional<double>, kNombreDimensions> value;
    {
        // The dimension texts are evaluated against the figure as it is before A may be added. A
        // text that does not evaluate gives no value.
        const Figure figure(lines);
        for (std::size_t i = 0; i < kNombreDimensions; ++i) value[i] = figure.Valeur(d[i]);
    }
    // Dereferences without a check, so it is only called for indices that `needs` or the loop over
    // `needed` has already found usable.
    const auto v = [&value](std::size_t i) { return *value[i]; };

    // The dimensions each nature needs, checked in order, with their messages.
    std::vector<Dimension> needed;
    // Natures 5, 10 and 13 need no dimension. The third field of nature 8 is a slope, so it may be
    // negative. Zero passes here and is rejected further down.
    switch (p.Nature) {
    case 0:
        needed = {{0, "Erreur sur la longueur du côté du triangle équilatéral"}};
        break;
    case 1:
        needed = {{0, "Erreur sur la longueur de la base du triangle isocèle"},
                  {1, "Erreur sur la hauteur ou le côté du triangle isocèle"}};
        break;
    case 2:
        needed = {{0, "Erreur sur le côté du triangle rectangle"},
                  {1, "Erreur sur le côté du triangle rectangle"}};
        break;
    case 3:
        needed = {{0, "Erreur sur le côté du triangle rectangle icocèle"}};
        break;
    case 4:
        needed = {{0, "Erreur sur le premier côté du triangle"},
                  {1, "Erreur sur le second côté du triangle"},
                  {2, "Erreur sur le 3ème côté du triangle"}};
        break;
    case 6:
        needed = {{0, "Erreur sur le côté du carré"}};
        break;
    case 7:
        needed = {{0, "Erreur sur la longueur du rectangle"},
                  {1, "Erreur sur la largeur du rectangle"}};
        break;
    case 8:
        needed = {{0, "Erreur sur la longueur du 1er côté"},
                  {1, "Erreur sur la hauteur du parallélogramme"},
                  {2, "Erreur sur l'expression ", true, false}};
        break;
    case 9:
        needed = {{0, "Erreur sur la largeur du losange"}, {1, "Erreur sur la hauteur du losange"}};
        break;
    case 11:
    case 12:
        needed = {{0, "Erreur sur la grande base du trapèze : ", true},
                  {1, "Erreur sur la petite base du trapèze : ", true},
                  {2, "Erreur sur la hauteur du trapèze : ", true}};
        break;
    default:
        break;
    }
    // A dimension is usable when its text evaluated and, for lengths, the value is above 0. For
    // example, "0" fails as a length, but "-2" passes as a slope.
    const auto usable = [&](const Dimension& dim) {
        return value[dim.index] && (!dim.positive || *value[dim.index] > 0);
    };

    // Where A goes when it does not exist yet; nothing when a dimension it
    // depends on is wrong (the error below is then given).
    std::optional<Vec2> defaultA = kAParDefaut;
    // Each listed index must be among the required dimensions and usable.
    const auto needs = [&](std::initializer_list<std::size_t> indices) {
        for (const std::size_t i : indices) {
            const auto dim = std::find_if(needed.begin(), needed.end(),
                                          [i](const Dimension& n) { return n.index == i; });
            if (dim == needed.end() || !usable(*dim)) return false;
        }
        return true;
    };
    // These defaults centre the shape on the origin. A square of side 6 gets A=(-3,-3), so it
    // spans -3..3. A rhombus of height 8 gets A=(0,-4), its bottom vertex. Every other nature
    // keeps (-3,-3).
    switch (p.Nature) {
    case 6:
        defaultA = needs({0}) ? std::optional<Vec2>(Vec2{-v(0) / 2, -v(0) / 2}) : std::nullopt;
        break;
    case 7:
    case 8:
        defaultA = needs({0, 1}) ? std::optional<Vec2>(Vec2{-v(0) / 2, -v(1) / 2}) : std::nullopt;
        break;
    case 9:
        defaultA = needs({1}) ? std::optional<Vec2>(Vec2{0, -v(1) / 2}) : std::nullopt;
        break;
    case 12:
        defaultA = needs({0, 2}) ? std::optional<Vec2>(Vec2{-v(0) / 2, -v(2) / 2}) : std::nullopt;
        break;
    default:
        break;
    }
    const std::string& nameA = p.Sommets[0];
    const int bord = p.CouleurBord;
    // An existing A is kept. For natures without a dimension-based default, A is added even when a
    // later check fails, and it stays after that error.
    if (!Figure(lines).ChercherPoint(nameA) && defaultA) {
        lines.push_back(
            CoordinatePointLine(nameA, *defaultA, kMarquePoint, kPositionA, 0, 0, bord));
    }

    // Dimensions are checked in their listed order, so the first unusable one gives the message.
    for (const Dimension& dim : needed) {
        if (usable(dim)) continue;
        return dim.avecTexte ? ErrorWith(dim.message, d[dim.index]) : Error(dim.message);
    }
    // The two equal sides must together exceed the base. For example, base 6 with sides 3 fails
    // because 6 > 6 is false. The negated form also rejects NaN.
    if (p.Nature == 1 && p.Option == 1 && !(2 * v(1) > v(0))) {
        return ErrorWith("Erreur : il n'est pas possible de construire un triangle isocèle dont la "
                         "base est plus grande que la somme des 2 autres côtés (",
                         d[0] + " > 2x" + d[1] + ")");
    }
    if (p.Nature == 4) {
        const double a = v(0), b = v(1), c = v(2);
        // The triangle inequality is strict, so a flat triangle such as 3, 4, 7 is rejected.
        if (!(a < b + c && b < a + c && c < a + b)) {
            return ErrorWith(
                "Erreur : il n'existe pas de triangle dont les côtés ont pour longueurs ",
                d[0] + ", " + d[1] + Cp1252(" et ") + d[2]);
        }
    }
    // A zero slope would make the shift below divide by zero.
    if (p.Nature == 8 && v(2) == 0)
        return Error("Erreur : la tangente de l'angle ne peut être nulle !");

    // The figure is rebuilt so that an A added just above is found. The lookup gives nothing when
    // A neither existed nor could be placed.
    const auto a = Figure(lines).ChercherPoint(nameA);
    if (!a) {
        return Error("Erreur : le premier sommet n'est pas défini");
    }
    const Vec2 A = *a;
    std::vector<Vec2> others;
    switch (p.Nature) {
    // C lies above the midpoint of AB at height side·√3/2. With side 6 and A=(-3,-3), this gives
    // B=(3,-3) and C=(0, about 2.196).
    case 0: {
        const Vec2 b = A + Vec2{v(0), 0};
        others = {b, {(A.x + b.x) / 2, A.y + v(0) * std::sqrt(3.0) / 2}};
        break;
    }
    case 1: {
        // Option 1 derives the height by Pythagoras as √(side² − base²/4). For example, base 6
        // with sides 5 gives a height of 4.
        const double h = p.Option == 0 ? v(1) : std::sqrt(v(1) * v(1) - v(0) * v(0) / 4);
        const Vec2 b = A + Vec2{v(0), 0};
        others = {b, {(A.x + b.x) / 2, A.y + h}};
        break;
    }
    case 2:
        others = {A + Vec2{v(0), 0}, A + Vec2{0, v(1)}};
        break;
    case 3: {
        // Option 1 treats the field as the hypotenuse, so each leg is hyp/√2. For example, 6 gives
        // legs of about 4.243.
        const double leg = p.Option == 0 ? v(0) : v(0) / std::sqrt(2.0);
        others = {A + Vec2{leg, 0}, A + Vec2{0, leg}};
        break;
    }
    case 4: {
        // The foot of C on AB: negative when the angle at A is obtuse.
        const double t = (v(0) * v(0) + v(2) * v(2) - v(1) * v(1)) / (2 * v(0));
        others = {A + Vec2{v(0), 0}, A + Vec2{t, std::sqrt(v(2) * v(2) - t * t)}};
        break;
    }
    case 5:
        // Natures 5, 10 and 13 (the default case) use fixed shapes that ignore the dimensions.
        others = {A + Vec2{12.5, 2.5}, A + Vec2{8.5, 8.5}};
        break;
    case 6:
        others = {A + Vec2{v(0), 0}, A + Vec2{v(0), v(0)}, A + Vec2{0, v(0)}};
        break;
    case 7:
        others = {A + Vec2{v(0), 0}, A + Vec2{v(0), v(1)}, A + Vec2{0, v(1)}};
        break;
    case 8: {
        // D lies where the line through A with slope v(2) reaches height v(1). For example, height
        // 6 with slope 2 gives a shift of 3.
        const double shift = v(1) / v(2);
        others = {A + Vec2{v(0), 0}, A + Vec2{v(0) + shift, v(1)}, A + Vec2{shift, v(1)}};
        break;
    }
    case 9:
        // The vertices go A at the bottom, B on the right, C at the top and D on the left. The
        // diagonals are v(0) horizontally and v(1) vertically.
        others = {A + Vec2{v(0) / 2, v(1) / 2}, A + Vec2{0, v(1)}, A + Vec2{-v(0) / 2, v(1) / 2}};
        break;
    case 10:
        others = {A + Vec2{8, 0}, A + Vec2{7, 4}, A + Vec2{2, 4}};
        break;
    case 11:
        // D lies straight above A, and the short base runs from D to C.
        others = {A + Vec2{v(0), 0}, A + Vec2{v(1), v(2)}, A + Vec2{0, v(2)}};
        break;
    case 12:
        // The short base is centred over AB.
        others = {A + Vec2{v(0), 0}, A + Vec2{v(0) / 2 + v(1) / 2, v(2)},
                  A + Vec2{v(0) / 2 - v(1) / 2, v(2)}};
        break;
    default:
        others = {A + Vec2{8, 0}, A + Vec2{6, 5}, A + Vec2{3, 6}};
        break;
    }
    // All vertices are checked before any point is removed, so this error leaves the existing
    // points of the other vertices' names in place.
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (!IsFinite(others[i]))
            return Error("Erreur : les dimensions du polygone ne conviennent pas");
    }
    // All old points of the vertex names are removed before the new ones are appended, which
    // avoids leaving duplicates.
    for (std::size_t i = 0; i < others.size(); ++i) RemovePoints(lines, p.Sommets[i + 1]);
    for (std::size_t i = 0; i < others.size(); ++i) {
        lines.push_back(CoordinatePointLine(p.Sommets[i + 1], others[i], kMarquePoint,
                                            kPositionsBCD[i], 0, 0, bord));
    }
    // On success the message is empty, and the line is written from the record as given.
    return {WritePolygonePredefiniLine(p), {}};
}

Construction BuildPolygone(std::vector<std::string>& lines, const TObjPolygone& p) {
    const std::vector<std::string>& names = p.Sommets;
    // The message states 40 as the limit.
    if (names.size() > static_cast<std::size_t>(kSommetsMax))
        return Error("Erreur : un polygone a au plus 40 sommets");
    // The equilateral triangle needs exactly 3 names and the parallelogram exactly 4. Every other
    // type needs at least 3.
    const std::size_t fixed = p.Type == PolygoneEquilateral       ? 3
                              : p.Type == PolygoneParallelogramme ? 4
                                                                  : 0;
    if (fixed != 0 && (names.size() != fixed || !NamesUsable(names)))
        return Error(NamesCountMessage(fixed));
    if (fixed == 0 && (names.size() < 3 || !NamesUsable(names)))
        return Error(
            "Erreur : il faut donner les noms d'au moins 3 sommets, séparés par des virgules");
    for (const std::string& name : names) {
        if (const auto problem = NameProblem(name, Cp1252("du point")))
            return {std::nullopt, *problem};
    }
    // Each lookup rebuilds the Figure, so points appended by `add` are visible to later lookups.
    const auto find = [&lines](const std::string& name) {
        return Figure(lines).ChercherPoint(name);
    };
    const auto add = [&](const std::string& name, Vec2 at) {
        lines.push_back(
            CoordinatePointLine(name, at, CodeMarqueAucune, kPositionDroite, 0, 0, p.CouleurBord));
    };
    const auto firstExist = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!find(names[i])) return false;
        }
        return true;
    };
    switch (p.Type) {
    case PolygoneEquilateral: {
        if (!firstExist(2))
            return Error("Erreur : les 2 premiers sommets doivent être préalablement définis");
        if (!find(names[2])) {
            const Vec2 a = *find(names[0]);
            const Vec2 d = *find(names[1]) - a;
            const double s = std::sqrt(3.0) / 2;
            // C is B rotated by +60° about A. For example, A=(0,0) and B=(2,0) give C=(1, about
            // 1.732).
            add(names[2], {a.x + d.x * 0.5 - d.y * s, a.y + d.x * s + d.y * 0.5});
        }
        break;
    }
    case PolygoneParallelogramme:
        if (!firstExist(3))
            return Error("Erreur : les 3 premiers sommets doivent être préalablement définis");
        // D = A + C − B closes the parallelogram. For example, A=(0,0), B=(2,0) and C=(3,1) give
        // D=(1,1).
        if (!find(names[3])) add(names[3], *find(names[0]) + *find(names[2]) - *find(names[1]));
        break;
    case PolygoneRegulier: {
        if (!firstExist(2))
            return Error("Erreur : les 2 premiers sommets doivent être préalablement définis");
        // The exterior angle is 2π/n. Each new vertex is the last vertex plus the previous side
        // turned by that angle. For example, n=4 with A=(0,0) and B=(1,0) gives C=(1,1) and then
        // D=(0,1).
        const double angle = 2 * std::numbers::pi / static_cast<double>(names.size());
        Vec2 before = *find(names[0]);
        Vec2 last = *find(names[1]);
        for (std::size_t k = 2; k < names.size(); ++k) {
            const Vec2 d = last - before;
            const Vec2 next{last.x + std::cos(angle) * d.x - std::sin(angle) * d.y,
                            last.y + std::sin(angle) * d.x + std::cos(angle) * d.y};
            // From the third vertex on, every vertex is appended without looking up or removing a
            // point of the same name.
            add(names[k], next);
            before = last;
            last = next;
        }
        break;
    }
    default:
        // For other types no point is added, and every named vertex must already exist.
        if (!firstExist(names.size()))
            return Error("Erreur : l'un des sommets, au moins, n'existe pas ...");
        break;
    }
    return {WritePolygoneLine(p), {}};
}

// Leaves `lines` unchanged and uses one Figure for all lookups. At least 2 non-empty names are
// required.
Construction BuildBezier(const std::vector<std::string>& lines, const TObjBezier& b) {
    if (b.Points.size() < 2 || !NamesUsable(b.Points))
        return Error(
            "Erreur : il faut donner les noms d'au moins 2 points, séparés par des virgules");
    const Figure figure(lines);
    for (const std::string& name : b.Points) {
        if (!figure.ChercherPoint(name))
            return Error("Erreur : l'un des sommets, au moins, n'existe pas ...");
    }
    return {WriteBezierLine(b), {}};
}

} // namespace plotane::figures
