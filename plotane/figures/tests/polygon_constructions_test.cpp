/*
 * Tests the builders that complete polygons and curves inside a list of object lines.
 * BuildPolygonePredefini places the vertices of a predefined shape from its nature, option and
 * dimension expressions, creating A at a default place when it is absent. BuildPolygone and
 * BuildBezier check that the named vertices exist and add only those a regular or equilateral
 * polygon or a parallelogram can work out. Each call returns a Construction holding either the
 * object line or a message. Vertices are checked by building a Figure from the edited lines.
 */
#include "plotane/figures/figure.h"
#include "plotane/figures/figure_text.h"
#include "plotane/figures/polygon_constructions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::figures {
namespace {

constexpr double kTol = 0.0005; // vertices are written with 4 significant digits

// Fills only the fields the builder reads; unused dimension slots stay empty strings.
TObjPolygonePredefini Predefini(int nature, std::vector<std::string> names,
                                std::array<std::string, kNombreDimensions> dims, int option = 0) {
    TObjPolygonePredefini p;
    p.Nature = nature;
    p.Option = option;
    p.Sommets = std::move(names);
    p.Dimensions = std::move(dims);
    return p;
}

// Builds a fresh Figure each call, so the check sees the lines as they stand after the build.
void ExpectVertex(const std::vector<std::string>& lines, const std::string& name, double x,
                  double y) {
    const auto p = Figure(lines).ChercherPoint(name);
    ASSERT_TRUE(p) << name;
    EXPECT_NEAR(p->x, x, kTol) << name;
    EXPECT_NEAR(p->y, y, kTol) << name;
}

// Each nature with its dimensions and a first vertex A at (1, 1) gives its
// vertices in counter-clockwise order, the base horizontal.
TEST(PolygonConstructions, EachPredefinedNatureGivesItsVertices) {
    const double r3 = std::sqrt(3.0);
    // With A at (1, 1): the equilateral side 6 puts C at height 6·√3/2. For the isosceles triangle
    // with side 5, the height is √(25 − 9) = 4. Sides 6, 7, 5 set AB, BC and CA: C(2, 1 + √24) is
    // 5 from A and √(25 + 24) = 7 from B. For the parallelogram 4, 2, 2, the last value is a
    // tangent, so height 2 shifts D by 2/2 = 1. The trapezia 6, 2, 3 have base 6, top 2 and height
    // 3.
    const struct {
        int nature;
        int option;
        std::array<std::string, kNombreDimensions> dims;
        std::vector<std::pair<double, double>> bcd;
    } cases[] = {
        {0, 0, {"6", "", "", "", ""}, {{7, 1}, {4, 1 + 3 * r3}}},
        {1, 0, {"6", "4", "", "", ""}, {{7, 1}, {4, 5}}},
        {1, 1, {"6", "5", "", "", ""}, {{7, 1}, {4, 5}}}, // h = √(25 − 9)
        {2, 0, {"8", "6", "", "", ""}, {{9, 1}, {1, 7}}},
        {3, 0, {"3", "", "", "", ""}, {{4, 1}, {1, 4}}},
        {3, 1, {"racine(2)*3", "", "", "", ""}, {{4, 1}, {1, 4}}}, // hypotenuse
        {4, 0, {"6", "7", "5", "", ""}, {{7, 1}, {2, 1 + std::sqrt(24.0)}}},
        {4, 0, {"5", "7", "3", "", ""}, {{6, 1}, {-0.5, 1 + std::sqrt(9 - 2.25)}}}, // obtuse at A
        {5, 0, {"", "", "", "", ""}, {{13.5, 3.5}, {9.5, 9.5}}},
        {6, 0, {"2", "", "", "", ""}, {{3, 1}, {3, 3}, {1, 3}}},
        {7, 0, {"4", "2", "", "", ""}, {{5, 1}, {5, 3}, {1, 3}}},
        {8, 0, {"4", "2", "2", "", ""}, {{5, 1}, {6, 3}, {2, 3}}},
        {9, 0, {"4", "6", "", "", ""}, {{3, 4}, {1, 7}, {-1, 4}}},
        {10, 0, {"", "", "", "", ""}, {{9, 1}, {8, 5}, {3, 5}}},
        {11, 0, {"6", "2", "3", "", ""}, {{7, 1}, {3, 4}, {1, 4}}},
        {12, 0, {"6", "2", "3", "", ""}, {{7, 1}, {5, 4}, {3, 4}}},
        {13, 0, {"", "", "", "", ""}, {{9, 1}, {7, 6}, {4, 7}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines{"Point A,0,1;1;1,1,0,0,0"};
        std::vector<std::string> names{"A", "B", "C", "D"};
        // Keeps one name per vertex, dropping D for triangles.
        names.resize(c.bcd.size() + 1);
        const Construction built =
            BuildPolygonePredefini(lines, Predefini(c.nature, names, c.dims, c.option));
        ASSERT_TRUE(built.ligne) << c.nature << ": " << built.message;
        // Only the missing vertices are added, one point line each, since A already exists.
        EXPECT_EQ(lines.size(), c.bcd.size() + 1) << c.nature;
        for (std::size_t i = 0; i < c.bcd.size(); ++i)
            ExpectVertex(lines, names[i + 1], c.bcd[i].first, c.bcd[i].second);
    }
}

TEST(PolygonConstructions, AMissingFirstVertexIsCreatedAtItsDefaultPlace) {
    std::vector<std::string> lines;
    // With no A, A is created at (−3, −3). For side 6, C is at height 6·√3/2 above −3, written
    // 2,196. The line keeps all five dimensions as given.
    const Construction built =
        BuildPolygonePredefini(lines, Predefini(0, {"A", "B", "C"}, {"6", "6", "6", "6", "6"}));
    ASSERT_TRUE(built.ligne);
    EXPECT_EQ(*built.ligne, "Polygone pr\xE9"
                            "d\xE9"
                            "fini,0,0,A,B,C,6,6,6,6,6,0,0,0,15");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Point A,0,-3;-3;0,5,0,0,0", "Point B,0,3;-3;0,7,0,0,0",
                                        "Point C,0,0;2,196;0,1,0,0,0"}));
    // A trapezium centred on the origin; existing B, C, D are replaced.
    std::vector<std::string> trapezium{"Point C,0,9;9;1,1,0,0,0", "Point Q,0,1;1;1,1,0,0,0"};
    // For the trapezium, A is absent and the vertices are placed around the origin. The existing C
    // is replaced in place rather than added again, and Q is left alone.
    ASSERT_TRUE(BuildPolygonePredefini(trapezium,
                                       Predefini(12, {"A", "B", "C", "D"}, {"6", "2", "3", "", ""}))
                    .ligne);
    ExpectVertex(trapezium, "A", -3, -1.5);
    ExpectVertex(trapezium, "C", 1, 1.5);
    EXPECT_EQ(std::count_if(trapezium.begin(), trapezium.end(),
                            [](const std::string& l) { return l.starts_with("Point C,"); }),
              1);
}

