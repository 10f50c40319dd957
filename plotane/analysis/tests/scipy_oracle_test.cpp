// Compares integrals, equation roots and recurrent sequences with answers
// computed independently by scipy (skipped when scipy is not installed).

#include "plotane/analysis/equation.h"
#include "plotane/analysis/integral.h"
#include "plotane/analysis/sequence.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace plotane::analysis {
namespace {

// The first interpreter that has scipy, or empty.
std::string PythonWithScipy() {
    // Tries each interpreter in turn; the probe's output is discarded, and std::system returns 0
    // only when the import exits successfully.
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        const std::string probe = std::string(python) + " -c 'import scipy' > /dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return python;
    }
    // An empty name makes the fixture skip every test.
    return {};
}

// One answer line (numbers) per question line.
std::vector<std::vector<double>> AskScipy(const std::string& python,
                                          const std::vector<std::string>& questions) {
    // The process id in the name keeps concurrent test processes from sharing one questions file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("plotane_scipy_questions_" + std::to_string(::getpid()) + ".txt");
    {
        // The stream closes at the end of this block, so the file is complete before the script
        // reads it.
        std::ofstream out(path);
        for (const auto& q : questions) out << q << '\n';
    }
    // The script named by PLOTANE_SCIPY_ORACLE reads the questions on its standard input and
    // prints one line per question.
    const std::string command = python + " " + PLOTANE_SCIPY_ORACLE + " < " + path.string();
    // pclose runs when the pointer leaves scope; if popen fails the pointer is null, no answers
    // are read, and the callers' size assertion fails.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::vector<std::vector<double>> answers;
    char buffer[65536];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        std::istringstream line(buffer);
        std::vector<double> numbers;
        // Reads numbers up to the first token that is not one; a line with none gives an empty
        // answer, for instance when there are no roots.
        for (double v; line >> v;) numbers.push_back(v);
        answers.push_back(numbers);
    }
    // Removed only once the script's output has been read to its end.
    std::filesystem::remove(path);
    return answers;
}

class ScipyOracle : public ::testing::Test {
protected:
    // GTEST_SKIP inside SetUp skips the test body, so the tests can rely on python_ naming an
    // interpreter that imports scipy.
    void SetUp() override {
        python_ = PythonWithScipy();
        if (python_.empty()) GTEST_SKIP() << "python3-scipy is not installed";
    }
    std::string python_;
};

TEST_F(ScipyOracle, SimpsonIntegralsAgreeWithinTheirError) {
    // f in plotane's notation and in numpy's, bounds, and the error allowed
    // for Simpson's rule on 100 panels.
    const struct {
        const char* plotane;
        const char* numpy;
        const char* a;
        const char* b;
        // Numeric copies of the bounds, written into the scipy question.
        double a_;
        double b_;
        double tolerance;
    } cases[] = {
        {"x^2", "x**2", "0", "1", 0, 1, 1e-12},
        {"x^3-2x+1", "x**3-2*x+1", "-2", "3", -2, 3, 1e-10},
        {"sin(x)", "np.sin(x)", "0", "pi", 0, 3.141592653589793, 1e-8},
        {"cos(x)^2", "np.cos(x)**2", "0", "2", 0, 2, 1e-8},
        {"exp(-x^2)", "np.exp(-x**2)", "-3", "3", -3, 3, 1e-8},
        {"1/x", "1/x", "1", "10", 1, 10, 1e-5},
        {"ln(x)", "np.log(x)", "1", "5", 1, 5, 1e-7},
        {"racine(x)", "np.sqrt(x)", "1", "4", 1, 4, 1e-9},
        {"1/(1+x^2)", "1/(1+x**2)", "-5", "5", -5, 5, 1e-6},
        {"x*exp(x)", "x*np.exp(x)", "0", "2", 0, 2, 1e-7},
        {"abs(x)", "np.abs(x)", "-1", "2", -1, 2, 1e-3},
        {"tan(x)", "np.tan(x)", "0", "1", 0, 1, 1e-7},
    };
    // One tab-separated question per case; std::to_string prints the bounds with six decimals.
    std::vector<std::string> questions;
    for (const auto& c : cases)
        questions.push_back(std::string("integral\t") + c.numpy + "\t" + std::to_string(c.a_) +
                            "\t" + std::to_string(c.b_));
    const auto answers = AskScipy(python_, questions);
    // Exactly one answer line per question, or the pairing by index below would be off.
    ASSERT_EQ(answers.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto result = ComputeIntegralValue(
            {.type = TypeIntegrale::CourbeEtAxe, .a = c.a, .b = c.b, .f = c.plotane, .g = ""});
        ASSERT_TRUE(result.valeur) << c.plotane << " " << result.message;
        // at(0) throws rather than reading past an answer line that holds no number.
        EXPECT_NEAR(*result.valeur, answers[i].at(0), c.tolerance) << c.plotane;
    }
}

