/*
 * Converts each figure kind's record to and from its one-line text form. Every Parse function
 * strips the kind's prefix and cuts the body with the parenthesis-aware SplitTopLevel and
 * SplitFirst, so separators inside parentheses stay in their field. It range-checks each code
 * through ReadCode and returns nullopt at the first mismatch, and its Write partner concatenates
 * the same fields in the same order. The surface kinds share SurfaceCodes, ReadSurfaceCodes and
 * SurfaceTail for their closing four codes. Point and cercle lines are partly read from the right
 * because their definition parts end in their own terminators.
 */
#include "plotane/figures/figure_syntax.h"

#include "plotane/figures/figure_kinds.h"
#include "plotane/figures/figure_text.h"

#include <charconv>

namespace plotane::figures {

namespace {

using Fields = std::vector<std::string_view>;

// Matching is exact and case-sensitive; the returned view points into `line`, so it lives only as
// long as the caller's buffer.
std::optional<std::string_view> After(std::string_view line, std::string_view prefix) {
    if (!line.starts_with(prefix)) return std::nullopt;
    return line.substr(prefix.size());
}

// A code field in [low, high].
bool ReadCode(std::string_view text, int low, int high, int& code) {
    // ParseInteger accepts one leading '+' and rejects empty text or trailing characters; on any
    // failure `code` is left untouched, e.g. "7" against [0, 5] returns false and keeps the old
    // value.
    const auto value = ParseInteger(text);
    if (!value || *value < low || *value > high) return false;
    code = *value;
    return true;
}

// Unlike ParseInteger, no leading '+' is accepted; the text is read as a 64-bit signed integer and
// only the low 24 bits are kept after the cast, so higher bits are dropped rather than rejected.
bool ReadColourValue(std::string_view text, platform::Colour& colour) {
    long long value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || text.empty()) return false;
    colour = static_cast<platform::Colour>(value) & 0xFFFFFF;
    return true;
}

std::string Str(int value) {
    return std::to_string(value);
}

// A colour is written as a plain decimal integer, the form ReadColourValue reads back.
std::string Str(platform::Colour colour) {
    return std::to_string(colour);
}

// Splits "x;y" into its two expressions, either of which may be empty.
bool ReadPair(std::string_view text, std::string& first, std::string& second) {
    // Splitting is at top-level ';' only, so a ';' inside parentheses stays in its expression and
    // commas, decimal commas included, are kept; "a;b;c" has three fields and fails.
    const Fields fields = SplitTopLevel(text, ';');
    if (fields.size() != 2) return false;
    first = fields[0];
    second = fields[1];
    return true;
}

// A slot of `count` names, always written with its commas: "A,B" or ",".
std::string NameSlot(std::string_view names, std::size_t count) {
    // Shorter lists are padded with empty names and longer ones are left as they are: "A" with
    // count 2 gives "A,", and "" with count 3 gives ",,", since SplitNames yields no names for
    // empty text.
    std::vector<std::string> list = SplitNames(names);
    list.resize(std::max(list.size(), count));
    return JoinNames(list);
}

// Same joining as JoinNames but over views, so SlotText needs no copies before it decides.
std::string JoinFields(const Fields& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += ',';
        text += fields[i];
    }
    return text;
}

// The names of a "A,B" slot read back as typed; "," reads as empty.
std::string SlotText(const Fields& fields) {
    // An all-empty slot such as "," returns "" so that it matches an unset field; any non-empty
    // member keeps all of them, so {"A", ""} becomes "A,", which NameSlot writes back unchanged.
    for (const auto& field : fields) {
        if (!field.empty()) return JoinFields(fields);
    }
    return {};
}

} // namespace

// --- Point ---------------------------------------------------------------

