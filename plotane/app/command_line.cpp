/*
 * Turns the arguments after the program name into one Command, or into a UsageError carrying a
 * French message. The first argument chooses the option, and each option checks its exact count of
 * arguments; --export alone has its own parser, so that --dpi may come anywhere among its files.
 * HelpText builds the help from the DPI constants and the known extensions, so the printed limits
 * follow them.
 */
#include "plotane/app/command_line.h"

#include "plotane/ui/picture_formats.h"

#include <charconv>
#include <optional>

namespace plotane::app {

namespace {

// With the option itself the argument list must hold 1 + 4 = 5 entries.
constexpr std::size_t TableArgumentCount = 4;

// A whole number of pixels an inch within the accepted range, or nothing.
std::optional<int> LireDpi(const std::string& texte) {
    int dpi = 0;
    const char* fin = texte.data() + texte.size();
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, dpi);
    // from_chars accepts no sign "+" and no spaces, and ptr != fin rejects trailing text such as
    // "96dpi"; an out-of-range number sets the error code.
    if (texte.empty() || erreur != std::errc() || ptr != fin) return std::nullopt;
    // Both limits are accepted: "600" passes and "601" is refused.
    if (dpi < kDpiExportMin || dpi > kDpiExportMax) return std::nullopt;
    return dpi;
}

// --export's arguments, with --dpi N before, between or after the files.
std::variant<Command, UsageError> LireExport(const std::vector<std::string>& arguments) {
    ExportRequest request;
    std::vector<std::string> fichiers;
    bool dpiDonne = false;
    // Index 0 is "--export"; any other argument that is not --dpi, even one starting with a dash,
    // is taken as a file name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] != "--dpi") {
            fichiers.push_back(arguments[i]);
            continue;
        }
        if (dpiDonne) return UsageError{"L'option --dpi ne se donne qu'une fois."};
        if (i + 1 == arguments.size())
            return UsageError{"L'option --dpi attend un nombre de points par pouce."};
        // The pre-increment consumes the value, so it is not collected as a file.
        const std::string& valeur = arguments[++i];
        const std::optional<int> dpi = LireDpi(valeur);
        if (!dpi)
            return UsageError{"La résolution « " + valeur +
                              " » n'est pas valable : --dpi attend un nombre entier de points "
                              "par pouce, de " +
                              std::to_string(kDpiExportMin) + " à " +
                              std::to_string(kDpiExportMax) + "."};
        request.dpi = *dpi;
        dpiDonne = true;
    }
    // For example, "--export a --dpi 300 b.png" gives input a, output b.png and 300 pixels an
    // inch; without --dpi the request's default stays.
    if (fichiers.size() != 2)
        return UsageError{"L'option --export attend deux arguments : ENTRÉE SORTIE."};
    request.input = fichiers[0];
    request.output = fichiers[1];
    return Command{request};
}

} // namespace

std::variant<Command, UsageError> ParseCommandLine(const std::vector<std::string>& arguments) {
    // No arguments opens the window with no file.
    if (arguments.empty()) return Command{OpenWindow{}};
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        if (arguments.size() > 1) return UsageError{"L'option --help s'emploie seule."};
        return Command{ShowHelp{}};
    }
    if (first == "--table") {
        if (arguments.size() != 1 + TableArgumentCount)
            return UsageError{"L'option --table attend quatre arguments : FORMULE DÉBUT FIN PAS."};
        return Command{TableRequest{arguments[1], arguments[2], arguments[3], arguments[4]}};
    }
    if (first == "--results") {
        if (arguments.size() != 2)
            return UsageError{"L'option --results attend un argument : FICHIER."};
        return Command{ResultsRequest{arguments[1]}};
    }
    if (first == "--print") {
        if (arguments.size() != 3)
            return UsageError{"L'option --print attend deux arguments : DESSIN FICHIER.pdf."};
        return Command{PrintRequest{arguments[1], arguments[2]}};
    }
    if (first == "--resave") {
        if (arguments.size() != 3)
            return UsageError{"L'option --resave attend deux arguments : ENTRÉE SORTIE."};
        return Command{ResaveRequest{arguments[1], arguments[2]}};
    }
    if (first == "--export") return LireExport(arguments);
    if (first == "--dpi") return UsageError{"L'option --dpi s'emploie après --export."};
    // A lone "-" is not an option and falls through to be opened as a file.
    if (first.size() > 1 && first.front() == '-')
        return UsageError{"Option inconnue : " + first + "."};
    // Every argument becomes a file name, so an option placed after a file is not recognised as an
    // option.
    return Command{OpenWindow{arguments}};
}