TEST_F(ScipyOracle, EquationRootsAgreeToTheDecimalsShown) {
    const struct {
        const char* left;
        const char* right;
        const char* numpy; // left - right
    } cases[] = {
        {"x^2", "2", "x**2-2"},
        {"x^3-2x", "1", "x**3-2*x-1"},
        {"x^4-5x^2+4", "0", "x**4-5*x**2+4"},
        {"x^5-3x+1", "0", "x**5-3*x+1"},
        {"0.1x^3-x", "0.3", "0.1*x**3-x-0.3"},
        {"sin(x)", "x/2", "np.sin(x)-x/2"},
        {"cos(x)", "x", "np.cos(x)-x"},
        {"exp(x)", "x+2", "np.exp(x)-x-2"},
    };
    std::vector<std::string> questions;
    // Asks for every root of left − right in [−9, 9].
    for (const auto& c : cases) questions.push_back(std::string("roots\t") + c.numpy + "\t-9\t9");
    const auto answers = AskScipy(python_, questions);
    ASSERT_EQ(answers.size(), std::size(cases));
    constexpr int kDecimals = 6;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // Roots are compared index by index, so plotane and scipy are expected to list them in the
        // same order.
        const auto result =
            SolveEquation({c.left, c.right, "", "", kDecimals}, frame::WorldWindow{}, 1);
        // The same number of roots, including none.
        ASSERT_EQ(result.solutions.size(), answers[i].size()) << c.left << " = " << c.right;
        // The extra 1e-12 on top of half a sixth-decimal unit absorbs floating error in the
        // rounded root.
        for (std::size_t k = 0; k < answers[i].size(); ++k) {
            // Rounded to six decimals: within half a unit of the last one.
            EXPECT_NEAR(result.solutions[k].valeur, answers[i][k], 0.5e-6 + 1e-12)
                << c.left << " = " << c.right << " root " << k;
        }
    }
}

TEST_F(ScipyOracle, RecurrentSequencesAgreeTermByTerm) {
    const struct {
        const char* plotane;
        const char* numpy;
        const char* first;
    } cases[] = {
        {"0.5x+1", "0.5*x+1", "0"},          {"racine(x+2)", "np.sqrt(x+2)", "0"},
        {"cos(x)", "np.cos(x)", "1"},        {"x/2+1/x", "x/2+1/x", "3"},
        {"2.5x(1-x)", "2.5*x*(1-x)", "0.1"}, {"exp(-x)", "np.exp(-x)", "0"},
    };
    std::vector<std::string> questions;
    for (const auto& c : cases)
        questions.push_back(std::string("sequence\t") + c.numpy + "\t" + c.first + "\t199");
    const auto answers = AskScipy(python_, questions);
    ASSERT_EQ(answers.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto terms = ComputeSequenceTerms(
            {.forme = FormeSuite::Recurrente, .expression = c.plotane, .premierTerme = c.first});
        ASSERT_TRUE(terms);
        // The oracle must return exactly as many terms as plotane computes.
        ASSERT_EQ(answers[i].size(), terms->size());
        for (std::size_t k = 0; k < terms->size(); ++k) {
            // These recurrences stay defined throughout, so every term must carry a value.
            ASSERT_TRUE((*terms)[k].valeur) << c.plotane << " term " << k;
            // The tolerance is about 1e-12 absolute near zero and 1e-12 relative for larger terms.
            EXPECT_NEAR(*(*terms)[k].valeur, answers[i][k], 1e-12 * (1 + std::abs(answers[i][k])))
                << c.plotane << " term " << k;
        }
    }
}

} // namespace
} // namespace plotane::analysis