std::optional<TObjPoint> ParsePointLine(std::string_view line) {
    // Line layout: name, nature, the definition immediately followed by a one-character marker,
    // then position, size, side lines and colour as comma fields.
    const auto body = After(line, prefixes::kPoint);
    if (!body) return std::nullopt;
    // The name ends at the first comma, so it cannot contain one.
    const std::size_t nameEnd = body->find(',');
    if (nameEnd == std::string_view::npos) return std::nullopt;
    TObjPoint point;
    point.Nom = body->substr(0, nameEnd);
    std::string_view rest = body->substr(nameEnd + 1);
    const std::size_t natureEnd = rest.find(',');
    if (natureEnd == std::string_view::npos ||
        !ReadCode(rest.substr(0, natureEnd), PointCoordonnees, PointPolaire, point.Nature))
        return std::nullopt;
    rest = rest.substr(natureEnd + 1);
    // The four last fields follow the marker digit, which follows the definition.
    std::array<std::string_view, 4> tail;
    // Reading from the right lets the definition keep its own commas and semicolons. Trace: body
    // "A,0,1;2;0,4,1,0,3" leaves rest "1;2;0,4,1,0,3"; the loop takes "3", "0", "1", "4" and
    // leaves "1;2;0".
    for (int i = 3; i >= 0; --i) {
        const std::size_t comma = rest.rfind(',');
        if (comma == std::string_view::npos) return std::nullopt;
        tail[static_cast<std::size_t>(i)] = rest.substr(comma + 1);
        rest = rest.substr(0, comma);
    }
    // With no characters left there is no marker, so the line is rejected.
    if (rest.empty()) return std::nullopt;
    // The marker is the last character of what remains, '0' in the trace above, and the definition
    // "1;2;" is everything before it.
    if (!ReadCode(rest.substr(rest.size() - 1), CodeMarquePoint, CodeMarqueAucune, point.Marque) ||
        !ReadCode(tail[0], 0, kPositionSansNom, point.PositionNom) ||
        !ReadCode(tail[1], 0, 2, point.Taille) || !ReadCode(tail[2], 0, 1, point.LignesCote) ||
        !ReadCode(tail[3], 0, kIndiceCouleurMax, point.Couleur))
        return std::nullopt;
    // Definition keeps its ';' or ':' terminator; PointDefinitionFields strips it when reading
    // fields.
    point.Definition = rest.substr(0, rest.size() - 1);
    return point;
}

// The marker is appended straight after the definition with no separator, matching the parser's
// reading of the last character before the four right-hand fields.
std::string WritePointLine(const TObjPoint& point) {
    return std::string(prefixes::kPoint) + point.Nom + "," + Str(point.Nature) + "," +
           point.Definition + Str(point.Marque) + "," + Str(point.PositionNom) + "," +
           Str(point.Taille) + "," + Str(point.LignesCote) + "," + Str(point.Couleur);
}

// Only rotation uses `third`; barycentre and the default case use only `first`. Example: nature
// PointCoordonnees with "1" and "2" gives "1;2;", which ParsePointLine stores unchanged as
// Definition.
std::string PointDefinition(int nature, std::string_view first, std::string_view second,
                            std::string_view third) {
    const std::string a(first);
    const std::string b(second);
    switch (nature) {
    case PointCoordonnees:
    case PointPolaire:
    case PointSurDroite:
        return a + ";" + b + ";";
    case PointBarycentre:
        return a + ":";
    case PointRotation:
        return a + "," + b + "," + std::string(third) + ";";
    default:
        return a + ";";
    }
}

std::vector<std::string> PointDefinitionFields(const TObjPoint& point) {
    std::string_view definition = point.Definition;
    // Only one trailing ';' or ':' is removed before splitting; an empty definition yields one
    // empty field for the ';' and default cases.
    if (!definition.empty() && (definition.back() == ';' || definition.back() == ':'))
        definition.remove_suffix(1);
    std::vector<std::string> fields;
    switch (point.Nature) {
    case PointCoordonnees:
    case PointPolaire:
    case PointSurDroite:
        for (const auto field : SplitTopLevel(definition, ';')) fields.emplace_back(field);
        break;
    case PointRotation: {
        // Only the first two top-level commas split, so the angle keeps its decimal comma:
        // "P,C,1,5;" gives "P", "C" and "1,5". With fewer than two commas the result is empty.
        if (const auto split = SplitFirst(definition, ',', 2)) {
            for (const auto field : split->head) fields.emplace_back(field);
            fields.emplace_back(split->rest);
        }
        break;
    }
    default:
        for (const auto field : SplitTopLevel(definition, ',')) fields.emplace_back(field);
        break;
    }
    return fields;
}

// --- Segment -------------------------------------------------------------