// The "s" suffix on the joined literals makes the whole leading text one std::string, so the later
// "+" operations concatenate strings rather than pointers.
std::string HelpText() {
    using namespace std::string_literals;
    return "Usage : plotane [FICHIER]\n"
           "        plotane --table FORMULE DÉBUT FIN PAS\n"
           "        plotane --results FICHIER\n"
           "        plotane --print DESSIN FICHIER.pdf\n"
           "        plotane --resave ENTRÉE SORTIE\n"
           "        plotane --export ENTRÉE SORTIE [--dpi N]\n"
           "        plotane --help\n"
           "\n"
           "Sans option, plotane ouvre sa fenêtre de dessin et, s'il est donné, le fichier\n"
           "de dessin FICHIER.\n"
           "\n"
           "Options :\n"
           "  --table FORMULE DÉBUT FIN PAS\n"
           "      Écrit le tableau de valeurs de f(x) = FORMULE pour x allant de DÉBUT à FIN\n"
           "      avec le pas PAS : une ligne par valeur, x et f(x) séparés par une\n"
           "      tabulation, « - » là où f(x) n'est pas défini. Les bornes et le pas\n"
           "      peuvent être des expressions constantes, par exemple pi/2.\n"
           "  --results FICHIER\n"
           "      Écrit les résultats des objets calculés du dessin FICHIER (séries\n"
           "      statistiques, ajustements, lois, simulations, suite, intégrale, table de\n"
           "      valeurs) : pour chacun, un titre puis le texte que sa commande\n"
           "      « Copier les calculs » copierait.\n"
           "  --print DESSIN FICHIER.pdf\n"
           "      Imprime le dessin DESSIN dans le fichier PDF FICHIER.pdf, sur une page A4\n"
           "      dans l'orientation du dessin, à l'échelle exacte, comme la commande\n"
           "      « Imprimer » ; aucun écran ni aucune imprimante n'est nécessaire.\n"
           "  --resave ENTRÉE SORTIE\n"
           "      Lit le dessin ENTRÉE, de l'un ou l'autre format de fichier, et l'écrit\n"
           "      dans SORTIE au format actuel.\n"
           "  --export ENTRÉE SORTIE [--dpi N]\n"
           "      Écrit l'image de la zone de dessin du dessin ENTRÉE dans SORTIE, comme\n"
           "      la commande « Enregistrer l'image » à 100 %, sans écran. L'extension de\n"
           "      SORTIE, en majuscules ou en minuscules, choisit le format.\n"
           "      Images bitmap ("s +
           ui::ExtensionsConnues(ui::Genre::Bitmap) +
           ") : la zone de dessin telle\n"
           "      que l'écran la montre, à " +
           std::to_string(kDpiExportParDefaut) +
           " points par pouce, ou à N points par pouce\n"
           "      (de " +
           std::to_string(kDpiExportMin) + " à " + std::to_string(kDpiExportMax) +
           ") avec --dpi N.\n"
           "      Images vectorielles (" +
           ui::ExtensionsConnues(ui::Genre::Vectoriel) +
           ") : le dessin est redessiné\n"
           "      et s'agrandit sans perte ; --dpi n'y change rien.\n"
           "  --help, -h\n"
           "      Affiche cette aide.\n"
           "\n"
           "Code de sortie : 0 en cas de succès, 2 si la commande ou une donnée est\n"
           "incorrecte, 1 en cas d'erreur interne.\n";
}

} // namespace plotane::app
