/*
 * Checks that the usage text for --run names every procedure that has a command name and shows
 * every option spec as "[name ". It also pins the word wrapping and the "or" joining that build
 * the text.
 */
#include "tovo/cli/usage_text.h"

#include <gtest/gtest.h>

namespace tovo::cli {
namespace {

TEST(UsageText, NamesEveryProcedureAndOptionTheCommandLineTakes) {
    const std::string usage = RunUsage();
    for (const auto& procedure : algorithms::Procedures()) {
        // A procedure with an empty command name has no command-line form, so it is skipped.
        if (procedure.commandName.empty()) continue;
        EXPECT_NE(usage.find(std::string(procedure.commandName)), std::string::npos)
            << procedure.commandName;
    }
    for (const auto& option : algorithms::OptionSpecs())
        EXPECT_NE(usage.find("[" + std::string(option.name) + " "), std::string::npos)
            << option.name;
}

TEST(UsageText, WrapsBetweenWordsUnderTheWidth) {
    // The prefix starts the first line, and later lines are indented by its width. A word longer
    // than the width stands alone on its own line.
    EXPECT_EQ(Wrap("  -x  ", "one two three four", 14), "  -x  one two\n      three\n      four\n");
    EXPECT_EQ(Wrap("", "a-very-long-word fits alone", 8), "a-very-long-word\nfits\nalone\n");
    EXPECT_EQ(JoinWithOr({"a", "b", "c"}), "a, b or c");
    EXPECT_EQ(JoinWithOr({"a"}), "a");
}

} // namespace
} // namespace tovo::cli