std::optional<TObjSegment> ParseSegmentLine(std::string_view line) {
    // Layout: definition code, ",[" origin "," end "],", four ';'-ended coordinate expressions,
    // then seven or nine comma fields.
    const auto body = After(line, prefixes::kSegment);
    if (!body) return std::nullopt;
    TObjSegment s;
    // Both markers are found at their first occurrence, so the bracketed names must not contain
    // "],"; a close found before the open is rejected.
    const std::size_t open = body->find(",[");
    const std::size_t close = body->find("],");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
        !ReadCode(body->substr(0, open), SegmentDeuxPoints, SegmentHauteur, s.Definition))
        return std::nullopt;
    const std::string_view ends = body->substr(open + 2, close - open - 2);
    // The origin ends at the first comma; everything after it, commas included, becomes the end
    // name.
    const std::size_t comma = ends.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    s.Origine = ends.substr(0, comma);
    s.Extremite = ends.substr(comma + 1);
    // Each coordinate ends at a top-level ';', so decimal commas and parenthesised groups stay
    // inside it.
    const auto coordinates = SplitFirst(body->substr(close + 2), ';', 4);
    if (!coordinates) return std::nullopt;
    s.X1 = coordinates->head[0];
    s.Y1 = coordinates->head[1];
    s.X2 = coordinates->head[2];
    s.Y2 = coordinates->head[3];
    const Fields f = SplitTopLevel(coordinates->rest, ',');
    // Seven fields is the short form; the last two are then not read and the format, arrow size
    // and nature keep the record's initial values.
    if (f.size() != 7 && f.size() != 9) return std::nullopt;
    s.T1 = f[0];
    s.T2 = f[1];
    s.T3 = f[2];
    s.Sommet = f[3];
    if (!ReadCode(f[4], 0, kEpaisseurMax, s.Epaisseur) || !ReadCode(f[5], 0, kStyleMax, s.Style) ||
        !ReadColourValue(f[6], s.Couleur))
        return std::nullopt;
    if (f.size() == 9) {
        int packed = 0;
        if (!ReadCode(f[7], 0, 5, s.Format) || !ReadCode(f[8], 0, 99, packed) ||
            packed % 10 > SegmentSemiOuvert)
            return std::nullopt;
        // The last field packs two numbers: tens give the arrow size, with 0 read as 5, and units
        // give the segment nature. So 32 gives size 3 and nature 2, and a lone 4 gives size 5 and
        // nature 4, subject to the range check above.
        s.TailleFleches = packed / 10 == 0 ? 5 : packed / 10;
        s.NatureSegment = packed % 10;
    }
    return s;
}

// Always writes the nine-field form, packing 10 × size + nature, so size 5 with nature 2 writes 52
// and reads back unchanged.
std::string WriteSegmentLine(const TObjSegment& s) {
    return std::string(prefixes::kSegment) + Str(s.Definition) + ",[" + s.Origine + "," +
           s.Extremite + "]," + s.X1 + ";" + s.Y1 + ";" + s.X2 + ";" + s.Y2 + ";" + s.T1 + "," +
           s.T2 + "," + s.T3 + "," + s.Sommet + "," + Str(s.Epaisseur) + "," + Str(s.Style) + "," +
           Str(s.Couleur) + "," + Str(s.Format) + "," + Str(10 * s.TailleFleches + s.NatureSegment);
}

// --- Vecteur -------------------------------------------------------------

std::optional<TObjVecteur> ParseVecteurLine(std::string_view line) {
    // Layout: name, position, nature as commas; X and Y each ending in ';'; origin, end, arrow
    // flag, packed size and width, arrow style, colour as commas; then XOrigine;YOrigine.
    const auto body = After(line, prefixes::kVecteur);
    if (!body) return std::nullopt;
    TObjVecteur v;
    const auto head = SplitFirst(*body, ',', 3);
    if (!head) return std::nullopt;
    v.Nom = head->head[0];
    if (!ReadCode(head->head[1], 0, 16, v.PositionNom) || !ReadCode(head->head[2], 0, 1, v.Nature))
        return std::nullopt;
    const auto coordinates = SplitFirst(head->rest, ';', 2);
    if (!coordinates) return std::nullopt;
    v.X = coordinates->head[0];
    v.Y = coordinates->head[1];
    // Six fields are cut off at commas; what follows is left whole for ReadPair, so the origin
    // expressions may hold commas.
    const auto fields = SplitFirst(coordinates->rest, ',', 6);
    if (!fields) return std::nullopt;
    const Fields& f = fields->head;
    v.Origine = f[0];
    v.Extremite = f[1];
    int packed = 0;
    if (!ReadCode(f[2], 0, 1, v.Fleche) || !ReadCode(f[3], 0, 99, packed) ||
        packed % 10 > kEpaisseurMax || !ReadCode(f[4], 1, 3, v.StyleFleche) ||
        !ReadCode(f[5], 0, kIndiceCouleurMax, v.Couleur))
        return std::nullopt;
    // Packed like the segment's last field, but the units are the line width bounded by
    // kEpaisseurMax: 53 gives size 5 and width 3, and 3 alone also gives size 5 and width 3.
    v.TailleFleche = packed / 10 == 0 ? 5 : packed / 10;
    v.Epaisseur = packed % 10;
    if (!ReadPair(fields->rest, v.XOrigine, v.YOrigine)) return std::nullopt;
    return v;
}

