/*
 * Turns the statistics and probability records saved in a document into the chart descriptions
 * that drawing uses. Record cells are Windows-1252 text: Number parses values, Utf8 decodes
 * labels, and lines whose cells do not parse are dropped, or end the list in the case of classes.
 * Enumerations stored as integers are range-checked, and an out-of-range value becomes a default.
 * Binomial, Poisson and normal charts carry precomputed results when their parameters parse.
 * Simulation results are cached in SimulationResults, keyed on the draws, so that redrawing an
 * unchanged record reuses the sorted samples.
 */
#include "plotane/statistics/document/record_charts.h"

#include "platform/grid/cell_table.h"
#include "platform/text/windows1252.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace plotane::statistics {

namespace {

std::optional<double> Number(const std::string& text) {
    return platform::ParseCellNumber(text);
}

// When display is off there are no marks; parameter codes other than the two named ones fall back
// to the median alone.
Marks MarksOf(bool visualiser, int parametres) {
    if (!visualiser) return Marks::None;
    switch (parametres) {
    case document::MedianeEtQuartiles:
        return Marks::MedianAndQuartiles;
    case document::TousLesParametres:
        return Marks::All;
    default:
        return Marks::Median;
    }
}

} // namespace

// Stored texts are Windows-1252 bytes and are decoded to UTF-8 for display.
std::string Utf8(const std::string& windows1252) {
    return platform::DecodeWindows1252(windows1252);
}

// A row is kept only if both cells parse; the count's sign and whether it is whole are not checked
// here.
std::optional<WeightedValue> DiscreteRowFrom(const std::string& value, const std::string& count) {
    const auto v = Number(value);
    const auto n = Number(count);
    if (!v || !n) return std::nullopt;
    return WeightedValue{*v, *n};
}

std::optional<ClassRow> ClassRowFrom(const std::string& lower, const std::string& upper,
                                     const std::string& count) {
    const auto a = Number(lower);
    const auto b = Number(upper);
    const auto n = Number(count);
    if (!a || !b || !n) return std::nullopt;
    return ClassRow{*a, *b, *n};
}

std::optional<PairRow> PairRowFrom(const std::string& x, const std::string& y,
                                   const std::string& count) {
    const auto vx = Number(x);
    const auto vy = Number(y);
    const auto n = Number(count);
    if (!vx || !vy || !n) return std::nullopt;
    return PairRow{*vx, *vy, *n};
}

// Unparsable lines are skipped, and the lines after them are still read.
std::vector<WeightedValue> DiscreteRows(const document::SerieValeursIsolees& serie) {
    std::vector<WeightedValue> rows;
    for (const document::ValeurIsolee& ligne : serie.Lignes)
        if (const auto row = DiscreteRowFrom(ligne.Valeur, ligne.Effectif)) rows.push_back(*row);
    return rows;
}

std::vector<ClassRow> ClassRows(const document::SerieClasses& serie) {
    std::vector<ClassRow> rows;
    for (const document::Classe& ligne : serie.Lignes) {
        const auto row = ClassRowFrom(ligne.BorneInferieure, ligne.BorneSuperieure, ligne.Effectif);
        // Unlike discrete and paired rows, class rows stop at the first line that does not parse,
        // so rows[i] always comes from Lignes[i]; ChartOf relies on this when it indexes c.Lignes
        // for the bound texts.
        if (!row) break;
        rows.push_back(*row);
    }
    return rows;
}

std::vector<PairRow> PairRows(const document::Statistiques2Var& serie) {
    std::vector<PairRow> rows;
    for (const document::PointStatistique& ligne : serie.Lignes)
        if (const auto row = PairRowFrom(ligne.X, ligne.Y, ligne.Effectif)) rows.push_back(*row);
    return rows;
}

