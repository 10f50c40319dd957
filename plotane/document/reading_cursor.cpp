/*
 * Splits a byte buffer into lines that end in LF or CR LF and hands them out one at a time. It
 * keeps the position, the number of the last line read and the count of lines left, so every
 * FormatIncorrect it throws names a line. Suivante is the only step that advances. Fixe, Apres and
 * its four shortcuts, Marqueur and Exiger each read one line through it, while ValeurApres,
 * Entier, Reel and Couleur work on the line just read. The cursor and every line it returns are
 * views into the buffer, so the buffer must outlive them.
 */
#include "plotane/document/reading_cursor.h"

#include "platform/text/windows1252.h"
#include "plotane/document/file_numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace plotane::document {

namespace {

// Quotes keep at most this many bytes; a longer text is cut and ends with an ellipsis.
constexpr std::size_t kLongueurCitation = 60;

// Counts line ends, plus one for a last line without LF: "a\nb" gives 2, "a\n" gives 1, and empty
// gives 0.
std::size_t CompterLignes(std::string_view octets) {
    const auto fins = static_cast<std::size_t>(std::count(octets.begin(), octets.end(), '\n'));
    return fins + (!octets.empty() && octets.back() != '\n' ? 1 : 0);
}

} // namespace

std::string ErreurLecture::Texte() const {
    return "Ligne " + std::to_string(ligne) + " : " + message;
}

std::string Citation(std::string_view bytes) {
    const bool longue = bytes.size() > kLongueurCitation;
    // The cut is made on the raw bytes, before decoding, so the limit counts bytes rather than
    // decoded characters.
    if (longue) bytes = bytes.substr(0, kLongueurCitation);
    std::string sure;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Controls, and the five bytes the code page leaves undefined.
        const bool controle =
            u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
        // Each such byte becomes '?', so the quoted text carries no control character and no byte
        // the code page leaves undefined.
        sure += controle ? '?' : c;
    }
    return "« " + platform::DecodeWindows1252(sure) + (longue ? "… »" : " »");
}

// Starts at the full line count, so it drops to 0 exactly when Suivante has taken the last line.
CurseurLignes::CurseurLignes(std::string_view octets)
    : octets_(octets), restantes_(CompterLignes(octets)) {}

std::string_view CurseurLignes::Apercu() const {
    // A blank line inside the file also gives an empty view, so only Fin tells the end apart from
    // a blank line.
    if (position_ >= octets_.size()) return {};
    const std::size_t fin = octets_.find('\n', position_);
    std::string_view ligne = octets_.substr(
        position_, fin == std::string_view::npos ? std::string_view::npos : fin - position_);
    // The CR is dropped only before an LF: "ab\r\n" gives "ab", but a final "ab\r" with no LF
    // keeps its CR.
    if (fin != std::string_view::npos && !ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    return ligne;
}

std::string_view CurseurLignes::Suivante() {
    // No line exists, so the refusal names the number the missing line would have had.
    if (position_ >= octets_.size()) RefuserLigneSuivante("le fichier se termine trop tôt.");
    const std::size_t fin = octets_.find('\n', position_);
    // Kept in ligne_ so that ValeurApres, Ligne and the refusals of later conversions see this
    // line.
    ligne_ = Apercu();
    position_ = fin == std::string_view::npos ? octets_.size() : fin + 1;
    ++numero_;
    --restantes_;
    return ligne_;
}

void CurseurLignes::Refuser(std::string message) const {
    // Names the last line read; RefuserLigneSuivante names the one after it, for problems found
    // before that line is read.
    throw FormatIncorrect({numero_, std::move(message)});
}

void CurseurLignes::RefuserLigneSuivante(std::string message) const {
    throw FormatIncorrect({numero_ + 1, std::move(message)});
}

std::string_view CurseurLignes::Fixe(std::string_view cle) {
    const std::string_view ligne = Suivante();
    // Only the length is compared with the key; the key's bytes are not matched against the line.
    if (ligne.size() < cle.size())
        Refuser("la ligne est plus courte que sa clé " + Citation(cle) + ".");
    return ligne.substr(cle.size());
}

std::string_view CurseurLignes::Apres(std::string_view separateur, std::size_t saut) {
    Suivante();
    return ValeurApres(separateur, saut);
}

std::string_view CurseurLignes::ValeurApres(std::string_view separateur, std::size_t saut) const {
    const std::string_view ligne = ligne_;
    const std::size_t position = ligne.find(separateur);
    if (position == std::string_view::npos)
        Refuser(Citation(separateur) + " manque dans la ligne " + Citation(ligne) + ".");
    // For "a: 5" with ":" and saut 1, position is 1 and the value starts at 3, giving "5"; min
    // turns a skip past the end into an empty value instead of an out-of-range substr.
    return ligne.substr(std::min(ligne.size(), position + separateur.size() + saut));
}

std::string_view CurseurLignes::DeuxPointsEspace() {
    return Apres(":", 1);
}
std::string_view CurseurLignes::DeuxPoints() {
    return Apres(":", 0);
}
std::string_view CurseurLignes::Egal() {
    return Apres("=", 0);
}
std::string_view CurseurLignes::EgalEspace() {
    return Apres("=", 1);
}

bool CurseurLignes::Marqueur(std::string_view oui) {
    return Suivante() == oui;
}

void CurseurLignes::Exiger(std::string_view attendu) {
    if (Suivante() != attendu)
        Refuser(Citation(attendu) + " est attendu au lieu de " + Citation(ligne_) + ".");
}

long long CurseurLignes::Entier(std::string_view texte, long long minimum,
                                long long maximum) const {
    const auto valeur = LireEntier(texte);
    if (!valeur) Refuser(Citation(texte) + " n'est pas un nombre entier.");
    // Both limits are inclusive.
    if (*valeur < minimum || *valeur > maximum) {
        Refuser("la valeur " + std::to_string(*valeur) + " est hors des limites permises (de " +
                std::to_string(minimum) + " à " + std::to_string(maximum) + ").");
    }
    return *valeur;
}

double CurseurLignes::Reel(std::string_view texte) const {
    const auto valeur = ParseRealAnySeparator(texte);
    if (!valeur) Refuser(Citation(texte) + " n'est pas un nombre.");
    return *valeur;
}

unsigned CurseurLignes::Couleur(std::string_view texte) const {
    // Colours are 32-bit values, written as signed integers.
    const auto valeur = LireEntier(texte);
    // The accepted range from INT32_MIN to UINT32_MAX takes signed and unsigned writings alike: -1
    // and 4294967295 give the same colour.
    if (!valeur || *valeur < INT32_MIN || *valeur > UINT32_MAX)
        Refuser(Citation(texte) + " n'est pas une couleur.");
    return static_cast<unsigned>(static_cast<std::uint32_t>(*valeur));
}

} // namespace plotane::document