std::string WriteVecteurLine(const TObjVecteur& v) {
    return std::string(prefixes::kVecteur) + v.Nom + "," + Str(v.PositionNom) + "," +
           Str(v.Nature) + "," + v.X + ";" + v.Y + ";" + v.Origine + "," + v.Extremite + "," +
           Str(v.Fleche) + "," + Str(10 * v.TailleFleche + v.Epaisseur) + "," + Str(v.StyleFleche) +
           "," + Str(v.Couleur) + "," + v.XOrigine + ";" + v.YOrigine;
}

// --- Droite --------------------------------------------------------------

std::optional<TObjDroite> ParseDroiteLine(std::string_view line) {
    // Layout: name, definition, two points; four ';'-ended references; eleven comma fields for the
    // segment, two angle slots and three codes; then four ';'-separated numbers.
    const auto body = After(line, prefixes::kDroite);
    if (!body) return std::nullopt;
    TObjDroite d;
    const auto head = SplitFirst(*body, ',', 4);
    if (!head) return std::nullopt;
    d.Nom = head->head[0];
    if (!ReadCode(head->head[1], DroiteDeuxPoints, DroiteBissectrice2Vecteurs, d.Definition))
        return std::nullopt;
    d.Point1 = head->head[2];
    d.Point2 = head->head[3];
    const auto references = SplitFirst(head->rest, ';', 4);
    if (!references) return std::nullopt;
    d.VecteurDirecteur = references->head[0];
    d.VecteurNormal = references->head[1];
    d.DroiteParallele = references->head[2];
    d.DroitePerpendiculaire = references->head[3];
    const auto fields = SplitFirst(references->rest, ',', 11);
    if (!fields) return std::nullopt;
    const Fields& f = fields->head;
    // The 2 + 3 + 3 slot fields sit at fixed positions; SlotText turns each all-empty slot back
    // into "".
    d.Segment = SlotText({f[0], f[1]});
    d.Angle3Points = SlotText({f[2], f[3], f[4]});
    d.Angle2Vecteurs = SlotText({f[5], f[6], f[7]});
    if (!ReadCode(f[8], 0, kEpaisseurMax, d.Epaisseur) || !ReadCode(f[9], 0, kStyleMax, d.Style) ||
        !ReadCode(f[10], 0, kIndiceCouleurMax, d.Couleur))
        return std::nullopt;
    // The numbers are separated by ';' because they use a decimal comma, which ParsePlainNumber
    // converts; exactly four are required, each a plain decimal without exponent.
    const Fields numbers = SplitTopLevel(fields->rest, ';');
    if (numbers.size() != 4) return std::nullopt;
    double* const targets[] = {&d.Dx, &d.Dy, &d.Px, &d.Py};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = ParsePlainNumber(numbers[i]);
        if (!value) return std::nullopt;
        *targets[i] = *value;
    }
    return d;
}

// NameSlot pads the slots to 2, 3 and 3 names so the eleven comma fields the parser counts are
// present, and FigureNumber writes the doubles with a decimal comma and four significant digits.
std::string WriteDroiteLine(const TObjDroite& d) {
    return std::string(prefixes::kDroite) + d.Nom + "," + Str(d.Definition) + "," + d.Point1 + "," +
           d.Point2 + "," + d.VecteurDirecteur + ";" + d.VecteurNormal + ";" + d.DroiteParallele +
           ";" + d.DroitePerpendiculaire + ";" + NameSlot(d.Segment, 2) + "," +
           NameSlot(d.Angle3Points, 3) + "," + NameSlot(d.Angle2Vecteurs, 3) + "," +
           Str(d.Epaisseur) + "," + Str(d.Style) + "," + Str(d.Couleur) + "," + FigureNumber(d.Dx) +
           ";" + FigureNumber(d.Dy) + ";" + FigureNumber(d.Px) + ";" + FigureNumber(d.Py);
}

// --- Demi-droite ---------------------------------------------------------