OneVariableChart ChartOf(const document::Statistiques1Var& r, const OneVariableExtras& extras) {
    // With extras.draw false, only the title, font and colour are set, and every series stays
    // empty.
    OneVariableChart chart{.title = Utf8(r.Titre), .fontFace = r.Police, .colour = r.Couleur};
    if (!extras.draw) return chart;
    for (std::size_t i = 0; i < r.NonNumerique.Lignes.size(); ++i) {
        const document::ModaliteNonNumerique& m = r.NonNumerique.Lignes[i];
        // A modality with an unparsable count is skipped, but the ones after it keep their grid
        // number i + 1.
        if (const auto count = Number(m.Effectif))
            chart.modalities.push_back(
                {static_cast<int>(i) + 1, Utf8(m.Modalite), *count, m.Couleur});
    }
    chart.nonNumericStyle = r.NonNumerique.StyleGraphique;
    chart.values = DiscreteRows(r.ValeursIsolees);
    chart.discreteStyle = r.ValeursIsolees.StyleGraphique;
    chart.discreteMarks = MarksOf(r.ValeursIsolees.Visualiser, r.ValeursIsolees.Parametres);
    const document::SerieClasses& c = r.Classes;
    chart.classes = ClassRows(c);
    // For n classes there are n + 1 texts: each lower bound as typed, then the last class's upper
    // bound, so the axis labels keep the user's spelling.
    for (std::size_t i = 0; i < chart.classes.size(); ++i)
        chart.boundTexts.push_back(Utf8(c.Lignes[i].BorneInferieure));
    if (!chart.classes.empty())
        chart.boundTexts.push_back(Utf8(c.Lignes[chart.classes.size() - 1].BorneSuperieure));
    chart.classStyle = c.StyleGraphique;
    chart.withCounts = c.AvecEffectifs;
    chart.represented = c.Pourcentage;
    chart.squares = extras.squares;
    chart.showCounts = c.AfficherEffectifs;
    // The increasing polygon is drawn when asked, or when the decreasing one is not, so at least
    // one polygon is always chosen.
    chart.increasing = c.Croissantes || !c.Decroissantes;
    chart.decreasing = c.Decroissantes;
    chart.classMarks = MarksOf(c.Visualiser, c.Parametres);
    const document::BoitesMultiples& b = r.Boites;
    chart.boxes.vertical = b.AxesVerticaux;
    chart.boxes.thicknessMm = b.EpaisseurMm;
    chart.boxes.spacingMm = b.DistanceMm;
    chart.boxes.legendPosition = b.PositionLegendes;
    chart.boxes.inside = b.CouleurInterieure;
    chart.boxes.lines = b.CouleurTraits;
    chart.boxes.lineWidth = b.EpaisseurTraits;
    for (std::size_t i = 0; i < b.Lignes.size(); ++i) {
        const document::BoiteAMoustaches& cells = b.Lignes[i];
        // Box cells by index: 0 minimum, 1 first decile, 2 Q1, 3 median, 4 Q3, 5 ninth decile, 6
        // maximum, 7 legend. The five required values must all parse, while the deciles stay
        // optional.
        const auto minimum = Number(cells[0]);
        const auto q1 = Number(cells[2]);
        const auto median = Number(cells[3]);
        const auto q3 = Number(cells[4]);
        const auto maximum = Number(cells[6]);
        if (!minimum || !q1 || !median || !q3 || !maximum) continue;
        chart.boxes.rows.push_back({.minimum = *minimum,
                                    .firstDecile = Number(cells[1]),
                                    .firstQuartile = *q1,
                                    .median = *median,
                                    .thirdQuartile = *q3,
                                    .ninthDecile = Number(cells[5]),
                                    .maximum = *maximum,
                                    .legend = Utf8(cells[7])});
        // The 1-based grid row of each drawn box is kept, because skipped rows leave gaps in the
        // numbering.
        chart.boxes.rowNumbers.push_back(static_cast<int>(i) + 1);
    }
    return chart;
}

Regression ModelOf(const document::Statistiques2Var& record) {
    // A stored model index outside the known regressions falls back to linear.
    return record.Regression >= 0 && record.Regression < kNombreRegressions
               ? Regression(record.Regression)
               : Regression::Lineaire;
}

TwoVariableChart ChartOf(const document::Statistiques2Var& r, int mayerSplit) {
    // The mark size keeps only the last decimal digit of TaillePoints, and significant digits are
    // clamped to 1 through 10.
    return {.rows = PairRows(r),
            .model = ModelOf(r),
            .role = r.XEnFonctionDeY ? Role::XEnFonctionDeY : Role::YEnFonctionDeX,
            .mayerSplit = mayerSplit,
            .pointColour = r.CouleurPoints,
            .curveColour = r.CouleurCourbe,
            .thickness = r.Epaisseur,
            .markStyle = r.FormePoints,
            .markSize = r.TaillePoints % 10,
            .dimensionLines = r.LignesCotes,
            .meanPoint = r.PointMoyen,
            .showEquation = r.EquationAffichee,
            .digits = std::clamp(r.ChiffresSignificatifs, 1, 10),
            .title = Utf8(r.Titre),
            .fontFace = r.Police};
}

