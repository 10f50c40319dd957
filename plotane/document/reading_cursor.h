#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plotane::document {

// Why a drawing file was refused: the line (1-based) and a French sentence
// without it (UTF-8).
struct ErreurLecture {
    int ligne = 0;
    std::string message;

    // "Ligne 12 : " followed by the message.
    [[nodiscard]] std::string Texte() const;
};

// Thrown by the readers at the first line that does not fit the layout.
class FormatIncorrect : public std::runtime_error {
public:
    explicit FormatIncorrect(ErreurLecture erreur)
        : std::runtime_error(erreur.message), erreur_(std::move(erreur)) {}
    [[nodiscard]] const ErreurLecture& Erreur() const { return erreur_; }

private:
    ErreurLecture erreur_;
};

// A file text as a message may quote it: decoded from Windows-1252, without
// control characters, shortened when long, between French quotes.
std::string Citation(std::string_view bytes);

// Reads the lines of a drawing file one after the other: lines end with CR LF
// or LF, the last one needs no line end. Every value taken out of a line is
// checked here, so that a refusal always names its line.
class CurseurLignes {
public:
    explicit CurseurLignes(std::string_view octets);

    [[nodiscard]] bool Fin() const { return position_ >= octets_.size(); }
    // Lines not read yet.
    [[nodiscard]] std::size_t Restantes() const { return restantes_; }
    // Number of the last line read (0 before the first).
    [[nodiscard]] int NumeroLigne() const { return numero_; }

    // The next line; a refusal when the file has ended.
    std::string_view Suivante();
    // The next line without reading it; empty at the end of the file.
    [[nodiscard]] std::string_view Apercu() const;

    [[noreturn]] void Refuser(std::string message) const;
    [[noreturn]] void RefuserLigneSuivante(std::string message) const;

    // The five rules that take a value out of a line.
    std::string_view Fixe(std::string_view cle); // after the key's length
    std::string_view DeuxPointsEspace();         // after the first ":" and one character
    std::string_view DeuxPoints();               // after the first ":"
    std::string_view Egal();                     // after the first "="
    std::string_view EgalEspace();               // after the first "=" and one character
    // After the first occurrence of `separateur` and `saut` more characters.
    std::string_view Apres(std::string_view separateur, std::size_t saut);
    // The same, in the line just read.
    [[nodiscard]] std::string_view ValeurApres(std::string_view separateur, std::size_t saut) const;
    [[nodiscard]] std::string_view Ligne() const { return ligne_; }

    // A marker line: true when the line equals `oui`, false for any other.
    bool Marqueur(std::string_view oui);
    // A line that must be exactly `attendu`.
    void Exiger(std::string_view attendu);

    // Conversions of a value of the line just read.
    long long Entier(std::string_view texte, long long minimum, long long maximum) const;
    double Reel(std::string_view texte) const;
    unsigned Couleur(std::string_view texte) const;

private:
    std::string_view octets_;
    std::size_t position_ = 0;
    std::size_t restantes_ = 0;
    int numero_ = 0;
    std::string_view ligne_;
};

} // namespace plotane::document