std::optional<TObjDemiDroite> ParseDemiDroiteLine(std::string_view line) {
    // Layout: origin, definition, point and vector as commas, the angle expression ending in ';',
    // then width, style, colour and the degree flag.
    const auto body = After(line, prefixes::kDemiDroite);
    if (!body) return std::nullopt;
    TObjDemiDroite h;
    const auto head = SplitFirst(*body, ',', 4);
    if (!head) return std::nullopt;
    h.Origine = head->head[0];
    if (!ReadCode(head->head[1], DemiDroitePoint, DemiDroiteAngle, h.Definition))
        return std::nullopt;
    h.Point = head->head[2];
    h.Vecteur = head->head[3];
    // The angle ends at the first top-level ';', so it may contain commas.
    const auto angle = SplitFirst(head->rest, ';', 1);
    if (!angle) return std::nullopt;
    h.Angle = angle->head[0];
    const Fields f = SplitTopLevel(angle->rest, ',');
    int degrees = 1;
    if (f.size() != 4 || !ReadCode(f[0], 0, kEpaisseurMax, h.Epaisseur) ||
        !ReadCode(f[1], 0, kStyleMax, h.Style) ||
        !ReadCode(f[2], 0, kIndiceCouleurMax, h.Couleur) || !ReadCode(f[3], 0, 1, degrees))
        return std::nullopt;
    // Only 1 sets EnDegres; 0 clears it, and other values were already rejected.
    h.EnDegres = degrees == 1;
    return h;
}

std::string WriteDemiDroiteLine(const TObjDemiDroite& h) {
    return std::string(prefixes::kDemiDroite) + h.Origine + "," + Str(h.Definition) + "," +
           h.Point + "," + h.Vecteur + "," + h.Angle + ";" + Str(h.Epaisseur) + "," + Str(h.Style) +
           "," + Str(h.Couleur) + "," + (h.EnDegres ? "1" : "0");
}

// --- Cercle --------------------------------------------------------------

namespace {

// The four codes that end the surface kinds' lines.
struct SurfaceCodes {
    int epaisseur = 0;
    int style = 0;
    int bord = 0;
    int interieur = kIndiceBlanc;
};

// Evaluation stops at the first out-of-range code; fields read before it are already written into
// `codes`.
bool ReadSurfaceCodes(std::string_view epaisseur, std::string_view style, std::string_view bord,
                      std::string_view interieur, SurfaceCodes& codes) {
    return ReadCode(epaisseur, 0, kEpaisseurMax, codes.epaisseur) &&
           ReadCode(style, 0, kStyleMax, codes.style) &&
           ReadCode(bord, 0, kIndiceCouleurMax, codes.bord) &&
           ReadCode(interieur, 0, kIndiceCouleurMax, codes.interieur);
}

// Same order ReadSurfaceCodes expects: width, style, border colour, interior colour.
std::string SurfaceTail(int epaisseur, int style, int bord, int interieur) {
    return Str(epaisseur) + "," + Str(style) + "," + Str(bord) + "," + Str(interieur);
}

} // namespace

// Layout: definition code, then a definition part closed by ';' or ',' depending on the
// definition, then width, style, border and interior.
std::optional<TObjCercle> ParseCercleLine(std::string_view line) {
    const auto body = After(line, prefixes::kCercle);
    if (!body) return std::nullopt;
    TObjCercle c;
    const std::size_t definitionEnd = body->find(',');
    if (definitionEnd == std::string_view::npos ||
        !ReadCode(body->substr(0, definitionEnd), CercleCentreRayon, CercleTangent, c.Definition))
        return std::nullopt;
    std::string_view rest = body->substr(definitionEnd + 1);
    // interior, border and style from the right; the width follows the
    // definition part's own terminator.
    std::array<std::string_view, 3> tail;
    for (int i = 2; i >= 0; --i) {
        const std::size_t comma = rest.rfind(',');
        if (comma == std::string_view::npos) return std::nullopt;
        tail[static_cast<std::size_t>(i)] = rest.substr(comma + 1);
        rest = rest.substr(0, comma);
    }
    // The width is whatever follows the last ',' or ';'. Trace: "O,1,5;2,0,1,3" loses "0", "1",
    // "3" to the loop and leaves "O,1,5;2", so the width is "2" and the part is "O,1,5".
    const std::size_t terminator = rest.find_last_of(",;");
    if (terminator == std::string_view::npos) return std::nullopt;
    SurfaceCodes codes;
    if (!ReadSurfaceCodes(rest.substr(terminator + 1), tail[0], tail[1], tail[2], codes))
        return std::nullopt;
    const std::string_view part = rest.substr(0, terminator);
    const std::size_t comma = part.find(',');
    // Only the first comma splits the part, so in the trace above the centre is "O" and the radius
    // keeps its decimal comma as "1,5"; with no comma the second value is empty.
    const std::string_view first = part.substr(0, comma);
    const std::string_view second =
        comma == std::string_view::npos ? std::string_view{} : part.substr(comma + 1);
    switch (c.Definition) {
    case CercleCentreRayon:
        c.Centre = first;
        c.Rayon = second;
        break;
    case CercleCentrePoint:
        c.Centre = first;
        c.Point1 = second;
        break;
    case CercleDiametre:
        c.Point1 = first;
        c.Point2 = second;
        break;
    // The triangle takes the whole part, commas included.
    case CercleCirconscrit:
    case CercleInscrit:
        c.Triangle = part;
        break;
    default:
        c.Centre = first;
        c.Droite = second;
        break;
    }
    c.Epaisseur = codes.epaisseur;
    c.Style = codes.style;
    c.CouleurBord = codes.bord;
    c.CouleurInterieur = codes.interieur;
    return c;
}

