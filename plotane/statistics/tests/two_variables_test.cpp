/*
 * Tests two-variable statistics on PairRow rows of (x, y, count): pair parameters, fitting each
 * regression model, when each model is available, the Mayer line, the equation and report texts,
 * and the linear solver behind least squares. Get unwraps an Outcome and reports its refusal
 * message as a failure. Coefficients in Fit.c run from the lowest power up. For the exponential
 * and power models they are stored as logarithms.
 */
#include "plotane/statistics/least_squares.h"
#include "plotane/statistics/two_variables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::statistics {
namespace {

// Same pattern as in the simulation tests: a refusal becomes a test failure before std::get
// throws.
template <typename T> T Get(const Outcome<T>& outcome) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) ADD_FAILURE() << refusal->message;
    return std::get<T>(outcome);
}

TEST(FitModel, LineThroughThreePoints) {
    // The points lie on y = 2x, so the slope is 2, the intercept is 0 and the correlation is 1.
    // CurveExpression writes the variable as t.
    const std::vector<PairRow> rows{{1, 2, 1}, {2, 4, 1}, {3, 6, 1}};
    const Fit fit = Get(FitModel(rows, Regression::Lineaire, Role::YEnFonctionDeX, 0));
    EXPECT_EQ(fit.equation1, "y = 2 x + 0");
    EXPECT_DOUBLE_EQ(Get(ComputePairParameters(rows)).correlation, 1);
    EXPECT_EQ(CorrelationText(fit), "1");
    EXPECT_EQ(CurveExpression(fit, 3), "2 t + 0");
}

TEST(FitModel, CountsWeightTheCorrelationButNotTheLeastSquares) {
    // Only the third point's count changes, from 1 to 5. The least-squares coefficients stay the
    // same because the fit ignores counts, while the covariance uses them.
    const std::vector<PairRow> weighted{{1, 1, 1}, {2, 3, 1}, {3, 2, 5}};
    const std::vector<PairRow> once{{1, 1, 1}, {2, 3, 1}, {3, 2, 1}};
    const Fit a = Get(FitModel(weighted, Regression::Lineaire, Role::YEnFonctionDeX, 0));
    const Fit b = Get(FitModel(once, Regression::Lineaire, Role::YEnFonctionDeX, 0));
    EXPECT_EQ(a.c, b.c);
    EXPECT_NE(Get(ComputePairParameters(weighted)).covariance,
              Get(ComputePairParameters(once)).covariance);
}

