/*
 * Builds the table of a formula's values over a range, for the command line. BuildValueTable
 * converts the formula to Windows-1252 and compiles it with the engine's variable letter set. It
 * then reads the three bounds as constants, checks the step and the range, and runs the translated
 * program at each abscissa. Each failed check returns its French message instead of rows, and the
 * first failure in that order wins. FormatTableRow prints one row.
 */
#include "plotane/app/value_table.h"

#include "platform/text/terminal_text.h"
#include "platform/text/windows1252.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/constant.h"
#include "plotane/engine/engine_state.h"
#include "plotane/engine/evaluation_context.h"
#include "plotane/engine/program.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace plotane::app {

namespace {

// Absorbs the rounding of (to - from) / step, so that 0 to 0.3 by 0.1 has
// its last line.
constexpr double IntervalTolerance = 1e-9;

// The formula is echoed through EchoedText, and the engine's message is decoded from Windows-1252
// before the two are joined.
std::string SyntaxError(const std::string& formula, int code) {
    return "Erreur de syntaxe dans la fonction f(x) = " + platform::EchoedText(formula) + " : " +
           platform::DecodeWindows1252(engine::CompileMessage(code));
}

std::optional<double> ReadBound(const std::string& typed) {
    // A bound with a character Windows-1252 cannot hold is reported like any unreadable constant.
    const std::optional<std::string> bytes = platform::EncodeWindows1252(typed);
    if (!bytes) return std::nullopt;
    return engine::ReadConstant(*bytes);
}

std::string ConstantError(const std::string& typed) {
    return "La constante " + platform::EchoedText(typed) + " n'est pas correcte.";
}

std::string FormatNumber(double value) {
    char buffer[32];
    // %.15g keeps at most 15 significant digits and drops trailing zeros, so 0.5 prints as 0.5 and
    // pi/4 as 0.785398163397448.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

} // namespace

std::variant<std::vector<TableRow>, std::string> BuildValueTable(const TableRequest& request) {
    // The engine state is shared, so its variable letter is set before each compile.
    engine::EngineState& state = engine::Engine();
    const std::optional<std::string> formula = platform::EncodeWindows1252(request.formula);
    // A formula Windows-1252 cannot hold is reported as an unknown symbol, the same message √x
    // gets in the tests.
    if (!formula) return SyntaxError(request.formula, engine::CompileUnknownSymbol);
    state.VariableLetter = 'X';
    const engine::CompileResult compiled = engine::CompileExpression(*formula);
    if (compiled.code != engine::CompileOk) return SyntaxError(request.formula, compiled.code);
    // An empty formula compiles without error into empty code, so emptiness needs its own check.
    if (compiled.compiled.empty())
        return std::string("La fonction f(x) est vide : donnez une formule.");

    const std::optional<double> from = ReadBound(request.from);
    if (!from) return ConstantError(request.from);
    const std::optional<double> to = ReadBound(request.to);
    if (!to) return ConstantError(request.to);
    const std::optional<double> step = ReadBound(request.step);
    if (!step) return ConstantError(request.step);
    // The step is checked before the line count, whose division needs a positive step.
    if (*step <= 0) return std::string("Le pas doit être strictement positif.");
    if (*from > *to)
        return std::string("La fin du tableau doit être supérieure ou égale à son début.");
    // For 0 to 1 by 0,5 this gives floor(2 + 1e-9) + 1 = 3 lines, both ends included.
    const double lines = std::floor((*to - *from) / *step + IntervalTolerance) + 1;
    // A huge or infinite count is refused before any allocation. Past this check lines is at most
    // MaxTableLines, so the cast to size_t fits.
    if (!std::isfinite(lines) || lines > MaxTableLines)
        return std::string(
            "Le tableau aurait plus de 1 000 000 lignes : choisissez un pas plus grand.");

    const engine::Program program = engine::Program::Translate(compiled.compiled);
    engine::EvaluationContext context;
    std::vector<TableRow> rows;
    const auto count = static_cast<std::size_t>(lines);
    rows.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Each x from the start, so that no rounding accumulates.
        const double x = *from + static_cast<double>(k) * *step;
        const double value = program.Run(x, context);
        // A non-finite value marks the row undefined, as ln(x) does at -1 and at 0.
        rows.push_back({x, std::isfinite(value), value});
    }
    return rows;
}

std::string FormatTableRow(const TableRow& row) {
    return FormatNumber(row.x) + "\t" + (row.defined ? FormatNumber(row.value) : "-");
}

} // namespace plotane::app