std::string WriteCercleLine(const TObjCercle& c) {
    // Every part ends with ',' or ';' so that the width written after it is the field the parser
    // isolates with find_last_of.
    std::string part;
    switch (c.Definition) {
    case CercleCentreRayon:
        part = c.Centre + "," + c.Rayon + ";";
        break;
    case CercleCentrePoint:
        part = c.Centre + "," + c.Point1 + ",";
        break;
    case CercleDiametre:
        part = c.Point1 + "," + c.Point2 + ",";
        break;
    case CercleCirconscrit:
    case CercleInscrit:
        part = c.Triangle + ",";
        break;
    default:
        part = c.Centre + "," + c.Droite + ";";
        break;
    }
    return std::string(prefixes::kCercle) + Str(c.Definition) + "," + part +
           SurfaceTail(c.Epaisseur, c.Style, c.CouleurBord, c.CouleurInterieur);
}

// --- Ellipse -------------------------------------------------------------

std::optional<TObjEllipse> ParseEllipseLine(std::string_view line) {
    // Ten top-level comma fields: definition code 0 or 1, centre, two half-axes, two vertices,
    // then the four surface codes.
    const auto body = After(line, prefixes::kEllipse);
    if (!body) return std::nullopt;
    const Fields f = SplitTopLevel(*body, ',');
    TObjEllipse e;
    SurfaceCodes codes;
    if (f.size() != 10 || !ReadCode(f[0], 0, 1, e.Definition) ||
        !ReadSurfaceCodes(f[6], f[7], f[8], f[9], codes))
        return std::nullopt;
    e.Centre = f[1];
    e.DemiAxeH = f[2];
    e.DemiAxeV = f[3];
    e.Sommet1 = f[4];
    e.Sommet2 = f[5];
    e.Epaisseur = codes.epaisseur;
    e.Style = codes.style;
    e.CouleurBord = codes.bord;
    e.CouleurInterieur = codes.interieur;
    return e;
}

std::string WriteEllipseLine(const TObjEllipse& e) {
    // ProtectCommas parenthesises a half-axis that holds a top-level comma, e.g. "1,5" becomes
    // "(1,5)", so it stays one field; the parser keeps the parentheses and rewriting leaves them
    // as they are.
    return std::string(prefixes::kEllipse) + Str(e.Definition) + "," + e.Centre + "," +
           ProtectCommas(e.DemiAxeH) + "," + ProtectCommas(e.DemiAxeV) + "," + e.Sommet1 + "," +
           e.Sommet2 + "," + SurfaceTail(e.Epaisseur, e.Style, e.CouleurBord, e.CouleurInterieur);
}

// --- Carré ---------------------------------------------------------------

std::optional<TObjCarre> ParseCarreLine(std::string_view line) {
    const auto body = After(line, prefixes::kCarre);
    if (!body) return std::nullopt;
    // Seven fields; what the second and third mean depends on the definition code.
    const Fields f = SplitTopLevel(*body, ',');
    TObjCarre c;
    SurfaceCodes codes;
    if (f.size() != 7 || !ReadCode(f[0], CarreCentreCote, CarreDirect, c.Definition) ||
        !ReadSurfaceCodes(f[3], f[4], f[5], f[6], codes))
        return std::nullopt;
    switch (c.Definition) {
    case CarreCentreCote:
        c.Centre = f[1];
        c.Cote = f[2];
        break;
    case CarreCentreRayon:
        c.Centre = f[1];
        c.Rayon = f[2];
        break;
    default:
        c.Sommet1 = f[1];
        c.Sommet2 = f[2];
        break;
    }
    c.Epaisseur = codes.epaisseur;
    c.Style = codes.style;
    c.CouleurBord = codes.bord;
    c.CouleurInterieur = codes.interieur;
    return c;
}

