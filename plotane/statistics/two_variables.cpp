/*
 * Computes two-variable statistics over weighted rows. These are the pair parameters (each
 * column's series parameters, covariance and linear correlation), least-squares fits for linear,
 * logarithmic, exponential, power, polynomial and Mayer models, and the French texts of the
 * equations and the report. FitModel first asks ModelUnavailableReason, then takes the logarithm
 * of whichever variables the model needs. It uses weighted moments for the variance checks and the
 * correlation, and solves unweighted least squares through FitPolynomial. For Mayer it then
 * replaces the coefficients with the line through two mean points. The role decides which column
 * is explaining and which is explained throughout.
 */
#include "plotane/statistics/two_variables.h"

#include "plotane/frame/number_text.h"
#include "plotane/statistics/least_squares.h"

#include <algorithm>
#include <cmath>

namespace plotane::statistics {

namespace {

// Every model that is not polynomial is fitted as a degree-1 line in its possibly logged
// variables, Mayer included. The degree also sets the minimum row count, degree + 1.
int Degree(Regression model) {
    switch (model) {
    case Regression::Polynome2:
        return 2;
    case Regression::Polynome3:
        return 3;
    case Regression::Polynome4:
        return 4;
    default:
        return 1;
    }
}

bool Polynomial(Regression model) {
    return Degree(model) > 1;
}

// Logarithmique fits y = a ln x + b, and Puissance fits ln y = ln a + b ln x. Both need the log of
// the explaining variable.
bool LogOfExplaining(Regression model) {
    return model == Regression::Logarithmique || model == Regression::Puissance;
}

// Exponentielle fits ln y = ln a + x ln b, and Puissance also logs the explained variable.
bool LogOfExplained(Regression model) {
    return model == Regression::Exponentielle || model == Regression::Puissance;
}

double Explaining(const PairRow& row, Role role) {
    return role == Role::YEnFonctionDeX ? row.x : row.y;
}

double Explained(const PairRow& row, Role role) {
    return role == Role::YEnFonctionDeX ? row.y : row.x;
}

// Gives "y" for the explained letter and "x" for the explaining one when y is explained by x, and
// the reverse in the other role.
std::string Letter(Role role, bool explained) {
    return (role == Role::YEnFonctionDeX) == explained ? "y" : "x";
}

// Coefficients of the "Équation :" label.
std::string Coefficient(double value) {
    return frame::FormatGeneral(value, 10, 2);
}

struct WeightedMoments {
    double total = 0;
    double meanX = 0;
    double meanY = 0;
    double varianceX = 0;
    double varianceY = 0;
    double covariance = 0;
};

// Sums in a single pass, then computes each variance as E[v²] − mean². The result is clamped at 0
// because rounding can push it just below zero for nearly constant data. The three vectors must
// have the same length.
WeightedMoments Moments(const std::vector<double>& x, const std::vector<double>& y,
                        const std::vector<double>& w) {
    WeightedMoments m;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        m.total += w[i];
        sx += w[i] * x[i];
        sy += w[i] * y[i];
        sxx += w[i] * x[i] * x[i];
        syy += w[i] * y[i] * y[i];
        sxy += w[i] * x[i] * y[i];
    }
    // With no positive total weight, every moment stays 0. Callers check total before using the
    // rest.
    if (m.total <= 0) return m;
    m.meanX = sx / m.total;
    m.meanY = sy / m.total;
    m.varianceX = std::max(0.0, sxx / m.total - m.meanX * m.meanX);
    m.varianceY = std::max(0.0, syy / m.total - m.meanY * m.meanY);
    m.covariance = sxy / m.total - m.meanX * m.meanY;
    return m;
}

Refusal ConstantVariable(const std::string& letter) {
    return {"Toutes les valeurs de " + letter +
            " sont égales (variance nulle) : la corrélation et l'ajustement ne sont pas "
            "définis."};
}

// Formats a mean point as "(x ; y)", for example "(1,5 ; 2)".
std::string G(const MeanPoint& g) {
    return "(" + StatisticText(g.x) + " ; " + StatisticText(g.y) + ")";
}

} // namespace

