#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/printer_metrics.h"
#include "plotane/frame/zoom_commands.h"
#include "plotane/ui/redraw_pipeline.h"
#include "plotane/ui/text_tool.h"
#include "plotane/ui/user_dialogs.h"

#include <QImage>
#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QPrinter;
class QLabel;
class QScrollArea;
class QToolBar;

namespace plotane::figures {
class TfmDroites;
class TfmSchema;
} // namespace plotane::figures
namespace plotane::frame {
class TfmRepere;
}
namespace plotane::analysis {
class TfmEquation;
class TfmInequations;
class TfmIntegrale;
class TfmMethodeDesRectangles;
class TfmSuites;
class TfmTableValeurs;
} // namespace plotane::analysis
namespace plotane::curves {
class TfmAutresOptions;
class TfmDerivee;
class TfmFamille;
class TfmListeCourbesParametrees;
class TfmListeCourbesPolaires;
class TfmListeFonctions;
class TfmPointParPoint;
class TfmPrimitive;
} // namespace plotane::curves

namespace plotane::document {
class TfmAutresParametres;
class TfmPreferences;
class CacheLatex;
class RenduMimetex;
class TfmLatex;
class TfmMiseEnPage;
class TSmtpTestForm;
class UpdateCheck;
} // namespace plotane::document
namespace plotane::statistics {
class TfmSimulations;
class TfmStatistiques1var;
class TfmStatistiques2Var;
} // namespace plotane::statistics
namespace plotane::laws {
class TfmLoiBinomiale;
class TfmLoiNormale;
class TfmLoiPoisson;
} // namespace plotane::laws