TEST(PolygonConstructions, ImpossibleDataGiveTheirMessageAndNoVertexButA) {
    const struct {
        int nature;
        int option;
        std::array<std::string, kNombreDimensions> dims;
        const char* message;
    } cases[] = {
        {0, 0, {"(6", "", "", "", ""}, "Erreur sur la longueur du côté du triangle équilatéral"},
        {0, 0, {"-6", "", "", "", ""}, "Erreur sur la longueur du côté du triangle équilatéral"},
        {1,
         1,
         {"10", "5", "", "", ""},
         "Erreur : il n'est pas possible de construire un triangle isocèle dont la base est plus "
         "grande que la somme des 2 autres côtés (10 > 2x5)"},
        {3, 0, {"", "", "", "", ""}, "Erreur sur le côté du triangle rectangle icocèle"},
        {4, 0, {"6", "ln(0)", "5", "", ""}, "Erreur sur le second côté du triangle"},
        {4,
         0,
         {"1", "2", "5", "", ""},
         "Erreur : il n'existe pas de triangle dont les côtés ont pour longueurs 1, 2 et 5"},
        {4,
         0,
         {"3", "4", "7", "", ""},
         "Erreur : il n'existe pas de triangle dont les côtés ont pour longueurs 3, 4 et 7"},
        {8, 0, {"4", "2", "0", "", ""}, "Erreur : la tangente de l'angle ne peut être nulle !"},
        {8, 0, {"4", "2", "(1", "", ""}, "Erreur sur l'expression (1"},
        {11, 0, {"6", "2", "h", "", ""}, "Erreur sur la hauteur du trapèze : h"},
    };
    // Errors include an unreadable or negative side, a base larger than twice the side, an empty
    // side, ln(0), and side lengths that break the triangle inequality, where 3 + 4 = 7 is refused
    // as well. A zero tangent and unreadable expressions fail too. Each error leaves the list with
    // only A.
    for (const auto& c : cases) {
        std::vector<std::string> lines{"Point A,0,1;1;1,1,0,0,0"};
        std::vector<std::string> names{"A", "B", "C", "D"};
        // Natures 6 and above take four vertices.
        names.resize(c.nature >= 6 ? 4 : 3);
        const Construction built =
            BuildPolygonePredefini(lines, Predefini(c.nature, names, c.dims, c.option));
        EXPECT_FALSE(built.ligne) << c.message;
        EXPECT_EQ(built.message, Cp1252(c.message));
        EXPECT_EQ(lines.size(), 1u) << c.message;
    }
    // The default A stays when an error follows.
    std::vector<std::string> lines;
    EXPECT_FALSE(
        BuildPolygonePredefini(lines, Predefini(4, {"A", "B", "C"}, {"1", "2", "5", "", ""}))
            .ligne);
    EXPECT_EQ(lines, std::vector<std::string>{"Point A,0,-3;-3;0,5,0,0,0"});
}