std::string WriteCarreLine(const TObjCarre& c) {
    std::string first = c.Sommet1;
    std::string second = c.Sommet2;
    // Only the centre-based forms pass their second field through ProtectCommas; vertex names are
    // written as they are.
    if (c.Definition == CarreCentreCote || c.Definition == CarreCentreRayon) {
        first = c.Centre;
        second = ProtectCommas(c.Definition == CarreCentreCote ? c.Cote : c.Rayon);
    }
    return std::string(prefixes::kCarre) + Str(c.Definition) + "," + first + "," + second + "," +
           SurfaceTail(c.Epaisseur, c.Style, c.CouleurBord, c.CouleurInterieur);
}

// --- Polygone prédéfini --------------------------------------------------

int VertexCount(int nature) {
    // Natures 6 and above have four vertices and lower ones three; with kNaturesPolygonePredefini
    // at 14 that splits 0 to 5 from 6 to 13.
    return nature >= 6 ? 4 : 3;
}

std::optional<TObjPolygonePredefini> ParsePolygonePredefiniLine(std::string_view line) {
    const auto body = After(line, prefixes::kPolygonePredefini);
    if (!body) return std::nullopt;
    const Fields f = SplitTopLevel(*body, ',');
    TObjPolygonePredefini p;
    if (f.empty() || !ReadCode(f[0], 0, kNaturesPolygonePredefini - 1, p.Nature))
        return std::nullopt;
    const auto vertices = static_cast<std::size_t>(VertexCount(p.Nature));
    // The field count follows from the nature: nature 6 needs 2 + 4 + kNombreDimensions + 4
    // fields.
    if (f.size() != 2 + vertices + kNombreDimensions + 4 || !ReadCode(f[1], 0, 1, p.Option))
        return std::nullopt;
    for (std::size_t i = 0; i < vertices; ++i) p.Sommets.emplace_back(f[2 + i]);
    for (std::size_t i = 0; i < kNombreDimensions; ++i) p.Dimensions[i] = f[2 + vertices + i];
    // Index of the first surface code, right after the vertices and dimensions.
    const std::size_t codes = 2 + vertices + kNombreDimensions;
    SurfaceCodes c;
    if (!ReadSurfaceCodes(f[codes], f[codes + 1], f[codes + 2], f[codes + 3], c))
        return std::nullopt;
    p.Epaisseur = c.epaisseur;
    p.Style = c.style;
    p.CouleurBord = c.bord;
    p.CouleurInterieur = c.interieur;
    return p;
}

// The vertex count is not written; the parser derives it from the nature, so Sommets must hold
// VertexCount(Nature) names for the line to read back.
std::string WritePolygonePredefiniLine(const TObjPolygonePredefini& p) {
    std::string line = std::string(prefixes::kPolygonePredefini) + Str(p.Nature) + "," +
                       Str(p.Option) + "," + JoinNames(p.Sommets);
    for (const std::string& dimension : p.Dimensions) {
        line += ',';
        line += ProtectCommas(dimension);
    }
    line += ',';
    line += SurfaceTail(p.Epaisseur, p.Style, p.CouleurBord, p.CouleurInterieur);
    return line;
}

// --- Polygone ------------------------------------------------------------

std::optional<TObjPolygone> ParsePolygoneLine(std::string_view line) {
    const auto body = After(line, prefixes::kPolygone);
    if (!body) return std::nullopt;
    // Layout: type, vertex count, the names, the four surface codes and the fill code; a count of
    // 3 needs exactly 10 fields.
    const Fields f = SplitTopLevel(*body, ',');
    TObjPolygone p;
    int count = 0;
    if (f.size() < 2 || !ReadCode(f[0], PolygoneEquilateral, PolygoneQuelconque, p.Type) ||
        !ReadCode(f[1], 1, kSommetsMax, count) ||
        f.size() != 2 + static_cast<std::size_t>(count) + 5)
        return std::nullopt;
    for (int i = 0; i < count; ++i) p.Sommets.emplace_back(f[2 + static_cast<std::size_t>(i)]);
    const std::size_t codes = 2 + static_cast<std::size_t>(count);
    SurfaceCodes c;
    if (!ReadSurfaceCodes(f[codes], f[codes + 1], f[codes + 2], f[codes + 3], c) ||
        !ReadCode(f[codes + 4], 0, 7, p.Remplissage))
        return std::nullopt;
    p.Epaisseur = c.epaisseur;
    p.Style = c.style;
    p.CouleurBord = c.bord;
    p.CouleurInterieur = c.interieur;
    return p;
}