TEST(FitModel, EachModelRecoversItsOwnCurve) {
    struct Case {
        Regression model;
        double (*f)(double);
        std::array<double, 5> c;
    };
    // Exponential y = 2·1.5^x is fitted as ln y = ln 2 + x ln 1.5, and power y = 4·x^0.5 as ln y =
    // ln 4 + 0.5 ln x. Entries of c that are not listed are zero.
    const Case cases[] = {
        {Regression::Logarithmique, [](double x) { return 3 * std::log(x) + 1; }, {1, 3}},
        {Regression::Exponentielle,
         [](double x) { return 2 * std::pow(1.5, x); },
         {std::log(2.0), std::log(1.5)}},
        {Regression::Puissance,
         [](double x) { return 4 * std::pow(x, 0.5); },
         {std::log(4.0), 0.5}},
        {Regression::Polynome2, [](double x) { return x * x - 2 * x + 3; }, {3, -2, 1}},
        {Regression::Polynome3, [](double x) { return 0.5 * x * x * x - x; }, {0, -1, 0, 0.5}},
        {Regression::Polynome4,
         [](double x) { return x * x * x * x - 3 * x * x + 2; },
         {2, 0, -3, 0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<PairRow> rows;
        // Samples x = 0.5, 1.25, … 6.5, which gives nine points, all positive as the log models
        // require.
        for (double x = 0.5; x < 7; x += 0.75) rows.push_back({x, c.f(x), 1});
        const Fit fit = Get(FitModel(rows, c.model, Role::YEnFonctionDeX, 0));
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(fit.c[i], c.c[i], 1e-6) << RegressionName(c.model) << " c" << i;
    }
}

TEST(FitModel, RoleSwapsTheVariables) {
    const std::vector<PairRow> rows{{2, 1, 1}, {4, 2, 1}, {6, 3, 1}};
    // Here x = 2y. With y explaining x, the equation is written with x on the left.
    const Fit fit = Get(FitModel(rows, Regression::Lineaire, Role::XEnFonctionDeY, 0));
    EXPECT_EQ(fit.equation1, "x = 2 y + 0");
    EXPECT_EQ(EquationText(fit, 3, "x", "y"), "x = 2 y + 0");
}

TEST(FitModel, ModelsOnLogarithmsNeedPositiveValues) {
    // The x value -1 blocks the logarithm and power models, which take the log of the explaining
    // x. The exponential model takes the log of y, which is all positive.
    const std::vector<PairRow> rows{{-1, 2, 1}, {2, 4, 1}, {3, 6, 1}};
    for (Regression model : {Regression::Logarithmique, Regression::Puissance}) {
        EXPECT_FALSE(ModelAvailable(model, Role::YEnFonctionDeX, rows));
        EXPECT_TRUE(
            std::holds_alternative<Refusal>(FitModel(rows, model, Role::YEnFonctionDeX, 0)));
    }
    EXPECT_TRUE(ModelAvailable(Regression::Exponentielle, Role::YEnFonctionDeX, rows));
    // Explaining x by y, the logarithm is taken of y, which is positive.
    EXPECT_TRUE(ModelAvailable(Regression::Logarithmique, Role::XEnFonctionDeY, rows));
    // With the roles swapped, the exponential model takes the log of x, which includes -1. Degree
    // 3 needs 4 rows and there are only 3, while degree 2 needs exactly 3.
    EXPECT_FALSE(ModelAvailable(Regression::Exponentielle, Role::XEnFonctionDeY, rows));
    EXPECT_FALSE(ModelAvailable(Regression::Polynome3, Role::YEnFonctionDeX, rows));
    EXPECT_TRUE(ModelAvailable(Regression::Polynome2, Role::YEnFonctionDeX, rows));
}

TEST(ComputePairParameters, ConstantVariableIsRefusedWithAMessage) {
    const std::vector<PairRow> flatX{{1, 2, 1}, {1, 4, 1}, {1, 6, 1}};
    const auto outcome = ComputePairParameters(flatX);
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    // The message names the variable that is constant.
    EXPECT_NE(std::get<Refusal>(outcome).message.find("valeurs de x"), std::string::npos);
    const std::vector<PairRow> flatY{{1, 2, 1}, {2, 2, 1}, {3, 2, 1}};
    EXPECT_TRUE(std::holds_alternative<Refusal>(ComputePairParameters(flatY)));
    EXPECT_TRUE(std::holds_alternative<Refusal>(
        FitModel(flatY, Regression::Lineaire, Role::YEnFonctionDeX, 0)));
}

TEST(FitModel, MayerLineThroughTheTwoMeanPoints) {
    // With a split of 2, G1 averages (1,1) and (2,3) to (1.5, 2). G2 averages (3,2), (4,5) and
    // (5,4) to (4, 11/3). The slope is (11/3 − 2) / 2.5 = 2/3.
    const std::vector<PairRow> rows{{1, 1, 1}, {2, 3, 1}, {3, 2, 1}, {4, 5, 1}, {5, 4, 1}};
    const Fit fit = Get(FitModel(rows, Regression::Mayer, Role::YEnFonctionDeX, 0));
    EXPECT_EQ(fit.mayerSplit, 2);
    EXPECT_DOUBLE_EQ(fit.g1.x, 1.5);
    EXPECT_DOUBLE_EQ(fit.g1.y, 2);
    EXPECT_DOUBLE_EQ(fit.g2.x, 4);
    EXPECT_DOUBLE_EQ(fit.g2.y, 11 / 3.0);
    EXPECT_NEAR(fit.c[1], (11 / 3.0 - 2) / 2.5, 1e-12);
    EXPECT_EQ(fit.mayerText, "G1(1,5 ; 2)   G2(4 ; 3,66667)");
    // A request of 1 or less, or one that leaves no row for the second cloud, falls back to half
    // the rows rounded down: 5 / 2 = 2.
    EXPECT_EQ(MayerSplit(1, 5), 2);
    EXPECT_EQ(MayerSplit(3, 5), 3);
    EXPECT_EQ(MayerSplit(9, 5), 2);
}

TEST(FitModel, MayerSubCloudWithoutPoints) {
    // The first two rows have count 0. With a split of 2, the first sub-cloud has no weight and is
    // refused.
    const std::vector<PairRow> rows{{1, 1, 0}, {2, 3, 0}, {3, 2, 1}, {4, 5, 1}};
    const auto outcome = FitModel(rows, Regression::Mayer, Role::YEnFonctionDeX, 2);
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome).message,
              "Erreur : le nombre de points affectés au premier sous-nuage est nul");
}

