/*
 * Checks PeutAbandonnerDocument over a table of cases and counts how many times it asks the
 * question and how many times it saves, so each case fixes both the result and which callbacks
 * ran.
 */
#include "plotane/ui/close_query.h"

#include <gtest/gtest.h>

namespace plotane::ui {
namespace {

TEST(PeutAbandonnerDocument, OnlyAnUnchangedDocumentANoOrACompletedSaveLetItGo) {
    // An unchanged document asks nothing and lets the document go. A Yes whose save fails keeps
    // the document.
    const struct {
        bool modifie;
        Reponse reponse;
        bool saveSucceeds;
        bool expected;
        int questions;
        int saves;
    } cases[] = {
        {false, Reponse::Annuler, false, true, 0, 0}, {true, Reponse::Non, false, true, 1, 0},
        {true, Reponse::Annuler, true, false, 1, 0},  {true, Reponse::Oui, true, true, 1, 1},
        {true, Reponse::Oui, false, false, 1, 1},
    };
    for (const auto& c : cases) {
        int questions = 0;
        int saves = 0;
        const bool result = PeutAbandonnerDocument(
            c.modifie,
            [&] {
                ++questions;
                return c.reponse;
            },
            [&] {
                ++saves;
                return c.saveSucceeds;
            });
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(saves, c.saves);
    }
}

} // namespace
} // namespace plotane::ui