// Fewer than two rows are refused. Each column goes through DiscreteParameters with the counts as
// weights. The covariance is then Σ(rounded count·x·y) / total − mean x · mean y. A zero standard
// deviation is refused, with x checked before y, so the correlation never divides by zero.
Outcome<PairParameters> ComputePairParameters(const std::vector<PairRow>& rows) {
    if (rows.size() < 2) return Refusal{"Il faut au moins deux lignes complètes (x, y, effectif)."};
    std::vector<WeightedValue> xs;
    std::vector<WeightedValue> ys;
    for (const PairRow& row : rows) {
        xs.push_back({row.x, row.count});
        ys.push_back({row.y, row.count});
    }
    auto x = DiscreteParameters(std::move(xs));
    if (auto* refusal = std::get_if<Refusal>(&x)) return *refusal;
    auto y = DiscreteParameters(std::move(ys));
    if (auto* refusal = std::get_if<Refusal>(&y)) return *refusal;
    PairParameters p{.x = std::get<SeriesParameters>(x), .y = std::get<SeriesParameters>(y)};
    double sxy = 0;
    for (const PairRow& row : rows)
        sxy += static_cast<double>(RoundedCount(row.count)) * row.x * row.y;
    p.covariance = sxy / static_cast<double>(p.x.total) - p.x.mean * p.y.mean;
    if (p.x.standardDeviation == 0) return ConstantVariable("x");
    if (p.y.standardDeviation == 0) return ConstantVariable("y");
    p.correlation = p.covariance / (p.x.standardDeviation * p.y.standardDeviation);
    return p;
}

std::optional<std::string> ModelUnavailableReason(Regression model, Role role,
                                                  const std::vector<PairRow>& rows) {
    const int degree = Degree(model);
    // A degree-4 model needs at least 5 rows. The explaining variable is checked before the
    // explained one, so for Puissance with both non-positive, the message names the explaining
    // letter.
    if (static_cast<int>(rows.size()) <= degree)
        return "Ce modèle demande au moins " + std::to_string(degree + 1) + " lignes complètes.";
    const auto allPositive = [&](auto value) {
        return std::all_of(rows.begin(), rows.end(),
                           [&](const PairRow& r) { return value(r) > 0; });
    };
    if (LogOfExplaining(model) &&
        !allPositive([&](const PairRow& r) { return Explaining(r, role); }))
        return "Ce modèle demande des valeurs de " + Letter(role, false) +
               " strictement positives.";
    if (LogOfExplained(model) && !allPositive([&](const PairRow& r) { return Explained(r, role); }))
        return "Ce modèle demande des valeurs de " + Letter(role, true) + " strictement positives.";
    return std::nullopt;
}

bool ModelAvailable(Regression model, Role role, const std::vector<PairRow>& rows) {
    return !ModelUnavailableReason(model, role, rows).has_value();
}

// A valid request lies between 2 and usedRows − 1. Otherwise the split is half the rows rounded
// down, but at least 1: 5 rows give 2, and 1 row gives max(1, 0) = 1.
int MayerSplit(int requested, int usedRows) {
    if (requested <= 1 || requested >= usedRows) return std::max(1, usedRows / 2);
    return requested;
}

