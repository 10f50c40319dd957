/*
 * Tests the shared file-and-options reader through a small command with one option, --n. The tests
 * check which message is reported when several arguments are wrong, that each value reaches the
 * store handler in order, and how whole numbers and ranges are read. The reader asks accept
 * whether an option is known, then hands the text after it to store. It reports the first fault in
 * argument order.
 */
#include "tovo/cli/option_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovo::cli {
namespace {

/// A command taking `--n` (a number from 1 to 9) and refusing every other option.
struct Command {
    std::vector<long long> values;

    std::variant<NetworkFile, std::string> Read(const std::vector<std::string>& arguments) {
        const OptionHandlers handlers{
            .accept = [](const std::string& option) -> Problem {
                if (option == "--n") return std::nullopt;
                return "Unknown option \"" + option + "\".";
            },
            .store = [this](const std::string& option, const std::string& text) -> Problem {
                // WholeNumberOption gives either a number inside the inclusive range 1..9 or the
                // message for this option, which becomes the store handler's problem.
                auto value = WholeNumberOption(option, text, 1, 9);
                if (auto* message = std::get_if<std::string>(&value)) return *message;
                values.push_back(std::get<long long>(value));
                return std::nullopt;
            }};
        return ReadFileAndOptions(arguments, handlers);
    }
};

struct FaultCase {
    std::vector<std::string> arguments;
    std::string message;
};

class FirstFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FirstFaultTest, IsTheOneReported) {
    Command command;
    const auto read = command.Read(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    OptionReader, FirstFaultTest,
    testing::Values(
        FaultCase{{}, "No network file given."}, FaultCase{{"--n", "3"}, "No network file given."},
        FaultCase{{"a.net", "b.net", "--x"}, "Only one network file can be given."},
        FaultCase{{"a.net", "--x", "1", "b.net"}, "Unknown option \"--x\"."},
        FaultCase{{"a.net", "--x"}, "Unknown option \"--x\"."},
        FaultCase{{"a.net", "--n"}, "The option --n needs a value."},
        FaultCase{{"--n", "12", "--x"}, "The value of option --n must lie between 1 and 9."},
        FaultCase{{"--n", "--n", "a.net"},
                  "Invalid value \"--n\" for option --n: a whole number is expected."}));

TEST(OptionReader, TakesTheFileAndEveryValueInOrder) {
    Command command;
    // Options may come before or after the file, and both values of the repeated --n are kept in
    // the order given.
    const auto read = command.Read({"--n", "2", "a.net", "--n", "7"});
    ASSERT_TRUE(std::holds_alternative<NetworkFile>(read));
    EXPECT_EQ(std::get<NetworkFile>(read).path, "a.net");
    EXPECT_EQ(command.values, (std::vector<long long>{2, 7}));
}

TEST(OptionReader, WholeNumbersAreTheWholeTextInDecimal) {
    // Only plain decimal with an optional minus is accepted. A plus sign, blanks on either side,
    // hex, a fraction, an empty string and a value too large for long long each give nullopt.
    const std::vector<std::pair<std::string, std::optional<long long>>> cases{
        {"42", 42},
        {"-7", -7},
        {"0", 0},
        {"", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999999999999", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseWholeNumber(text), expected) << text;
}

TEST(OptionReader, RangeIsInclusive) {
    // Both bounds are accepted, and 0, one below the lower bound, gets the range message.
    EXPECT_EQ(std::get<long long>(WholeNumberOption("--k", "1", 1, 9)), 1);
    EXPECT_EQ(std::get<long long>(WholeNumberOption("--k", "9", 1, 9)), 9);
    EXPECT_EQ(std::get<std::string>(WholeNumberOption("--k", "0", 1, 9)),
              "The value of option --k must lie between 1 and 9.");
}

} // namespace
} // namespace tovo::cli
