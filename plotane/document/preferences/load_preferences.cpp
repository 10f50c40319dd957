/*
 * Loads, reads for the dialog, and saves the preferences file, on top of ReadPreferencesFile and
 * WritePreferences. LoadPreferences tries the documents-folder file, then the program-folder file,
 * then resets the frame. ReadUsable decides whether a parsed file is worth applying, and
 * ReadPreferencesIntoDrawing copies its values into the document state and the orientation flag.
 * Each path returns a French message when values were replaced by something else. SavePreferences
 * serialises first, and only then creates the folder and writes the file atomically.
 */
#include "plotane/document/preferences/load_preferences.h"

#include "platform/files/atomic_write.h"
#include "platform/files/read_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace plotane::document {

namespace {

// A preferences file is a few kilobytes.
constexpr std::size_t kMaxPreferencesBytes = 1 << 20;
// The number of keyed lines in the file format; the usability test counts no more lines than this.
constexpr int kLineCount = 59;

std::string Quoted(const std::filesystem::path& path) {
    return "« " + path.string() + " »";
}

// The file's values, or nothing when it cannot be read or holds nothing that
// reads as preferences.
std::optional<PreferencesFile> ReadUsable(const std::filesystem::path& path) {
    // An empty path is never usable, so LoadPreferences with an empty documents path goes straight
    // to the program file.
    if (path.empty()) return std::nullopt;
    const platform::FileReadResult read = platform::ReadWholeFile(path, kMaxPreferencesBytes);
    if (!read.bytes) return std::nullopt;
    PreferencesFile file = ReadPreferencesFile(*read.bytes);
    // Only wrong lines that lie inside the file count, not the required lines reported as missing
    // past its end. Example: a 10-line file whose 10 lines all fail gives 10 >= 10 and is
    // rejected. A full 59-line file with 3 bad lines is kept. With lineCount 0 the test 0 >= 0
    // rejects the file.
    const auto linesInFile = static_cast<std::size_t>(std::min<int>(file.lineCount, kLineCount));
    const auto wrongInFile =
        static_cast<std::size_t>(std::count_if(file.wrongLines.begin(), file.wrongLines.end(),
                                               [&](int line) { return line <= file.lineCount; }));
    if (wrongInFile >= linesInFile) return std::nullopt;
    return file;
}

std::string WrongLinesMessage(const std::filesystem::path& path, const std::vector<int>& lines) {
    std::string numbers;
    for (const int line : lines) {
        if (!numbers.empty()) numbers += ", ";
        numbers += std::to_string(line);
    }
    // "ligne" or "lignes" follows the count; the numbers are joined with ", " in the order the
    // parser found them.
    return "Le fichier des préférences " + Quoted(path) +
           " contient des valeurs illisibles, hors limites ou manquantes (" +
           (lines.size() > 1 ? "lignes " : "ligne ") + numbers +
           ") : les valeurs par défaut les remplacent.";
}

} // namespace

void ReadPreferencesIntoDrawing(const PreferencesFile& file, PreferencesTarget target) {
    const Preferences& p = file.values;
    frame::Repere& r = target.etat.repere;
    frame::OptionsTrace& o = target.etat.optionsTrace;
    target.Portrait = p.Portrait;
    r.Cadre = p.Cadre;
    r.AxesVisibles = p.AxesVisibles;
    r.GraduationsCompletes = p.GraduationsCompletes;
    r.GraduationsSurGrille = p.GraduationsSurGrille;
    target.etat.CentrerHorizontalement = p.CentrerHorizontalement;
    target.etat.CentrerVerticalement = p.CentrerVerticalement;
    r.Zoom = p.Zoom;
    r.StyleGrille = p.StyleGrille;
    r.LargeurMm = p.LargeurMm;
    r.HauteurMm = p.HauteurMm;
    r.MargeGaucheMm = p.MargeGaucheMm;
    r.MargeHauteMm = p.MargeHauteMm;
    r.DistanceAxeOxMm = p.DistanceAxeOxMm;
    r.DistanceAxeOyMm = p.DistanceAxeOyMm;
    r.LongueurUniteXMm = p.LongueurUniteXMm;
    r.LongueurUniteYMm = p.LongueurUniteYMm;
    r.UniteX = p.UniteX;
    r.UniteY = p.UniteY;
    r.FormatUnitesX = p.FormatUnitesX;
    r.FormatUnitesY = p.FormatUnitesY;
    o.TMinDefaut = p.TMinDefaut;
    o.TMaxDefaut = p.TMaxDefaut;
    o.NbValeursT = p.NbValeursT;
    r.OrigineAxeX = p.OrigineAxeX;
    r.OrigineAxeY = p.OrigineAxeY;
    r.CouleurCadre = p.CouleurCadre;
    r.CouleurFond = p.CouleurFond;
    r.CouleurRepere = p.CouleurRepere;
    r.CouleurGrille = p.CouleurGrille;
    target.etat.PoliceTextes = p.PoliceTextes;
    // The graduation font, dash length and square size come only from files long enough to hold
    // their lines; otherwise the target keeps its own values.
    if (file.hasGraduationFont) r.PoliceGraduations = p.PoliceGraduations;
    o.TaillePointsArretMm = p.TaillePointsArretMm;
    o.EpaisseurLignesCote = p.EpaisseurLignesCote;
    o.EpaisseurTangentes = p.EpaisseurTangentes;
    o.EpaisseurNormales = p.EpaisseurNormales;
    o.EpaisseurFleches = p.EpaisseurFleches;
    o.EpaisseurAxes = p.EpaisseurAxes;
    r.NomAxeOx = p.NomAxeOx;
    r.NomAxeOy = p.NomAxeOy;
    r.ChiffresSignificatifsX = p.ChiffresSignificatifsX;
    r.ChiffresSignificatifsY = p.ChiffresSignificatifsY;
    o.DiametrePoints = p.DiametrePoints;
    o.CouleurFonctions = p.CouleurFonctions;
    o.CouleurCourbesParametrees = p.CouleurCourbesParametrees;
    o.CouleurDroites = p.CouleurDroites;
    o.EpaisseurFonctions = p.EpaisseurFonctions;
    o.EpaisseurCourbesParametrees = p.EpaisseurCourbesParametrees;
    o.EpaisseurDroites = p.EpaisseurDroites;
    o.StyleFonctions = p.StyleFonctions;
    o.StyleCourbesParametrees = p.StyleCourbesParametrees;
    o.StyleDroites = p.StyleDroites;
    if (file.hasDashLength) r.LongueurTirets = p.LongueurTirets;
    if (file.hasSquareSize) r.TaillePetitsCarreaux = p.TaillePetitsCarreaux;
    if (file.echelleLogX) r.EchelleLogX = *file.echelleLogX;
    if (file.echelleLogY) r.EchelleLogY = *file.echelleLogY;
}