// A stored calculation type outside 0..3 falls back to Egal.
laws::Selection SelectionOf(int typeCalcul, int k, int a, int b) {
    return {.calcul =
                typeCalcul >= 0 && typeCalcul <= 3 ? laws::Calcul(typeCalcul) : laws::Calcul::Egal,
            .k = k,
            .a = a,
            .b = b};
}

laws::DiscreteLawChart ChartOf(const document::LoiBinomiale& r) {
    laws::DiscreteLawChart chart{.title = Utf8(r.Titre),
                                 .n = r.N,
                                 .p = Utf8(r.P),
                                 .selection = SelectionOf(r.TypeCalcul, r.K, r.A, r.B),
                                 .bars = r.CouleurHistogramme,
                                 .zone = r.CouleurZone,
                                 .thickness = r.Epaisseur,
                                 .showResults = r.AffichageResultats,
                                 .showParameters = r.AffichageParametres};
    // The table is computed only if P parses; otherwise chart.table keeps its default.
    if (const auto p = Number(r.P)) chart.table = laws::BinomialTable(r.N, *p, chart.selection);
    return chart;
}

laws::DiscreteLawChart ChartOf(const document::LoiPoisson& r) {
    laws::DiscreteLawChart chart{.poisson = true,
                                 .title = Utf8(r.Titre),
                                 .lambda = Utf8(r.Lambda),
                                 .selection = SelectionOf(r.TypeCalcul, r.K, r.A, r.B),
                                 .bars = r.CouleurHistogramme,
                                 .zone = r.CouleurZone,
                                 .thickness = r.Epaisseur,
                                 .showResults = r.AffichageResultats,
                                 .showParameters = r.AffichageParametres};
    // Likewise, the Poisson table needs a parsable lambda.
    if (const auto lambda = Number(r.Lambda))
        chart.table = laws::PoissonTable(*lambda, chart.selection);
    return chart;
}

laws::NormalLawChart ChartOf(const document::LoiNormale& r) {
    // The confidence degree is stored as a percentage and kept in tenths, e.g. "95" becomes 950; a
    // missing or unparsable degree gives 900.
    laws::NormalLawChart chart{
        .title = Utf8(r.Titre),
        .inputs = {.moyenne = Utf8(r.Moyenne),
                   .sigma = Utf8(r.EcartType),
                   .a = Utf8(r.A),
                   .b = Utf8(r.B),
                   .prob = Utf8(r.Probabilite),
                   .degre = static_cast<int>(std::lround(Number(r.Degre).value_or(90) * 10)),
                   .calcul = r.TypeCalcul >= 0 && r.TypeCalcul <= 4
                                 ? laws::CalculNormal(r.TypeCalcul)
                                 : laws::CalculNormal::Inferieur},
        .curve = r.CouleurCourbe,
        .zone = r.CouleurZone,
        .thickness = r.Epaisseur,
        .showResults = r.AfficherResultats};
    // Clamped after construction, so a stored degree outside 0..100 % becomes 0 or 1000 tenths.
    chart.inputs.degre = std::clamp(chart.inputs.degre, 0, 1000);
    // Results are attached only when ComputeNormalResults accepts the inputs.
    if (auto results = laws::ComputeNormalResults(chart.inputs))
        chart.results = std::move(*results);
    return chart;
}

// The integer sample size and count are turned into text so that ReadSimulationSettings parses
// them like the other text fields.
SimulationFields FieldsOf(const document::Simulations& r) {
    return {.loi = r.Loi >= 0 && r.Loi < kNombreLois ? Loi(r.Loi) : Loi::UniformeDiscrete,
            .taille = std::to_string(r.TailleEchantillons),
            .nombre = std::to_string(r.NombreEchantillons),
            .minimum = Utf8(r.BorneInferieure),
            .maximum = Utf8(r.BorneSuperieure),
            .probabilite = Utf8(r.P),
            .repetitions = Utf8(r.Repetitions),
            .lambda = Utf8(r.Lambda),
            .moyenne = Utf8(r.Moyenne),
            .ecartType = Utf8(r.EcartType)};
}

