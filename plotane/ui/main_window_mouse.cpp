// The main window's commands on the frame, the selection, the clipboard and
// pictures: what the mouse, the zoom box, the wheel and the "&Outils" menu do.
#include "plotane/ui/main_window.h"

#include "platform/text/windows1252.h"
#include "plotane/document/texts/latex_cache.h"
#include "plotane/figures/figure.h"
#include "plotane/figures/figure_editing.h"
#include "plotane/frame/zoom_commands.h"
#include "plotane/ui/drawing_view.h"
#include "plotane/ui/picture_export.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

namespace plotane::ui {

namespace {

// ChangerZoom turns a zoom value into the zoom box index as zoom / kPasZoom - 1, so a zoom of one
// step is item 0.
constexpr int kPasZoom = frame::kZoomPas;

} // namespace

// Connects the image widget to the window: the hit test the widget asks for under the mouse,
// selection changes, frame drags, coordinates for the status label, wheel steps, panning and point
// drags. It dereferences imageLabel_ and label1_, so both must exist first, and each call adds
// every connection again.
void TfmDessin::BrancherSouris() {
    imageLabel_->SetPointSous([this](platform::Point pixel) -> std::optional<int> {
        // The hit test works on a copy set to the screen target, so the stored state's target and
        // prepared frame stay as they are.
        frame::DocumentState etat = dessin_.etat;
        etat.context.Cible = frame::CibleDessin::Ecran;
        frame::PrepareFrame(etat);
        const figures::Figure figure(dessin_.schema.Objets);
        const auto index = figures::FreePointAt(figure, etat.Mapping(), pixel);
        // With no free point under the pixel the widget gets nothing; otherwise it gets an index
        // into schema.Objets, the range DeplacerPoint checks.
        if (!index) return std::nullopt;
        return static_cast<int>(*index);
    });
    connect(imageLabel_, &ImageDessin::SelectionChangee, this, &TfmDessin::mnOutilsShow);
    // A frame changed with the mouse counts as a modification before the repaint.
    connect(imageLabel_, &ImageDessin::RepereModifie, this, [this] {
        Modifier();
        Redessiner();
    });
    connect(imageLabel_, &ImageDessin::Coordonnees, label1_, &QLabel::setText);
    // ZoomVoisin gives the item `pas` steps from the current zoom; ChangerZoom then clamps it and
    // moves the box.
    connect(imageLabel_, &ImageDessin::PasZoom, this,
            [this](int pas) { ChangerZoom(frame::ZoomVoisin(dessin_.etat.repere.Zoom, pas)); });
    // Any positive step enlarges the units; zero or a negative step shrinks them.
    connect(imageLabel_, &ImageDessin::PasUnites, this, [this](int pas) {
        if (pas > 0) {
            mnAugmenterClick();
        } else {
            mnDiminuerClick();
        }
    });
    // QScrollBar::setValue keeps the value within the bar's range, so a drag past an edge stops
    // there.
    connect(imageLabel_, &ImageDessin::Panoramique, this, [this](QPoint deplacement) {
        QScrollBar* h = scrollBox_->horizontalScrollBar();
        QScrollBar* v = scrollBox_->verticalScrollBar();
        h->setValue(h->value() + deplacement.x());
        v->setValue(v->value() + deplacement.y());
    });
    connect(imageLabel_, &ImageDessin::PointDeplace, this,
            [this](int index, platform::Point pixel) { DeplacerPoint(index, pixel); });
}

// Moves the free point defined by line `index` of the figure list to the world position under
// `pixel`. An index outside the list, or a line MovedPointLine cannot rewrite, leaves the document
// unchanged and unmarked.
void TfmDessin::DeplacerPoint(int index, platform::Point pixel) {
    std::vector<std::string>& lignes = dessin_.schema.Objets;
    if (index < 0 || static_cast<std::size_t>(index) >= lignes.size()) return;
    frame::DocumentState etat = dessin_.etat;
    etat.context.Cible = frame::CibleDessin::Ecran;
    frame::PrepareFrame(etat);
    const frame::FrameMapping map = etat.Mapping();
    const frame::Repere& r = etat.repere;
    // The pixel is read through the screen mapping of a prepared copy, the same mapping the hit
    // test used.
    figures::Vec2 ou{map.PixelToWorldX(pixel.x), map.PixelToWorldY(pixel.y)};
    // Snapping needs both unit lengths in mm to be positive, since they divide the step. With
    // UniteX 1, small squares of 5 mm and a unit of 10 mm, the x step is 1 * 5 / 10 = 0.5 world
    // units from OrigineAxeX.
    if (r.GraduationsSurGrille && r.LongueurUniteXMm > 0 && r.LongueurUniteYMm > 0) {
        // On the small squares of the grid, counted from the axes.
        ou.x = figures::SnapToStep(ou.x, r.OrigineAxeX,
                                   r.UniteX * r.TaillePetitsCarreaux / r.LongueurUniteXMm);
        ou.y = figures::SnapToStep(ou.y, r.OrigineAxeY,
                                   r.UniteY * r.TaillePetitsCarreaux / r.LongueurUniteYMm);
    }
    // An empty result means the line cannot take the new position, and nothing is changed.
    const auto ligne = figures::MovedPointLine(lignes[static_cast<std::size_t>(index)], ou);
    if (!ligne) return;
    lignes[static_cast<std::size_t>(index)] = *ligne;
    Modifier();
    Redessiner();
}

// The box is always moved to the clamped item, even when the zoom stays the same, so a wheel step
// past kZoomMax shows kZoomMax.
void TfmDessin::ChangerZoom(int zoom) {
    const int nouveau = std::clamp(zoom, frame::kZoomMin, frame::kZoomMax);
    {
        // Blocking the box's signals keeps setCurrentIndex from emitting its change signals while
        // the box is synced.
        const QSignalBlocker blocker(cbZoom_);
        cbZoom_->setCurrentIndex(nouveau / kPasZoom - 1);
    }
    // An unchanged zoom stops here with no repaint; a zoom change is not marked as a modification
    // of the drawing.
    if (nouveau == dessin_.etat.repere.Zoom) return;
    dessin_.etat.repere.Zoom = nouveau;
    // The selection is a rectangle of screen pixels, so it no longer matches once the scale
    // changes.
    imageLabel_->EffacerSelection();
    Redessiner();
}

// Every call marks the drawing modified, even when the command leaves the frame as it was.
void TfmDessin::ChangerRepere(void (*commande)(frame::Repere&)) {
    commande(dessin_.etat.repere);
    imageLabel_->EffacerSelection();
    Modifier();
    Redessiner();
}

void TfmDessin::mnAugmenterClick() {
    ChangerRepere(frame::AugmenterUnites);
}

void TfmDessin::mnDiminuerClick() {
    ChangerRepere(frame::DiminuerUnites);
}

// ZoomerSurSelection reads the screen mapping of a prepared copy but changes the stored frame;
// zoomPrecedent_ goes to it too, and while it holds a value mnOutilsShow keeps this command
// enabled with no selection.
void TfmDessin::mnZoomerSelectionClick() {
    frame::DocumentState etat = dessin_.etat;
    etat.context.Cible = frame::CibleDessin::Ecran;
    frame::PrepareFrame(etat);
    const bool change = frame::ZoomerSurSelection(dessin_.etat.repere, etat.Mapping(),
                                                  imageLabel_->Selection(), zoomPrecedent_);
    imageLabel_->EffacerSelection();
    // Only a real change marks the drawing; the menu state is refreshed because the selection has
    // just been cleared.
    if (change) Modifier();
    mnOutilsShow();
    Redessiner();
}

void TfmDessin::mnOutilsShow() {
    const bool selection = imageLabel_->Selection().has_value();
    mnCopierSelection_->setEnabled(selection);
    mnZoomerSelection_->setEnabled(selection || zoomPrecedent_.has_value());
}

// The vector formats are rendered afresh from the document for the rectangle, while the PNG is cut
// from the current screen image. A format that failed gives an empty optional, and `ajouter`
// leaves it out of the clipboard entry.
void TfmDessin::CopierDansPressePapiers(std::optional<platform::Rect> selection) {
    auto donnees = std::make_unique<QMimeData>();
    const auto ajouter = [&donnees](const char* type, const std::optional<std::string>& octets) {
        if (!octets) return;
        const QByteArray data(octets->data(), static_cast<qsizetype>(octets->size()));
        donnees->setData(QString::fromLatin1(type), data);
    };
    const auto emf = RenduVectoriel(dessin_, pipeline_, messages_, latexCache_.get(),
                                    FormatImage::Emf, selection);
    ajouter("image/emf", emf);
    // The same EMF bytes go under both MIME names.
    ajouter("image/x-emf", emf);
    ajouter("image/svg+xml", RenduVectoriel(dessin_, pipeline_, messages_, latexCache_.get(),
                                            FormatImage::Svg, selection));
    ajouter("image/png", EncoderBitmap(CaptureEcran(image_, dessin_, selection), FormatImage::Png));
    // The clipboard takes ownership of the QMimeData given to setMimeData, hence the release.
    QGuiApplication::clipboard()->setMimeData(donnees.release());
    // The selection is cleared and the page repainted in both the selection and the whole-drawing
    // case.
    imageLabel_->EffacerSelection();
    Redessiner();
}

void TfmDessin::mnCopierSelectionClick() {
    if (!imageLabel_->Selection()) return;
    CopierDansPressePapiers(imageLabel_->Selection());
}

void TfmDessin::mnCopierToutClick() {
    // No rectangle means the whole drawing area given by ZoneDessinEcran.
    imageLabel_->EffacerSelection();
    CopierDansPressePapiers(std::nullopt);
}

void TfmDessin::sbCopierClick() {
    if (imageLabel_->Selection()) {
        mnCopierSelectionClick();
    } else {
        mnCopierToutClick();
    }
}

// Bitmap formats are cut from the screen image copied here; vector formats are rendered from the
// document. A cancelled dialog, a filter index outside FormatsImage or a refused overwrite writes
// nothing.
void TfmDessin::Enregistrerlimage1Click() {
    const QString propose = QString::fromStdString(NomImagePropose(dessin_.NomDocument));
    // The picture is the drawing as it is now on the screen.
    const QImage ecran = image_;
    QStringList filtres;
    for (const DescriptionFormat& format : FormatsImage())
        filtres << QString::fromUtf8(format.filtre.data(),
                                     static_cast<qsizetype>(format.filtre.size()));
    // Shown in the status bar as the user moves between filters; indexes out of range are ignored,
    // and the message is cleared once the dialog returns.
    const auto conseil = [this](int index) {
        const auto formats = FormatsImage();
        if (index < 0 || static_cast<std::size_t>(index) >= formats.size()) return;
        const std::string_view texte = formats[static_cast<std::size_t>(index)].conseil;
        statusBar()->showMessage(
            QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
    };
    // The preselected filter is the last entry whose format is kFormatParDefaut, or the first
    // entry when none is.
    int parDefaut = 0;
    for (std::size_t i = 0; i < FormatsImage().size(); ++i)
        if (FormatsImage()[i].format == kFormatParDefaut) parDefaut = static_cast<int>(i);
    const std::optional<ChoixImage> choix =
        dialogs_->FichierImage(propose, filtres, parDefaut, conseil);
    statusBar()->clearMessage();
    if (!choix || choix->filtre < 0 ||
        static_cast<std::size_t>(choix->filtre) >= FormatsImage().size())
        return;
    const DescriptionFormat& format = FormatsImage()[static_cast<std::size_t>(choix->filtre)];
    // The format's extension is put first, so that the question about an
    // existing file names the file that would really be replaced.
    const std::filesystem::path fichier =
        AvecExtension(std::filesystem::path(choix->fichier.toStdString()), format.format);
    const QString nom = QString::fromStdString(fichier.string());
    if (QFileInfo::exists(nom) &&
        !dialogs_->DemanderOuiNon(QStringLiteral("Le fichier ") + QDir::toNativeSeparators(nom) +
                                  QStringLiteral(" existe déjà. Voulez-vous le remplacer ?")))
        return;
    const auto octets =
        OctetsImage(dessin_, pipeline_, messages_, latexCache_.get(), format.format, ecran);
    // Messages gathered while painting are shown before any write error.
    for (const std::string& sentence : messages_.Take()) Informer(QString::fromStdString(sentence));
    if (const auto erreur = EcrireImage(fichier, octets)) Informer(QString::fromStdString(*erreur));
}

} // namespace plotane::ui
