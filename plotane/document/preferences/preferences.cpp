/*
 * Reads and writes the preferences file: Windows-1252 text with one keyed line per value, where
 * line order fixes meaning. Lines() builds a table once; each entry pairs a key with a reader,
 * which parses the text after the line's first colon into a Preferences field, and a writer, which
 * renders the field back. Helpers such as Bool, Int, RealLine, ColourLine, Text and TBound build
 * entries through member pointers. ReadPreferencesFile walks the table by line number, recording
 * failing or missing lines, the optional groups present and two trailing log-scale lines;
 * WritePreferences joins key and value with CRLF.
 */
#include "plotane/document/preferences/preferences.h"

#include "platform/text/lines.h"
#include "platform/text/windows1252.h"
#include "plotane/engine/constant.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace plotane::document {

namespace {

using Reader = std::function<bool(Preferences&, std::string_view)>;
using Writer = std::function<std::string(const Preferences&)>;

// One line of the file: its key, how its value is read (false when it cannot
// be) and how it is written.
struct Line {
    // Written before the value; reading never compares it and simply splits each line at its first
    // colon.
    const char* key;
    // Answers false to mark the line wrong; the readers in this file change no field when they
    // answer false.
    Reader read;
    Writer write;
};

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    // A value made only of blanks becomes empty, which every numeric reader rejects.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<long long> WholeNumber(std::string_view text) {
    text = Trim(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing text such as "12 mm" or "12mm", a leading '+' that from_chars does not
    // accept, and numbers beyond long long.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A real with either decimal separator, whatever the machine's locale.
std::optional<double> Real(std::string_view text) {
    std::string plain(Trim(text));
    // Turning commas into dots makes "2,5" and "2.5" both read 2.5; from_chars does not depend on
    // the locale.
    for (char& c : plain)
        if (c == ',') c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // isfinite rejects "inf" and "nan", which from_chars would otherwise accept.
    if (plain.empty() || error != std::errc() || end != plain.data() + plain.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The shortest text that reads back as the same value, with the decimal
// comma of the program's other files.
std::string WriteReal(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // to_chars gives the shortest round-trip form, so 0.3 is written "0,3"; on failure the result
    // is an empty string.
    std::string written(text, error == std::errc() ? end : text);
    for (char& c : written)
        if (c == '.') c = ',';
    return written;
}

Line Bool(const char* key, bool Preferences::*field) {
    return {key,
            [field](Preferences& p, std::string_view v) {
                // Anything other than "Oui" reads as false and is never an error, so these lines
                // never appear among the wrong lines.
                p.*field = Trim(v) == "Oui";
                return true;
            },
            [field](const Preferences& p) { return std::string(p.*field ? "Oui" : "Non"); }};
}

Line Int(const char* key, int Preferences::*field, int min, int max) {
    return {key,
            [field, min, max](Preferences& p, std::string_view v) {
                const std::optional<long long> n = WholeNumber(v);
                // The range is checked on the long long before narrowing, so huge values cannot
                // wrap. Example: "Zoom :300" fails the 25..200 range, and Zoom keeps its earlier
                // value.
                if (!n || *n < min || *n > max) return false;
                p.*field = static_cast<int>(*n);
                return true;
            },
            [field](const Preferences& p) { return std::to_string(p.*field); }};
}

Line RealLine(const char* key, double Preferences::*field, bool positive) {
    return {key,
            [field, positive](Preferences& p, std::string_view v) {
                const std::optional<double> x = Real(v);
                // positive rejects zero and negative values, as used for the graduation units.
                if (!x || (positive && *x <= 0)) return false;
                p.*field = *x;
                return true;
            },
            [field](const Preferences& p) { return WriteReal(p.*field); }};
}

std::optional<platform::Colour> ColourValue(std::string_view text) {
    const std::optional<long long> n = WholeNumber(text);
    // A colour is a decimal integer in 0..0xFFFFFF.
    if (!n || *n < 0 || *n > 0xFFFFFF) return std::nullopt;
    return static_cast<platform::Colour>(*n);
}

Line ColourLine(const char* key, platform::Colour Preferences::*field) {
    return {key,
            [field](Preferences& p, std::string_view v) {
                const std::optional<platform::Colour> c = ColourValue(v);
                if (!c) return false;
                p.*field = *c;
                return true;
            },
            [field](const Preferences& p) { return std::to_string(p.*field); }};
}

Line Text(const char* key, std::string Preferences::*field) {
    return {key,
            [field](Preferences& p, std::string_view v) {
                // Kept untrimmed, because the writer puts the value straight after the key's
                // colon, so it reads back exactly. Every key has its only colon at the end, so the
                // value may itself contain colons. An empty name is accepted.
                p.*field = std::string(v); // spaces included
                return true;
            },
            [field](const Preferences& p) { return p.*field; }};
}

// The parameter interval: a constant expression kept as typed.
Line TBound(const char* key, std::string Preferences::*text, double Preferences::*value) {
    return {key,
            [text, value](Preferences& p, std::string_view v) {
                const std::string typed(Trim(v));
                // The engine reads the Windows-1252 form of the typed text. Text and value are
                // stored only when it evaluates, and the text, not the number, is what is written
                // back.
                const std::optional<double> x =
                    engine::ReadConstant(platform::EncodeWindows1252Lossy(typed));
                if (!x) return false;
                p.*text = typed;
                p.*value = *x;
                return true;
            },
            [text](const Preferences& p) { return p.*text; }};
}

Line GridStyle() {
    return {"Style grille :",
            [](Preferences& p, std::string_view v) {
                // The index of the matching entry of kStylesGrille, 0..6, is what is stored.
                for (int style = 0; style < 7; ++style) {
                    if (Trim(v) == kStylesGrille[style]) {
                        p.StyleGrille = style;
                        return true;
                    }
                }
                return false;
            },
            [](const Preferences& p) {
                // The clamp keeps an out-of-range StyleGrille from indexing past the seven names.
                return std::string(kStylesGrille[std::clamp(p.StyleGrille, 0, 6)]);
            }};
}

Line FrameColours() {
    return {"Couleur du cadre :",
            [](Preferences& p, std::string_view v) {
                const std::size_t tab = v.find('\t');
                const std::optional<platform::Colour> frame = ColourValue(v.substr(0, tab));
                const std::optional<platform::Colour> background =
                    tab == std::string_view::npos ? platform::colours::White
                                                  : ColourValue(v.substr(tab + 1));
                if (!frame || !background) return false;
                p.CouleurCadre = *frame;
                p.CouleurFond = *background;
                return true;
            },
            [](const Preferences& p) {
                return std::to_string(p.CouleurCadre) + '\t' + std::to_string(p.CouleurFond);
            }};
}

// The four lines of a font: name, size in points, style word, colour.
std::vector<Line> FontLines(const char* nameKey, platform::Font Preferences::*font) {
    // The index is bold (1) plus italic (2), so "Gras, Italique" is 3 and reading that word sets
    // both flags.
    static constexpr const char* styles[] = {"Normal", "Gras", "Italique", "Gras, Italique"};
    return {
        {nameKey,
         [font](Preferences& p, std::string_view v) {
             const std::string_view name = Trim(v);
             // An empty font name marks the line wrong, so the face keeps its earlier value.
             if (name.empty()) return false;
             (p.*font).face = std::string(name);
             return true;
         },
         [font](const Preferences& p) { return (p.*font).face; }},
        {"Taille :",
         [font](Preferences& p, std::string_view v) {
             const std::optional<long long> n = WholeNumber(v);
             // Sizes are whole points from 1 to 1000.
             if (!n || *n < 1 || *n > 1000) return false;
             (p.*font).size = static_cast<int>(*n);
             return true;
         },
         [font](const Preferences& p) { return std::to_string((p.*font).size); }},
        // Underline is not kept: the file has words for bold and italic only,
        // and every style writes one of them so that no line goes missing.
        {"Style :",
         [font](Preferences& p, std::string_view v) {
             for (int style = 0; style < 4; ++style) {
                 if (Trim(v) == styles[style]) {
                     (p.*font).bold = (style & 1) != 0;
                     (p.*font).italic = (style & 2) != 0;
                     return true;
                 }
             }
             return false;
         },
         [font](const Preferences& p) {
             return std::string(styles[((p.*font).bold ? 1 : 0) + ((p.*font).italic ? 2 : 0)]);
         }},
        {"Couleur :",
         [font](Preferences& p, std::string_view v) {
             const std::optional<platform::Colour> c = ColourValue(v);
             if (!c) return false;
             (p.*font).colour = *c;
             return true;
         },
         [font](const Preferences& p) { return std::to_string((p.*font).colour); }},
    };
}

Line EndPointSize() {
    return {"Taille des points d'arrêt :",
            [](Preferences& p, std::string_view v) {
                // 0, 0.3, 0.6 or 0.9 mm: the radio items of the dialogs.
                const std::optional<double> x = Real(v);
                if (!x) return false;
                // Only exact multiples are accepted. "0,6" gives 0.6 / 0.3 = 2, item 2. "0,5" also
                // rounds to 2 but differs from 0.6 by 0.1 and is rejected, and "1,2" gives item 4,
                // out of range. The stored size is taken from the table, not from the parsed
                // number.
                const double item = std::round(*x / 0.3);
                if (item < 0 || item > 3 || std::abs(*x - item * 0.3) > 1e-9) return false;
                p.TaillePointsArretMm = kTaillesPointsArret[static_cast<std::size_t>(item)];
                return true;
            },
            [](const Preferences& p) { return WriteReal(p.TaillePointsArretMm); }};
}

// The lines in file order; the index is the line number minus one.
const std::vector<Line>& Lines() {
    // Built on the first call and shared by reading and writing, so both always agree on line
    // order and count.
    static const std::vector<Line> lines = [] {
        std::vector<Line> l;
        l.push_back({"Orientation :",
                     [](Preferences& p, std::string_view v) {
                         p.Portrait = Trim(v) == "Portrait";
                         return true;
                     },
                     [](const Preferences& p) {
                         return std::string(p.Portrait ? "Portrait" : "Paysage");
                     }});
        l.push_back(Bool("Cadre autour du dessin :", &Preferences::Cadre));
        l.push_back(Bool("Axes visibles :", &Preferences::AxesVisibles));
        l.push_back(Bool("Graduations complètes :", &Preferences::GraduationsCompletes));
        l.push_back(Bool("Graduations basées sur la grille :", &Preferences::GraduationsSurGrille));
        l.push_back(Bool("Centrer horizontalement :", &Preferences::CentrerHorizontalement));
        l.push_back(Bool("Centrer verticalement :", &Preferences::CentrerVerticalement));
        l.push_back(Int("Zoom :", &Preferences::Zoom, 25, 200));
        l.push_back(GridStyle());
        l.push_back(Int("Largeur du dessin en mm :", &Preferences::LargeurMm, 20, 300));
        l.push_back(Int("Hauteur du dessin en mm :", &Preferences::HauteurMm, 20, 300));
        l.push_back(Int("Marge gauche en mm :", &Preferences::MargeGaucheMm, 0, 300));
        l.push_back(Int("Marge haute en mm :", &Preferences::MargeHauteMm, 0, 300));
        l.push_back(Int("Distance de l'axe Ox en mm :", &Preferences::DistanceAxeOxMm, 0, 300));
        l.push_back(Int("Distance de l'axe Oy en mm :", &Preferences::DistanceAxeOyMm, 0, 300));
        l.push_back(
            Int("Longueur de l'unité sur Ox en mm :", &Preferences::LongueurUniteXMm, 1, 100));
        l.push_back(
            Int("Longueur de l'unité sur Oy en mm :", &Preferences::LongueurUniteYMm, 1, 100));
        l.push_back(RealLine("Unité de graduation sur Ox :", &Preferences::UniteX, true));
        l.push_back(RealLine("Unité de graduation sur Oy :", &Preferences::UniteY, true));
        l.push_back(Int("Format des unités sur Ox :", &Preferences::FormatUnitesX, 1, 2));
        l.push_back(Int("Format des unités sur Oy :", &Preferences::FormatUnitesY, 1, 2));
        l.push_back(TBound("T minimum :", &Preferences::TMinTexte, &Preferences::TMinDefaut));
        l.push_back(TBound("T maximum :", &Preferences::TMaxTexte, &Preferences::TMaxDefaut));
        l.push_back(Int("Nombre de valeurs de T :", &Preferences::NbValeursT, 10, 10000));
        l.push_back(RealLine("Origine de l'axe Ox :", &Preferences::OrigineAxeX, false));
        l.push_back(RealLine("Origine de l'axe Oy :", &Preferences::OrigineAxeY, false));
        l.push_back(FrameColours());
        l.push_back(ColourLine("Couleur des axes :", &Preferences::CouleurRepere));
        l.push_back(ColourLine("Couleur de la grille :", &Preferences::CouleurGrille));
        // Each font expands to four lines: 30–33 for texts and 34–37 for graduations.
        for (Line& line : FontLines("Police pour les textes :", &Preferences::PoliceTextes))
            l.push_back(std::move(line));
        for (Line& line :
             FontLines("Police pour les graduations :", &Preferences::PoliceGraduations))
            l.push_back(std::move(line));
        l.push_back(EndPointSize());
        l.push_back(Int("Epaisseur des lignes de cote :", &Preferences::EpaisseurLignesCote, 1, 3));
        l.push_back(Int("Epaisseur des tangentes :", &Preferences::EpaisseurTangentes, 1, 3));
        l.push_back(Int("Epaisseur des normales :", &Preferences::EpaisseurNormales, 1, 3));
        l.push_back(Int("Epaisseur des flèches tangentes :", &Preferences::EpaisseurFleches, 1, 3));
        l.push_back(Int("Epaisseur des axes du repère :", &Preferences::EpaisseurAxes, 1, 3));
        l.push_back(Text("Nom de l'axe des abscisses :", &Preferences::NomAxeOx));
        l.push_back(Text("Nom de l'axe des ordonnées :", &Preferences::NomAxeOy));
        l.push_back(Int("Nombre de chiffres significatifs des graduations Ox :",
                        &Preferences::ChiffresSignificatifsX, 3, 10));
        l.push_back(Int("Nombre de chiffres significatifs des graduations Oy :",
                        &Preferences::ChiffresSignificatifsY, 3, 10));
        l.push_back(Int("Diamètres des points (courbes pointillées) en 10e de mm :",
                        &Preferences::DiametrePoints, 1, 20));
        l.push_back(ColourLine("Couleur des fonctions :", &Preferences::CouleurFonctions));
        l.push_back(ColourLine("Couleur des courbes paramétrées :",
                               &Preferences::CouleurCourbesParametrees));
        l.push_back(ColourLine("Couleur des droites :", &Preferences::CouleurDroites));
        l.push_back(Int("Epaisseur des fonctions :", &Preferences::EpaisseurFonctions, 1, 3));
        l.push_back(Int("Epaisseur des courbes paramétrées :",
                        &Preferences::EpaisseurCourbesParametrees, 1, 3));
        l.push_back(Int("Epaisseur des droites :", &Preferences::EpaisseurDroites, 1, 3));
        l.push_back(Int("Style des fonctions :", &Preferences::StyleFonctions, 0, 3));
        l.push_back(
            Int("Style des courbes paramétrées :", &Preferences::StyleCourbesParametrees, 0, 3));
        l.push_back(Int("Style des droites :", &Preferences::StyleDroites, 0, 3));
        l.push_back(Int("Longueur des tirets :", &Preferences::LongueurTirets, 1, 100));
        l.push_back(Int("Taille des petits carreaux :", &Preferences::TaillePetitsCarreaux, 5, 20));
        return l;
    }();
    return lines;
}

// Groups of the later lines that files of earlier versions do not have: a
// group the file does not reach keeps its built-in values quietly; a group
// that the file ends inside has its missing lines reported.
struct Group {
    int first;
    int last;
};
// The groups are 34–37 graduation font, 38–43 end point and widths, 44–45 axis names, 46–47
// significant digits, 48 point diameter, 49–57 curve colours, widths and styles, 58 dash length
// and 59 square size.
constexpr Group kOptionalGroups[] = {{34, 37}, {38, 43}, {44, 45}, {46, 47},
                                     {48, 48}, {49, 57}, {58, 58}, {59, 59}};
constexpr int kRequiredLines = 33;

bool IsLogarithmic(std::string_view value) {
    // Any other text, including an empty value, means a linear scale.
    return value == " logarithmique" || Trim(value) == "logarithmique";
}

} // namespace

PreferencesFile ReadPreferencesFile(std::string_view bytes) {
    const std::vector<std::string> text = platform::SplitLines(platform::DecodeWindows1252(bytes));
    const std::vector<Line>& lines = Lines();
    const int count = static_cast<int>(text.size());
    PreferencesFile file;
    // The text after the first colon of line `number`, counted from 1; a line with no colon gives
    // nothing and is reported as wrong.
    const auto value = [&](int number) -> std::optional<std::string_view> {
        const std::string& line = text[static_cast<std::size_t>(number - 1)];
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) return std::nullopt;
        return std::string_view(line).substr(colon + 1);
    };
    for (int number = 1; number <= static_cast<int>(lines.size()); ++number) {
        if (number > count) {
            const bool reached =
                number <= kRequiredLines ||
                std::any_of(std::begin(kOptionalGroups), std::end(kOptionalGroups),
                            [&](const Group& g) {
                                return number >= g.first && number <= g.last && count >= g.first;
                            });
            if (reached) file.wrongLines.push_back(number);
            continue;
        }
        const std::optional<std::string_view> v = value(number);
        if (!v || !lines[static_cast<std::size_t>(number - 1)].read(file.values, *v))
            file.wrongLines.push_back(number);
    }
    file.lineCount = count;
    // These flags tell ReadPreferencesIntoDrawing which optional values to take. A file of 34 to
    // 57 lines, for instance, keeps the drawing's dash length and square size.
    file.hasGraduationFont = count >= 34;
    file.hasDashLength = count >= 58;
    file.hasSquareSize = count >= 59;
    // The log-scale lines have no key check. When a line is absent or has no colon, its flag stays
    // empty and the drawing keeps its current scale.
    if (count >= 60)
        if (const auto v = value(60)) file.echelleLogX = IsLogarithmic(*v);
    if (count >= 61)
        if (const auto v = value(61)) file.echelleLogY = IsLogarithmic(*v);
    return file;
}

WrittenPreferences WritePreferences(const Preferences& preferences) {
    std::string bytes;
    for (const Line& line : Lines()) {
        const std::string text = std::string(line.key) + line.write(preferences);
        const std::optional<std::string> encoded = platform::EncodeWindows1252(text);
        // A character outside Windows-1252, or a line break that would split one value over two
        // lines, stops the whole write. The message quotes the offending value, and nothing is
        // returned to save.
        if (!encoded || text.find_first_of("\r\n") != std::string::npos) {
            return {std::nullopt,
                    "Les préférences n'ont pas été enregistrées : « " + line.write(preferences) +
                        " » contient un caractère que le fichier des préférences ne peut pas "
                        "garder."};
        }
        // Every line, the last included, ends with CRLF.
        bytes += *encoded + "\r\n";
    }
    return {bytes, {}};
}

} // namespace plotane::document