std::optional<SimulationResult> ResultOfDraws(const std::vector<double>& draws, long long taille,
                                              long long nombre) {
    // There must be exactly taille × nombre draws, e.g. 12 for 3 samples of 4; anything else gives
    // nullopt.
    if (taille <= 0 || nombre <= 0 || draws.size() != static_cast<std::size_t>(taille * nombre))
        return std::nullopt;
    SimulationResult result{.taille = taille, .nombre = nombre, .draws = draws};
    // One buffer is reused to sort each sample in turn.
    std::vector<double> sorted(static_cast<std::size_t>(taille));
    for (long long j = 0; j < nombre; ++j) {
        const auto sample = result.Sample(j);
        std::copy(sample.begin(), sample.end(), sorted.begin());
        SortValues(sorted);
        result.samples.push_back(SortedSampleParameters(sorted));
    }
    // The general parameters are taken over a sorted copy of all draws pooled together.
    result.sortedDraws = draws;
    SortValues(result.sortedDraws);
    result.general = SortedSampleParameters(result.sortedDraws);
    return result;
}

// One result is cached per SimulationResults object; the returned pointer stays valid until a
// later call replaces or resets result_.
const SimulationResult* SimulationResults::Of(const document::Simulations& r) {
    if (r.Tirages.empty()) return nullptr;
    Key key{r.Tirages.data(), r.Tirages.size(), r.TailleEchantillons, 0};
    // The key combines the draws' storage address, their count, the sample size and a hash of
    // about 4096 spread-out draws, e.g. 10 000 draws give step 2 and 5000 hashed values.
    const std::size_t step = std::max<std::size_t>(1, r.Tirages.size() / 4096);
    for (std::size_t i = 0; i < r.Tirages.size(); i += step)
        key.sample = key.sample * 1099511628211ULL ^ std::bit_cast<std::uint64_t>(r.Tirages[i]);
    // An unchanged key returns the cached result without re-sorting.
    if (result_ && key == key_) return result_.get();
    auto result = ResultOfDraws(r.Tirages, r.TailleEchantillons, r.NombreEchantillons);
    if (!result) {
        // The cache is cleared when the draws are invalid, so a stale result cannot be returned
        // later.
        result_.reset();
        key_ = {};
        return nullptr;
    }
    result_ = std::make_shared<const SimulationResult>(std::move(*result));
    key_ = key;
    return result_.get();
}

SimulationChart ChartOf(const document::Simulations& r, const SimulationResult* result) {
    // Stored values are clamped: graph type to 0..7, class count to 5..100, distance to 3..20 mm.
    SimulationChart chart{.result = result,
                          .graphique = std::clamp(r.TypeGraphique, 0, 7),
                          .classes = std::clamp(r.NbClasses, 5, 100),
                          .distanceMm = std::clamp(r.Distance, 3, 20),
                          .colour = r.Couleur,
                          .theoretical = r.AjouterCourbe,
                          .title = Utf8(r.Titre)};
    // If the fields do not give valid settings, only the law is kept and the other settings stay
    // at their defaults.
    const auto settings = ReadSimulationSettings(FieldsOf(r));
    if (const auto* s = std::get_if<SimulationSettings>(&settings)) {
        chart.settings = *s;
    } else {
        chart.settings.loi = FieldsOf(r).loi;
    }
    return chart;
}

// Sets the frame for non-numeric modalities whose counts add up to more than zero: bars get a y
// unit of 5, visible axes and a fine dotted grid; other styles hide the axes and the grid.
void ApplyOneVariableFrame(frame::Repere& r, const document::Statistiques1Var& record) {
    double modalities = 0;
    for (const document::ModaliteNonNumerique& m : record.NonNumerique.Lignes)
        modalities += Number(m.Effectif).value_or(0);
    if (modalities > 0) {
        const bool bars = record.NonNumerique.StyleGraphique == HistogrammeModalites;
        r.UniteX = 1;
        r.UniteY = bars ? 5 : 1;
        r.FormatUnitesX = frame::FormatNormal;
        r.FormatUnitesY = frame::FormatNormal;
        r.DistanceAxeOxMm = bars ? 90 : 65;
        r.DistanceAxeOyMm = bars ? 15 : 90;
        r.AxesVisibles = bars;
        r.StyleGrille = bars ? frame::GrillePointillesFins : frame::GrilleAucune;
    }
    double classes = 0;
    for (const ClassRow& row : ClassRows(record.Classes))
        classes += static_cast<double>(RoundedCount(row.count));
    // Cumulative frequencies drawn without counts get a y unit of 10, overriding the unit set
    // above for modalities.
    if (classes > 0 && record.Classes.StyleGraphique == FrequencesCumulees &&
        !record.Classes.AvecEffectifs)
        r.UniteY = 10;
}

} // namespace plotane::statistics