std::string WritePolygoneLine(const TObjPolygone& p) {
    // The count is taken from Sommets, so it always matches the names written after it.
    return std::string(prefixes::kPolygone) + Str(p.Type) + "," +
           Str(static_cast<int>(p.Sommets.size())) + "," + JoinNames(p.Sommets) + "," +
           SurfaceTail(p.Epaisseur, p.Style, p.CouleurBord, p.CouleurInterieur) + "," +
           Str(p.Remplissage);
}

// --- Courbe de Bézier ----------------------------------------------------

std::optional<TObjBezier> ParseBezierLine(std::string_view line) {
    const auto body = After(line, prefixes::kBezier);
    if (!body) return std::nullopt;
    // Layout: type, point count from 1 to 1000, the points, width and colour index; a count of 4
    // needs exactly 8 fields.
    const Fields f = SplitTopLevel(*body, ',');
    TObjBezier b;
    int count = 0;
    if (f.size() < 2 || !ReadCode(f[0], 0, 1, b.Type) || !ReadCode(f[1], 1, 1000, count) ||
        f.size() != 2 + static_cast<std::size_t>(count) + 2)
        return std::nullopt;
    for (int i = 0; i < count; ++i) b.Points.emplace_back(f[2 + static_cast<std::size_t>(i)]);
    const std::size_t codes = 2 + static_cast<std::size_t>(count);
    if (!ReadCode(f[codes], 0, kEpaisseurMax, b.Epaisseur) ||
        !ReadCode(f[codes + 1], 0, kIndiceCouleurMax, b.Couleur))
        return std::nullopt;
    return b;
}

std::string WriteBezierLine(const TObjBezier& b) {
    return std::string(prefixes::kBezier) + Str(b.Type) + "," +
           Str(static_cast<int>(b.Points.size())) + "," + JoinNames(b.Points) + "," +
           Str(b.Epaisseur) + "," + Str(b.Couleur);
}

// --- Angle ---------------------------------------------------------------

std::optional<TObjAngle> ParseAngleLine(std::string_view line) {
    TObjAngle a;
    // The three-point prefix is tried first; Genre is set to 1 only on the fallback, and a line
    // matching neither prefix is rejected.
    std::optional<std::string_view> body = After(line, prefixes::kAngle3Points);
    if (!body) {
        body = After(line, prefixes::kAngleSommet);
        a.Genre = 1;
    }
    if (!body) return std::nullopt;
    const Fields f = SplitTopLevel(*body, ',');
    // Both forms have eight fields: three names, or the vertex with start and end angles from 0 to
    // 360, then five shared codes.
    if (f.size() != 8) return std::nullopt;
    if (a.Genre == 0) {
        a.A = f[0];
        a.B = f[1];
        a.C = f[2];
    } else {
        a.Sommet = f[0];
        if (!ReadCode(f[1], 0, 360, a.Debut) || !ReadCode(f[2], 0, 360, a.Fin)) return std::nullopt;
    }
    // The colour here is a raw 24-bit value read by ReadColourValue, not a code bounded by
    // kIndiceCouleurMax as in most kinds.
    if (!ReadCode(f[3], 0, 6, a.StyleAngle) || !ReadCode(f[4], 0, kEpaisseurMax, a.Epaisseur) ||
        !ReadColourValue(f[5], a.Couleur) || !ReadCode(f[6], 0, 2, a.Orientation) ||
        !ReadCode(f[7], 1, 99, a.TailleAngle))
        return std::nullopt;
    return a;
}

std::string WriteAngleLine(const TObjAngle& a) {
    // Any Genre other than 0 writes the vertex form.
    std::string line = a.Genre == 0
                           ? std::string(prefixes::kAngle3Points) + a.A + "," + a.B + "," + a.C
                           : std::string(prefixes::kAngleSommet) + a.Sommet + "," + Str(a.Debut) +
                                 "," + Str(a.Fin);
    return line + "," + Str(a.StyleAngle) + "," + Str(a.Epaisseur) + "," + Str(a.Couleur) + "," +
           Str(a.Orientation) + "," + Str(a.TailleAngle);
}

} // namespace plotane::figures
