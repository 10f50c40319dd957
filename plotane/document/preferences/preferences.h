#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/colour.h"

#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotane::document {

// The user's defaults for a new drawing: one field for each line of the
// preferences file, in file order. Texts are UTF-8; the T bounds keep their
// texts as typed ("-pi") beside their values.
struct Preferences {
    bool Portrait = true;
    bool Cadre = true;
    bool AxesVisibles = true;
    bool GraduationsCompletes = true;
    bool GraduationsSurGrille = true;
    bool CentrerHorizontalement = false;
    bool CentrerVerticalement = false;
    int Zoom = 100;
    int StyleGrille = 2;
    int LargeurMm = 180;
    int HauteurMm = 130;
    int MargeGaucheMm = 15;
    int MargeHauteMm = 15;
    int DistanceAxeOxMm = 65;
    int DistanceAxeOyMm = 90;
    int LongueurUniteXMm = 10;
    int LongueurUniteYMm = 10;
    double UniteX = 1;
    double UniteY = 1;
    int FormatUnitesX = 1;
    int FormatUnitesY = 1;
    std::string TMinTexte = "-pi";
    double TMinDefaut = -std::numbers::pi;
    std::string TMaxTexte = "pi";
    double TMaxDefaut = std::numbers::pi;
    int NbValeursT = 400;
    double OrigineAxeX = 0;
    double OrigineAxeY = 0;
    platform::Colour CouleurCadre = 12632256;
    platform::Colour CouleurFond = 16777215;
    platform::Colour CouleurRepere = 0;
    platform::Colour CouleurGrille = 8388736;
    platform::Font PoliceTextes{.face = "Times New Roman", .size = 10, .italic = true};
    platform::Font PoliceGraduations{.face = "Courier New", .size = 10};
    double TaillePointsArretMm = 0.3;
    int EpaisseurLignesCote = 2;
    int EpaisseurTangentes = 1;
    int EpaisseurNormales = 1;
    int EpaisseurFleches = 1;
    int EpaisseurAxes = 1;
    std::string NomAxeOx = "x";
    std::string NomAxeOy = "y";
    int ChiffresSignificatifsX = 4;
    int ChiffresSignificatifsY = 4;
    int DiametrePoints = 10;
    platform::Colour CouleurFonctions = 0;
    platform::Colour CouleurCourbesParametrees = 0;
    platform::Colour CouleurDroites = 0;
    int EpaisseurFonctions = 1;
    int EpaisseurCourbesParametrees = 1;
    int EpaisseurDroites = 1;
    int StyleFonctions = 0;
    int StyleCourbesParametrees = 0;
    int StyleDroites = 0;
    int LongueurTirets = 20;
    int TaillePetitsCarreaux = 5;
    bool operator==(const Preferences&) const = default;
};

// What a preferences file gave: a fresh record with the built-in value for
// every line that is missing or wrong, which groups of the later lines the
// file has (files of earlier versions end sooner), and the numbers of the
// lines that could not be read.
struct PreferencesFile {
    Preferences values;
    bool hasGraduationFont = false; // lines 34-37
    bool hasDashLength = false;     // line 58
    bool hasSquareSize = false;     // line 59
    std::optional<bool> echelleLogX;
    std::optional<bool> echelleLogY;
    std::vector<int> wrongLines;
    int lineCount = 0; // lines in the file
};

// Reads the bytes of a preferences file (Windows-1252, CR LF or LF). Reals
// are accepted with either decimal separator; a value that cannot be read or
// is out of its range, and a line missing before the optional groups, get
// the built-in value and their line number in `wrongLines`.
[[nodiscard]] PreferencesFile ReadPreferencesFile(std::string_view bytes);

// The 59 lines of the file, or the French sentence saying which text the
// Windows-1252 file cannot hold.
struct WrittenPreferences {
    std::optional<std::string> bytes;
    std::string error;
};
[[nodiscard]] WrittenPreferences WritePreferences(const Preferences& preferences);

// The end-point sizes the dialogs offer, in millimetres, by item.
inline constexpr double kTaillesPointsArret[] = {0, 0.3, 0.6, 0.9};

// The grid style words of the file, by style number.
inline constexpr const char* kStylesGrille[] = {
    "Aucune", "Petites croix",   "Pointillés fins",  "Pointillés moyens",
    "Tirets", "Petits carreaux", "Papier millimétré"};

} // namespace plotane::document
