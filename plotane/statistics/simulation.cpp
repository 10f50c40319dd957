/*
 * Turns the typed simulation fields into checked settings, draws values of each model from a
 * uniform source, and summarises the draws sample by sample and as a whole. RunSimulation fills
 * one flat array of taille × nombre values through a CheckedUniform. That wrapper asks keepGoing
 * every 100 uniform numbers and raises a flag that Draw's loops read by reference, so a long
 * binomial, geometric, Poisson or normal draw ends early once stopped. Each sample is then copied
 * into a scratch buffer, sorted by SortValues and reduced by SortedSampleParameters; finally all
 * draws are sorted together for the general parameters.
 */
#include "plotane/statistics/simulation.h"
#include "platform/grid/cell_table.h"

#include "plotane/frame/number_text.h"
#include "plotane/laws/discrete_laws.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace plotane::statistics {

namespace {

// Also the countdown's starting value, so the first check comes at the 100th uniform number, not
// the first.
constexpr int kStepsBetweenChecks = 100;

// Accepts only whole numbers of magnitude at most 1e15. 2.5 is refused because its floor differs,
// a NaN because it never equals its floor, and an infinity by the bound. The bound keeps the cast
// exact and lets ReadSimulationSettings multiply two results in 128 bits.
std::optional<long long> ReadWholeNumber(const std::string& text) {
    const auto value = platform::ParseCellNumber(text);
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e15) return std::nullopt;
    return static_cast<long long>(*value);
}

// Counts uniform draws and asks keepGoing every 100 of them.
class CheckedUniform {
public:
    // Holds references, so the source and keepGoing must outlive this object; total is the number
    // of values to draw, the denominator of the progress.
    CheckedUniform(UniformSource& source, const KeepGoing& keepGoing, double total)
        : source_(source), keepGoing_(keepGoing), total_(total) {}

    // The uniform number is still returned after a refusal, and the draw under way sees the flag
    // at its next loop test. Progress counts finished values, not uniforms: with total 1000 and
    // 250 values done, keepGoing receives 0.25. An empty keepGoing never stops.
    double operator()() {
        if (--countdown_ == 0) {
            countdown_ = kStepsBetweenChecks;
            if (keepGoing_ && !keepGoing_(done_ / total_)) stopped_ = true;
        }
        return source_.Next();
    }
    void ValueDone() { ++done_; }
    [[nodiscard]] bool Stopped() const { return stopped_; }
    // Draw reads this reference after each uniform, so a refusal raised inside operator() ends its
    // loops without any other signal.
    [[nodiscard]] const bool& StoppedFlag() const { return stopped_; }

private:
    UniformSource& source_;
    const KeepGoing& keepGoing_;
    double total_;
    double done_ = 0;
    int countdown_ = kStepsBetweenChecks;
    bool stopped_ = false;
};

// Templated so that CheckedUniform and the plain std::function of DrawOne share one body; stopped
// is read by reference at every loop test and only ends the loops, so the value then returned is
// not a valid draw.
template <typename Uniform>
double Draw(const SimulationSettings& s, Uniform& U, const bool& stopped) {
    switch (s.loi) {
    case Loi::UniformeDiscrete:
        // With minimum 1, maximum 6 and U() = 0.5 the value is 1 + floor(0.5 × 6) = 4.
        return s.minimum + std::floor(U() * (s.maximum - s.minimum + 1));
    case Loi::UniformeContinue:
        return s.minimum + U() * (s.maximum - s.minimum);
    case Loi::Bernoulli:
        // A success, counted 1, when the uniform number is at most p.
        return U() <= s.probabilite ? 1 : 0;
    case Loi::Binomiale: {
        long long successes = 0;
        // One Bernoulli trial per repetition; the value is the number of successes.
        for (long long i = 0; i < s.repetitions && !stopped; ++i) {
            if (U() <= s.probabilite) ++successes;
        }
        return static_cast<double>(successes);
    }
    case Loi::Geometrique: {
        // Counts the trials up to and including the first success, so the least value is 1;
        // ReadSimulationSettings refuses p = 0, for which only the stop flag would end the loop.
        long long draws = 1;
        while (!stopped && U() > s.probabilite) ++draws;
        return static_cast<double>(draws);
    }
    case Loi::Poisson: {
        // Exponential gaps of mean 1 until their sum passes lambda.
        long long k = -1;
        // k starts at −1 because the gap that carries the sum past lambda is counted too. Adding
        // log(1 − U) subtracts one gap: with lambda 1 and gaps 0.4 then 0.8, remaining goes 1,
        // 0.6, −0.2 and k ends at 1.
        double remaining = s.lambda;
        while (remaining >= 0 && !stopped) {
            remaining += std::log(1 - U());
            ++k;
        }
        return static_cast<double>(k);
    }
    case Loi::Normale: {
        // Polar method: (u, v) is redrawn in the square until it falls inside the unit disc and
        // off its centre; then u × sqrt(−2 ln r / r) is a standard normal value, scaled by
        // ecartType and shifted by moyenne. v is drawn but not used.
        double u = 0, v = 0, r = 0;
        do {
            u = 2 * U() - 1;
            v = 2 * U() - 1;
            r = u * u + v * v;
        } while ((r >= 1 || r == 0) && !stopped);
        // Only a stop can leave the last point outside the disc; the mean is returned then, and
        // RunSimulation discards the value.
        if (r >= 1 || r == 0) return s.moyenne;
        return s.moyenne + s.ecartType * u * std::sqrt(-2 * std::log(r) / r);
    }
    }
    // Reached only by a value outside the seven enumerators.
    return 0;
}

} // namespace

