/*
 * Tests the compiler against expected compiled texts. Each table case compiles a source with X as
 * the variable letter and checks the result code. It also checks that ValueDefined tells whether
 * compiling succeeded, and on success it compares the text after Readable has turned code bytes
 * into braced names. Separate tests cover another variable letter, an empty source, the length
 * limit and the message of each code.
 */
#include "plotane/engine/compiler.h"
#include "plotane/engine/engine_state.h"

#include <gtest/gtest.h>

#include <string>

namespace plotane::engine {
namespace {

// Writes compiled texts readably: codes as {NAME}, as in the documentation.
std::string Readable(std::string_view compiled) {
    // Indexed by byte minus 0x80, so 0x80 reads ABS and 0x94, the last byte of the range tested
    // below, reads ?.
    static const char* const Names[] = {"ABS",   "ARCCOS", "ARCSIN", "ARCTAN", "ARGCH", "ARGSH",
                                        "ARGTH", "CARRE",  "CH",     "COS",    "EXP",   "FRAC",
                                        "LN",    "LOG",    "RACINE", "SH",     "SIN",   "TAN",
                                        "TH",    "INT",    "?"};
    std::string out;
    for (const char c : compiled) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0xA1 to 0xAA are references, numbered by subtracting 0xA0, so 0xA3 becomes {F3};
        // any other byte is copied as it is.
        if (byte >= 0x80 && byte <= 0x94)
            out += std::string("{") + Names[byte - 0x80] + "}";
        else if (byte >= 0xA1 && byte <= 0xAA)
            out += "{F" + std::to_string(byte - 0xA0) + "}";
        else if (byte == 0xAB)
            out += "{<=}";
        else if (byte == 0xBB)
            out += "{>=}";
        else if (byte == 0xE3)
            out += "{PI}";
        else
            out += c;
    }
    return out;
}

struct CompileCase {
    const char* source;
    const char* compiled; // readable form; empty when the code is not 0
    // The expected result code; 3, 4 and 5 are the codes whose messages are checked at the end.
    int code;
};

class CompileTable : public ::testing::TestWithParam<CompileCase> {
protected:
    // Tests share the engine state and some change the variable letter, so every table case sets
    // it back to X first.
    void SetUp() override { Engine().VariableLetter = 'X'; }
};

TEST_P(CompileTable, GivesExactText) {
    const CompileCase& c = GetParam();
    const CompileResult result = CompileExpression(c.source);
    EXPECT_EQ(result.code, c.code) << c.source;
    // A failed compile must leave ValueDefined false, and a successful one must leave it true.
    EXPECT_EQ(Engine().ValueDefined, c.code == CompileOk) << c.source;
    if (c.code == CompileOk) {
        // Exact texts fix the grouping rules. For example, "x/2/4" must give ((X/2)/4), folded
        // left to right, and "1/2x" must give (1/(2*X)), where the juxtaposed product binds first.
        EXPECT_EQ(Readable(result.compiled), c.compiled) << c.source;
    }
}

// The worked examples of the language, verbatim.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CompileTable,
    ::testing::Values(CompileCase{"x^2", "(X^2)", 0}, CompileCase{"2x+1", "(2*X)+1", 0},
                      CompileCase{"1/2x", "(1/(2*X))", 0}, CompileCase{"2x^2", "(2*(X^2))", 0},
                      CompileCase{"-x^2", "-((1)*(X^2))", 0}, CompileCase{"-2^2", "-(2^2)", 0},
                      CompileCase{"2^3^2", "((2^3)^2)", 0},
                      CompileCase{"sinx^2", "({SIN}(X)^2)", 0},
                      CompileCase{"sin(x)^2", "({SIN}(X)^2)", 0},
                      CompileCase{"sin(x)\xB2", "{SIN}({CARRE}(X))", 0},
                      CompileCase{"x\xB2+1", "{CARRE}(X)+1", 0}, CompileCase{"3!+1", "{?}(3)+1", 0},
                      CompileCase{"x+1<=3", "(X+1){<=}3", 0}, CompileCase{"2(x+1)", "(2*(X+1))", 0},
                      CompileCase{"xx", "(X*X)", 0}, CompileCase{"e^x", "({EXP}(1)^X)", 0},
                      CompileCase{"sin 2x", "{SIN}(2*X)", 0}, CompileCase{"ln x+1", "{LN}(X)+1", 0},
                      CompileCase{"x*-2", "(X*-(2))", 0}, CompileCase{"3,5x", "(3.5*X)", 0},
                      CompileCase{"x/2/4", "((X/2)/4)", 0}, CompileCase{"2^-x", "(2^-(1*X))", 0},
                      CompileCase{"exp(-x\xB2/2)", "{EXP}(-(((1)*{CARRE}(X))/2))", 0},
                      CompileCase{"sin(30\xB0)", "{SIN}(30)", 0}, CompileCase{"y+1", "", 4},
                      CompileCase{"(x+1", "", 3}, CompileCase{"x+\xB2", "", 5}));

