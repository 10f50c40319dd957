/*
 * Builds the clipboard lines for each statistics and law record. It rereads the record's rows, or
 * rebuilds its chart, through the record_charts helpers, then formats the computed parameters.
 * Each function works from the record alone and keeps no state. A record that is switched off, has
 * no usable rows or gets no result yields nothing. The class and two-variable reports copy a
 * refused computation as its message, while the discrete report gives nothing for one.
 */
#include "plotane/statistics/document/record_reports.h"

#include "plotane/frame/number_text.h"
#include "plotane/statistics/document/record_charts.h"

namespace plotane::statistics {

namespace {

// Nothing when the chart has no table. Otherwise a header, one line per k counted from 0 by
// position in the probabilities, and the sum line, so three probabilities give five lines.
std::optional<std::vector<std::string>> LawTableLines(const laws::DiscreteLawChart& chart) {
    if (!chart.table) return std::nullopt;
    std::vector<std::string> lines{"k\tp(X = k)"};
    for (std::size_t k = 0; k < chart.table->probabilities.size(); ++k)
        lines.push_back(std::to_string(k) + "\t" + chart.table->probabilities[k]);
    lines.push_back("P=\t" + chart.table->sum);
    return lines;
}

// One cell of the simulation grid; the sample cells and the general column both go through this
// one call.
std::string Parameter(double value) {
    return frame::FormatGeneral(value, 6, 2);
}

} // namespace

// Any outcome other than parameters gives nothing here, refusal included, whereas ClassesReport
// copies the refusal's message.
std::optional<std::vector<std::string>> DiscreteReport(const document::Statistiques1Var& record) {
    const auto outcome = DiscreteParameters(DiscreteRows(record.ValeursIsolees));
    const auto* p = std::get_if<SeriesParameters>(&outcome);
    if (p == nullptr) return std::nullopt;
    return OneVariableReport(Utf8(record.Titre), *p);
}

std::optional<std::vector<std::string>> ClassesReport(const document::Statistiques1Var& record) {
    const auto rows = ClassRows(record.Classes);
    // No readable row at all gives nothing; rows that exist but are refused give the message as
    // the only line.
    if (rows.empty()) return std::nullopt;
    const auto outcome = ClassParameters(rows);
    if (const auto* refusal = std::get_if<Refusal>(&outcome))
        return std::vector<std::string>{refusal->message};
    return OneVariableReport(Utf8(record.Titre), std::get<SeriesParameters>(outcome));
}

std::optional<std::vector<std::string>>
TwoVariablesReport(const document::Statistiques2Var& record) {
    const auto rows = PairRows(record);
    double total = 0;
    for (const PairRow& row : rows) total += row.count;
    // The negated test also turns away a NaN total. No rows, or counts summing to zero or below,
    // such as 2 and -2, give nothing.
    if (!(total > 0)) return std::nullopt;
    // The model is fixed from the record before fitting, so the report names the model the fit
    // used even when the fit is refused.
    TwoVariableReport report{.title = Utf8(record.Titre), .model = ModelOf(record)};
    const auto parameters = ComputePairParameters(rows);
    if (const auto* p = std::get_if<PairParameters>(&parameters)) report.parameters = *p;
    // The fit runs on the same rows whatever the parameters' outcome; the record's flag picks
    // which variable is fitted as a function of the other.
    const auto fit = FitModel(
        rows, report.model, record.XEnFonctionDeY ? Role::XEnFonctionDeY : Role::YEnFonctionDeX, 0);
    if (const auto* f = std::get_if<Fit>(&fit)) report.fit = *f;
    auto lines = TwoVariableReportLines(report);
    // The reason a computation was refused, as the dialog shows it.
    if (const auto* refusal = std::get_if<Refusal>(&parameters)) {
        // A parameters refusal wins, so at most one message follows the report lines.
        lines.push_back(refusal->message);
    } else if (const auto* refused = std::get_if<Refusal>(&fit)) {
        lines.push_back(refused->message);
    }
    return lines;
}

std::optional<std::vector<std::string>> BinomialReport(const document::LoiBinomiale& record) {
    // Definie false gives nothing; the table comes from the same chart the drawing builds.
    if (!record.Definie) return std::nullopt;
    return LawTableLines(ChartOf(record));
}

std::optional<std::vector<std::string>> PoissonReport(const document::LoiPoisson& record) {
    // Same rule as the binomial report: an undefined law is not copied.
    if (!record.Definie) return std::nullopt;
    return LawTableLines(ChartOf(record));
}

std::optional<std::vector<std::string>> NormalReport(const document::LoiNormale& record) {
    // Dessiner false gives nothing; otherwise the lines are the law, then one result line chosen
    // by the kind of calculation.
    if (!record.Dessiner) return std::nullopt;
    const laws::NormalLawChart chart = ChartOf(record);
    const laws::NormalInputs& in = chart.inputs;
    const std::string& result = chart.results.resultat;
    std::string line;
    switch (in.calcul) {
    case laws::CalculNormal::Inferieur:
        line = "p(X<" + in.a + ")=" + result;
        break;
    case laws::CalculNormal::Superieur:
        line = "p(X>" + in.a + ")=" + result;
        break;
    case laws::CalculNormal::Intervalle:
        line = "p(" + in.a + "<X<" + in.b + ")=" + result;
        break;
    case laws::CalculNormal::IntervalleConfiance:
        // degre is divided by ten before formatting, so 950 is written as 95 %.
        line = "Intervalle de confiance de niveau " + frame::FormatGeneral(in.degre / 10.0, 6) +
               " % =" + chart.results.resultatConfiance;
        break;
    case laws::CalculNormal::Equation:
        // The equation case writes the solved bound when the chart found one, else the typed
        // bound, followed by the typed probability.
        line = "p(X<" + chart.results.a.value_or(in.a) + ")=" + in.prob;
        break;
    }
    return std::vector<std::string>{
        "Loi normale de moyenne " + in.moyenne + " et d'écart type " + in.sigma, line};
}

std::optional<std::vector<std::string>> SimulationsReport(const document::Simulations& record) {
    const auto result =
        ResultOfDraws(record.Tirages, record.TailleEchantillons, record.NombreEchantillons);
    // Nothing when ResultOfDraws gives no result. Otherwise a header, nine parameter lines with
    // one cell per sample, the line Général and nine lines for all draws together.
    if (!result) return std::nullopt;
    std::vector<std::string> lines;
    std::string header;
    // The header starts with a tab so the numbers sit above the sample columns: three samples give
    // a tab and 1, a tab and 2, a tab and 3.
    for (long long j = 1; j <= result->nombre; ++j) header += "\t" + std::to_string(j);
    lines.push_back(header);
    for (std::size_t row = 0; row < 9; ++row) {
        // Each row label is followed by that row of every sample's parameter column, in sample
        // order.
        std::string line = kLignesParametres[row];
        for (const SeriesParameters& sample : result->samples)
            line += "\t" + Parameter(ParameterColumn(sample)[row]);
        lines.push_back(line);
    }
    lines.push_back("Général");
    const auto general = ParameterColumn(result->general);
    for (std::size_t row = 0; row < 9; ++row)
        lines.push_back(std::string(kLignesParametres[row]) + "\t" + Parameter(general[row]));
    return lines;
}

} // namespace plotane::statistics
