#include "plotane/app/command_line.h"

namespace plotane::app {

namespace {
constexpr std::size_t TableArgumentCount = 4;
}

std::variant<Command, UsageError> ParseCommandLine(const std::vector<std::string>& arguments) {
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
    if (first == "--export") {
        if (arguments.size() != 3)
            return UsageError{"L'option --export attend deux arguments : ENTRÉE SORTIE.png."};
        return Command{ExportRequest{arguments[1], arguments[2]}};
    }
    if (first.size() > 1 && first.front() == '-')
        return UsageError{"Option inconnue : " + first + "."};
    return Command{OpenWindow{arguments}};
}

std::string HelpText() {
    return "Usage : plotane [FICHIER]\n"
           "        plotane --table FORMULE DÉBUT FIN PAS\n"
           "        plotane --results FICHIER\n"
           "        plotane --print DESSIN FICHIER.pdf\n"
           "        plotane --resave ENTRÉE SORTIE\n"
           "        plotane --export ENTRÉE SORTIE.png\n"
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
           "      valeurs) : pour chacun, un titre\n"
           "      puis le texte que sa commande « Copier les calculs » copierait.\n"
           "  --print DESSIN FICHIER.pdf\n"
           "      Imprime le dessin DESSIN dans le fichier PDF FICHIER.pdf, sur une page A4\n"
           "      dans l'orientation du dessin, à l'échelle exacte, comme la commande\n"
           "      « Imprimer » ; aucun écran ni aucune imprimante n'est nécessaire.\n"
           "  --resave ENTRÉE SORTIE\n"
           "      Lit le dessin ENTRÉE, de l'un ou l'autre format de fichier, et l'écrit\n"
           "      dans SORTIE au format actuel.\n"
           "  --export ENTRÉE SORTIE.png\n"
           "      Dessine le dessin ENTRÉE comme l'écran le montre à 100 % et écrit\n"
           "      l'image dans SORTIE (format PNG).\n"
           "  --help, -h\n"
           "      Affiche cette aide.\n"
           "\n"
           "Code de sortie : 0 en cas de succès, 2 si la commande ou une donnée est\n"
           "incorrecte, 1 en cas d'erreur interne.\n";
}

} // namespace plotane::app
