// Answers the scipy comparison: reads one question per line on standard input
// and prints the program's answer as numbers on one line.
//   discrete v1 n1 v2 n2 ...   -> mean deviation min D1 Q1 median Q3 D9 max
//   classes a1 b1 n1 ...       -> the same nine parameters
//   pairs MODEL x1 y1 n1 ...   -> covariance r c0 c1 c2 c3 c4 correlation
//   binomial n p               -> p(X = k) for k = 0..n
//   poisson lambda             -> p(X = k) for k = 0..10
//   normal x sigma mu          -> cdf(x)
//   quantile p sigma mu        -> x with cdf(x) = p
#include "plotane/laws/discrete_laws.h"
#include "plotane/laws/normal_law.h"
#include "plotane/statistics/two_variables.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace plotane;

namespace {

void Print(const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) std::printf(i ? " %.17g" : "%.17g", values[i]);
    std::printf("\n");
}

void PrintParameters(const statistics::Outcome<statistics::SeriesParameters>& outcome) {
    if (const auto* p = std::get_if<statistics::SeriesParameters>(&outcome)) {
        Print({p->mean, p->standardDeviation, p->minimum, p->firstDecile, p->firstQuartile,
               p->median, p->thirdQuartile, p->ninthDecile, p->maximum});
    } else {
        std::printf("refused\n");
    }
}

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string question;
        in >> question;
        if (question == "discrete") {
            std::vector<statistics::WeightedValue> rows;
            double v = 0, n = 0;
            while (in >> v >> n) rows.push_back({v, n});
            PrintParameters(statistics::DiscreteParameters(rows));
        } else if (question == "classes") {
            std::vector<statistics::ClassRow> rows;
            double a = 0, b = 0, n = 0;
            while (in >> a >> b >> n) rows.push_back({a, b, n});
            PrintParameters(statistics::ClassParameters(rows));
        } else if (question == "pairs") {
            int model = 0;
            in >> model;
            std::vector<statistics::PairRow> rows;
            double x = 0, y = 0, n = 0;
            while (in >> x >> y >> n) rows.push_back({x, y, n});
            const auto parameters = statistics::ComputePairParameters(rows);
            const auto fit = statistics::FitModel(rows, statistics::Regression(model),
                                                  statistics::Role::YEnFonctionDeX, 0);
            if (!std::holds_alternative<statistics::PairParameters>(parameters) ||
                !std::holds_alternative<statistics::Fit>(fit)) {
                std::printf("refused\n");
                continue;
            }
            const auto& p = std::get<statistics::PairParameters>(parameters);
            const auto& f = std::get<statistics::Fit>(fit);
            Print({p.covariance, p.correlation, f.c[0], f.c[1], f.c[2], f.c[3], f.c[4],
                   f.correlation});
        } else if (question == "binomial") {
            int n = 0;
            double p = 0;
            in >> n >> p;
            std::vector<double> values;
            for (int k = 0; k <= n; ++k) values.push_back(laws::BinomialProbability(n, k, p));
            Print(values);
        } else if (question == "poisson") {
            double lambda = 0;
            in >> lambda;
            std::vector<double> values;
            for (int k = 0; k <= 10; ++k) values.push_back(laws::PoissonProbability(k, lambda));
            Print(values);
        } else if (question == "normal") {
            double x = 0, sigma = 0, mu = 0;
            in >> x >> sigma >> mu;
            Print({laws::NormalCdf(x, sigma, mu)});
        } else if (question == "quantile") {
            double p = 0, sigma = 0, mu = 0;
            in >> p >> sigma >> mu;
            Print({laws::NormalQuantile(p, sigma, mu)});
        } else {
            std::printf("unknown\n");
        }
    }
    return 0;
}
