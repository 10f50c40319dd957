#pragma once

#include "plotane/statistics/series_parameters.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plotane::statistics {

// A row of the two-variable grid: x, y and the count.
struct PairRow {
    double x = 0;
    double y = 0;
    double count = 0;
};

// The fitted models, in the order of the dialog's radio buttons.
enum class Regression {
    Lineaire,
    Logarithmique,
    Exponentielle,
    Puissance,
    Polynome2,
    Polynome3,
    Polynome4,
    Mayer,
    Aucune,
};
inline constexpr int kNombreRegressions = 9;

// Which variable is explained: y by x, or x by y.
enum class Role { YEnFonctionDeX = 0, XEnFonctionDeY = 1 };

struct PairParameters {
    SeriesParameters x{};
    SeriesParameters y{};
    double covariance = 0;
    double correlation = 0; // linear r of the raw values
};

// Needs two rows; a variable whose values are all equal (variance 0) is refused
// with a message, as no correlation or fit means anything then.
Outcome<PairParameters> ComputePairParameters(const std::vector<PairRow>& rows);

// Whether a model can be fitted to these rows: enough rows for its degree, and
// positive values where it takes logarithms.
bool ModelAvailable(Regression model, Role role, const std::vector<PairRow>& rows);
// Why it cannot, as a French sentence.
std::optional<std::string> ModelUnavailableReason(Regression model, Role role,
                                                  const std::vector<PairRow>& rows);

struct MeanPoint {
    double x = 0;
    double y = 0;
};

struct Fit {
    Regression model = Regression::Lineaire;
    Role role = Role::YEnFonctionDeX;
    std::array<double, 5> c{};  // coefficients c0 ... c4 of the transformed fit
    bool hasCorrelation = true; // not for the polynomials
    double correlation = 0;     // sqrt(r^2) of the transformed variables, signed
    std::string equation1{};    // "Équation :" label lines
    std::string equation2{};
    int mayerSplit = 0; // first sub-cloud size used (Mayer)
    MeanPoint g1{};
    MeanPoint g2{};
    std::string mayerText{}; // "G1(x ; y)   G2(x ; y)"
};

// The smallest sensible first sub-cloud: a split of 1 or less, or one that
// leaves no second sub-cloud, becomes n div 2.
int MayerSplit(int requested, int usedRows);

// Fits the model to the rows in grid order (the counts weight the means and
// correlations, not the least squares). Refused with a message when the model
// is not available, a variance is 0, or the system has no solution.
Outcome<Fit> FitModel(const std::vector<PairRow>& rows, Regression model, Role role,
                      int requestedMayerSplit);

// The expression of the fitted curve in t, its coefficients with the given
// significant digits; Windows-1252 ("²" is one byte), as formulas are kept.
std::string CurveExpression(const Fit& fit, int significantDigits);
// The same with the letter of the explaining axis, as the drawing shows it (UTF-8).
std::string EquationText(const Fit& fit, int significantDigits, const std::string& explained,
                         const std::string& explaining);

// "Coefficient de corrélation :": sqrt(r^2) of the transformed variables,
// "- " before it when they vary in opposite ways; empty for the polynomials.
std::string CorrelationText(const Fit& fit);

// Names of the models as the report writes them ("Linéaire", ..., "Droite de Mayer").
std::string RegressionName(Regression model);

struct TwoVariableReport {
    std::string title{};
    std::optional<PairParameters> parameters{};
    std::optional<Fit> fit{};
    Regression model = Regression::Lineaire;
};
// The lines "Copier les calculs" puts on the clipboard.
std::vector<std::string> TwoVariableReportLines(const TwoVariableReport& report);

} // namespace plotane::statistics
