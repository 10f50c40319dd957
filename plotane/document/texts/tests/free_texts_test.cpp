/*
 * Tests how slots are chosen for free texts: the first free slot takes a new text, and the slot
 * after the last used one takes a computed result. It also checks where a result that was never
 * placed is put, relative to the axes. Finally, a result that is erased by its prefix and written
 * again must keep the position the user gave it.
 */
#include "plotane/document/texts/free_texts.h"

#include <gtest/gtest.h>

namespace plotane::document {
namespace {

// Each listed slot gets its own number as text and X = 1, which is enough to count as used.
TextesLibres AvecTextes(std::initializer_list<int> emplacements) {
    TextesLibres textes;
    for (const int i : emplacements) {
        textes[static_cast<std::size_t>(i)].Texte = std::to_string(i);
        textes[static_cast<std::size_t>(i)].X = 1;
    }
    return textes;
}

TEST(FreeTexts, SlotsForANewTextAndForAResult) {
    struct Cas {
        std::initializer_list<int> pleins;
        std::optional<int> libre;
        std::optional<int> apres;
    };
    // With only slot 60 (the last one) used, slot 0 is still free, but nothing comes after the
    // last text.
    const Cas cas[] = {
        {{}, 0, 0},
        {{0, 1}, 2, 2},
        {{2, 7}, 0, 8}, // a result goes after the last text, not into a hole
        {{60}, 0, std::nullopt},
    };
    for (const Cas& c : cas) {
        const TextesLibres textes = AvecTextes(c.pleins);
        EXPECT_EQ(PremierEmplacementLibre(textes), c.libre);
        EXPECT_EQ(EmplacementApresDernier(textes), c.apres);
    }
    TextesLibres pleins;
    // Every slot holds "x", so no slot is free.
    for (auto& t : pleins) t.Texte.assign(1, 'x');
    EXPECT_EQ(PremierEmplacementLibre(pleins), std::nullopt);
}

TEST(FreeTexts, AResultNeverPlacedGoesOneUnitRightAndBelowTheOrigin) {
    frame::Repere repere;
    repere.OrigineAxeX = 2;
    repere.UniteX = 0.5;
    repere.UniteY = 3;
    TextesLibres textes = AvecTextes({0});
    ASSERT_TRUE(EcrireResultat(textes, "Int\xE9grale = 2", repere));
    EXPECT_EQ(textes[1].Texte, "Int\xE9grale = 2");
    // X is OrigineAxeX + UniteX = 2 + 0.5 = 2.5, and Y is -UniteY = -3.
    EXPECT_DOUBLE_EQ(textes[1].X, 2.5);
    EXPECT_DOUBLE_EQ(textes[1].Y, -3);
}

TEST(FreeTexts, ARewrittenResultKeepsWhereTheUserMovedIt) {
    frame::Repere repere;
    TextesLibres textes = AvecTextes({0});
    ASSERT_TRUE(EcrireResultat(textes, "Encadrement obtenu : [0,45 ; 0,55]", repere));
    textes[1].X = -4;
    textes[1].Y = 2;
    // Only slot 1 starts with the prefix, so slot 0 ("0") stays. The rewritten result then returns
    // to slot 1 at (-4, 2).
    EffacerTextesCommencantPar(textes, "Encadrement obtenu : ");
    EXPECT_TRUE(textes[1].Libre());
    EXPECT_EQ(textes[0].Texte, "0");
    ASSERT_TRUE(EcrireResultat(textes, "Encadrement obtenu : [1 ; 2]", repere));
    EXPECT_DOUBLE_EQ(textes[1].X, -4);
    EXPECT_DOUBLE_EQ(textes[1].Y, 2);
}

TEST(FreeTexts, NoResultWhenTheLastSlotHoldsText) {
    TextesLibres textes = AvecTextes({60});
    const TextesLibres avant = textes;
    EXPECT_FALSE(EcrireResultat(textes, "Int\xE9grale = 1", frame::Repere{}));
    // A refused result leaves every slot exactly as it was.
    EXPECT_EQ(textes, avant);
}

} // namespace
} // namespace plotane::document
