/*
 * Turns a drawing file into plain text. RunResultsCommand reads the file, starting from a freshly
 * reset drawing. ResultsText then walks the fixed table from ResultKinds in order and asks each
 * row for its block. Each block that is present becomes a "# heading" line, then its lines passed
 * through terminal escaping, then a blank line. The exit status separates a file that cannot be
 * read (ExitBadInput) from an output stream that failed (ExitInternalFailure).
 */
#include "plotane/app/results_command.h"

#include "platform/text/terminal_text.h"
#include "plotane/app/analysis_results.h"
#include "plotane/app/exit_codes.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/nouveau_dessin.h"
#include "plotane/statistics/document/record_reports.h"

namespace plotane::app {

const std::vector<ResultKind>& ResultKinds() {
    using namespace plotane::statistics;
    // Built once, on the first call, and shared by every caller after that. The order of the rows
    // is the order of the blocks in the output. The last three rows take the whole drawing; the
    // others pass on only their part of it.
    static const std::vector<ResultKind> kinds{
        {"Statistiques à une variable (valeurs isolées)",
         [](const document::Dessin& d) { return DiscreteReport(d.statistiques1Var); }},
        {"Statistiques à une variable (valeurs regroupées en classes)",
         [](const document::Dessin& d) { return ClassesReport(d.statistiques1Var); }},
        {"Statistiques à 2 variables",
         [](const document::Dessin& d) { return TwoVariablesReport(d.statistiques2Var); }},
        {"Loi binômiale",
         [](const document::Dessin& d) { return BinomialReport(d.lois.Binomiale); }},
        {"Loi de Poisson", [](const document::Dessin& d) { return PoissonReport(d.lois.Poisson); }},
        {"Loi normale", [](const document::Dessin& d) { return NormalReport(d.lois.Normale); }},
        {"Simulations statistiques",
         [](const document::Dessin& d) { return SimulationsReport(d.simulations); }},
        {"Suite numérique", SequenceReport},
        {"Intégrale", IntegralReport},
        {"Table de valeurs", ValueTableReport},
    };
    return kinds;
}

std::string ResultsText(const document::Dessin& dessin) {
    std::string text;
    for (const ResultKind& kind : ResultKinds()) {
        const auto lines = kind.block(dessin);
        // A kind the drawing does not hold leaves no heading at all, not even an empty block.
        if (!lines) continue;
        text += "# " + kind.heading + "\n";
        // Texts come from a file: none of their characters may drive the terminal.
        for (const std::string& line : *lines) text += platform::EscapedForTerminal(line) + "\n";
        text += "\n";
    }
    return text;
}

int RunResultsCommand(const ResultsRequest& request, std::ostream& out, std::ostream& err) {
    // The reset drawing is handed to the reader as its starting model, rather than a default-built
    // one.
    document::Dessin modele;
    document::ReinitialiserDessin(modele);
    auto opened = document::OuvrirFichierDessin(request.file, modele);
    if (const auto* message = std::get_if<std::string>(&opened)) {
        err << platform::EscapedForTerminal(*message) << '\n';
        return ExitBadInput;
    }
    out << ResultsText(std::get<document::Dessin>(opened));
    out.flush();
    // The stream state is tested after the flush, so a write that failed anywhere is reported as
    // an internal failure rather than success.
    return out ? ExitSuccess : ExitInternalFailure;
}

} // namespace plotane::app