Outcome<Fit> FitModel(const std::vector<PairRow>& rows, Regression model, Role role,
                      int requestedMayerSplit) {
    if (auto reason = ModelUnavailableReason(model, role, rows)) return Refusal{*reason};
    std::vector<double> X, Y, W;
    for (const PairRow& row : rows) {
        double x = Explaining(row, role);
        double y = Explained(row, role);
        if (LogOfExplaining(model)) x = std::log(x);
        if (LogOfExplained(model)) y = std::log(y);
        X.push_back(x);
        Y.push_back(y);
        // The rounded count weights only the moments and the Mayer means. FitPolynomial below
        // receives X and Y without weights.
        W.push_back(static_cast<double>(RoundedCount(row.count)));
    }
    const WeightedMoments m = Moments(X, Y, W);
    // Rows whose counts all round to zero are refused here, before any division by the total.
    if (m.total <= 0) return Refusal{"L'effectif total de la série est nul."};
    if (m.varianceX == 0) return ConstantVariable(Letter(role, false));
    if (m.varianceY == 0) return ConstantVariable(Letter(role, true));

    Fit fit{.model = model, .role = role};
    // r² is taken in the transformed space, so for log models it measures the fit of the logged
    // values.
    const double r2 = m.covariance * m.covariance / (m.varianceX * m.varianceY);
    fit.hasCorrelation = !Polynomial(model);
    // The sign comes from the covariance, the magnitude from sqrt(r²).
    fit.correlation = (m.covariance <= 0 ? -1 : 1) * std::sqrt(r2);

    // The solver returns no value when the least-squares system is singular.
    const auto solution = FitPolynomial(X, Y, Degree(model));
    if (!solution)
        return Refusal{"Le système des moindres carrés n'a pas de solution pour ces données."};
    std::copy(solution->begin(), solution->end(), fit.c.begin());

    // Mayer is degree 1 without logs. Its least-squares line is computed and then overwritten
    // below.
    if (model == Regression::Mayer) {
        const int k = MayerSplit(requestedMayerSplit, static_cast<int>(rows.size()));
        fit.mayerSplit = k;
        // Rows [0, k) form the first cloud and [k, n) the second, in the rows' given order, not
        // sorted by x.
        const auto split = static_cast<std::ptrdiff_t>(k);
        const auto mean = [&](std::ptrdiff_t from, std::ptrdiff_t to) -> std::optional<MeanPoint> {
            double n = 0, sx = 0, sy = 0;
            for (std::ptrdiff_t i = from; i < to; ++i) {
                n += W[i];
                sx += W[i] * X[i];
                sy += W[i] * Y[i];
            }
            // A cloud whose weights sum to zero has no mean point.
            if (n <= 0) return std::nullopt;
            return MeanPoint{sx / n, sy / n};
        };
        const auto g1 = mean(0, split);
        if (!g1)
            return Refusal{"Erreur : le nombre de points affectés au premier sous-nuage est nul"};
        const auto g2 = mean(split, static_cast<std::ptrdiff_t>(X.size()));
        if (!g2)
            return Refusal{"Erreur : le nombre de points affectés au second sous-nuage est nul"};
        // Equal abscissas would divide the slope by zero.
        if (g1->x == g2->x)
            return Refusal{
                "Les points G1 et G2 ont la même abscisse : la droite de Mayer n'est pas "
                "définie."};
        fit.g1 = *g1;
        fit.g2 = *g2;
        // c is cleared so that no coefficient of a higher power is left over. The slope and the
        // intercept through G2 are then set. In the test data: slope (11/3 − 2) / (4 − 1.5) = 2/3.
        fit.c = {};
        fit.c[1] = (g2->y - g1->y) / (g2->x - g1->x);
        fit.c[0] = g2->y - fit.c[1] * g2->x;
        fit.mayerText = "G1" + G(*g1) + "   G2" + G(*g2);
    }

    const std::string v = Letter(role, true);
    const std::string u = Letter(role, false);
    const auto& c = fit.c;
    switch (model) {
    case Regression::Lineaire:
    case Regression::Mayer:
        fit.equation1 = v + " = " + Coefficient(c[1]) + " " + u + " + " + Coefficient(c[0]);
        break;
    case Regression::Logarithmique:
        fit.equation1 = v + " = " + Coefficient(c[1]) + " ln(" + u + ") + " + Coefficient(c[0]);
        break;
    case Regression::Exponentielle:
        // The stored logs are undone with exp, so c = (ln 2, ln 1.5) reads back as 2 * 1.5^x.
        fit.equation1 =
            v + " = " + Coefficient(std::exp(c[0])) + " * " + Coefficient(std::exp(c[1])) + "^" + u;
        break;
    case Regression::Puissance:
        fit.equation1 = v + " = " + Coefficient(std::exp(c[0])) + " " + u + "^" + Coefficient(c[1]);
        break;
    case Regression::Polynome2:
        fit.equation1 = v + " = " + Coefficient(c[2]) + " " + u + "² + " + Coefficient(c[1]) + " " +
                        u + " + " + Coefficient(c[0]);
        break;
    case Regression::Polynome3:
        // Degrees 3 and 4 spread over two lines. The report joins equation1 and equation2.
        fit.equation1 =
            v + " = " + Coefficient(c[3]) + " " + u + "^3 + " + Coefficient(c[2]) + " " + u + "²";
        fit.equation2 = "+ " + Coefficient(c[1]) + " " + u + " + " + Coefficient(c[0]);
        break;
    case Regression::Polynome4:
        fit.equation1 = v + " = " + Coefficient(c[4]) + " " + u + "^4 + " + Coefficient(c[3]) +
                        " " + u + "^3 + " + Coefficient(c[2]) + " " + u + "²";
        fit.equation2 = "+ " + Coefficient(c[1]) + " " + u + " + " + Coefficient(c[0]);
        break;
    case Regression::Aucune:
        break;
    }
    return fit;
}

namespace {

// The expression in t, with `square` for the squared power.
std::string Expression(const Fit& fit, int digits, const std::string& square) {
    // The numbers use the caller's digit count, unlike equation1, which uses Coefficient.
    const auto n = [&](double value) { return frame::FormatGeneral(value, digits, 2); };
    const auto& c = fit.c;
    switch (fit.model) {
    case Regression::Lineaire:
    case Regression::Mayer:
        return n(c[1]) + " t + " + n(c[0]);
    case Regression::Logarithmique:
        return n(c[1]) + " ln(t) + " + n(c[0]);
    case Regression::Exponentielle:
        return n(std::exp(c[0])) + " * " + n(std::exp(c[1])) + "^t";
    case Regression::Puissance:
        return n(std::exp(c[0])) + "t^" + n(c[1]);
    case Regression::Polynome2:
        // Polynomial terms are joined with " +", so a negative coefficient appears as "+-1".
        return n(c[2]) + " t" + square + " +" + n(c[1]) + " t +" + n(c[0]);
    case Regression::Polynome3:
        return n(c[3]) + " t^3 +" + n(c[2]) + " t" + square + " +" + n(c[1]) + " t +" + n(c[0]);
    case Regression::Polynome4:
        return n(c[4]) + " t^4 +" + n(c[3]) + " t^3 +" + n(c[2]) + " t" + square + " +" + n(c[1]) +
               " t +" + n(c[0]);
    case Regression::Aucune:
        return {};
    }
    return {};
}

} // namespace