LoadedPreferences LoadPreferences(const std::filesystem::path& documentsFile,
                                  const std::filesystem::path& programFile,
                                  PreferencesTarget target) {
    std::error_code error;
    // A named documents file that does not exist, or whose existence cannot be checked, returns
    // read false with no message, and the drawing is left untouched.
    if (!documentsFile.empty() && !std::filesystem::exists(documentsFile, error)) return {};
    if (std::optional<PreferencesFile> file = ReadUsable(documentsFile)) {
        ReadPreferencesIntoDrawing(*file, target);
        // The file counts as read even with some wrong lines; those fields keep the values the
        // parser started from, and the message lists their numbers.
        return {true, file->wrongLines.empty()
                          ? std::string()
                          : WrongLinesMessage(documentsFile, file->wrongLines)};
    }
    const std::string unreadable =
        "Le fichier des préférences " + Quoted(documentsFile) + " n'a pas pu être lu";
    // The fallback is applied silently apart from the message, which names both files; wrong lines
    // in the program file are not reported.
    if (std::optional<PreferencesFile> file = ReadUsable(programFile)) {
        ReadPreferencesIntoDrawing(*file, target);
        return {true, unreadable + " : les préférences de " + Quoted(programFile) +
                          " ont été utilisées."};
    }
    // With neither file usable, the frame goes back to its built-in settings, and read is false.
    frame::ResetRepere(target.etat);
    return {false, unreadable + " : les valeurs par défaut ont été utilisées."};
}

DialogPreferences ReadPreferencesIntoDialog(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file gives default Preferences and no message, so the dialog shows the built-in
    // values.
    if (!std::filesystem::exists(file, error)) return {};
    const platform::FileReadResult read = platform::ReadWholeFile(file, kMaxPreferencesBytes);
    if (!read.bytes)
        return {{},
                "Le fichier des préférences " + Quoted(file) +
                    " n'a pas pu être lu : les valeurs par défaut sont proposées."};
    // Unlike loading, there is no usability test here: even a mostly wrong file is shown, with the
    // fields of its wrong lines left at their starting values.
    const PreferencesFile parsed = ReadPreferencesFile(*read.bytes);
    return {parsed.values,
            parsed.wrongLines.empty() ? std::string() : WrongLinesMessage(file, parsed.wrongLines)};
}

std::string SavePreferences(const std::filesystem::path& file, const Preferences& preferences) {
    // Serialising before touching the disk means a value that cannot be encoded leaves both the
    // folder and the existing file unchanged.
    const WrittenPreferences written = WritePreferences(preferences);
    if (!written.bytes) return written.error;
    // A fresh account may have no documents folder yet, and the preferences live there.
    std::error_code ignored;
    // The error is ignored; if the folder could not be made, the write below fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const platform::FileWriteResult result = platform::WriteFileAtomically(file, *written.bytes);
    if (result.ok()) return {};
    return "Les préférences n'ont pas pu être enregistrées dans " + Quoted(file) + ".";
}

} // namespace plotane::document