TEST(CurveExpression, UsesTheRequestedDigitsAndTheSquareSign) {
    // The points lie on y = 0.5x² − x + 1. In the expression, terms are joined with " +", so a
    // negative coefficient shows as "+-1". The fit's own equation1 uses " + ".
    const std::vector<PairRow> rows{{0, 1, 1}, {1, 0.5, 1}, {2, 1, 1}, {3, 2.5, 1}};
    const Fit fit = Get(FitModel(rows, Regression::Polynome2, Role::YEnFonctionDeX, 0));
    EXPECT_EQ(CurveExpression(fit, 3), "0,5 t\xB2 +-1 t +1");
    EXPECT_EQ(EquationText(fit, 3, "y", "x"), "y = 0,5 x² +-1 x +1");
    EXPECT_EQ(fit.equation1, "y = 0,5 x² + -1 x + 1");
    // Polynomial models carry no correlation coefficient.
    EXPECT_FALSE(fit.hasCorrelation);
}

TEST(SolveLinearSystem, PivotsAndRefusesSingularSystems) {
    // A zero in the first pivot position needs the row swap.
    const auto x = SolveLinearSystem({{0, 1}, {2, 1}}, {3, 5});
    ASSERT_TRUE(x);
    // The solution x = (1, 3) checks: 0·1 + 1·3 = 3 and 2·1 + 1·3 = 5.
    EXPECT_DOUBLE_EQ((*x)[0], 1);
    EXPECT_DOUBLE_EQ((*x)[1], 3);
    // The second row is twice the first, so the system is singular and no solution is returned.
    EXPECT_FALSE(SolveLinearSystem({{1, 2}, {2, 4}}, {1, 2}));
}

TEST(TwoVariableReportLines, ListsParametersAndTheModel) {
    const std::vector<PairRow> rows{{1, 2, 1}, {2, 4, 1}, {3, 6, 1}};
    const TwoVariableReport report{
        .title = "Nuage",
        .parameters = Get(ComputePairParameters(rows)),
        .fit = Get(FitModel(rows, Regression::Lineaire, Role::YEnFonctionDeX, 0)),
        .model = Regression::Lineaire};
    // Lines come in order: the title, the header, then one parameter line per statistic, the
    // calculations, the model's name and, last for a non-Mayer model, the equation.
    const auto lines = TwoVariableReportLines(report);
    EXPECT_EQ(lines[0], "Nuage");
    EXPECT_EQ(lines[1], "Paramètres          \tX\tY");
    EXPECT_EQ(lines[2], "Moyenne            :\t2\t4");
    EXPECT_EQ(lines.at(lines.size() - 2), "Nature de la régression    :\tLinéaire");
    EXPECT_EQ(lines.back(), "Équation de la courbe de régression :\ty = 2 x + 0");
}

} // namespace
} // namespace plotane::statistics
