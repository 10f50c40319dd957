/*
 * Builds three figure dialogs on FigureDialog, each read through Donnees into its record. The
 * predefined-polygon dialog keeps a fixed set of dimension rows. On each change of nature it shows
 * only the rows and options that nature's tables give, with their labels and default values. The
 * other-polygon dialog has one vertex field per type and shows only the chosen one, beside a spin
 * box whose value picks a fill pattern drawn in a small preview. The Bézier dialog reads its
 * ordered point list and drops one trailing comma.
 */
#include "plotane/figures/widgets/polygon_dialogs.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"
#include "plotane/figures/polygon_constructions.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

#include <span>

namespace plotane::figures {

namespace {

// Turns a table of UTF-8 C strings, such as kNaturesPolygones, into radio item texts.
std::vector<QString> Items(std::span<const char* const> texts) {
    std::vector<QString> items;
    for (const char* text : texts) items.push_back(QString::fromUtf8(text));
    return items;
}

// Fill patterns indexed by the spin box value 0..7: 0 is solid, 1 is no fill, and the rest are
// hatchings.
constexpr Qt::BrushStyle kPatterns[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                        Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                        Qt::CrossPattern, Qt::DiagCrossPattern};

} // namespace

// --- Polygones prédéfinis ------------------------------------------------

TfmPolygonePredefini::TfmPolygonePredefini(QWidget* parent)
    : FigureDialog(QStringLiteral("Polygones prédéfinis"), parent),
      rgNature_(new RadioGroup(QStringLiteral(" Nature du polygone "), Items(kNaturesPolygones),
                               this, 2)),
      rgOptions_(new RadioGroup(QStringLiteral(" Options "), {QString(), QString()}, this)),
      format_(new FormatGroup(this, {.style = true, .interieur = true})) {
    rgNature_->setObjectName(QStringLiteral("rgNature"));
    // rgOptions_ starts with two empty items; ChooseNature gives them a title and texts for each
    // nature that has options.
    rgOptions_->setObjectName(QStringLiteral("rgOptions"));
    Column()->addWidget(rgNature_);
    edNomsSommets_ = AddNames("edNomsSommets", QStringLiteral("Noms des sommets :"));
    // Every dimension row is created up front. ChooseNature hides the rows a nature does not use,
    // so the edits_ and labels_ indices stay fixed.
    for (std::size_t i = 0; i < kNombreDimensions; ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        edits_[i] = new curves::DecimalLineEdit(this);
        edits_[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        Form()->addRow(labels_[i], edits_[i]);
    }
    Column()->addWidget(rgOptions_);
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgNature_, &RadioGroup::indexChanged, this, &TfmPolygonePredefini::ChooseNature);
    connect(rgOptions_, &RadioGroup::indexChanged, this, &TfmPolygonePredefini::ShowLabels);
    // Fills names, options, rows and labels for the first nature.
    ChooseNature(0);
}

void TfmPolygonePredefini::ChooseNature(int nature) {
    // Each change of nature replaces the typed vertex names with a default: a four-vertex nature
    // gives "A,B,C,D", and any other gives "A,B,C".
    edNomsSommets_->setText(VertexCount(nature) == 4 ? QStringLiteral("A,B,C,D")
                                                     : QStringLiteral("A,B,C"));
    const auto options = OptionsOf(nature);
    // A nature without options hides the group; its last option index stays set.
    rgOptions_->setVisible(options.has_value());
    if (options) {
        rgOptions_->setTitle(QString::fromUtf8(options->titre));
        for (int i = 0; i < 2; ++i)
            rgOptions_->SetItemText(i, QString::fromUtf8(options->options[i]));
    }
    // The option index is whatever the group holds, which may be left over from the previous
    // nature.
    const auto fields = DimensionFields(nature, rgOptions_->Index());
    for (std::size_t i = 0; i < kNombreDimensions; ++i) {
        const bool used = i < fields.size();
        Form()->setRowVisible(edits_[i], used);
        // Hidden rows are reset to "6" and are still stored by Donnees.
        edits_[i]->setText(used ? QString::fromUtf8(fields[i].defaut) : QStringLiteral("6"));
    }
    ShowLabels();
}

void TfmPolygonePredefini::ShowLabels() {
    // On an option change only the labels follow the new option; the values typed stay as they
    // are.
    const auto fields = DimensionFields(rgNature_->Index(), rgOptions_->Index());
    // The loop stops at the smaller of the field count and the row count.
    for (std::size_t i = 0; i < fields.size() && i < kNombreDimensions; ++i)
        labels_[i]->setText(QString::fromUtf8(fields[i].libelle));
}

TObjPolygonePredefini TfmPolygonePredefini::Donnees() const {
    TObjPolygonePredefini p;
    p.Nature = rgNature_->Index();
    // Natures without options always store option 0, whatever the hidden group holds.
    p.Option = OptionsOf(p.Nature) ? rgOptions_->Index() : 0;
    p.Sommets = SplitNames(NamesText(edNomsSommets_));
    // Every row is stored, hidden ones included.
    for (std::size_t i = 0; i < kNombreDimensions; ++i) p.Dimensions[i] = Cp1252Text(edits_[i]);
    p.Epaisseur = format_->Epaisseur();
    p.Style = format_->Style();
    p.CouleurBord = format_->IndiceCouleur();
    p.CouleurInterieur = format_->IndiceInterieur();
    return p;
}

// --- Autres polygones ----------------------------------------------------

TfmPolygone::TfmPolygone(QWidget* parent)
    : FigureDialog(QStringLiteral("Autres polygones"), parent),
      rgDefinition_(new RadioGroup(
          QStringLiteral(" Nature du polygone "),
          {QStringLiteral("Triangle équilatéral"), QStringLiteral("Parallélogramme"),
           QStringLiteral("Polygone régulier"), QStringLiteral("Polygone quelconque")},
          this)),
      udStyle_(new QSpinBox(this)), preview_(new QLabel(this)),
      format_(new FormatGroup(this, {.style = true, .interieur = true})) {
    rgDefinition_->setObjectName(QStringLiteral("rgDefinition"));
    Column()->addWidget(rgDefinition_);
    const char* const labels[] = {
        "Noms des 3 sommets (sens trigonométrique) : ",
        "Noms des 4 sommets (sens trigonométrique) : ", "Noms des sommets (sens trigonométrique):",
        "Noms des sommets dans l'ordre  (40 max.): "};
    // One vertex field per type, in the order of the radio items; labels[i] belongs to type i.
    for (std::size_t i = 0; i < edSommets_.size(); ++i) {
        const std::string name = "edSommets" + std::to_string(i + 1);
        edSommets_[i] = AddNames(name.c_str(), QString::fromUtf8(labels[i]));
    }
    AddNote(QStringLiteral("Les noms des sommets doivent être séparés par des virgules, "
                           "exemple  :  A1, B1,C1 ..."));
    udStyle_->setObjectName(QStringLiteral("udStyle"));
    // The range 0..7 matches the eight entries of kPatterns.
    udStyle_->setRange(0, 7);
    preview_->setFixedSize(48, 32);
    auto* fill = new QHBoxLayout;
    fill->addWidget(new QLabel(QStringLiteral("Remplissage du polygone :"), this));
    fill->addWidget(udStyle_);
    fill->addWidget(preview_);
    fill->addStretch();
    Column()->addLayout(fill);
    Column()->addWidget(format_);
    FinishLayout();
    const auto paintPreview = [this](int pattern) {
        QPixmap picture(preview_->size());
        picture.fill(Qt::white);
        QPainter painter(&picture);
        // The clamp guards the table index. Shrinking the rectangle by one pixel keeps its right
        // and bottom edges inside the pixmap.
        painter.setBrush(QBrush(Qt::black, kPatterns[std::clamp(pattern, 0, 7)]));
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
        preview_->setPixmap(picture);
    };
    connect(udStyle_, &QSpinBox::valueChanged, this, paintPreview);
    // Draws the preview for the spin box's starting value.
    paintPreview(0);
    connect(rgDefinition_, &RadioGroup::indexChanged, this, &TfmPolygone::ShowType);
    ShowType(0);
}

void TfmPolygone::ShowType(int type) {
    // Only the field of the chosen type is shown; the others keep their text.
    for (std::size_t i = 0; i < edSommets_.size(); ++i)
        Form()->setRowVisible(edSommets_[i], static_cast<int>(i) == type);
}

TObjPolygone TfmPolygone::Donnees() const {
    TObjPolygone p;
    p.Type = rgDefinition_->Index();
    // Only the chosen type's field is read; the hidden fields are ignored.
    p.Sommets = SplitNames(NamesText(edSommets_[static_cast<std::size_t>(p.Type)]));
    p.Epaisseur = format_->Epaisseur();
    p.Style = format_->Style();
    p.CouleurBord = format_->IndiceCouleur();
    p.CouleurInterieur = format_->IndiceInterieur();
    p.Remplissage = udStyle_->value();
    return p;
}

// --- Courbe de Bézier ----------------------------------------------------

TfmBezier::TfmBezier(QWidget* parent)
    : FigureDialog(QStringLiteral("Courbe de Bézier"), parent),
      rgType_(new RadioGroup(
          QStringLiteral("Type de courbe"),
          {QStringLiteral("Courbe passant par le premier et le dernier point, les autres étant "
                          "des points de contrôle"),
           QStringLiteral("Courbe \"polybézier\", passant par le 1er point, le 4e point, le 7e "
                          "point etc...")},
          this)),
      format_(new FormatGroup(this, {.style = false, .interieur = false})) {
    rgType_->setObjectName(QStringLiteral("rgType"));
    Column()->addWidget(rgType_);
    edSommets_ = AddNames("edSommets", QStringLiteral("Liste des points dans l'ordre :"));
    AddNote(QStringLiteral("Séparer les points par des virgules, sans espaces,  par exemple "
                           "A,B1,B2,C,D,MP,"));
    Column()->addWidget(format_);
    FinishLayout();
}

TObjBezier TfmBezier::Donnees() const {
    TObjBezier b;
    b.Type = rgType_->Index();
    std::string names = NamesText(edSommets_);
    // The example ends with a comma: a trailing one names no point.
    if (names.ends_with(',')) names.pop_back();
    b.Points = SplitNames(names);
    b.Epaisseur = format_->Epaisseur();
    // The format group was built without style or interior, so only the width and the border
    // colour are read.
    b.Couleur = format_->IndiceCouleur();
    return b;
}

} // namespace plotane::figures
