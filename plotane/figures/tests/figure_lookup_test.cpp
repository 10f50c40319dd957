/*
 * Tests how a Figure built from a list of object lines works out points, lines, vectors, circles,
 * ellipses and squares. Objects are looked up by index with PointAt or by name with the Chercher
 * methods. Points are checked for every nature, and for failures with the reason ComputePoint
 * gives. Name lookups are checked for exact names, repeated names, cycles and very long chains.
 * BuildDroite and BuildPoint are checked for what they build and for the message they return when
 * a reference fails.
 */
#include "plotane/figures/figure.h"
#include "plotane/figures/figure_builders.h"
#include "plotane/figures/figure_geometry.h"
#include "plotane/figures/figure_syntax.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::figures {
namespace {

// Tolerance for results that are worked out exactly, not rounded to four digits.
constexpr double kEps = 1e-9;

// Fails the helper, not the whole test, when p is empty, and labels every failure with the case
// text.
void ExpectAt(const std::optional<Vec2>& p, double x, double y, const std::string& what = {}) {
    ASSERT_TRUE(p) << what;
    EXPECT_NEAR(p->x, x, kEps) << what;
    EXPECT_NEAR(p->y, y, kEps) << what;
}

// A small figure every case below builds on: A(1, 2), B(5, 2), C(3, 6), a
// vertical line d through B, and the origin O.
const std::vector<std::string> kBase{
    "Point A,0,1;2;1,1,0,0,0",
    "Point B,0,5;2;1,1,0,0,0",
    "Point C,0,3;6;1,1,0,0,0",
    "Point O,0,0;0;1,1,0,0,0",
    "Droite,d,1,B,,u;;;;,,,,,,,,0,0,0,0;0;0;0",
    "Vecteur,u,0,0,0;1;,,1,50,3,0,0;0",
};

// Takes the lines by value so each case appends its point to its own copy; the new point is the
// last line, at index size − 1.
std::optional<Vec2> PointOf(std::vector<std::string> lines, const std::string& line) {
    lines.push_back(line);
    const Figure figure(lines);
    return figure.PointAt(lines.size() - 1);
}

TEST(FigureLookup, EveryNatureOfPointWorksOutItsPosition) {
    // Worked from kBase. Nature 1 gives A + k(B − A): (1, 2) + 0.5·(4, 0) = (3, 2). For the
    // barycentre (A;1),(B;3), x = (1 + 15)/4 = 4. Nature 4 averages the listed points, so y = (2 +
    // 2 + 6)/3. Nature 7 turns B − A = (4, 0) by 90° to (0, 4), giving (1, 6). Nature 8 takes
    // distance 2 and angle 90 in degrees, giving (0, 2). Nature 0 reads expressions, so racine(4)
    // is 2.
    const struct {
        const char* line;
        double x, y;
    } cases[] = {
        {"Point P,0,2;racine(4);1,1,0,0,0", 2, 2},
        {"Point P,1,0,5;A,B;1,1,0,0,0", 3, 2}, // A + k(B − A)
        {"Point P,1,-1;A,B;1,1,0,0,0", -3, 2},
        {"Point P,2,(A,C),(B,C);1,1,0,0,0", 3, 6}, // two lines by points
        {"Point P,2,(A,B),(d);1,1,0,0,0", 5, 2},   // a line by its name
        {"Point P,3,(A;1),(B;3):1,1,0,0,0", 4, 2},
        {"Point P,3,(A;1),(B;1),(C;2):1,1,0,0,0", 3, 4},
        {"Point P,4,A,B,C;1,1,0,0,0", 3, 10.0 / 3},
        {"Point P,5,A,B,C;1,1,0,0,0", -1, 6}, // A − B + C
        {"Point P,6,C,A,B;1,1,0,0,0", 3, 2},  // projection on (AB)
        {"Point P,6,A,d;1,1,0,0,0", 5, 2},    // projection on d
        {"Point P,7,B,A,90;1,1,0,0,0", 1, 6}, // B turned 90° about A
        {"Point P,7,B,A,-90;1,1,0,0,0", 1, -2},
        {"Point P,8,2;90;1,1,0,0,0", 0, 2},
    };
    for (const auto& c : cases) ExpectAt(PointOf(kBase, c.line), c.x, c.y, c.line);
}

// Each failure has its own reason. ln(−1) has no value, and "(2" cannot be read. Z does not exist,
// and P names itself. The weights 1 and −1 sum to 0. Nature 4 gets an empty list. "quarante" is no
// angle. A polar distance of 0 or below is refused.
TEST(FigureLookup, PointsThatCannotBeWorkedOutAreUndefined) {
    const struct {
        const char* line;
        EchecPoint why;
    } cases[] = {
        {"Point P,0,1;ln(-1);1,1,0,0,0", EchecPoint::Indefini},
        {"Point P,0,1;(2;1,1,0,0,0", EchecPoint::Syntaxe},
        {"Point P,1,1;A,Z;1,1,0,0,0", EchecPoint::Reference},
        {"Point P,1,1;A,P;1,1,0,0,0", EchecPoint::Reference}, // names itself
        {"Point P,3,(A;1),(B;-1):1,1,0,0,0", EchecPoint::PoidsNuls},
        {"Point P,4,;1,1,0,0,0", EchecPoint::ListeVide},
        {"Point P,7,B,A,quarante;1,1,0,0,0", EchecPoint::AngleRotation},
        {"Point P,8,0;45;1,1,0,0,0", EchecPoint::Distance},
        {"Point P,8,-1;45;1,1,0,0,0", EchecPoint::Distance},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = kBase;
        lines.push_back(c.line);
        const Figure figure(lines);
        // Every case still parses; the failure comes only when the point is worked out.
        const auto point = ParsePointLine(c.line);
        ASSERT_TRUE(point) << c.line;
        const PointCalcule result = ComputePoint(figure, *point);
        EXPECT_FALSE(result.position) << c.line;
        EXPECT_EQ(result.echec, c.why) << c.line;
        EXPECT_FALSE(figure.PointAt(lines.size() - 1)) << c.line;
    }
}

// With a sink set, each failed lookup appends a message naming the point and the field at fault.
// M's abscissa is "2)", N's ordinate is "(2", and Q, a polar point, has a bad angle "sin(".
TEST(FigureLookup, SyntaxErrorsOfCoordinatesSayWhichOneAndWhichPoint) {
    std::vector<std::string> lines{"Point M,0,2);1;1,1,0,0,0", "Point N,0,1;(2;1,1,0,0,0",
                                   "Point Q,8,1;sin(;1,1,0,0,0"};
    std::vector<std::string> messages;
    Figure figure(lines);
    figure.SetMessageSink(&messages);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_FALSE(figure.PointAt(i));
    EXPECT_EQ(messages, (std::vector<std::string>{"Erreur sur l'abscisse du point M",
                                                  "Erreur sur l'ordonn\xE9"
                                                  "e du point N",
                                                  "Erreur sur l'angle polaire du point Q"}));
}

// E(0, 4) and F(9, 4) give a line y = 4 parallel to AB (y = 2). The intersection comes back as (0,
// 0) rather than as undefined.
TEST(FigureLookup, ParallelLinesMeetAtTheOrigin) {
    std::vector<std::string> lines = kBase;
    lines.push_back("Point E,0,0;4;1,1,0,0,0");
    lines.push_back("Point F,0,9;4;1,1,0,0,0");
    ExpectAt(PointOf(lines, "Point P,2,(A,B),(E,F);1,1,0,0,0"), 0, 0);
}

// Lookup is case-sensitive and does not trim, so "A " and "a" differ from "A". Of the two A lines,
// the later one (2, 3) is used. A later w that cannot be worked out leaves the first w, (1, 0), in
// effect.
TEST(FigureLookup, NamesAreExactAndTheLastLineOfANameWins) {
    const std::vector<std::string> lines{
        "Point A,0,1;1;1,1,0,0,0",
        "Point a,0,7;7;1,1,0,0,0",
        "Point A,0,2;3;1,1,0,0,0",
        "Vecteur,w,0,0,1;0;,,1,50,3,0,0;0",
        "Vecteur,w,0,1,0;0;A,Z,1,50,3,0,0;0", // cannot be worked out: the first w counts
    };
    const Figure figure(lines);
    ExpectAt(figure.ChercherPoint("A"), 2, 3);
    ExpectAt(figure.ChercherPoint("a"), 7, 7);
    EXPECT_FALSE(figure.ChercherPoint("A "));
    EXPECT_FALSE(figure.ChercherPoint("B"));
    ExpectAt(figure.ChercherVecteur("w"), 1, 0);
}

// A dependency loop leaves every object in it undefined, whether it runs through two kinds of
// object or through three points. S names A twice without looping and still lands on (1, 1).
TEST(FigureLookup, ObjectsReferringToThemselvesThroughOthersAreUndefined) {
    // I on the line d, which passes through I: a cycle of two lines.
    const std::vector<std::string> pair{
        "Point A,0,1;1;1,1,0,0,0",
        "Point I,2,(d),(A,B);1,1,0,0,0",
        "Droite,d,0,I,A;;;;,,,,,,,,0,0,0,0;0;0;0",
        "Point B,0,4;1;1,1,0,0,0",
    };
    const Figure figure(pair);
    EXPECT_FALSE(figure.ChercherPoint("I"));
    EXPECT_FALSE(figure.ChercherDroite("d"));
    // P, Q, R each the middle of the next and A: a cycle of three.
    const std::vector<std::string> triple{
        "Point A,0,1;1;1,1,0,0,0", "Point P,4,A,Q;1,1,0,0,0", "Point Q,4,A,R;1,1,0,0,0",
        "Point R,4,A,P;1,1,0,0,0", "Point S,4,A,A;1,1,0,0,0",
    };
    const Figure cyclic(triple);
    for (const char* name : {"P", "Q", "R"}) EXPECT_FALSE(cyclic.ChercherPoint(name)) << name;
    ExpectAt(cyclic.ChercherPoint("S"), 1, 1);
}

// Nature 5 gives first − second + third, so each P(i) is P(i−1) − O + U = P(i−1) + (1, 0), and P10
// is (10, 0) even though O is defined last. At 5000 levels the lookup gives up and reports the
// point undefined.
TEST(FigureLookup, AVeryLongChainOfPointsEndsUndefinedInsteadOfOverflowing) {
    std::vector<std::string> lines{"Point P0,0,0;0;1,1,0,0,0", "Point U,0,1;0;1,1,0,0,0"};
    constexpr int kLength = 5000;
    for (int i = 1; i <= kLength; ++i) {
        lines.push_back("Point P" + std::to_string(i) + ",5,P" + std::to_string(i - 1) + ",O,U;" +
                        "1,1,0,0,0");
    }
    lines.push_back("Point O,0,0;0;1,1,0,0,0");
    const Figure figure(lines);
    ExpectAt(figure.ChercherPoint("P10"), 10, 0);
    EXPECT_FALSE(figure.ChercherPoint("P" + std::to_string(kLength)));
}

TEST(FigureLookup, ALineReadsAgainWhatItsDefinitionAllows) {
    // Stored direction (9, 9) and point (9, 9), out of date for every definition.
    const auto line = [](const char* head, const char* references) {
        // Every line gets the same stored values, so any line that reads them back shows 9s.
        return std::string("Droite,") + head + references + ",0,0,0,9;9;9;9";
    };
    const std::vector<std::string> lines{
        "Point A,0,1;1;1,1,0,0,0",          "Point B,0,3;2;1,1,0,0,0",
        "Vecteur,u,0,0,0;2;,,1,50,3,0,0;0", line("d0,0,A,B,", ";;;;,,,,,,,"),
        line("d1,1,A,,", "u;;;;,,,,,,,"),   line("d2,2,A,,", ";u;;;,,,,,,,"),
        line("d3,3,A,,", ";;A,B;;,,,,,,,"), line("d4,4,A,,", ";;;A,B;,,,,,,,"),
        line("d5,5,,,", ";;;;A,B,,,,,,"),   line("d6,6,,,", ";;;;,,A,B,C,,,"),
        line("d3n,3,A,,", ";;d0;;,,,,,,,"),
    };
    const Figure figure(lines);
    // From A(1, 1), B(3, 2) and u(0, 2): d0 runs along B − A = (2, 1), and d1 along u. d2 runs
    // along u turned a quarter turn, (−2, 0). d3 runs along AB, and d4 along AB turned, (−1, 2).
    // d5 passes through the middle (2, 1.5) of AB and runs across it. The bisector d6 and the line
    // parallel to the named d0 keep the stored direction (9, 9).
    const struct {
        const char* name;
        double px, py, dx, dy;
    } cases[] = {
        {"d0", 1, 1, 2, 1},
        {"d1", 1, 1, 0, 2},
        {"d2", 1, 1, -2, 0},
        {"d3", 1, 1, 2, 1},
        {"d4", 1, 1, -1, 2},
        {"d5", 2, 1.5, -1, 2},
        {"d6", 9, 9, 9, 9},  // a bisector keeps what was
                             // worked out when it was
                             // built
        {"d3n", 1, 1, 9, 9}, // parallel to a named line: the stored direction
    };
    for (const auto& c : cases) {
        const auto d = figure.ChercherDroite(c.name);
        ASSERT_TRUE(d) << c.name;
        EXPECT_NEAR(d->point.x, c.px, kEps) << c.name;
        EXPECT_NEAR(d->point.y, c.py, kEps) << c.name;
        EXPECT_NEAR(d->direction.x, c.dx, kEps) << c.name;
        EXPECT_NEAR(d->direction.y, c.dy, kEps) << c.name;
    }
}

TEST(FigureLookup, BuildingALineWorksOutItsDirectionOrSaysWhatIsMissing) {
    const std::vector<std::string> lines{
        "Point A,0,0;0;1,1,0,0,0",          "Point B,0,4;0;1,1,0,0,0",
        "Point C,0,0;3;1,1,0,0,0",          "Vecteur,u,0,0,1;0;,,1,50,3,0,0;0",
        "Vecteur,v,0,0,0;2;,,1,50,3,0,0;0", "Vecteur,z,0,0,0;0;,,1,50,3,0,0;0",
    };
    const Figure figure(lines);
    // Starts each line with Point1 A and Point2 B, then sets only the one field named by the case.
    const auto build = [&figure](int definition, const char* field, const char* value) {
        TObjDroite d;
        d.Nom = "d";
        d.Definition = definition;
        d.Point1 = "A";
        d.Point2 = "B";
        const std::string text = value;
        if (std::string_view(field) == "VecteurDirecteur") d.VecteurDirecteur = text;
        if (std::string_view(field) == "DroiteParallele") d.DroiteParallele = text;
        if (std::string_view(field) == "Angle3Points") d.Angle3Points = text;
        if (std::string_view(field) == "Angle2Vecteurs") d.Angle2Vecteurs = text;
        if (std::string_view(field) == "Point2") d.Point2 = text;
        return BuildDroite(figure, d);
    };
    // The bisector of the angle BAC: both rays made as long, then added.
    const auto bisector = build(6, "Angle3Points", "B,A,C");
    EXPECT_EQ(bisector.message, "");
    EXPECT_NEAR(bisector.droite.Dx / bisector.droite.Dy, 1.0, kEps);
    const auto vectors = build(7, "Angle2Vecteurs", "A,u,v");
    EXPECT_NEAR(vectors.droite.Dx, 1, kEps);
    EXPECT_NEAR(vectors.droite.Dy, 1, kEps);

    const struct {
        int definition;
        const char* field;
        const char* value;
        const char* message;
    } failures[] = {
        {0, "Point2", "Z",
         "L'un des 2 points, A ou Z n'est pas (ou mal) d\xE9"
         "fini"},
        {1, "VecteurDirecteur", "w",
         "Le vecteur directeur w n'est pas (ou mal) d\xE9"
         "fini"},
        {1, "VecteurDirecteur", "A,Z",
         "L'un des 2 points, A,Z n'est pas (ou mal) d\xE9"
         "fini"},
        {3, "DroiteParallele", "D9",
         "La droite parall\xE8le D9 n'est pas (ou mal) d\xE9"
         "finie"},
        {6, "Angle3Points", "B,A,A",
         "Au moins 2 des 3 points B,A,Asont confondus, donc l'angle n'est pas d\xE9"
         "fini"},
        {6, "Angle3Points", "B,A,Z",
         "Au moins l'un des 3 points B,A,Z n'est pas (ou mal) d\xE9"
         "fini"},
        {7, "Angle2Vecteurs", "A,u,z",
         "Au moins l'un des 2 vecteurs u ou z est le vecteur nul, donc l'angle n'est pas "
         "d\xE9"
         "fini"},
    };
    // A refused line carries its message and keeps a zero direction. A direction slot may also
    // hold two points, as A,Z shows.
    for (const auto& f : failures) {
        const auto built = build(f.definition, f.field, f.value);
        EXPECT_EQ(built.message, f.message);
        EXPECT_EQ(built.droite.Dx, 0) << f.message;
        EXPECT_EQ(built.droite.Dy, 0) << f.message;
    }
}

TEST(FigureLookup, CirclesEllipsesAndSquaresFromTheirDefinitions) {
    std::vector<std::string> lines{
        "Point A,0,0;0;1,1,0,0,0", "Point B,0,4;0;1,1,0,0,0", "Point C,0,0;3;1,1,0,0,0",
        "Point D,0,2;0;1,1,0,0,0", "Point E,0,6;0;1,1,0,0,0",
    };
    const Figure figure(lines);
    const auto circle = [&figure](const char* line) {
        return ComputeCercle(figure, ParseCercleLine(line).value());
    };
    // The radius "1,5" is read with a decimal comma as 1.5.
    const auto c0 = circle("Cercle,0,A,1,5;0,0,0,15");
    ASSERT_TRUE(c0);
    EXPECT_EQ(c0->a, 1.5);
    // A(0, 0), B(4, 0) and C(0, 3) form a 3-4-5 triangle. The incircle radius is (3 + 4 − 5)/2 =
    // 1, at (1, 1).
    const auto c3 = circle("Cercle,3,A,B,C,0,0,0,15"); // right angle at A: centre mid-BC
    ASSERT_TRUE(c3);
    ExpectAt(c3->centre, 2, 1.5);
    EXPECT_NEAR(c3->a, 2.5, kEps);
    const auto c4 = circle("Cercle,4,A,B,C,0,0,0,15"); // 3-4-5 triangle: incircle radius 1
    ASSERT_TRUE(c4);
    ExpectAt(c4->centre, 1, 1);
    EXPECT_NEAR(c4->a, 1, kEps);
    const auto c5 = circle("Cercle,5,C,A,B;0,0,0,15");
    ASSERT_TRUE(c5);
    EXPECT_NEAR(c5->a, 3, kEps);
    // A(0, 0), D(2, 0) and E(6, 0) lie on one line, so no circle passes through them.
    EXPECT_FALSE(circle("Cercle,3,A,D,E,0,0,0,15")) << "aligned vertices have no circle";
    EXPECT_FALSE(circle("Cercle,0,A,-1;0,0,0,15"));
    EXPECT_FALSE(circle("Cercle,0,Z,1;0,0,0,15")) << "a deleted centre takes its circle away";
    EXPECT_TRUE(circle("Cercle,0,A,0;0,0,0,15")) << "a circle of radius 0 is a point";

    // With nature 1, the ellipse is fitted to the corners B(4, 0) and C(0, 3). Its centre is their
    // middle, and its half-axes are half the width, 2, and half the height, 1.5.
    const auto ellipse =
        ComputeEllipse(figure, ParseEllipseLine("Ellipse,1,,,,B,C,0,0,0,15").value());
    ASSERT_TRUE(ellipse);
    ExpectAt(ellipse->centre, 2, 1.5);
    EXPECT_EQ(ellipse->a, 2);
    EXPECT_EQ(ellipse->b, 1.5);

    const auto square = [&figure](const char* line) {
        return ComputeCarre(figure, ParseCarreLine(line).value());
    };
    // A square around centre A with side 2 has opposite corners (−1, −1) and (1, 1); side 0 gives
    // nothing.
    const auto s0 = square("Carr\xE9,0,A,2,0,0,0,15");
    ASSERT_TRUE(s0);
    ExpectAt(s0->first, -1, -1);
    ExpectAt(s0->second, 1, 1);
    const auto s3 = square("Carr\xE9,3,A,B,0,0,0,15"); // built on AB, counter-clockwise
    ASSERT_TRUE(s3);
    ExpectAt(s3->second, 4, 4);
    // OtherVertices completes the square from two opposite corners: A(0, 0) and (4, 4) give (0, 4)
    // and (4, 0).
    const auto [v, w] = OtherVertices(s3->first, s3->second);
    ExpectAt(v, 0, 4);
    ExpectAt(w, 4, 0);
    EXPECT_FALSE(square("Carr\xE9,0,A,0,0,0,0,15"));
}

// BuildPoint refuses the weights 1 and −1 with a message and no line. Weights 1 and 1 give a full
// line with the default fields "1,1,0,0,0". A name holding a comma gives no line.
TEST(FigureLookup, BuildingAPointValidatesItAndExplainsAFailure) {
    const Figure figure(kBase);
    TObjPoint point;
    point.Nom = "M";
    point.Nature = PointBarycentre;
    point.Definition = "(A;1),(B;-1):";
    const PointConstruit refused = BuildPoint(figure, point);
    EXPECT_FALSE(refused.ligne);
    EXPECT_EQ(refused.message, "Le point M n'est pas d\xE9"
                               "fini : la somme des coefficients est nulle.");
    point.Definition = "(A;1),(B;1):";
    const PointConstruit built = BuildPoint(figure, point);
    EXPECT_EQ(built.ligne, "Point M,3,(A;1),(B;1):1,1,0,0,0");
    point.Nom = "M,1";
    EXPECT_FALSE(BuildPoint(figure, point).ligne);
}

} // namespace
} // namespace plotane::figures