// The regular hexagon on A(0, 0) and B(1, 0) turns by 60° at each vertex. C = (1.5, 0.866) is
// written to four digits, and D is (1, √3).
TEST(PolygonConstructions, OtherPolygonsAddOnlyWhatIsMissing) {
    std::vector<std::string> lines{"Point A,0,0;0;1,1,0,0,0", "Point B,0,1;0;1,1,0,0,0"};
    TObjPolygone hexagon;
    hexagon.Type = PolygoneRegulier;
    hexagon.Sommets = {"A", "B", "C", "D", "E", "F"};
    ASSERT_TRUE(BuildPolygone(lines, hexagon).ligne);
    EXPECT_EQ(lines[2], "Point C,0,1,5;0,866;6,0,0,0,0");
    ExpectVertex(lines, "D", 1, std::sqrt(3.0));
    ExpectVertex(lines, "F", -0.5, 0.866);

    // Turned from a point written with 10 digits, C lands at x = -3,7·10⁻¹⁰:
    // the line says 0, as the teacher expects.
    std::vector<std::string> turned{"Point O,0,0;0;1,1,0,0,0", "Point P,0,1;1,732050808;1,1,0,0,0"};
    hexagon.Sommets = {"O", "P", "C", "D", "E", "F"};
    // Side OP has length 2 at 60°, so C is (0, 2·√3) and F is (−2, 0).
    ASSERT_TRUE(BuildPolygone(turned, hexagon).ligne);
    EXPECT_EQ(turned[2], "Point C,0,0;3,464;6,0,0,0,0");
    EXPECT_EQ(turned[5], "Point F,0,-2;0;6,0,0,0,0");

    std::vector<std::string> triangle{"Point A,0,0;0;1,1,0,0,0", "Point B,0,2;0;1,1,0,0,0",
                                      "Point C,0,5;5;1,1,0,0,0"};
    TObjPolygone equilateral;
    equilateral.Type = PolygoneEquilateral;
    equilateral.Sommets = {"A", "B", "C"};
    // An equilateral triangle with C already present adds nothing; once C is removed, it is built
    // at (1, √3).
    ASSERT_TRUE(BuildPolygone(triangle, equilateral).ligne);
    EXPECT_EQ(triangle.size(), 3u) << "an existing C is left as it is";
    triangle.pop_back();
    ASSERT_TRUE(BuildPolygone(triangle, equilateral).ligne);
    ExpectVertex(triangle, "C", 1, std::sqrt(3.0));

    TObjPolygone parallelogram;
    parallelogram.Type = PolygoneParallelogramme;
    parallelogram.Sommets = {"A", "B", "C", "D"};
    triangle.push_back("Point C,0,3;1;1,1,0,0,0");
    // D = A + C − B = (0 + 3 − 2, 0 + 1 − 0) = (1, 1).
    ASSERT_TRUE(BuildPolygone(triangle, parallelogram).ligne);
    ExpectVertex(triangle, "D", 1, 1);
}

TEST(PolygonConstructions, PolygonsAndCurvesNeedTheirVertices) {
    std::vector<std::string> lines{"Point A,0,0;0;1,1,0,0,0", "Point Bcd,0,1;0;1,1,0,0,0",
                                   "Point Bce,0,1;1;1,1,0,0,0"};
    TObjPolygone any;
    any.Sommets = {"A", "Bcd", "Bce"};
    // The default polygon needs every vertex to exist; the line is written under the type 3 label.
    const Construction built = BuildPolygone(lines, any);
    ASSERT_TRUE(built.ligne) << "names longer than three characters are whole names";
    EXPECT_EQ(*built.ligne, "Polygone de type 3,3,A,Bcd,Bce,0,0,0,15,0");
    any.Sommets = {"A", "Bcd", "Bcx"};
    EXPECT_EQ(BuildPolygone(lines, any).message,
              "Erreur : l'un des sommets, au moins, n'existe pas ...");
    TObjPolygone equilateral;
    equilateral.Type = PolygoneEquilateral;
    equilateral.Sommets = {"Z", "A", "C"};
    // An equilateral polygon needs its first two vertices before it can add the rest.
    EXPECT_EQ(BuildPolygone(lines, equilateral).message,
              "Erreur : les 2 premiers sommets doivent \xEAtre pr\xE9"
              "alablement d\xE9"
              "finis");
    // A list of 41 vertices is refused, and the line list stays at three points.
    any.Sommets.assign(41, "A");
    EXPECT_FALSE(BuildPolygone(lines, any).ligne);
    EXPECT_EQ(lines.size(), 3u);

    TObjBezier curve;
    curve.Points = {"A", "Bcd", "Bce"};
    // A Bézier curve needs every named point to exist; Q does not, so a message comes back instead
    // of a line.
    EXPECT_EQ(BuildBezier(lines, curve).ligne, "Courbe de B\xE9zier de type 0,3,A,Bcd,Bce,0,0");
    curve.Points = {"A", "Q"};
    EXPECT_EQ(BuildBezier(lines, curve).message,
              "Erreur : l'un des sommets, au moins, n'existe pas ...");
}

} // namespace
} // namespace plotane::figures
