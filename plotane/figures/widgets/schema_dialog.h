#pragma once

#include "platform/canvas/canvas.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace plotane::figures {

class TfmAngle;
class TfmBezier;
class TfmCarre;
class TfmCercle;
class TfmDemiDroite;
class TfmEllipse;
class TfmObjDroite;
class TfmPoint;
class TfmPolygone;
class TfmPolygonePredefini;
class TfmSegment;
class TfmVecteur;

// "Schéma": the figure editor. It edits the document's list of object lines in
// place, one button per kind of object; each opens that kind's dialog and
// appends the line it builds.
class TfmSchema : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;
    // Shows a figure dialog modally; true when it is confirmed.
    using DialogRunner = std::function<bool(QDialog&)>;
    using FontChooser = std::function<std::optional<platform::Font>(const platform::Font&)>;

    explicit TfmSchema(QWidget* parent = nullptr);
    ~TfmSchema() override;

    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }
    void SetDialogRunner(DialogRunner runner) { runner_ = std::move(runner); }
    void SetFontChooser(FontChooser chooser) { fontChooser_ = std::move(chooser); }

    // Works on these from now on: the object lines, "Dessiner le schéma"
    // and the point-label font, all changed in place.
    void Ouvrir(std::vector<std::string>& objets, bool& dessiner, platform::Font& policePoints);
    // Opens and shows the editor modally; true when it is closed with OK.
    bool Editer(std::vector<std::string>& objets, bool& dessiner, platform::Font& policePoints);

    void btPointClick();
    void btSegmentClick();
    void btVecteurClick();
    void btDroiteClick();
    void btDemiDroiteClick();
    void btCercleClick();
    void btEllipseClick();
    void btCarreClick();
    void btPolygonesPredefinisClick();
    void btAutresPolygonesClick();
    void btBezierClick();
    void btAngleClick();
    void btConiqueClick();
    void btModifierClick();
    void btSupprimerClick();
    void btPoliceClick();

    [[nodiscard]] QListWidget* ListeObjets() const { return listeObjets_; }
    [[nodiscard]] QPushButton* btModifier() const { return btModifier_; }
    [[nodiscard]] QPushButton* btSupprimer() const { return btSupprimer_; }
    [[nodiscard]] QCheckBox* cbDessiner() const { return cbDessiner_; }
    [[nodiscard]] TfmPoint& Point() const { return *point_; }
    [[nodiscard]] TfmSegment& Segment() const { return *segment_; }
    [[nodiscard]] TfmVecteur& Vecteur() const { return *vecteur_; }
    [[nodiscard]] TfmObjDroite& Droite() const { return *droite_; }
    [[nodiscard]] TfmDemiDroite& DemiDroite() const { return *demiDroite_; }
    [[nodiscard]] TfmCercle& Cercle() const { return *cercle_; }
    [[nodiscard]] TfmEllipse& Ellipse() const { return *ellipse_; }
    [[nodiscard]] TfmCarre& Carre() const { return *carre_; }
    [[nodiscard]] TfmPolygonePredefini& PolygonePredefini() const { return *polygonePredefini_; }
    [[nodiscard]] TfmPolygone& Polygone() const { return *polygone_; }
    [[nodiscard]] TfmBezier& Bezier() const { return *bezier_; }
    [[nodiscard]] TfmAngle& Angle() const { return *angle_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    bool Run(QDialog& dialog);
    void Signaler(const std::string& cp1252);
    // Appends a built line and selects it.
    void Ajouter(const std::string& line);
    // A builder's result: its line, or its message in place of it.
    void AjouterConstruction(const std::optional<std::string>& line, const std::string& message);
    void ShowList();
    void SelectLast();
    void UpdateButtons();
    // The selected line through its dialog, for the refresh pass.
    std::optional<std::string> EditLine(const std::vector<std::string>& lines, std::size_t index);

    MessageSink message_;
    DialogRunner runner_;
    FontChooser fontChooser_;
    std::vector<std::string>* objets_ = nullptr;
    bool* dessiner_ = nullptr;
    platform::Font* policePoints_ = nullptr;

    QListWidget* listeObjets_;
    QCheckBox* cbDessiner_;
    QPushButton* btModifier_;
    QPushButton* btSupprimer_;
    TfmPoint* point_;
    TfmSegment* segment_;
    TfmVecteur* vecteur_;
    TfmObjDroite* droite_;
    TfmDemiDroite* demiDroite_;
    TfmCercle* cercle_;
    TfmEllipse* ellipse_;
    TfmCarre* carre_;
    TfmPolygone* polygone_;
    TfmPolygonePredefini* polygonePredefini_;
    TfmBezier* bezier_;
    TfmAngle* angle_;
};

} // namespace plotane::figures
