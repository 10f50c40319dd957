/*
 * Rebuilds, from a drawing alone, the text results of its sequence, its integral and its table of
 * values, as their dialogs would show them. Each report returns nullopt when the drawing does not
 * hold that tool. ToolsOf compiles the drawing's function slots before converting the stored
 * settings, so formulas that call those functions can be evaluated. Text the document stores in
 * Windows-1252 is decoded so that every line is UTF-8.
 */
#include "plotane/app/analysis_results.h"

#include "platform/text/windows1252.h"
#include "plotane/analysis/document_settings.h"
#include "plotane/curves/function_slots.h"

namespace plotane::app {

namespace {

analysis::OutilsAnalyse ToolsOf(const document::Dessin& dessin) {
    curves::CompileFunctionSlots(dessin.courbes.Fonctions);
    return analysis::OutilsDepuisDocument(dessin);
}

} // namespace

std::optional<std::vector<std::string>> SequenceReport(const document::Dessin& dessin) {
    if (dessin.suite.Fonction.empty()) return std::nullopt;
    const analysis::ReglagesSuite suite = ToolsOf(dessin).suite;
    // An unnamed sequence is called "u", giving the header "n\tu(n)".
    const std::string name = suite.aspect.nom.empty() ? "u" : suite.aspect.nom;
    std::vector<std::string> lines{"n\t" + name + "(n)"};
    for (const analysis::TermeSuite& terme : suite.termes)
        lines.push_back(std::to_string(terme.indice) + "\t" +
                        (terme.valeur ? terme.texte : std::string("non défini")));
    // When no term at all could be computed, one line quotes the formula instead.
    if (suite.termes.empty())
        lines.push_back("La suite ne peut pas être calculée : f(x) = " +
                        platform::DecodeWindows1252(dessin.suite.Fonction));
    return lines;
}

std::optional<std::vector<std::string>> IntegralReport(const document::Dessin& dessin) {
    if (dessin.integrale.Type == document::PasDIntegrale) return std::nullopt;
    const analysis::ReglagesIntegrale integrale = ToolsOf(dessin).integrale;
    const analysis::ResultatIntegrale resultat =
        analysis::ComputeIntegralValue(integrale.definition);
    // A missing value falls back to the computation's message, or to a fixed text when that
    // message is empty.
    if (resultat.valeur)
        return std::vector<std::string>{"Intégrale = " +
                                        analysis::TexteValeurIntegrale(*resultat.valeur)};
    return std::vector<std::string>{resultat.message.empty() ? "Intégrale incomplète."
                                                             : resultat.message};
}

std::optional<std::vector<std::string>> ValueTableReport(const document::Dessin& dessin) {
    if (!dessin.tables.Fonctions.VariableSaisie()) return std::nullopt;
    const analysis::ReglagesTable table = ToolsOf(dessin).tables.fonctions;
    const analysis::ExpressionsFonctions functions =
        analysis::ExpressionsOf(dessin.courbes.Fonctions);
    analysis::GrilleTexte grid = table.grille;
    // In manual mode the typed x values in column 0 are kept and each row from 1 is recomputed;
    // otherwise the grid is refilled from the progression, and a failed refill keeps the stored
    // grid.
    if (table.manuel) {
        for (int row = 1; row < grid.Rows(); ++row)
            analysis::FillFunctionRow(grid, row, functions, table.progression.decimales, false);
    } else if (auto filled = analysis::FillFunctionTable(functions, table.progression, false)) {
        grid = *std::move(filled);
    }
    // The columns of the functions the drawing defines, as the dialog shows them.
    std::vector<int> columns{0};
    for (int f = 0; f < static_cast<int>(functions.size()); ++f)
        if (!functions[static_cast<std::size_t>(f)].empty()) columns.push_back(f + 1);
    std::vector<std::string> lines;
    for (int row = 0; row < grid.Rows(); ++row) {
        // Rows with an empty x are skipped, except the header row 0.
        if (row > 0 && grid.Cell(0, row).empty()) continue;
        std::string line;
        for (const int column : columns) {
            if (column > 0) line += '\t';
            line += platform::DecodeWindows1252(grid.Cell(column, row));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace plotane::app