// Mixes the clock's tick count with two random_device words, one moved to the high 32 bits, so the
// seed does not rest on the clock alone.
std::uint64_t ClockSeed() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return ticks ^ (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Continuous uniform and normal are the only models with real-valued draws.
bool DiscreteModel(Loi loi) {
    return loi != Loi::UniformeContinue && loi != Loi::Normale;
}

// Only the fields the chosen model uses are parsed; the others keep SimulationSettings' defaults.
// The checks run in a fixed order: model parameters, bound order, sample size, sample count, then
// total. The first failure gives the only message shown.
Outcome<SimulationSettings> ReadSimulationSettings(const SimulationFields& f) {
    SimulationSettings s{.loi = f.loi};
    switch (f.loi) {
    case Loi::UniformeDiscrete: {
        const auto a = ReadWholeNumber(f.minimum);
        const auto b = ReadWholeNumber(f.maximum);
        if (!a || !b)
            return Refusal{"Saisir les bornes (min et max) de l'intervalle (nombres entiers)."};
        s.minimum = static_cast<double>(*a);
        s.maximum = static_cast<double>(*b);
        break;
    }
    case Loi::UniformeContinue: {
        const auto a = platform::ParseCellNumber(f.minimum);
        const auto b = platform::ParseCellNumber(f.maximum);
        if (!a || !b) return Refusal{"Saisir les bornes (min et max) de l'intervalle."};
        s.minimum = *a;
        s.maximum = *b;
        break;
    }
    case Loi::Bernoulli:
    case Loi::Binomiale:
    case Loi::Geometrique: {
        const auto p = platform::ParseCellNumber(f.probabilite);
        if (!p || *p < 0 || *p > 1)
            return Refusal{
                "La probabilité d'un succès doit être un nombre réel dans l'intervalle [0;1]"};
        if (f.loi == Loi::Geometrique && *p == 0)
            return Refusal{
                "Pour la loi géométrique, la probabilité d'un succès doit être strictement "
                "positive : sinon le premier succès n'arrive jamais."};
        s.probabilite = *p;
        if (f.loi == Loi::Binomiale) {
            const auto r = ReadWholeNumber(f.repetitions);
            if (!r || *r <= 0)
                return Refusal{"Saisir le nombre de répétitions (entier positif non nul)."};
            s.repetitions = *r;
        }
        break;
    }
    case Loi::Poisson: {
        const auto lambda = platform::ParseCellNumber(f.lambda);
        if (!lambda || *lambda <= 0)
            return Refusal{
                "Saisir le paramètre lambda de la loi de Poisson (réel strictement positif)."};
        s.lambda = *lambda;
        break;
    }
    case Loi::Normale: {
        const auto mu = platform::ParseCellNumber(f.moyenne);
        if (!mu) return Refusal{"Saisir la moyenne de la loi normale."};
        const auto sigma = platform::ParseCellNumber(f.ecartType);
        if (!sigma || *sigma <= 0)
            return Refusal{"Saisir l'écart type de la loi normale (réel strictement positif)."};
        s.moyenne = *mu;
        s.ecartType = *sigma;
        break;
    }
    }
    // Equal bounds pass: both uniform models then always draw that bound.
    if ((f.loi == Loi::UniformeDiscrete || f.loi == Loi::UniformeContinue) && s.maximum < s.minimum)
        return Refusal{"Le minimum de l'intervalle doit être inférieur ou égal à son maximum."};
    const auto n = ReadWholeNumber(f.taille);
    if (!n || *n <= 0) return Refusal{"Saisir la taille (nombre entier) des échantillons."};
    const auto m = ReadWholeNumber(f.nombre);
    if (!m || *m <= 0) return Refusal{"Saisir le nombre d'échantillons à produire."};
    s.taille = *n;
    s.nombre = *m;
    // n × m > 10 million is tested as m > 10 million div n, which cannot overflow and is
    // equivalent for whole numbers: with n = 20, m = 500 000 passes and m = 500 001 is refused.
    if (*m > kMaxTirages / *n) {
        // Both are below 1e15, so the product fits in 128 bits; shown exactly.
        __extension__ using Wide = unsigned __int128;
        const Wide product = static_cast<Wide>(*n) * static_cast<Wide>(*m);
        // std::to_string has no 128-bit overload, so the exact product is written digit by digit,
        // lowest first, each inserted at the front.
        std::string digits;
        for (auto v = product; v > 0; v /= 10)
            digits.insert(digits.begin(), char('0' + int(v % 10)));
        return Refusal{"Le nombre de tirages est limité à 10 millions.\nVous avez demandé " +
                       std::to_string(*m) + " échantillons de " + std::to_string(*n) +
                       " tirages chacun, soit " + digits + " tirages ..."};
    }
    return s;
}

// The flag is a constant false, so every loop runs until the model's own condition ends it.
double DrawOne(const SimulationSettings& settings, const std::function<double()>& uniform) {
    const bool stopped = false;
    return Draw(settings, uniform, stopped);
}

namespace {

// Doubles hold every integer up to this one exactly.
constexpr double kExactIntegerMax = 9007199254740992.0;

// Sorts by counting when every value is a whole number (not -0, which a count
// would turn into 0) and their range is at most a few times their number;
// false, leaving the values as they were, otherwise.
bool SortByCounting(std::span<double> values) {
    std::int64_t minimum = std::numeric_limits<std::int64_t>::max();
    std::int64_t maximum = std::numeric_limits<std::int64_t>::min();
    for (const double x : values) {
        // The negated test also refuses NaN, besides magnitudes above 2^53; −0 is refused because
        // the count would write it back as +0.
        if (!(std::abs(x) <= kExactIntegerMax) || (x == 0 && std::signbit(x))) return false;
        const auto whole = static_cast<std::int64_t>(x);
        // Any fractional value sends the whole span to std::sort.
        if (static_cast<double>(whole) != x) return false;
        minimum = std::min(minimum, whole);
        maximum = std::max(maximum, whole);
    }
    // An empty span is already sorted; minimum and maximum still hold their starting extremes
    // here, and the subtraction below would overflow on them.
    if (values.empty()) return true;
    // Keeps the table within a few times the data: 100 values accept a range up to 656, so at most
    // 657 counters. Nothing has been written yet, so a refusal leaves the values untouched.
    if (maximum - minimum > 4 * static_cast<std::int64_t>(values.size()) + 256) return false;
    std::vector<std::size_t> counts(static_cast<std::size_t>(maximum - minimum) + 1);
    for (const double x : values)
        ++counts[static_cast<std::size_t>(static_cast<std::int64_t>(x) - minimum)];
    // Rewrites the span from the counts in increasing order; each value was a whole number, so
    // minimum + k rebuilds it exactly.
    auto out = values.begin();
    for (std::size_t k = 0; k < counts.size(); ++k)
        out = std::fill_n(out, counts[k],
                          static_cast<double>(minimum + static_cast<std::int64_t>(k)));
    return true;
}

} // namespace

// Counting first; std::sort only when it declines.
void SortValues(std::span<double> values) {
    if (!SortByCounting(values)) std::sort(values.begin(), values.end());
}

// s must already be increasing; an empty span gives all-zero parameters with total 0. The variance
// is the mean of squares minus the squared mean, which rounding can push below zero, hence
// DeviationFromVariance. Ranks are 1-based through at(): for n = 20, Q1 is rank 5, Q3 rank 15, D1
// rank 2, D9 rank 18, and the median the mean of ranks 10 and 11.
SeriesParameters SortedSampleParameters(std::span<const double> s) {
    SeriesParameters p;
    const auto n = static_cast<long long>(s.size());
    if (n == 0) return p;
    p.total = n;
    double sum = 0, squares = 0;
    for (double v : s) {
        sum += v;
        squares += v * v;
    }
    p.mean = sum / static_cast<double>(n);
    p.standardDeviation = DeviationFromVariance(squares / static_cast<double>(n) - p.mean * p.mean);
    const auto at = [&](long long rank) { return s[static_cast<std::size_t>(rank - 1)]; };
    p.minimum = s.front();
    p.maximum = s.back();
    p.firstQuartile = at((n + 3) / 4);
    // 3 × (n div 4) + n mod 4 equals ceil(3n/4): for n = 21, 3 × 5 + 1 = 16 = ceil(15.75).
    p.thirdQuartile = at(3 * (n / 4) + n % 4);
    p.firstDecile = at((n + 9) / 10);
    p.ninthDecile = at(n - n / 10);
    p.median = n % 2 == 1 ? at((n + 1) / 2) : (at(n / 2) + at(n / 2 + 1)) / 2;
    return p;
}

// Same order as kLignesParametres; the total has no row.
std::vector<double> ParameterColumn(const SeriesParameters& p) {
    return {p.mean,   p.standardDeviation, p.minimum,     p.firstDecile, p.firstQuartile,
            p.median, p.thirdQuartile,     p.ninthDecile, p.maximum};
}

// Discrete draws are shown as the nearest whole number, the others in general format with 15
// digits.
std::string DrawText(double value, Loi loi) {
    if (DiscreteModel(loi)) return std::to_string(std::llround(value));
    return frame::FormatGeneral(value, 15);
}

// One mean per sample, in sample order.
std::vector<double> SimulationResult::SampleMeans() const {
    std::vector<double> means;
    means.reserve(samples.size());
    for (const SeriesParameters& p : samples) means.push_back(p.mean);
    return means;
}

// taille × nombre is the flat draw count, which ReadSimulationSettings keeps within 10 million.
// Values are drawn in sample order, so sample j fills exactly the slice Sample(j) reads.
std::optional<SimulationResult> RunSimulation(const SimulationSettings& settings,
                                              UniformSource& source, const KeepGoing& keepGoing,
                                              bool sortSamples) {
    SimulationResult result{.taille = settings.taille, .nombre = settings.nombre};
    const long long total = settings.taille * settings.nombre;
    result.draws.resize(static_cast<std::size_t>(total));
    CheckedUniform uniform(source, keepGoing, static_cast<double>(total));
    for (double& value : result.draws) {
        value = Draw(settings, uniform, uniform.StoppedFlag());
        // A stop is acted on after the value in progress; the partial result is dropped and
        // nothing is returned.
        if (uniform.Stopped()) return std::nullopt;
        uniform.ValueDone();
    }
    result.samples.reserve(static_cast<std::size_t>(settings.nombre));
    // One scratch buffer of taille values serves every sample, so draws keeps drawing order unless
    // sortSamples copies each sorted sample back.
    std::vector<double> sorted(static_cast<std::size_t>(settings.taille));
    for (long long j = 0; j < settings.nombre; ++j) {
        const auto sample = result.Sample(j);
        std::copy(sample.begin(), sample.end(), sorted.begin());
        SortValues(sorted);
        result.samples.push_back(SortedSampleParameters(sorted));
        if (sortSamples)
            std::copy(sorted.begin(), sorted.end(), result.draws.begin() + j * settings.taille);
    }
    // Progress 1 is reported once every sample is summarised; a refusal here still discards
    // everything.
    if (keepGoing && !keepGoing(1)) return std::nullopt;
    // Sorted as a copy so that draws keeps its layout by sample.
    result.sortedDraws = result.draws;
    SortValues(result.sortedDraws);
    result.general = SortedSampleParameters(result.sortedDraws);
    return result;
}

} // namespace plotane::statistics
