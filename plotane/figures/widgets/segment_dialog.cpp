/*
 * Builds the segment dialog: a definition choice whose rows are shown according to its kind,
 * end-mark and nature choices, an arrow size and a format group. It converts between these widgets
 * and a TObjSegment record. Donnees reads every field whatever definition is chosen, and Charger
 * writes them all back, so values for the definitions not in use are kept too. ShowDefinition
 * follows the definition group's indexChanged signal.
 */
#include "plotane/figures/widgets/segment_dialog.h"

#include "plotane/figures/figure_text.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::figures {

TfmSegment::TfmSegment(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir un nouveau segment"), parent),
      rgDefinition_(new RadioGroup(
          QStringLiteral(" Définition du segment "),
          {QStringLiteral("avec 2 points déjà définis"), QStringLiteral("avec 2 nouveaux points"),
           QStringLiteral("médiane du triangle :"), QStringLiteral("hauteur du triangle :")},
          this)),
      rgFormat_(
          new RadioGroup(QStringLiteral("Format des extrémités du segment"),
                         {QStringLiteral("Aucune marque"), QStringLiteral("Flèches simples"),
                          QStringLiteral("Flèches pleines"), QStringLiteral("Flèches lancéolées"),
                          QStringLiteral("Crochets"), QStringLiteral("Arcs")},
                         this, 2)),
      rgNature_(new RadioGroup(
          QStringLiteral("Nature du segment"),
          {QStringLiteral("Fermé"), QStringLiteral("Ouvert"), QStringLiteral("Semi-ouvert")}, this,
          3)),
      udTailleFleches_(new QSpinBox(this)),
      format_(new FormatGroup(this, {.style = true, .interieur = false})) {
    rgDefinition_->setObjectName(QStringLiteral("rgDefinition"));
    Column()->addWidget(rgDefinition_);
    edOrigine_ = AddNames("edOrigine", QStringLiteral("Origine :"));
    edExtremite_ = AddNames("edExtremite", QStringLiteral("Extrémité :"));
    edX1_ = AddExpression("edX1", QStringLiteral("x1 :"));
    edY1_ = AddExpression("edY1", QStringLiteral("y1 :"));
    edX2_ = AddExpression("edX2", QStringLiteral("x2 :"));
    edY2_ = AddExpression("edY2", QStringLiteral("y2 :"));
    edTriangle_ = AddNames("edTriangle", QStringLiteral("Nom du triangle (exemple A,B,C) :"));
    edSommet_ = AddNames("edSommet", QStringLiteral("issue du sommet : "));
    rgFormat_->setObjectName(QStringLiteral("rgFormat"));
    rgNature_->setObjectName(QStringLiteral("rgNature"));
    Column()->addWidget(rgFormat_);
    Column()->addWidget(rgNature_);
    udTailleFleches_->setObjectName(QStringLiteral("udTailleFleches"));
    // Arrow size runs from 1 to 9, starting at 3; QSpinBox clamps an out-of-range value that
    // Charger loads into this range.
    udTailleFleches_->setRange(1, 9);
    udTailleFleches_->setValue(3);
    auto* size = new QFormLayout;
    size->addRow(QStringLiteral("Taille des  flèches :"), udTailleFleches_);
    Column()->addLayout(size);
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgDefinition_, &RadioGroup::indexChanged, this, &TfmSegment::ShowDefinition);
    // A new dialog starts on the coordinates definition.
    rgDefinition_->SetIndex(SegmentCoordonnees);
}

void TfmSegment::ShowDefinition(int definition) {
    // All eight definition editors, passed to ShowRows together with the subset for the chosen
    // definition.
    const auto all = {static_cast<QWidget*>(edOrigine_),  static_cast<QWidget*>(edExtremite_),
                      static_cast<QWidget*>(edX1_),       static_cast<QWidget*>(edY1_),
                      static_cast<QWidget*>(edX2_),       static_cast<QWidget*>(edY2_),
                      static_cast<QWidget*>(edTriangle_), static_cast<QWidget*>(edSommet_)};
    switch (definition) {
    case SegmentDeuxPoints:
        ShowRows(all, {edOrigine_, edExtremite_});
        break;
    case SegmentCoordonnees:
        ShowRows(all, {edX1_, edY1_, edX2_, edY2_});
        break;
    // Median and altitude share the triangle and vertex rows; any other index also lands here.
    default:
        ShowRows(all, {edTriangle_, edSommet_});
        break;
    }
}

TObjSegment TfmSegment::Donnees() const {
    TObjSegment s;
    s.Definition = rgDefinition_->Index();
    s.Origine = NamesText(edOrigine_);
    s.Extremite = NamesText(edExtremite_);
    s.X1 = Cp1252Text(edX1_);
    s.Y1 = Cp1252Text(edY1_);
    s.X2 = Cp1252Text(edX2_);
    s.Y2 = Cp1252Text(edY2_);
    std::vector<std::string> triangle = SplitNames(NamesText(edTriangle_));
    // Always exactly three names: if splitting yields only two, T3 is empty, and a fourth name is
    // dropped.
    triangle.resize(3);
    s.T1 = triangle[0];
    s.T2 = triangle[1];
    s.T3 = triangle[2];
    s.Sommet = NamesText(edSommet_);
    s.Epaisseur = format_->Epaisseur();
    s.Style = format_->Style();
    s.Couleur = format_->Couleur();
    s.Format = rgFormat_->Index();
    s.TailleFleches = udTailleFleches_->value();
    s.NatureSegment = rgNature_->Index();
    return s;
}

void TfmSegment::Charger(const TObjSegment& s) {
    rgDefinition_->SetIndex(s.Definition);
    SetCp1252Text(edOrigine_, s.Origine);
    SetCp1252Text(edExtremite_, s.Extremite);
    SetCp1252Text(edX1_, s.X1);
    SetCp1252Text(edY1_, s.Y1);
    SetCp1252Text(edX2_, s.X2);
    SetCp1252Text(edY2_, s.Y2);
    // A record with no triangle shows an empty field instead of ",,"; otherwise the three names
    // are joined with commas, so "A", "" and "C" show as "A,,C".
    const bool noTriangle = s.T1.empty() && s.T2.empty() && s.T3.empty();
    SetCp1252Text(edTriangle_, noTriangle ? std::string() : s.T1 + "," + s.T2 + "," + s.T3);
    SetCp1252Text(edSommet_, s.Sommet);
    format_->Show(s.Epaisseur, s.Style, s.Couleur);
    rgFormat_->SetIndex(s.Format);
    udTailleFleches_->setValue(s.TailleFleches);
    rgNature_->SetIndex(s.NatureSegment);
}

} // namespace plotane::figures
