#pragma once

#include "plotane/document/dessin.h"
#include "plotane/document/reading_cursor.h"

#include <string_view>
#include <vector>

namespace plotane::document {

// Reads the lines of a drawing file, in order, into a drawing that holds the
// values of a new drawing. Every value is checked as it is read, against the
// range the dialogs accept, so that what is read can always be drawn; the
// first line that does not fit stops the reading with FormatIncorrect.
class LecteurDessin {
public:
    LecteurDessin(std::string_view octets, Dessin& dessin) : c_(octets), d_(dessin) {}

    // Chooses the layout from the first line and reads the whole file.
    void Lire();

private:
    // Current layout, after its header line.
    void LireFormatActuel();
    void LireCadre(bool ancien);
    void LirePolicesRepere();
    void LirePoliceAncienne();
    void LireTextes();
    void LireFonctions();
    void LireParametrees();
    void LireFamille(bool avecMarqueur);
    void LireDroites();
    void LireSchema();
    void LireCourbesAvecPentes();
    void LireNonNumerique();
    void LireValeursIsolees();
    void LireClasses();
    void LireDeuxVariables();
    void LireLois();
    void LireSuite();
    void LireIntegrale();
    void LireCourbesLissees();
    void LireBoites();
    template <typename Table> void LireTable(std::string_view absente, Table& table);
    void LireInequations();
    void LireLatex();
    void LirePolaires();
    void LireDerivee();
    void LirePrimitive();
    void LireEchelles();
    void LireSimulations();
    void VerifierFin();

    // First-generation layout, from the first line.
    void LireAncienFormat();
    void LireAncienneCourbePointParPoint();
    void LireTexte(TexteLibre& texte, bool avecFond);
    void LireFonction(bool ancien);
    void LireParametree();
    void LireDroite();

    // Blocks shared by several kinds.
    enum class Courbe { Fonction, Parametree, Polaire };
    void LireFormatCourbe(FormatCourbe& format, bool& dessinee, bool depaqueter);
    void LireMarqueursCourbe(FormatCourbe& format);
    void LirePointsParticuliers(PointsParticuliers& points, Courbe courbe, bool depaqueter);
    void LirePointParticulier(PointsParticuliers& points, Courbe courbe, bool depaqueter);
    void LireBornesT(std::string& tMin, std::string& tMax, int& nbPoints);
    int NumeroDeCle(std::string_view ligne, std::string_view prefixe, std::string_view suite,
                    int maximum, std::vector<bool>& vus);
    void LireStylePolice(std::string_view texte, platform::Font& police);
    std::string Texte(std::string_view valeur, std::size_t longueurMax);
    int Entier(std::string_view valeur, int minimum, int maximum);
    [[nodiscard]] bool ValeurEgale(std::string_view valeur, std::string_view texte) const {
        return valeur == texte;
    }

    CurseurLignes c_;
    Dessin& d_;
    // Slot numbers already read, so that no slot is given twice.
    std::vector<bool> fonctionsVues_ = std::vector<bool>(kNombreCourbes);
    std::vector<bool> parametreesVues_ = std::vector<bool>(kNombreCourbes);
    std::vector<bool> droitesVues_ = std::vector<bool>(kNombreDroites);
    std::vector<bool> pointsVus_;
};

} // namespace plotane::document
