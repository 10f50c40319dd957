#include "plotane/curves/tests/painter_fixture.h"
#include "plotane/document/drawing_file.h"
#include "plotane/figures/equation_lines.h"
#include "plotane/figures/figure_drawing.h"
#include "plotane/figures/figure_kinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace plotane::figures {
namespace {

std::string Bytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A drawing with one object of every kind and two lines by equation, as the
// program saves it: it reopens with every line, saves to the same bytes, and
// every object is drawn.
TEST(FigureFile, ADrawingWithEveryKindReopensAndDrawsThemAll) {
    const std::string bytes = Bytes("tests/fixtures/every_kind.pln");
    ASSERT_FALSE(bytes.empty());
    auto read = document::DessinDepuisOctets(bytes, document::Dessin{});
    ASSERT_TRUE(std::holds_alternative<document::Dessin>(read));
    const document::Dessin& dessin = std::get<document::Dessin>(read);
    EXPECT_EQ(document::EcrireDessin(dessin), bytes);
    std::set<GenreObjet> kinds;
    for (const std::string& line : dessin.schema.Objets) kinds.insert(KindOf(line).value());
    EXPECT_EQ(kinds.size(), 12u);
    EXPECT_TRUE(dessin.schema.Dessiner);
    EXPECT_EQ(dessin.droites[1].Equation, "x=7");

    curves::testing::RecordedDrawing drawing;
    const Figure figure(dessin.schema.Objets);
    for (std::size_t i = 0; i < dessin.schema.Objets.size(); ++i) {
        drawing.canvas.Clear();
        const Couche couche =
            IsSurface(*KindOf(dessin.schema.Objets[i])) ? Couche::Surfaces : Couche::Traits;
        DessinerObjetFigure(drawing.Painter(), figure, i, couche);
        EXPECT_FALSE(drawing.canvas.Calls().empty()) << dessin.schema.Objets[i];
    }
    drawing.canvas.Clear();
    DrawEquationLines(drawing.Painter(), dessin.droites);
    EXPECT_FALSE(drawing.canvas.Calls().empty());
}

} // namespace
} // namespace plotane::figures
