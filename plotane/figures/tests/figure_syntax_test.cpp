/*
 * Tests reading and writing the text line of every object kind. Each Parse function returns an
 * optional record, and the matching Write function gives the line back. KindOf chooses the kind
 * from the line's prefix. The tests also cover defaults for short lines, rejection of damaged
 * ones, and how FigureNumber writes computed numbers so that engine::ReadConstant reads them back.
 */
#include "plotane/engine/constant.h"
#include "plotane/figures/figure_kinds.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::figures {
namespace {

// Lines as the editor writes them: each reads back into its record and is
// written again byte for byte.
TEST(FigureSyntax, EveryKindReadsAndWritesItsLineUnchanged) {
    // Accented bytes are split into separate literals, so that "\xE9" is not read together with
    // the hex letters after it, as in "fini".
    const std::string lines[] = {
        "Point A,0,2;racine(2);1,1,0,0,0",
        "Point B,1,1,5;A,C;6,8,2,1,12",
        "Point I,2,(A,B),(D1);3,0,1,0,4",
        "Point G,3,(A;1),(B;racine(2)),(C;3,5):0,1,0,0,0",
        "Point J,6,P,A,B;5,7,1,0,9",
        "Point R,7,A,O,22,5;2,3,0,0,0",
        "Segment,0,[A,B],0;0;0;0;,,,,0,1,255,2,41",
        "Segment,2,[,],0;0;0;0;A,B,C,B,2,0,0,5,52",
        "Vecteur,u,3,0,2;-1,5;,,1,51,3,12,1;2,5",
        "Vecteur,v,9,1,0;0;A,B,1,32,2,0,0;0",
        "Droite,d,3,A,,;;A,B;;,,,,,,,,1,2,4,1;-0,5;2,196;0",
        "Droite,m,5,,,;;;;A,B,,,,,,,0,0,0,0;1;0,5;0",
        "Demi-droite,(3,5;2),1,,(1;1),;1,0,9,1",
        "Demi-droite,A,2,,,pi/3;0,3,0,0",
        "Cercle,0,O,2,5;1,0,0,15",
        "Cercle,3,A,B,C,0,1,2,11",
        "Cercle,5,O,A,B;0,0,0,15",
        "Ellipse,0,O,(2,5),3,,,0,0,4,15",
        "Ellipse,1,,6,6,A,C,2,4,0,14",
        "Carr\xE9,0,O,(1,5),0,0,0,15",
        "Carr\xE9,3,A,B,1,1,9,11",
        "Polygone pr\xE9"
        "d\xE9"
        "fini,1,1,A,B,C,6,8,6,6,6,0,0,0,15",
        "Polygone pr\xE9"
        "d\xE9"
        "fini,12,0,P,Q,R,S,6,2,3,6,6,0,0,0,15",
        "Polygone de type 3,5,A,B,C,D,E,0,0,0,11,4",
        "Courbe de B\xE9zier de type 1,4,A,B1,B2,C,1,9",
        "Angle 3 points,A,B,C,6,0,255,1,5",
        "Angle sommet et angles,S,300,30,2,1,0,2,12",
    };
    // A line that fails to parse throws from value() and fails the test.
    for (const std::string& line : lines) {
        const auto genre = KindOf(line);
        ASSERT_TRUE(genre) << line;
        std::string written;
        switch (*genre) {
        case GenreObjet::Point:
            written = WritePointLine(ParsePointLine(line).value());
            break;
        case GenreObjet::Segment:
            written = WriteSegmentLine(ParseSegmentLine(line).value());
            break;
        case GenreObjet::Vecteur:
            written = WriteVecteurLine(ParseVecteurLine(line).value());
            break;
        case GenreObjet::Droite:
            written = WriteDroiteLine(ParseDroiteLine(line).value());
            break;
        case GenreObjet::DemiDroite:
            written = WriteDemiDroiteLine(ParseDemiDroiteLine(line).value());
            break;
        case GenreObjet::Cercle:
            written = WriteCercleLine(ParseCercleLine(line).value());
            break;
        case GenreObjet::Ellipse:
            written = WriteEllipseLine(ParseEllipseLine(line).value());
            break;
        case GenreObjet::Carre:
            written = WriteCarreLine(ParseCarreLine(line).value());
            break;
        case GenreObjet::PolygonePredefini:
            written = WritePolygonePredefiniLine(ParsePolygonePredefiniLine(line).value());
            break;
        case GenreObjet::Polygone:
            written = WritePolygoneLine(ParsePolygoneLine(line).value());
            break;
        case GenreObjet::Bezier:
            written = WriteBezierLine(ParseBezierLine(line).value());
            break;
        case GenreObjet::Angle:
            written = WriteAngleLine(ParseAngleLine(line).value());
            break;
        }
        EXPECT_EQ(written, line);
    }
}

// The definition keeps its closing semicolon, "1;2;". The five fields after it are read as marker,
// name position, size, dimension lines and colour.
TEST(FigureSyntax, PointLineGivesItsFieldsWithTheMarkerRightAfterTheDefinition) {
    const auto point = ParsePointLine("Point A,0,1;2;1,1,0,0,0");
    ASSERT_TRUE(point);
    EXPECT_EQ(point->Nom, "A");
    EXPECT_EQ(point->Nature, PointCoordonnees);
    EXPECT_EQ(point->Definition, "1;2;");
    EXPECT_EQ(point->Marque, CodeMarquePlus);
    EXPECT_EQ(point->PositionNom, 1);
    EXPECT_EQ(point->Taille, 0);
    EXPECT_EQ(point->LignesCote, 0);
    EXPECT_EQ(CouleurIndice(point->Couleur), platform::colours::Black);
    // The trailing empty field is dropped, leaving the two coordinates.
    EXPECT_EQ(PointDefinitionFields(*point), (std::vector<std::string>{"1", "2"}));
}

// A segment line with its last two fields absent reads as format 0, closed, with arrow size 3. The
// line ending "1,01" gives an open segment with arrow size 5, and the vector line also reads with
// arrow size 5.
TEST(FigureSyntax, ShortSegmentLineAndZeroArrowSizeReadWithDefaults) {
    const auto shortForm = ParseSegmentLine("Segment,1,[,],1;2;3;4;,,,,1,0,255");
    ASSERT_TRUE(shortForm);
    EXPECT_EQ(shortForm->Format, 0);
    EXPECT_EQ(shortForm->NatureSegment, SegmentFerme);
    EXPECT_EQ(shortForm->TailleFleches, 3);
    EXPECT_EQ(shortForm->Couleur, 255u);
    const auto zero = ParseSegmentLine("Segment,1,[,],1;2;3;4;,,,,1,0,255,1,01");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->TailleFleches, 5);
    EXPECT_EQ(zero->NatureSegment, SegmentOuvert);
    const auto vector = ParseVecteurLine("Vecteur,u,0,0,1;1;,,1,2,3,0,0;0");
    ASSERT_TRUE(vector);
    EXPECT_EQ(vector->TailleFleche, 5);
    EXPECT_EQ(vector->Epaisseur, 2);
}

