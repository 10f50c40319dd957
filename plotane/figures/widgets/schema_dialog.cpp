/*
 * The figure editor dialog. Ouvrir binds it to a caller's object lines, draw flag and point font,
 * and it mirrors the lines in a list widget. Each kind button runs its dialog and appends the line
 * built from the result. Every change goes to the vector first; ShowList then rebuilds the list
 * from it, and UpdateButtons sets Modifier and Supprimer from the current row. Modifier passes the
 * selected row to RefreshPass, with EditLine reopening the matching dialog loaded from the parsed
 * line. Dialog runs, messages and the font picker can be replaced by injected callbacks, which
 * otherwise fall back to exec, QMessageBox and QFontDialog.
 */
#include "plotane/figures/widgets/schema_dialog.h"

#include "plotane/curves/widgets/text_codec.h"
#include "plotane/figures/figure.h"
#include "plotane/figures/figure_builders.h"
#include "plotane/figures/figure_editing.h"
#include "plotane/figures/figure_geometry.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"
#include "plotane/figures/polygon_constructions.h"
#include "plotane/figures/widgets/angle_dialog.h"
#include "plotane/figures/widgets/half_line_dialog.h"
#include "plotane/figures/widgets/line_dialog.h"
#include "plotane/figures/widgets/point_dialog.h"
#include "plotane/figures/widgets/polygon_dialogs.h"
#include "plotane/figures/widgets/segment_dialog.h"
#include "plotane/figures/widgets/surface_dialogs.h"
#include "plotane/figures/widgets/vector_dialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotane::figures {

namespace {

// Seeds QFontDialog with the current font and returns nullopt when it is cancelled, so the caller
// keeps its font unchanged.
std::optional<platform::Font> ChooseFont(QWidget* parent, const platform::Font& current) {
    QFont initial(QString::fromStdString(current.face), current.size);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    initial.setUnderline(current.underline);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    if (!ok) return std::nullopt;
    // Starting from a copy of the current font keeps any Font fields the dialog does not set.
    platform::Font font = current;
    font.face = chosen.family().toStdString();
    // QFont::pointSize is -1 for a pixel-sized font, so a non-positive size keeps the previous
    // point size.
    font.size = chosen.pointSize() > 0 ? chosen.pointSize() : current.size;
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    return font;
}

// A plain substring test anywhere in the line. UpdateButtons uses it to keep Modifier disabled for
// every line that contains the word.
bool IsPolygon(const std::string& line) {
    return line.find("Polygone") != std::string::npos;
}

} // namespace

// All object dialogs are created once as children of this editor and reused on every click, so a
// dialog that is not cleared reopens with its last entries.
TfmSchema::TfmSchema(QWidget* parent)
    : QDialog(parent), listeObjets_(new QListWidget(this)),
      cbDessiner_(new QCheckBox(QStringLiteral("Dessiner le schéma"), this)),
      btModifier_(new QPushButton(QStringLiteral("&Modifier"), this)),
      btSupprimer_(new QPushButton(QStringLiteral("S&upprimer"), this)), point_(new TfmPoint(this)),
      segment_(new TfmSegment(this)), vecteur_(new TfmVecteur(this)),
      droite_(new TfmObjDroite(this)), demiDroite_(new TfmDemiDroite(this)),
      cercle_(new TfmCercle(this)), ellipse_(new TfmEllipse(this)), carre_(new TfmCarre(this)),
      polygone_(new TfmPolygone(this)), polygonePredefini_(new TfmPolygonePredefini(this)),
      bezier_(new TfmBezier(this)), angle_(new TfmAngle(this)) {
    setWindowTitle(QStringLiteral("Schéma"));
    BuildControls();
}

TfmSchema::~TfmSchema() = default;