// Names, letters and the checks around them.
INSTANTIATE_TEST_SUITE_P(
    NamesAndChecks, CompileTable,
    ::testing::Values(
        CompileCase{"SIN x", "{SIN}(X)", 0}, CompileCase{"Sin x", "{SIN}(X)", 0},
        CompileCase{"\xE9^x", "({EXP}(1)^X)", 0}, CompileCase{"arccos(x)", "{ARCCOS}(X)", 0},
        CompileCase{"argth(x)", "{ARGTH}(X)", 0}, CompileCase{"xo", "X", 0},
        CompileCase{"1E3", "((1*{EXP}(1))*3)", 0}, CompileCase{"2,5E-3", "(2.5*{EXP}(1))-3", 0},
        CompileCase{"F10(x)", "{F10}(X)", 0}, CompileCase{"F1(x)", "{F1}(X)", 0},
        CompileCase{"\xB2x", "\xB2X", 0}, CompileCase{"p*x", "(P*X)", 0},
        CompileCase{"pi/2", "({PI}/2)", 0}, CompileCase{"x>=1", "X{>=}1", 0},
        CompileCase{"x)(", "", 3}, CompileCase{"(x+\xB2)", "", 5}, CompileCase{"(-!)", "", 5}));

// Internal code bytes typed in a source must not become functions.
INSTANTIATE_TEST_SUITE_P(ReservedBytes, CompileTable,
                         ::testing::Values(CompileCase{"\x80(x)", "", 4},
                                           CompileCase{"x+\xA3", "", 4},
                                           CompileCase{"\x92(x)", "", 4},
                                           CompileCase{"x\xAB"
                                                       "3",
                                                       "", 4},
                                           CompileCase{"\xBB", "", 4}, CompileCase{"2\xE3", "", 4},
                                           CompileCase{"\x94(3)", "", 4},
                                           CompileCase{"(\x80", "", 3}));

// A minus in an exponent keeps the sign with its own power only.
INSTANTIATE_TEST_SUITE_P(ExponentSigns, CompileTable,
                         ::testing::Values(CompileCase{"x^-2*3", "((X^-(2))*3)", 0},
                                           CompileCase{"2^-3*4", "((2^-(3))*4)", 0},
                                           CompileCase{"2^-3^2", "(2^-(3^2))", 0},
                                           CompileCase{"2^-sin x", "(2^-((1)*{SIN}(X)))", 0},
                                           CompileCase{"2^-x^2", "(2^-((1)*(X^2)))", 0}));

TEST(CompileExpression, UsesTheVariableLetter) {
    // With T as the variable letter, x is an unknown symbol and t compiles to T.
    Engine().VariableLetter = 'T';
    EXPECT_EQ(CompileExpression("x+1").code, CompileUnknownSymbol);
    const CompileResult result = CompileExpression("2t");
    EXPECT_EQ(result.code, CompileOk);
    EXPECT_EQ(result.compiled, "(2*T)");
    // Restored by hand; this runs even after a failed EXPECT, since EXPECT does not stop the test.
    Engine().VariableLetter = 'X';
}

TEST(CompileExpression, EmptySourceGivesEmptyText) {
    // Blanks and the byte \xB0 leave nothing to compile, which still succeeds.
    const CompileResult result = CompileExpression(" \xB0 ");
    EXPECT_EQ(result.code, CompileOk);
    EXPECT_TRUE(result.compiled.empty());
}

TEST(CompileExpression, RefusesSourcesLongerThan255Characters) {
    Engine().VariableLetter = 'X';
    // Grows x+x+... to at least the limit, then cuts it to exactly MaxSourceLength characters, the
    // longest source accepted.
    std::string longest = "x";
    while (longest.size() < MaxSourceLength) longest += "+x";
    longest.resize(MaxSourceLength);
    EXPECT_EQ(CompileExpression(longest).code, CompileOk);
    // One character more is refused with CompileTooLong and leaves the value undefined.
    EXPECT_EQ(CompileExpression(longest + "1").code, CompileTooLong);
    EXPECT_FALSE(Engine().ValueDefined);
    EXPECT_EQ(CompileMessage(CompileTooLong),
              "expression trop longue (255 caract\xE8res au plus).");
}

TEST(CompileExpression, MessagesAreTheEngineTexts) {
    // Code 0 has an empty message; the others are the engine's own texts, compared byte for byte.
    EXPECT_EQ(CompileMessage(0), "");
    EXPECT_EQ(CompileMessage(3), "probl\xE8me de parenth\xE8ses.");
    EXPECT_EQ(CompileMessage(4), "fonction ou symbole non reconnu.");
    EXPECT_EQ(CompileMessage(5), "mauvaise utilisation du symbole \xB2");
}

} // namespace
} // namespace plotane::engine