// Keeps t as the variable name and passes its own square string.
std::string CurveExpression(const Fit& fit, int significantDigits) {
    return Expression(fit, significantDigits, "\xB2");
}

std::string EquationText(const Fit& fit, int significantDigits, const std::string& explained,
                         const std::string& explaining) {
    std::string text;
    // Expression writes the letter t only for the variable, so each t becomes the explaining
    // variable's name.
    for (char ch : Expression(fit, significantDigits, "²")) {
        if (ch == 't') {
            text += explaining;
        } else {
            text += ch;
        }
    }
    return explained + " = " + text;
}

std::string RegressionName(Regression model) {
    switch (model) {
    case Regression::Lineaire:
        return "Linéaire";
    case Regression::Logarithmique:
        return "Logarithmique";
    case Regression::Exponentielle:
        return "Exponentielle";
    case Regression::Puissance:
        return "Puissance";
    case Regression::Polynome2:
        return "Polynomiale de degré 2";
    case Regression::Polynome3:
        return "Polynomiale de degré 3";
    case Regression::Polynome4:
        return "Polynomiale de degré 4";
    case Regression::Mayer:
        return "Droite de Mayer";
    case Regression::Aucune:
        return "Aucune";
    }
    return {};
}

// When parameters are absent, each parameter line keeps its label and tab with empty cells. The
// fit and Mayer lines are empty when there is no fit.
std::vector<std::string> TwoVariableReportLines(const TwoVariableReport& report) {
    std::vector<std::string> lines{report.title, "Paramètres          \tX\tY"};
    // The pointer to member reads the same statistic from both the x and the y series.
    const auto pair = [&](const char* label, double SeriesParameters::*field) {
        std::string line = label;
        line += "\t";
        if (report.parameters) {
            line += StatisticText(report.parameters->x.*field) + "\t" +
                    StatisticText(report.parameters->y.*field);
        } else {
            line += "\t";
        }
        lines.push_back(line);
    };
    pair("Moyenne            :", &SeriesParameters::mean);
    pair("Écart type         :", &SeriesParameters::standardDeviation);
    pair("Premier décile     :", &SeriesParameters::firstDecile);
    pair("Premier quartile   :", &SeriesParameters::firstQuartile);
    pair("Médiane            :", &SeriesParameters::median);
    pair("Troisième quartile :", &SeriesParameters::thirdQuartile);
    pair("Neuvième décile    :", &SeriesParameters::ninthDecile);
    lines.push_back("Calculs");
    const auto value = [&](bool present, double v) {
        return present ? StatisticText(v) : std::string();
    };
    lines.push_back("Covariance         :\t" +
                    value(report.parameters.has_value(),
                          report.parameters ? report.parameters->covariance : 0));
    lines.push_back("Coefficient de corrélation linéaire :\t" +
                    value(report.parameters.has_value(),
                          report.parameters ? report.parameters->correlation : 0));
    // The correlation of the fitted model appears only when the fit has one; polynomial fits do
    // not.
    lines.push_back("Coefficient de corrélation :\t" + (report.fit && report.fit->hasCorrelation
                                                            ? CorrelationText(*report.fit)
                                                            : std::string()));
    lines.push_back("Nature de la régression    :\t" + RegressionName(report.model));
    lines.push_back("Équation de la courbe de régression :\t" +
                    (report.fit ? report.fit->equation1 + report.fit->equation2 : std::string()));
    // The Mayer line is added only for the Mayer model, so for every other model the equation
    // stays the last line.
    if (report.model == Regression::Mayer)
        lines.push_back("Droite de Mayer :\t" +
                        (report.fit ? report.fit->mayerText : std::string()));
    return lines;
}

std::string CorrelationText(const Fit& fit) {
    if (!fit.hasCorrelation) return {};
    const std::string magnitude = StatisticText(std::fabs(fit.correlation));
    // A non-positive correlation is written as "- " followed by its magnitude.
    return fit.correlation <= 0 ? "- " + magnitude : magnitude;
}

} // namespace plotane::statistics