// Each line breaks one rule: marker 9, colour 16, point nature 12, no fields after the name, a
// circle line one field short, three vertex names for a count of 4, and letters where the stored
// values are numbers.
TEST(FigureSyntax, DamagedLinesAreNotRead) {
    EXPECT_FALSE(ParsePointLine("Point A,0,1;2;9,1,0,0,0"));  // marker 9
    EXPECT_FALSE(ParsePointLine("Point A,0,1;2;1,1,0,0,16")); // colour 16
    EXPECT_FALSE(ParsePointLine("Point A,12,1;2;1,1,0,0,0")); // nature 12
    EXPECT_FALSE(ParsePointLine("Point A"));
    EXPECT_FALSE(ParseCercleLine("Cercle,0,O,2;0,0,0"));
    EXPECT_FALSE(ParsePolygoneLine("Polygone de type 3,4,A,B,C,0,0,0,15,1")); // 3 names for 4
    EXPECT_FALSE(ParseDroiteLine("Droite,d,0,A,B,;;;;,,,,,,,,0,0,0,a;b;c;d"));
}

// The kind comes from the start of the line, so "Point1" inside a segment or "Droite1" inside a
// point does not count. The prefix is case-sensitive. DefinedName gives the text between the
// prefix and the first comma.
TEST(FigureSyntax, KindIsTheLinesPrefixNotAWordInsideIt) {
    EXPECT_EQ(KindOf("Segment,0,[Point1,B],0;0;0;0;,,,,0,0,0,0,30"), GenreObjet::Segment);
    EXPECT_EQ(KindOf("Point I,2,(Droite1),(D2);1,1,0,0,0"), GenreObjet::Point);
    EXPECT_EQ(KindOf("Demi-droite,A,0,B,,;0,0,0,1"), GenreObjet::DemiDroite);
    EXPECT_EQ(KindOf("Angle sommet et angles,S,0,90,0,0,0,0,5"), GenreObjet::Angle);
    EXPECT_FALSE(KindOf("point A,0,1;2;1,1,0,0,0"));
    EXPECT_EQ(DefinedName("Point A1,0,1;2;1,1,0,0,0", GenreObjet::Point), "A1");
}