void TfmSchema::BuildControls() {
    listeObjets_->setObjectName(QStringLiteral("ListeObjets"));
    listeObjets_->setFont(QFont(QStringLiteral("Courier New"), 10));
    listeObjets_->setMinimumWidth(520);
    cbDessiner_->setObjectName(QStringLiteral("cbDessiner"));
    cbDessiner_->setChecked(true);
    btModifier_->setObjectName(QStringLiteral("btModifier"));
    btSupprimer_->setObjectName(QStringLiteral("btSupprimer"));

    auto* kinds = new QGridLayout;
    // Table of object name, caption and slot for each kind button; the loop below builds one
    // button per entry.
    const struct {
        const char* name;
        const char* caption;
        void (TfmSchema::*handler)();
    } buttons[] = {
        {"btPoint", "Point", &TfmSchema::btPointClick},
        {"btSegment", "Segment", &TfmSchema::btSegmentClick},
        {"btVecteur", "Vecteur", &TfmSchema::btVecteurClick},
        {"btDroite", "Droite", &TfmSchema::btDroiteClick},
        {"btDemiDroite", "Demi-droite", &TfmSchema::btDemiDroiteClick},
        {"btCercle", "Cercle", &TfmSchema::btCercleClick},
        {"btEllipse", "Ellipse", &TfmSchema::btEllipseClick},
        {"btCarre", "Carré", &TfmSchema::btCarreClick},
        {"btPolygonesPredefinis", "Polygones prédéfinis", &TfmSchema::btPolygonesPredefinisClick},
        {"btAutresPolygones", "Autres polygones", &TfmSchema::btAutresPolygonesClick},
        {"btBezier", "Courbe de Bézier", &TfmSchema::btBezierClick},
        {"btAngle", "Angle ou arc", &TfmSchema::btAngleClick},
        {"btConique", "Conique", &TfmSchema::btConiqueClick},
    };
    int index = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        // Without this, a focused kind button would be pressed by Enter; only OK keeps the
        // auto-default behaviour.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.handler);
        // Two buttons per grid row: index 0 goes to (0,0), 1 to (0,1), 2 to (1,0); the thirteenth
        // button sits alone in row 6.
        kinds->addWidget(button, index / 2, index % 2);
        ++index;
    }

    auto* btPolice = new QPushButton(QStringLiteral("Po&lice..."), this);
    btPolice->setObjectName(QStringLiteral("btPolice"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    auto* fermer = new QPushButton(QStringLiteral("Annuler"), this);
    fermer->setObjectName(QStringLiteral("btAnnuler"));
    for (QPushButton* button : {btModifier_, btSupprimer_, btPolice, fermer})
        button->setAutoDefault(false);
    connect(btModifier_, &QPushButton::clicked, this, &TfmSchema::btModifierClick);
    connect(btSupprimer_, &QPushButton::clicked, this, &TfmSchema::btSupprimerClick);
    connect(btPolice, &QPushButton::clicked, this, &TfmSchema::btPoliceClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
    // itemClicked covers a click on the row that is already current, which does not emit
    // currentRowChanged.
    connect(listeObjets_, &QListWidget::itemClicked, this, [this] { UpdateButtons(); });
    connect(listeObjets_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    // Writes straight through to the caller's flag while bound; when unbound, the checkbox only
    // changes itself.
    connect(cbDessiner_, &QCheckBox::toggled, this, [this](bool on) {
        if (dessiner_ != nullptr) *dessiner_ = on;
    });

    auto* side = new QVBoxLayout;
    side->addLayout(kinds);
    side->addStretch();
    side->addWidget(btModifier_);
    side->addWidget(btSupprimer_);
    side->addWidget(btPolice);
    auto* top = new QHBoxLayout;
    top->addWidget(listeObjets_, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbDessiner_);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(fermer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
}

void TfmSchema::Ouvrir(std::vector<std::string>& objets, bool& dessiner,
                       platform::Font& policePoints) {
    objets_ = &objets;
    dessiner_ = &dessiner;
    policePoints_ = &policePoints;
    // Silences toggled so that showing the caller's value does not run the write-through handler.
    const QSignalBlocker blocker(cbDessiner_);
    cbDessiner_->setChecked(dessiner);
    ShowList();
    SelectLast();
}

bool TfmSchema::Editer(std::vector<std::string>& objets, bool& dessiner,
                       platform::Font& policePoints) {
    Ouvrir(objets, dessiner, policePoints);
    // The lines were already changed in place while the dialog ran; the result only tells whether
    // it closed with OK.
    const bool accepted = exec() == QDialog::Accepted;
    // Unbinding means clicks after the modal run no longer touch the caller's data: the list
    // buttons and the font button return early until the next Ouvrir.
    objets_ = nullptr;
    dessiner_ = nullptr;
    policePoints_ = nullptr;
    return accepted;
}

void TfmSchema::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reselects the last line each time the dialog appears.
    SelectLast();
}

bool TfmSchema::Run(QDialog& dialog) {
    // An injected runner replaces the modal exec, so the editor can be driven without showing
    // dialogs.
    if (runner_) return runner_(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void TfmSchema::Signaler(const std::string& cp1252) {
    // An empty text means there is nothing to report, which lets callers pass a builder's message
    // without checking it first.
    if (cp1252.empty()) return;
    const QString text = curves::DepuisWindows1252(cp1252);
    if (message_) {
        message_(text);
    } else {
        QMessageBox::information(this, windowTitle(), text);
    }
}

void TfmSchema::ShowList() {
    listeObjets_->clear();
    // When unbound, the list stays empty and the buttons are not updated here.
    if (objets_ == nullptr) return;
    for (const std::string& line : *objets_) listeObjets_->addItem(curves::DepuisWindows1252(line));
    UpdateButtons();
}

void TfmSchema::SelectLast() {
    // On an empty list nothing is selected; UpdateButtons then sees row -1 and disables both
    // buttons.
    if (listeObjets_->count() > 0) listeObjets_->setCurrentRow(listeObjets_->count() - 1);
    UpdateButtons();
}

void TfmSchema::UpdateButtons() {
    const int row = listeObjets_->currentRow();
    // The row is checked against the list count, which matches objets_ after ShowList. Example: an
    // empty list gives row -1, so both buttons are disabled.
    const bool selected = objets_ != nullptr && row >= 0 && row < listeObjets_->count();
    btSupprimer_->setEnabled(selected);
    btModifier_->setEnabled(selected && !IsPolygon((*objets_)[static_cast<std::size_t>(row)]));
}

void TfmSchema::Ajouter(const std::string& line) {
    if (objets_ == nullptr) return;
    objets_->push_back(line);
    ShowList();
    // ShowList rebuilds the whole list, so the new line is selected again afterwards.
    SelectLast();
}

void TfmSchema::AjouterConstruction(const std::optional<std::string>& line,
                                    const std::string& message) {
    // Vertices a builder added show even when it gave a message instead of a line.
    ShowList();
    // Ajouter calls ShowList again; the call above matters only for the branch without a line.
    if (line) {
        Ajouter(*line);
    } else {
        SelectLast();
        Signaler(message);
    }
    // After these kinds, "&Modifier" waits until a line is chosen in the list.
    btModifier_->setEnabled(false);
}

void TfmSchema::btPointClick() {
    point_->setWindowTitle(QStringLiteral("Définir un nouveau point"));
    // Cleared before each new point, unlike the ellipse, square, polygon and Bézier dialogs.
    point_->ClearEdits();
    if (objets_ == nullptr || !Run(*point_)) return;
    // The point is built against a Figure of the current lines. When no line comes back, its
    // message is shown and nothing is added.
    const PointConstruit built = BuildPoint(Figure(*objets_), point_->Donnees());
    if (!built.ligne) {
        Signaler(built.message);
        return;
    }
    // Writes the computed position back into the point dialog before the line is appended.
    if (built.position) point_->MontrerCoordonnees(*built.position);
    Ajouter(*built.ligne);
}

void TfmSchema::btSegmentClick() {
    segment_->setWindowTitle(QStringLiteral("Définir un nouveau segment"));
    segment_->ClearEdits();
    // Segment data is written as it stands, with no name check or construction step.
    if (objets_ != nullptr && Run(*segment_)) Ajouter(WriteSegmentLine(segment_->Donnees()));
}

void TfmSchema::btVecteurClick() {
    vecteur_->setWindowTitle(QStringLiteral("Définir un nouveau vecteur"));
    vecteur_->ClearEdits();
    if (objets_ == nullptr || !Run(*vecteur_)) return;
    const TObjVecteur vecteur = vecteur_->Donnees();
    // A name problem stops the addition and only shows the message.
    if (const auto problem = NameProblem(vecteur.Nom, Cp1252("du vecteur"))) {
        Signaler(*problem);
        return;
    }
    Ajouter(WriteVecteurLine(vecteur));
}

void TfmSchema::btDroiteClick() {
    droite_->setWindowTitle(QStringLiteral("Définir une nouvelle droite"));
    droite_->ClearEdits();
    if (objets_ == nullptr || !Run(*droite_)) return;
    const TObjDroite data = droite_->Donnees();
    if (const auto problem = NameProblem(data.Nom, Cp1252("de la droite"))) {
        Signaler(*problem);
        return;
    }
    // A line whose references are missing is still added, with no direction.
    const DroiteConstruite built = BuildDroite(Figure(*objets_), data);
    Signaler(built.message);
    Ajouter(WriteDroiteLine(built.droite));
}

void TfmSchema::btDemiDroiteClick() {
    demiDroite_->setWindowTitle(QStringLiteral("Définir une nouvelle demi-droite"));
    demiDroite_->ClearEdits();
    if (objets_ != nullptr && Run(*demiDroite_))
        Ajouter(WriteDemiDroiteLine(demiDroite_->Donnees()));
}

void TfmSchema::btCercleClick() {
    cercle_->setWindowTitle(QStringLiteral("Définir un nouveau cercle"));
    cercle_->ClearEdits();
    if (objets_ != nullptr && Run(*cercle_)) Ajouter(WriteCercleLine(cercle_->Donnees()));
}

// Not cleared, so this dialog reopens with the entries of its last use; the same holds for the
// square, polygon, Bézier and angle dialogs.
void TfmSchema::btEllipseClick() {
    ellipse_->setWindowTitle(QStringLiteral("Définir une nouvelle ellipse"));
    if (objets_ != nullptr && Run(*ellipse_)) Ajouter(WriteEllipseLine(ellipse_->Donnees()));
}

void TfmSchema::btCarreClick() {
    carre_->setWindowTitle(QStringLiteral("Définir un nouveau carré"));
    if (objets_ != nullptr && Run(*carre_)) Ajouter(WriteCarreLine(carre_->Donnees()));
}

void TfmSchema::btPolygonesPredefinisClick() {
    polygonePredefini_->setWindowTitle(QStringLiteral("Choisir un nouveau polygone prédéfini"));
    if (objets_ == nullptr || !Run(*polygonePredefini_)) return;
    const Construction built = BuildPolygonePredefini(*objets_, polygonePredefini_->Donnees());
    AjouterConstruction(built.ligne, built.message);
}

void TfmSchema::btAutresPolygonesClick() {
    polygone_->setWindowTitle(QStringLiteral("Définir un nouveau polygone"));
    if (objets_ == nullptr || !Run(*polygone_)) return;
    const Construction built = BuildPolygone(*objets_, polygone_->Donnees());
    AjouterConstruction(built.ligne, built.message);
}

// Unlike the other kinds, no window title is set here.
void TfmSchema::btBezierClick() {
    if (objets_ == nullptr || !Run(*bezier_)) return;
    const Construction built = BuildBezier(*objets_, bezier_->Donnees());
    AjouterConstruction(built.ligne, built.message);
}

void TfmSchema::btAngleClick() {
    if (objets_ == nullptr || !Run(*angle_)) return;
    Ajouter(WriteAngleLine(angle_->Donnees()));
    // As after the constructions, Modifier stays disabled until a line is chosen again.
    btModifier_->setEnabled(false);
}

void TfmSchema::btConiqueClick() {
    // This button only shows a message; it never changes the lines.
    Signaler(Cp1252("Ce bouton n'est pas encore opérationel. Il devrait permettre, de définir "
                    "une conique, soit par son équation cartésienne, soit par son foyer, sa "
                    "directrice et son excentricité."));
}

void TfmSchema::btSupprimerClick() {
    const int row = listeObjets_->currentRow();
    // Bounds are checked against the vector itself, not the list widget.
    if (objets_ == nullptr || row < 0 || row >= static_cast<int>(objets_->size())) return;
    objets_->erase(objets_->begin() + row);
    ShowList();
    // Keeps the same row index, which selects the line that followed, or the new last line.
    // Example: with 3 lines, deleting row 2 leaves 2, and min(2, 1) selects row 1.
    if (!objets_->empty()) listeObjets_->setCurrentRow(std::min(row, listeObjets_->count() - 1));
    UpdateButtons();
}

std::optional<std::string> TfmSchema::EditLine(const std::vector<std::string>& lines,
                                               std::size_t index) {
    const std::string& line = lines[index];
    // The Figure is built from all lines, so a point can be rebuilt from the others, and PointAt
    // gives the dialog the point's current position.
    const Figure figure(lines);
    // A line whose kind cannot be read is treated like a polygon and ends in default, so it is
    // returned as nullopt and left unchanged.
    switch (KindOf(line).value_or(GenreObjet::Polygone)) {
    case GenreObjet::Point: {
        const auto record = ParsePointLine(line);
        // In every case, an unparsable line or a cancelled dialog gives nullopt, which leaves the
        // line as it was.
        if (!record) return std::nullopt;
        point_->setWindowTitle(QStringLiteral("Modification d'un point"));
        point_->Charger(*record, figure.PointAt(index));
        if (!Run(*point_)) return std::nullopt;
        const PointConstruit built = BuildPoint(figure, point_->Donnees());
        if (!built.ligne) {
            // The appended note tells the user that the previous definition stays in the list.
            Signaler(built.message + Cp1252(" Sa définition est gardée telle quelle."));
            return std::nullopt;
        }
        return built.ligne;
    }
    case GenreObjet::Segment: {
        const auto record = ParseSegmentLine(line);
        if (!record) return std::nullopt;
        segment_->setWindowTitle(QStringLiteral("Modification d'un segment"));
        segment_->Charger(*record);
        if (!Run(*segment_)) return std::nullopt;
        return WriteSegmentLine(segment_->Donnees());
    }
    case GenreObjet::Vecteur: {
        const auto record = ParseVecteurLine(line);
        if (!record) return std::nullopt;
        vecteur_->setWindowTitle(QStringLiteral("Modification d'un vecteur"));
        vecteur_->Charger(*record);
        if (!Run(*vecteur_)) return std::nullopt;
        const TObjVecteur data = vecteur_->Donnees();
        if (const auto problem = NameProblem(data.Nom, Cp1252("du vecteur"))) {
            Signaler(*problem);
            return std::nullopt;
        }
        return WriteVecteurLine(data);
    }
    case GenreObjet::Droite: {
        const auto record = ParseDroiteLine(line);
        if (!record) return std::nullopt;
        droite_->setWindowTitle(QStringLiteral("Modification d'une droite"));
        droite_->Charger(*record);
        if (!Run(*droite_)) return std::nullopt;
        const TObjDroite data = droite_->Donnees();
        if (const auto problem = NameProblem(data.Nom, Cp1252("de la droite"))) {
            Signaler(*problem);
            return std::nullopt;
        }
        const DroiteConstruite built = BuildDroite(figure, data);
        Signaler(built.message);
        return WriteDroiteLine(built.droite);
    }
    case GenreObjet::DemiDroite: {
        const auto record = ParseDemiDroiteLine(line);
        if (!record) return std::nullopt;
        demiDroite_->setWindowTitle(QStringLiteral("Modification d'une demi-droite"));
        demiDroite_->Charger(*record);
        if (!Run(*demiDroite_)) return std::nullopt;
        return WriteDemiDroiteLine(demiDroite_->Donnees());
    }
    case GenreObjet::Cercle: {
        const auto record = ParseCercleLine(line);
        if (!record) return std::nullopt;
        cercle_->setWindowTitle(QStringLiteral("Modification d'un cercle"));
        cercle_->Charger(*record);
        if (!Run(*cercle_)) return std::nullopt;
        return WriteCercleLine(cercle_->Donnees());
    }
    case GenreObjet::Ellipse: {
        // The ellipse, square and angle dialogs keep whatever window title they last had.
        const auto record = ParseEllipseLine(line);
        if (!record) return std::nullopt;
        ellipse_->Charger(*record);
        if (!Run(*ellipse_)) return std::nullopt;
        return WriteEllipseLine(ellipse_->Donnees());
    }
    case GenreObjet::Carre: {
        const auto record = ParseCarreLine(line);
        if (!record) return std::nullopt;
        carre_->Charger(*record);
        if (!Run(*carre_)) return std::nullopt;
        return WriteCarreLine(carre_->Donnees());
    }
    case GenreObjet::Angle: {
        const auto record = ParseAngleLine(line);
        if (!record) return std::nullopt;
        angle_->Charger(*record);
        if (!Run(*angle_)) return std::nullopt;
        return WriteAngleLine(angle_->Donnees());
    }
    default:
        return std::nullopt;
    }
}

void TfmSchema::btModifierClick() {
    if (objets_ == nullptr) return;
    const int row = listeObjets_->currentRow();
    std::optional<std::size_t> selected;
    // With no current row (-1), RefreshPass receives no selected index.
    if (row >= 0) selected = static_cast<std::size_t>(row);
    const RafraichissementFait done = RefreshPass(
        *objets_, selected, [this](std::span<const std::string> lines, std::size_t index) {
            // RefreshPass hands over a span, and EditLine needs a vector, so the lines are copied
            // for each call.
            return EditLine(std::vector<std::string>(lines.begin(), lines.end()), index);
        });
    std::string messages;
    // All pass messages are joined with newlines into a single report.
    for (const std::string& message : done.messages) {
        if (!messages.empty()) messages += "\n";
        messages += message;
    }
    if (done.arreteA) {
        if (!messages.empty()) messages += "\n";
        messages += Cp1252("La ligne " + std::to_string(*done.arreteA + 1) +
                           " de la liste n'est pas un point lisible : la mise à jour s'arrête à "
                           "cette ligne.");
    }
    ShowList();
    // Restores the previous row only if it still exists after the pass.
    if (row >= 0 && row < listeObjets_->count()) listeObjets_->setCurrentRow(row);
    UpdateButtons();
    // Signaler shows nothing when the pass produced no message.
    Signaler(messages);
}

void TfmSchema::btPoliceClick() {
    if (policePoints_ == nullptr) return;
    // An injected chooser takes the place of the font dialog; a cancelled choice leaves the point
    // font unchanged.
    const auto chosen =
        fontChooser_ ? fontChooser_(*policePoints_) : ChooseFont(this, *policePoints_);
    if (chosen) *policePoints_ = *chosen;
}

} // namespace plotane::figures