namespace plotane::ui {

class ImageDessin;
class TfmApropos;

// The main window: the page image in a scroll area, the menus, the tool bars
// and the status bar. It owns the document and the object dialogs, which are
// created once and live as long as the window.
class TfmDessin : public QMainWindow {
    Q_OBJECT
public:
    // Messages and questions go to `dialogs`, or to message boxes when none is given.
    explicit TfmDessin(std::unique_ptr<UserDialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~TfmDessin() override;

    // What the first activation of the window does, once per run.
    void PremiereActivation();
    // Repaints the whole drawing into the page image and shows it; messages
    // found while painting are shown once, afterwards.
    void Redessiner();
    // A new, empty drawing, after asking whether to save a changed one; false
    // when the user keeps the current drawing.
    bool NouveauDessin();
    // Replaces the drawing by the file's; a file that cannot be read is
    // reported and changes nothing. False when the drawing was kept.
    bool OuvrirFichier(const QString& chemin);
    // The file the first activation opens instead of starting a new drawing.
    void OuvrirAuDemarrage(const QString& chemin) { fichierInitial_ = chemin; }

    [[nodiscard]] Dessin& Document() { return dessin_; }
    [[nodiscard]] const QImage& Image() const { return image_; }
    [[nodiscard]] RedrawPipeline& Pipeline() { return pipeline_; }
    [[nodiscard]] curves::TfmListeFonctions& ListeFonctions() { return *listeFonctions_; }
    [[nodiscard]] curves::TfmListeCourbesParametrees& ListeParametrees() {
        return *listeParametrees_;
    }
    [[nodiscard]] curves::TfmListeCourbesPolaires& ListePolaires() { return *listePolaires_; }
    [[nodiscard]] figures::TfmSchema& Schema() { return *schema_; }
    [[nodiscard]] curves::TfmPointParPoint& PointParPoint() { return *pointParPoint_; }
    [[nodiscard]] curves::TfmFamille& Famille() { return *famille_; }
    [[nodiscard]] curves::TfmDerivee& Derivee() { return *derivee_; }
    [[nodiscard]] curves::TfmPrimitive& Primitive() { return *primitive_; }
    [[nodiscard]] OutilTextes& Textes() { return *textes_; }
    [[nodiscard]] const BoutonsTexte& BoutonsDuTexte() const { return boutonsTexte_; }
    [[nodiscard]] QWidget& ImageWidget();
    [[nodiscard]] document::TfmLatex& Latex() { return *latex_; }
    [[nodiscard]] document::TfmMiseEnPage& MiseEnPage() { return *miseEnPage_; }
    // The printer the print commands use (created on first use).
    [[nodiscard]] QPrinter& Imprimante();

    // The commands, as the menus and the tool bars run them.
    void mnOuvrirClick();
    // Asks for a file and saves the drawing in it; false when nothing was saved.
    bool mnEnregistrerClick();
    void mnRepereClick();
    void mnFonctionClick();
    void mnParametriqueClick();
    void mnPolaireClick();
    void mnPointParPointClick();
    void mnFamilleClick();
    void mnDeriveeClick();
    void mnPrimitiveClick();
    void mnDroiteClick();
    void mnSchemaClick();
    void mnSuiteRecurrenteClick();
    void mnIntegraleClick();
    void mnInquationsClick();
    void mnEquationClick();
    void mnTableValeursClick();
    void mnMethodeRectanglesClick();
    void mnStatistiques1VarClick();
    void mnStatistiques2VarClick();
    void mnSimulationsClick();
    void mnLoibinomialeClick();
    void mnLoidePoissonClick();
    void mnLoiNormaleClick();
    void mnAProposClick();
    void Sommairedelaide1Click();
    void mnPreferencesClick();
    void Autresparamtres1Click();
    void mnMessageClick();
    void mnMAJClick();
    void mnAjouteruntexteClick();
    void mnExpressionLaTeXClick();
    void mnImprimerClick();
    void mnMiseEnPageClick();
    void mnConfigurerImprimanteClick();
    // The frame, the selection, the clipboard and pictures.
    void mnAugmenterClick();
    void mnDiminuerClick();
    void mnZoomerSelectionClick();
    void mnCopierSelectionClick();
    void mnCopierToutClick();
    // The copy button: the selection when there is one, else everything.
    void sbCopierClick();
    void Enregistrerlimage1Click();
    [[nodiscard]] document::TSmtpTestForm& Envoi() { return *envoi_; }
    [[nodiscard]] document::TfmPreferences& Preferences() { return *preferences_; }
    [[nodiscard]] document::TfmAutresParametres& AutresParametres() { return *autresParametres_; }
    // The folder of the preferences and mail settings (the user's documents
    // by default); set before the first activation.
    void SetDossierDocuments(std::filesystem::path folder) {
        dossierDocuments_ = std::move(folder);
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Action = std::function<void()>;

    void BuildMenus();
    void BuildToolBars();
    void CreateDialogs();
    void CreateTextTool();
    // The page of the printer in the drawing's orientation, read again after
    // the orientation or the printer changed.
    void PageChangee();
    std::optional<platform::PrinterPageMetrics> MetriquesImprimante();
    QAction* Commande(QWidget* owner, const char* name, const QString& text,
                      const QKeySequence& key, Action action);
    QAction* Bouton(QToolBar* bar, const char* image, const QString& hint, Action action);
    void Modifier();
    // The statistics and laws dialogs show the document's records again.
    void ChargerStatistiques();
    // Sets Modifie; the save button follows it.
    void MarquerModifie(bool modifie);
    // Whether the drawing may be replaced, after the save question.
    bool PeutAbandonner();
    // Shows `nouveau` as the drawing: dialogs, compiled functions, zoom box,
    // caption, image; unchanged.
    void Installer(Dessin nouveau);
    void UpdateCaption();
    void Informer(const QString& text);
    // Reads the preferences into `dessin`; says once per run when the file
    // had to be corrected.
    void ChargerPreferences(Dessin& dessin);
    [[nodiscard]] std::filesystem::path FichierPreferences() const;
    [[nodiscard]] std::filesystem::path FichierParametresEnvoi() const;
    void BrancherSouris();
    // A free point of the figures dragged to a pixel of the image.
    void DeplacerPoint(int index, platform::Point pixel);
    // One of the zoom items, as the zoom box and Ctrl + wheel choose it.
    void ChangerZoom(int zoom);
    void ChangerRepere(void (*commande)(frame::Repere&));
    // Opening "&Outils": the selection commands follow the selection.
    void mnOutilsShow();
    // The rectangle of the screen, or the whole drawing area, as an enhanced
    // metafile, an SVG picture and a PNG image.
    void CopierDansPressePapiers(std::optional<platform::Rect> selection);

    Dessin dessin_;
    RedrawPipeline pipeline_;
    DrawingMessages messages_;
    std::unique_ptr<UserDialogs> dialogs_;
    QImage image_;
    bool activated_ = false;
    bool preferencesSignalees_ = false;
    std::filesystem::path dossierDocuments_;
    QString fichierInitial_;

    QScrollArea* scrollBox_;
    ImageDessin* imageLabel_;
    QComboBox* cbZoom_;
    QLabel* label1_;
    BoutonsTexte boutonsTexte_;
    OutilTextes* textes_ = nullptr;
    std::unique_ptr<document::RenduMimetex> mimetex_;
    std::unique_ptr<document::CacheLatex> latexCache_;
    std::unique_ptr<QPrinter> printer_;
    document::TfmLatex* latex_ = nullptr;
    document::TfmMiseEnPage* miseEnPage_ = nullptr;
    QAction* sbEnregistrer_ = nullptr;

    frame::TfmRepere* repere_ = nullptr;
    curves::TfmAutresOptions* autresOptions_ = nullptr;
    curves::TfmListeFonctions* listeFonctions_ = nullptr;
    curves::TfmListeCourbesParametrees* listeParametrees_ = nullptr;
    TfmApropos* apropos_ = nullptr;
    figures::TfmDroites* droites_ = nullptr;
    figures::TfmSchema* schema_ = nullptr;
    curves::TfmListeCourbesPolaires* listePolaires_ = nullptr;
    curves::TfmPointParPoint* pointParPoint_ = nullptr;
    curves::TfmFamille* famille_ = nullptr;
    curves::TfmDerivee* derivee_ = nullptr;
    curves::TfmPrimitive* primitive_ = nullptr;
    analysis::TfmSuites* suites_ = nullptr;
    analysis::TfmIntegrale* integrale_ = nullptr;
    analysis::TfmEquation* equation_ = nullptr;
    analysis::TfmTableValeurs* tableValeurs_ = nullptr;
    analysis::TfmInequations* inequations_ = nullptr;
    analysis::TfmMethodeDesRectangles* methodeRectangles_ = nullptr;
    document::TfmPreferences* preferences_ = nullptr;
    document::TfmAutresParametres* autresParametres_ = nullptr;
    document::TSmtpTestForm* envoi_ = nullptr;
    document::UpdateCheck* miseAJour_ = nullptr;
    QAction* mnCopierSelection_ = nullptr;
    QAction* mnZoomerSelection_ = nullptr;
    std::optional<frame::ZoomPrecedent> zoomPrecedent_;
    statistics::TfmStatistiques1var* statistiques1Var_ = nullptr;
    statistics::TfmStatistiques2Var* statistiques2Var_ = nullptr;
    laws::TfmLoiBinomiale* loiBinomiale_ = nullptr;
    laws::TfmLoiPoisson* loiPoisson_ = nullptr;
    laws::TfmLoiNormale* loiNormale_ = nullptr;
    statistics::TfmSimulations* simulations_ = nullptr;
};

} // namespace plotane::ui
