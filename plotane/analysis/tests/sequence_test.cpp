/*
 * Checks ComputeSequenceTerms: the 199 terms of explicit and recurrent sequences, their indices
 * and comma-decimal texts, and where the list ends or yields nothing. The helpers build
 * DefinitionSuite values; explicit ones carry a first index, recurrent ones a first term as text.
 */
#include "plotane/analysis/sequence.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::analysis {
namespace {

DefinitionSuite Explicit(const char* f, int first = 0) {
    return {
        .forme = FormeSuite::Explicite, .indiceDepart = first, .expression = f, .premierTerme = ""};
}

DefinitionSuite Recurrent(const char* f, const char* u0) {
    return {.forme = FormeSuite::Recurrente, .expression = f, .premierTerme = u0};
}

TEST(SequenceTerms, ExplicitTermsStopForGoodAtTheFirstUndefinedOne) {
    // 1/(x-3) is defined again from n = 4 on, but the list has ended at n = 3.
    const auto terms = ComputeSequenceTerms(Explicit("1/(x-3)"));
    ASSERT_TRUE(terms);
    ASSERT_EQ(terms->size(), 199u);
    // n = 0, 1, 2 give −1/3, −1/2 and −1; n = 3 is the pole.
    EXPECT_EQ((*terms)[0].texte, "-0,333333");
    EXPECT_EQ((*terms)[1].texte, "-0,5");
    EXPECT_EQ((*terms)[2].texte, "-1");
    for (std::size_t r = 3; r < terms->size(); ++r) {
        EXPECT_FALSE((*terms)[r].valeur) << r;
        EXPECT_EQ((*terms)[r].texte, "") << r;
    }
    EXPECT_EQ((*terms)[198].indice, 198);
}

TEST(SequenceTerms, IndicesRunFromTheFirstIndex) {
    const auto terms = ComputeSequenceTerms(Explicit("x^2", 100));
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->front().indice, 100);
    // 199 terms from 100 run to 298, and 298² = 88804.
    EXPECT_EQ(terms->back().indice, 298);
    EXPECT_EQ(terms->front().texte, "10000");
    EXPECT_EQ(terms->back().texte, "88804");
}

TEST(SequenceTerms, RecurrenceUsesFullValuesNotTheirSixDigitTexts) {
    // The logistic map doubles any error at each step: a recurrence on the
    // six-digit texts would be off after a few dozen terms.
    const auto terms = ComputeSequenceTerms(Recurrent("3.9*x*(1-x)", "0.2"));
    ASSERT_TRUE(terms);
    double u = 0.2;
    for (const TermeSuite& term : *terms) {
        ASSERT_TRUE(term.valeur);
        // Exact equality: each term must be the very double that the same operations produce, step
        // after step.
        EXPECT_EQ(*term.valeur, u) << term.indice;
        u = 3.9 * u * (1 - u);
    }
}

TEST(SequenceTerms, ContractingRecurrenceApproachesItsFixedPoint) {
    const auto terms = ComputeSequenceTerms(Recurrent("0.5x+1", "0"));
    ASSERT_TRUE(terms);
    EXPECT_EQ((*terms)[0].texte, "0");
    EXPECT_EQ((*terms)[1].texte, "1");
    EXPECT_EQ((*terms)[2].texte, "1,5");
    // The gap to 2 halves at each step, far below 1e-12 after 198 steps.
    EXPECT_NEAR(*terms->back().valeur, 2, 1e-12);
}

TEST(SequenceTerms, RecurrenceEndsAtAnUndefinedTermAndABadFirstTermIsZero) {
    // sqrt(x - 1) from 5: 2, 1, 0, then undefined.
    const auto terms = ComputeSequenceTerms(Recurrent("racine(x-1)", "5"));
    ASSERT_TRUE(terms);
    // 5, then √4 = 2, √1 = 1 and √0 = 0; √(−1) at index 4 is undefined, and the list stays
    // undefined to its end.
    EXPECT_EQ((*terms)[3].texte, "0");
    EXPECT_FALSE((*terms)[4].valeur);
    EXPECT_FALSE(terms->back().valeur);
    // An unreadable first term is taken as 0, so x + 1 gives n at index n.
    const auto fromZero = ComputeSequenceTerms(Recurrent("x+1", "abc"));
    ASSERT_TRUE(fromZero);
    EXPECT_EQ((*fromZero)[0].texte, "0");
    EXPECT_EQ((*fromZero)[5].texte, "5");
}

TEST(SequenceTerms, NothingIsComputedForAnEmptyOrWrongFormula) {
    // An empty or unbalanced formula yields no list at all.
    EXPECT_FALSE(ComputeSequenceTerms(Explicit("")));
    EXPECT_FALSE(ComputeSequenceTerms(Explicit("2*(x+1")));
}

} // namespace
} // namespace plotane::analysis
