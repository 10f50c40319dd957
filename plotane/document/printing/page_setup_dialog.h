#pragma once

#include "plotane/document/printing/page_layout.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace plotane::frame {
class ColourGrid;
class LengthEdit;
} // namespace plotane::frame

namespace plotane::document {

// Asks the user for a colour, starting from `initiale`, under a title; nothing
// when the choice is cancelled.
using ChoixCouleur =
    std::function<std::optional<platform::Colour>(platform::Colour initiale, const QString& titre)>;

// "Mise en page": orientation, size and margins of the drawing on the paper
// (in centimetres, held in millimetres), centring, the frame line and the
// background colour. Changes apply to the drawing as they are made; Cancel
// puts every value back.
class TfmMiseEnPage : public QDialog {
    Q_OBJECT
public:
    explicit TfmMiseEnPage(QWidget* parent = nullptr);

    // `pageChangee` reads the printer's page again after the orientation
    // changed in the drawing. True on OK.
    bool Editer(Dessin& dessin, const std::function<void()>& pageChangee);

    void SetChoixCouleur(ChoixCouleur choix) { choixCouleur_ = std::move(choix); }

    // Shows the dialog on `dessin` without running it (for Editer and tests).
    void Charger(Dessin& dessin, std::function<void()> pageChangee);
    // Cancel's work: every value back to what it was when loaded.
    void Restaurer();

    [[nodiscard]] frame::LengthEdit& Largeur() const { return *largeur_; }
    [[nodiscard]] frame::LengthEdit& Hauteur() const { return *hauteur_; }
    [[nodiscard]] frame::LengthEdit& MargeGauche() const { return *margeGauche_; }
    [[nodiscard]] frame::LengthEdit& MargeHaute() const { return *margeHaute_; }
    [[nodiscard]] QCheckBox& CentrerHorizontalement() const { return *cbCentrerH_; }
    [[nodiscard]] QCheckBox& CentrerVerticalement() const { return *cbCentrerV_; }
    [[nodiscard]] QRadioButton& Paysage() const { return *rbPaysage_; }
    [[nodiscard]] QLabel& LargeurMaximale() const { return *lblLargeurMax_; }
    [[nodiscard]] QLabel& MinimumGauche() const { return *lblMinGauche_; }

private:
    void Ecrire();
    void MontrerLimites();
    void OrientationChange();
    void ChoisirFond();

    QRadioButton* rbPortrait_;
    QRadioButton* rbPaysage_;
    frame::LengthEdit* largeur_;
    frame::LengthEdit* hauteur_;
    frame::LengthEdit* margeGauche_;
    frame::LengthEdit* margeHaute_;
    QLabel* lblLargeurMax_;
    QLabel* lblHauteurMax_;
    QLabel* lblMinGauche_;
    QLabel* lblMinHaut_;
    QCheckBox* cbCentrerH_;
    QCheckBox* cbCentrerV_;
    QCheckBox* cbCadre_;
    frame::ColourGrid* cgCadre_;
    QPushButton* pnCouleurFond_;
    ChoixCouleur choixCouleur_;

    Dessin* dessin_ = nullptr;
    std::function<void()> pageChangee_;
    MiseEnPage avant_;
    bool chargement_ = false;
};

} // namespace plotane::document