// A record with only a name and two points writes all its empty slots and zero stored values, and
// they read back as empty strings.
TEST(FigureSyntax, EmptyReferenceSlotsKeepTheirCommas) {
    TObjDroite d;
    d.Nom = "d";
    d.Point1 = "A";
    d.Point2 = "B";
    const std::string line = WriteDroiteLine(d);
    EXPECT_EQ(line, "Droite,d,0,A,B,;;;;,,,,,,,,0,0,0,0;0;0;0");
    const auto read = ParseDroiteLine(line);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Segment, "");
    EXPECT_EQ(read->Angle3Points, "");
    EXPECT_EQ(read->Angle2Vecteurs, "");
}

// Numbers the program writes into definitions: four significant digits, in
// plain decimals that the expression engine reads back as the same number.
TEST(FigureSyntax, ComputedNumbersArePlainDecimalsTheEngineReadsBack) {
    // Cases include rounding 12345.6 to 12350, and writing 1.776e−15 and 6.02e23 in full without
    // an exponent. The tolerance is one part in a thousand of the value, plus 1e−300 so that 0
    // compares against a positive bound.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.7320508, "1,732"},
        {-3 + 3 * std::sqrt(3.0), "2,196"},
        {-3, "-3"},
        {0, "0"},
        {12345.6, "12350"},
        {0.5, "0,5"},
        {-0.000123456, "-0,0001235"},
        {1.776e-15, "0,000000000000001776"},
        {6.02e23, "602000000000000000000000"},
    };
    for (const auto& c : cases) {
        const std::string text = FigureNumber(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        const auto read = engine::ReadConstant(text);
        ASSERT_TRUE(read) << text;
        EXPECT_NEAR(*read, c.value, std::fabs(c.value) * 1e-3 + 1e-300) << text;
    }
}

// "2,5" would split the comma-separated line, so it is written inside parentheses. racine(2) holds
// no comma and stays bare. The bracketed text still reads as 2.5.
TEST(FigureSyntax, ExpressionsWithCommasAreBracketedInCommaSeparatedFields) {
    TObjEllipse e;
    e.Centre = "O";
    e.DemiAxeH = "2,5";
    e.DemiAxeV = "racine(2)";
    const std::string line = WriteEllipseLine(e);
    EXPECT_EQ(line, "Ellipse,0,O,(2,5),racine(2),,,0,0,0,15");
    const auto read = ParseEllipseLine(line);
    ASSERT_TRUE(read);
    EXPECT_EQ(WithoutOuterParentheses(read->DemiAxeH), "2,5");
    EXPECT_EQ(engine::ReadConstant(read->DemiAxeH).value_or(0), 2.5);
}

} // namespace
} // namespace plotane::figures
