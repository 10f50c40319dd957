/*
 * Runs the program's main window. Menu and toolbar QActions call handler methods, and most
 * handlers edit one part of dessin_ through a dialog made in CreateDialogs. They then call
 * Modifier to mark it unsaved and Redessiner to repaint image_ with pipeline_ and latexCache_,
 * which shows the messages gathered in messages_. Installer is the one path by which a new or
 * opened drawing becomes current, reloading the list dialogs and the zoom box. The first show
 * queues PremiereActivation, which sets the screen context and preferences before opening the
 * initial file or a new drawing; printer_ is made lazily by Imprimante and also feeds the page
 * metrics.
 */
#include "plotane/ui/main_window.h"
#include "plotane/ui/user_manual.h"

#include "platform/canvas/qt_printer_metrics.h"
#include "platform/keyring/password_keeper.h"
#include "plotane/analysis/document_settings.h"
#include "plotane/analysis/widgets/equation_dialog.h"
#include "plotane/analysis/widgets/inequalities_dialog.h"
#include "plotane/analysis/widgets/integral_dialog.h"
#include "plotane/analysis/widgets/rectangle_dialog.h"
#include "plotane/analysis/widgets/sequence_dialog.h"
#include "plotane/analysis/widgets/table_dialog.h"
#include "plotane/curves/widgets/derived_dialogs.h"
#include "plotane/curves/widgets/family_dialog.h"
#include "plotane/curves/widgets/functions_dialog.h"
#include "plotane/curves/widgets/other_options_dialog.h"
#include "plotane/curves/widgets/parametric_dialog.h"
#include "plotane/curves/widgets/point_curves_dialog.h"
#include "plotane/curves/widgets/polar_dialog.h"
#include "plotane/document/drawing_file.h"
#include "plotane/document/mail/mail_dialog.h"
#include "plotane/document/nouveau_dessin.h"
#include "plotane/document/preferences/load_preferences.h"
#include "plotane/document/preferences/other_settings_dialog.h"
#include "plotane/document/preferences/preferences_dialog.h"
#include "plotane/document/printing/page_setup_dialog.h"
#include "plotane/document/texts/latex_cache.h"
#include "plotane/document/texts/latex_dialog.h"
#include "plotane/document/texts/mimetex_renderer.h"
#include "plotane/document/update/update_check.h"
#include "plotane/figures/widgets/lines_dialog.h"
#include "plotane/figures/widgets/schema_dialog.h"
#include "plotane/frame/repere_dialog.h"
#include "plotane/laws/law_frames.h"
#include "plotane/laws/widgets/discrete_law_dialog.h"
#include "plotane/laws/widgets/normal_law_dialog.h"
#include "plotane/statistics/widgets/one_variable_dialog.h"
#include "plotane/statistics/widgets/simulations_dialog.h"
#include "plotane/statistics/widgets/two_variables_dialog.h"
#include "plotane/ui/about_box.h"
#include "plotane/ui/analysis_results.h"
#include "plotane/ui/button_images.h"
#include "plotane/ui/drawing_view.h"
#include "plotane/ui/nouveau_dessin.h"
#include "plotane/ui/printing.h"
#include "plotane/ui/screen_image.h"
#include "plotane/ui/text_tool.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <map>
#include <string>

namespace plotane::ui {

namespace {

// Step between zoom choices in percent: the combo box lists 25 % to 200 %, and entry i stands for
// (i + 1) * 25 %.
constexpr int kPasZoom = 25;
// Follows from the step: (3 + 1) * 25 = 100.
constexpr int kZoomNormalIndex = 3; // "100 %"

// Removes every '&' mnemonic marker for the status tip, e.g. "&Nouveau" gives "Nouveau" and
// "Famille de fonctions f&p(x)" gives "Famille de fonctions fp(x)".
QString SansEsperluette(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace

// Builds the child widgets, then menus, toolbars, mouse wiring and dialogs in that order;
// sbEnregistrer_ only exists once BuildToolBars has run, so disabling it must come after.
TfmDessin::TfmDessin(std::unique_ptr<UserDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)), scrollBox_(new QScrollArea(this)),
      imageLabel_(new ImageDessin(dessin_)), cbZoom_(new QComboBox(this)),
      label1_(new QLabel(QStringLiteral("Coordonnées de la souris"), this)),
      mimetex_(std::make_unique<document::RenduMimetex>()),
      latexCache_(std::make_unique<document::CacheLatex>(*mimetex_)) {
    // A null dialogs object is replaced by message boxes, so dialogs_ is never null after this
    // line.
    if (!dialogs_) dialogs_ = std::make_unique<MessageBoxDialogs>(this);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    // With widget resizing off, the label keeps the page size Redessiner gives it and the scroll
    // area scrolls it instead of shrinking it.
    scrollBox_->setWidget(imageLabel_);
    scrollBox_->setWidgetResizable(false);
    // A page smaller than the view sits in its middle, on the desk colour.
    scrollBox_->setAlignment(Qt::AlignCenter);
    scrollBox_->setBackgroundRole(QPalette::Dark);
    // Lets the scroll area hold keyboard focus, which Redessiner hands back to it after every
    // paint.
    scrollBox_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(scrollBox_);
    imageLabel_->setObjectName(QStringLiteral("Image"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    setWindowIcon(ProgramIcon());

    // Folder of the preferences file and of plotane.ini; see FichierPreferences and
    // FichierParametresEnvoi.
    dossierDocuments_ =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    BuildMenus();
    BuildToolBars();
    BrancherSouris();
    // Must follow BuildToolBars: it ends with CreateTextTool, which wires the text buttons made
    // there.
    CreateDialogs();
    sbEnregistrer_->setEnabled(false);
    // Runs the same update the Outils menu gets before each opening, so its items start in step.
    mnOutilsShow();
    curves::ResetCourbes(dessin_.courbes, dessin_.etat.optionsTrace);
    UpdateCaption();
    resize(1100, 800);
}

TfmDessin::~TfmDessin() = default;

// Creates a QAction parented to the window, adds it to `owner` (menu or toolbar) and connects
// `action` only when it is set; the action is returned so callers can keep it.
QAction* TfmDessin::Commande(QWidget* owner, const char* name, const QString& text,
                             const QKeySequence& key, Action action) {
    auto* command = new QAction(text, this);
    command->setObjectName(QString::fromLatin1(name));
    command->setShortcut(key);
    command->setStatusTip(SansEsperluette(text));
    // Commands of kinds that are not built yet stay visible but disabled.
    command->setEnabled(static_cast<bool>(action));
    if (action) connect(command, &QAction::triggered, this, std::move(action));
    owner->addAction(command);
    return command;
}

// Builds the five menus; most Définir commands and all Calculs commands are looked up by caption
// in one table, so both menus share the same handlers.
void TfmDessin::BuildMenus() {
    // Wraps a member handler into an Action bound to this window.
    const auto on = [this](void (TfmDessin::*handler)()) {
        return Action([this, handler] { (this->*handler)(); });
    };
    // An empty Action, which Commande turns into a disabled command.
    const Action none;
    // The captions hold accented letters, so the literals are read as UTF-8.
    const auto S = [](const char* text) { return QString::fromUtf8(text); };

    QMenu* fichier = menuBar()->addMenu(S("&Fichier"));
    Commande(fichier, "mnNouveau", S("&Nouveau"), QKeySequence(Qt::CTRL | Qt::Key_N),
             [this] { NouveauDessin(); });
    Commande(fichier, "mnOuvrir", S("&Ouvrir"), QKeySequence(Qt::CTRL | Qt::Key_O),
             on(&TfmDessin::mnOuvrirClick));
    Commande(fichier, "mnEnregistrer", S("&Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_S),
             [this] { mnEnregistrerClick(); });
    Commande(fichier, "mnEnregistrerImage", S("Enregistrer l'image ..."), {},
             on(&TfmDessin::Enregistrerlimage1Click));
    Commande(fichier, "mnImprimer", S("&Imprimer"), QKeySequence(Qt::CTRL | Qt::Key_P),
             on(&TfmDessin::mnImprimerClick));
    Commande(fichier, "mnMiseEnPage", S("&Mise en page"), {}, on(&TfmDessin::mnMiseEnPageClick));
    Commande(fichier, "mnConfigurerImprimante", S("&Configurer l'imprimante"), {},
             on(&TfmDessin::mnConfigurerImprimanteClick));
    fichier->addSeparator();
    Commande(fichier, "mnQuitter", S("&Quitter"), {}, [this] { close(); });

    QMenu* definir = menuBar()->addMenu(S("&Définir"));
    Commande(definir, "mnRepere", S("&Repère"), {}, on(&TfmDessin::mnRepereClick));
    Commande(definir, "mnFonction", S("&Fonction f(x)"), QKeySequence(Qt::CTRL | Qt::Key_F),
             on(&TfmDessin::mnFonctionClick));
    Commande(definir, "mnParametrique", S("Représentation &paramétrique x(t), y(t)"), {},
             on(&TfmDessin::mnParametriqueClick));
    Commande(definir, "mnPolaire", S("Courbe polaire r=f(t)"), {}, on(&TfmDessin::mnPolaireClick));
    // Keys must match the captions in the loops below exactly; a caption with no entry gets a
    // disabled command.
    const std::map<std::string, Action> analyse{
        {"Courbe définie point par point", on(&TfmDessin::mnPointParPointClick)},
        {"Dérivée d'une fonction donnée", on(&TfmDessin::mnDeriveeClick)},
        {"Primitive d'une fonction donnée", on(&TfmDessin::mnPrimitiveClick)},
        {"Famille de fonctions f&p(x)", on(&TfmDessin::mnFamilleClick)},
        {"&Droite", on(&TfmDessin::mnDroiteClick)},
        {"&Schéma", on(&TfmDessin::mnSchemaClick)},
        {"&Texte", on(&TfmDessin::mnAjouteruntexteClick)},
        {"Expression LaTeX", on(&TfmDessin::mnExpressionLaTeXClick)},
        {"Suite numérique ...", on(&TfmDessin::mnSuiteRecurrenteClick)},
        {"Inéquations ...", on(&TfmDessin::mnInquationsClick)},
        {"Intégrale ...", on(&TfmDessin::mnIntegraleClick)},
        {"Résoudre une équation ...", on(&TfmDessin::mnEquationClick)},
        {"Table de valeurs ...", on(&TfmDessin::mnTableValeursClick)},
        {"Intégration : méthode des rectangles, trapèzes,  ...",
         on(&TfmDessin::mnMethodeRectanglesClick)},
        {"Série statistique simple ...", on(&TfmDessin::mnStatistiques1VarClick)},
        {"Série statistique double ...", on(&TfmDessin::mnStatistiques2VarClick)},
        {"Simulations ...", on(&TfmDessin::mnSimulationsClick)},
        {"Loi binômiale", on(&TfmDessin::mnLoibinomialeClick)},
        {"Loi de Poisson", on(&TfmDessin::mnLoidePoissonClick)},
        {"Loi normale", on(&TfmDessin::mnLoiNormaleClick)}};
    // Gives the handler for a caption, or the empty Action, which Commande shows disabled.
    const auto actionOf = [&analyse, &none](const char* text) {
        const auto found = analyse.find(text);
        return found != analyse.end() ? found->second : none;
    };
    // This list, not the map's sorted order, sets the order of the Définir items.
    for (const char* text :
         {"Courbe définie point par point", "Dérivée d'une fonction donnée",
          "Primitive d'une fonction donnée", "Famille de fonctions f&p(x)", "&Droite", "&Schéma",
          "&Texte", "Série statistique simple ...", "Série statistique double ...",
          "Simulations ...", "Loi binômiale", "Loi de Poisson", "Loi normale",
          "Suite numérique ...", "Inéquations ...", "Intégrale ...", "Expression LaTeX"}) {
        // Empty object name: these commands are told apart by caption only.
        Commande(definir, "", S(text), {}, actionOf(text));
    }

    QMenu* outils = menuBar()->addMenu(S("&Outils"));
    // The Outils items are brought up to date each time the menu is about to open.
    connect(outils, &QMenu::aboutToShow, this, &TfmDessin::mnOutilsShow);
    // Kept as a member, unlike most commands, so it can be reached after construction.
    mnCopierSelection_ =
        Commande(outils, "mnCopierSelection", S("&Copier la sélection"),
                 QKeySequence(Qt::CTRL | Qt::Key_C), on(&TfmDessin::mnCopierSelectionClick));
    Commande(outils, "mnCopierTout", S("Copier &tout"), QKeySequence(Qt::CTRL | Qt::Key_A),
             on(&TfmDessin::mnCopierToutClick));
    Commande(outils, "mnAugmenter", S("&Augmenter les unités de 0,5 cm"), QKeySequence(Qt::Key_F8),
             on(&TfmDessin::mnAugmenterClick));
    Commande(outils, "mnDiminuer", S("&Diminuer les unités de 0,5 cm"), QKeySequence(Qt::Key_F7),
             on(&TfmDessin::mnDiminuerClick));
    mnZoomerSelection_ =
        Commande(outils, "mnZoomerSelection", S("&Zoomer sur la sélection"),
                 QKeySequence(Qt::CTRL | Qt::Key_Z), on(&TfmDessin::mnZoomerSelectionClick));
    Commande(outils, "mnAutresParametres", S("Autres pa&ramètres"), {},
             on(&TfmDessin::Autresparamtres1Click));
    Commande(outils, "mnPreferences", S("&Préférences"), {}, on(&TfmDessin::mnPreferencesClick));

    QMenu* calculs = menuBar()->addMenu(S("&Calculs"));
    // Calculs repeats three Définir commands; each gets its own QAction bound to the same handler.
    for (const char* text : {"Résoudre une équation ...", "Table de valeurs ...",
                             "Intégration : méthode des rectangles, trapèzes,  ..."}) {
        Commande(calculs, "", S(text), {}, actionOf(text));
    }

    QMenu* aide = menuBar()->addMenu(S("?"));
    Commande(aide, "mnAPropos", S("À propos ..."), {}, on(&TfmDessin::mnAProposClick));
    Commande(aide, "mnSommaire", S("&Sommaire de l'aide"), {},
             on(&TfmDessin::Sommairedelaide1Click));
    Commande(aide, "mnMAJ", S("Mise à jour disponible ?"), {}, on(&TfmDessin::mnMAJClick));
    Commande(aide, "mnMessage", S("Envoyer en pièce jointe ..."), {},
             on(&TfmDessin::mnMessageClick));
}

// Makes a toolbar command through Commande, then names it "sb" plus the image key, e.g. "NOUVEAU"
// gives "sbNOUVEAU", and takes its icon from that key.
QAction* TfmDessin::Bouton(QToolBar* bar, const char* image, const QString& hint, Action action) {
    QAction* button = Commande(bar, "", hint, {}, std::move(action));
    button->setObjectName(QStringLiteral("sb") + QString::fromLatin1(image));
    button->setIcon(ImageBouton(QString::fromLatin1(image)));
    button->setToolTip(hint);
    return button;
}

void TfmDessin::BuildToolBars() {
    const auto on = [this](void (TfmDessin::*handler)()) {
        return Action([this, handler] { (this->*handler)(); });
    };
    const Action none;
    const auto S = [](const char* text) { return QString::fromUtf8(text); };

    QToolBar* fichier = addToolBar(S("Fichier"));
    Bouton(fichier, "NOUVEAU", S("Nouveau dessin"), [this] { NouveauDessin(); });
    Bouton(fichier, "OUVRIR", S("Ouvrir"), on(&TfmDessin::mnOuvrirClick));
    sbEnregistrer_ =
        Bouton(fichier, "ENREGISTRER", S("Enregistrer"), [this] { mnEnregistrerClick(); });
    // Replaces the name Bouton gave ("sbENREGISTRER") with the mixed-case one.
    sbEnregistrer_->setObjectName(QStringLiteral("sbEnregistrer"));
    Bouton(fichier, "IMPRIMER", S("Imprimer"), on(&TfmDessin::mnImprimerClick));
    Bouton(fichier, "MISEENPAGE", S("Mise en page"), on(&TfmDessin::mnMiseEnPageClick));
    Bouton(fichier, "COPIER", S("Copier dans le presse papier"), on(&TfmDessin::sbCopierClick));

    // The text buttons are wired to the text tool once it exists (CreateDialogs).
    QToolBar* texte = addToolBar(S("Texte"));
    // Created disabled with no handler; CreateTextTool later enables them and makes these four
    // checkable.
    boutonsTexte_.sbTexte = Bouton(texte, "AJOUTTEXTE", S("Ajouter un texte"), none);
    boutonsTexte_.sbGras = Bouton(texte, "GRAS", S("Gras"), none);
    boutonsTexte_.sbItalique = Bouton(texte, "ITALIQUE", S("Italique"), none);
    boutonsTexte_.sbSouligne = Bouton(texte, "SOULIGNE", S("Souligné"), none);
    // Shows the text font, name and size.
    boutonsTexte_.sbPolice = Commande(texte, "sbPolice", S("Police"), {}, none);
    boutonsTexte_.sbPolice->setIcon(ImageBouton(QStringLiteral("POLICE")));
    boutonsTexte_.sbPolice->setToolTip(S("Police"));
    // Its caption, the text font's name and size, stays readable beside the picture.
    if (auto* police = qobject_cast<QToolButton*>(texte->widgetForAction(boutonsTexte_.sbPolice)))
        police->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    boutonsTexte_.sbCouleurFondTexte =
        Commande(texte, "sbCouleurFondTexte", S("Couleur d'arrière-plan"), {}, none);
    boutonsTexte_.sbCouleurFondTexte->setIcon(ImageBouton(QStringLiteral("COULEURFOND")));

    // The definitions start a second row, so every button stays visible at the default width.
    addToolBarBreak();
    QToolBar* definir = addToolBar(S("Définir"));
    Bouton(definir, "REPERE", S("Définir le repère"), on(&TfmDessin::mnRepereClick));
    Bouton(definir, "COURBE1", S("Définir une fonction"), on(&TfmDessin::mnFonctionClick));
    Bouton(definir, "COURBE2", S("Définir une représentation paramétrique"),
           on(&TfmDessin::mnParametriqueClick));
    Bouton(definir, "FAMILLE", S("Définir une famille de fonctions"),
           on(&TfmDessin::mnFamilleClick));
    Bouton(definir, "AUGMENTER", S("Augmenter les unités de 0,5 cm"),
           on(&TfmDessin::mnAugmenterClick));
    Bouton(definir, "DIMINUER", S("Diminuer les unités de 0,5 cm"),
           on(&TfmDessin::mnDiminuerClick));
    Bouton(definir, "DROITES", S("Définir une droite"), on(&TfmDessin::mnDroiteClick));
    Bouton(definir, "SCHEMA", S("Définir un schéma"), on(&TfmDessin::mnSchemaClick));
    Bouton(definir, "COURBE3", S("Définir une courbe point par point"),
           on(&TfmDessin::mnPointParPointClick));
    Bouton(definir, "STAT1", S("Définir une série statistique simple"),
           on(&TfmDessin::mnStatistiques1VarClick));
    Bouton(definir, "STAT2", S("Définir une série statistique double"),
           on(&TfmDessin::mnStatistiques2VarClick));
    Bouton(definir, "LOIBINOMIALE", S("Définir une loi binômiale"),
           on(&TfmDessin::mnLoibinomialeClick));
    Bouton(definir, "POISSON", S("Définir une loi de Poisson"),
           on(&TfmDessin::mnLoidePoissonClick));
    Bouton(definir, "NORMALE", S("Définir une loi normale"), on(&TfmDessin::mnLoiNormaleClick));
    Bouton(definir, "DE", S("Faire des simulations statistiques"),
           on(&TfmDessin::mnSimulationsClick));
    Bouton(definir, "SUITE", S("Définir une suite numérique"),
           on(&TfmDessin::mnSuiteRecurrenteClick));
    Bouton(definir, "INTEGRALE", S("Définir une intégrale"), on(&TfmDessin::mnIntegraleClick));
    Bouton(definir, "INEQUATION",
           S("Définir une inéquation ou un système d'inéquations à 2 inconnues"),
           on(&TfmDessin::mnInquationsClick));
    Bouton(definir, "LATEX", S("Définir une expression en LaTeX"),
           on(&TfmDessin::mnExpressionLaTeXClick));
    Bouton(definir, "COURBEPOLAIRE", S("Définir une courbe polaire"),
           on(&TfmDessin::mnPolaireClick));
    Bouton(definir, "DERIVEE", S("Tracer la courbe de la dérivée d'une fonction donnée"),
           on(&TfmDessin::mnDeriveeClick));
    Bouton(definir, "PRIMITIVE",
           S("Tracer la primitive d'une fonction donnée, passant par un point donné"),
           on(&TfmDessin::mnPrimitiveClick));

    QToolBar* preferences = addToolBar(S("Préférences"));
    cbZoom_->setObjectName(QStringLiteral("cbZoom"));
    // Adds 25 %, 50 %, … 200 %: eight entries, so entry i is (i + 1) * 25 %.
    for (int zoom = kPasZoom; zoom <= 200; zoom += kPasZoom)
        cbZoom_->addItem(QStringLiteral("%1 %").arg(zoom));
    // Shows 100 % without touching the drawing, since the handler is connected only below.
    cbZoom_->setCurrentIndex(kZoomNormalIndex);
    cbZoom_->setStatusTip(S("Zoom"));
    preferences->addWidget(cbZoom_);
    preferences->addSeparator();
    label1_->setObjectName(QStringLiteral("Label1"));
    preferences->addWidget(label1_);
    // Maps an entry back to a zoom, e.g. index 5 gives (5 + 1) * 25 = 150. Index -1 and an
    // unchanged zoom cause no redraw. A zoom change redraws but never marks the drawing as
    // changed.
    connect(cbZoom_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || (index + 1) * kPasZoom == dessin_.etat.repere.Zoom) return;
        dessin_.etat.repere.Zoom = (index + 1) * kPasZoom;
        Redessiner();
    });
}

// Creates each dialog once for the window's lifetime. The dialogs given `sink` report their
// messages through Informer, and so through dialogs_.
void TfmDessin::CreateDialogs() {
    const auto sink = [this](const QString& text) { Informer(text); };
    repere_ = new frame::TfmRepere(this);
    repere_->SetMessageSink(sink);
    autresOptions_ = new curves::TfmAutresOptions(this);
    autresOptions_->SetMessageSink(sink);
    // The function, parametric and polar lists share one TfmAutresOptions, so it must be created
    // before them.
    listeFonctions_ = new curves::TfmListeFonctions(*autresOptions_, this);
    listeFonctions_->SetMessageSink(sink);
    listeParametrees_ = new curves::TfmListeCourbesParametrees(*autresOptions_, this);
    listeParametrees_->SetMessageSink(sink);
    apropos_ = new TfmApropos(this);
    droites_ = new figures::TfmDroites(this);
    droites_->SetMessageSink(sink);
    schema_ = new figures::TfmSchema(this);
    schema_->SetMessageSink(sink);
    listePolaires_ = new curves::TfmListeCourbesPolaires(*autresOptions_, this);
    listePolaires_->SetMessageSink(sink);
    pointParPoint_ = new curves::TfmPointParPoint(this);
    famille_ = new curves::TfmFamille(this);
    famille_->SetMessageSink(sink);
    derivee_ = new curves::TfmDerivee(this);
    derivee_->SetMessageSink(sink);
    primitive_ = new curves::TfmPrimitive(this);
    primitive_->SetMessageSink(sink);
    suites_ = new analysis::TfmSuites(this);
    integrale_ = new analysis::TfmIntegrale(this);
    equation_ = new analysis::TfmEquation(this);
    equation_->SetMessageSink(sink);
    tableValeurs_ = new analysis::TfmTableValeurs(this);
    inequations_ = new analysis::TfmInequations(this);
    methodeRectangles_ = new analysis::TfmMethodeDesRectangles(this);
    preferences_ = new document::TfmPreferences(this);
    preferences_->SetMessageSink(sink);
    autresParametres_ = new document::TfmAutresParametres(this);
    // Reads its settings from plotane.ini in the documents folder and uses the desktop keyring
    // under the name "Plotane".
    envoi_ = new document::TSmtpTestForm(
        FichierParametresEnvoi(), platform::keyring::DesktopKeyring(QStringLiteral("Plotane")),
        this);
    // The conversation may end after the dialog has closed: say how it ended.
    connect(envoi_, &document::TSmtpTestForm::EnvoiTermine, this,
            [this](bool succes, const QString& message) {
                // Nothing is shown here while the dialog is still visible. After it has closed,
                // success goes to the status bar for 10 seconds and failure goes through Informer.
                if (envoi_->isVisible()) return;
                if (succes) {
                    statusBar()->showMessage(message, 10000);
                } else {
                    Informer(message);
                }
            });
    miseAJour_ = new document::UpdateCheck(this);
    // The update check's result text goes straight to Informer.
    connect(miseAJour_, &document::UpdateCheck::Done, this, &TfmDessin::Informer);
    statistiques1Var_ = new statistics::TfmStatistiques1var(this);
    statistiques1Var_->SetMessageSink(sink);
    statistiques2Var_ = new statistics::TfmStatistiques2Var(this);
    loiBinomiale_ = new laws::TfmLoiBinomiale(this);
    loiBinomiale_->SetMessageSink(sink);
    loiPoisson_ = new laws::TfmLoiPoisson(this);
    loiPoisson_->SetMessageSink(sink);
    loiNormale_ = new laws::TfmLoiNormale(this);
    loiNormale_->SetMessageSink(sink);
    simulations_ = new statistics::TfmSimulations(this);
    simulations_->SetMessageSink(sink);
    // The LaTeX dialog works on the same cache that Redessiner and printing paint with.
    latex_ = new document::TfmLatex(*latexCache_, this);
    miseEnPage_ = new document::TfmMiseEnPage(this);
    // Comes last: the text tool needs imageLabel_ and the text buttons.
    CreateTextTool();
}

// Creates the text tool over dessin_ and the image, with callbacks to redraw and to mark the
// drawing changed. It then wires the text buttons and gives the image two hooks for mouse presses.
void TfmDessin::CreateTextTool() {
    BoutonsTexte& b = boutonsTexte_;
    textes_ = new OutilTextes(
        dessin_, *imageLabel_, b, [this] { Redessiner(); }, [this] { Modifier(); }, this);
    // Makes a button a checkable toggle whose checked state is sent to the tool's handler.
    const auto toggle = [this](QAction* button, void (OutilTextes::*handler)(bool)) {
        button->setCheckable(true);
        button->setEnabled(true);
        connect(button, &QAction::triggered, textes_, handler);
    };
    toggle(b.sbTexte, &OutilTextes::mnAjouteruntexteClick);
    toggle(b.sbGras, &OutilTextes::sbGrasClick);
    toggle(b.sbItalique, &OutilTextes::sbItaliqueClick);
    toggle(b.sbSouligne, &OutilTextes::sbSouligneClick);
    connect(b.sbPolice, &QAction::triggered, textes_, &OutilTextes::sbPoliceClick);
    connect(b.sbCouleurFondTexte, &QAction::triggered, textes_,
            &OutilTextes::sbCouleurFondTexteClick);
    textes_->Reinitialiser();
    // While a text is being added, the whole image takes the press that places it.
    imageLabel_->SetTexteSous([this](platform::Point pixel) {
        return textes_->ModeAjout() ? textes_->TexteActif()
                                    : textes_->TexteSous(QPoint(pixel.x, pixel.y));
    });
    // Each press on the image passes its pixel to the tool's MouseDown, and the image gets back
    // its result.
    imageLabel_->SetPriseTexte(
        [this](platform::Point pixel) { return textes_->MouseDown(QPoint(pixel.x, pixel.y)); });
}

QWidget& TfmDessin::ImageWidget() {
    return *imageLabel_;
}

// The menu command also checks the toolbar toggle, so the button shows the adding mode.
void TfmDessin::mnAjouteruntexteClick() {
    boutonsTexte_.sbTexte->setChecked(true);
    textes_->mnAjouteruntexteClick(true);
}

// Only a change the LaTeX dialog confirms marks the drawing and redraws it.
void TfmDessin::mnExpressionLaTeXClick() {
    if (!latex_->Editer(dessin_.latex)) return;
    Modifier();
    Redessiner();
}

// Puts the printer's page metrics, or the default printer's, into the drawing context and lays the
// page out again; page setup calls it on each page change.
void TfmDessin::PageChangee() {
    frame::ApplyPrinterMetrics(dessin_.etat.context, MetriquesImprimante());
    PreparerPage(dessin_);
}

// printer_ is used only once Imprimante has made it and it prints natively; its orientation is set
// from dessin_.Portrait before the metrics are read.
std::optional<platform::PrinterPageMetrics> TfmDessin::MetriquesImprimante() {
    // A PDF writer is no printer: the page on screen stays the fallback one.
    if (!printer_ || printer_->outputFormat() != QPrinter::NativeFormat)
        return platform::QueryDefaultPrinterMetrics(dessin_.Portrait);
    printer_->setPageOrientation(dessin_.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    return platform::PrinterMetricsOf(*printer_);
}

// Redraws even when the page setup is cancelled.
void TfmDessin::mnMiseEnPageClick() {
    if (miseEnPage_->Editer(dessin_, [this] { PageChangee(); })) Modifier();
    Redessiner();
}

// The printer dialog opens with the drawing's orientation preset.
void TfmDessin::mnConfigurerImprimanteClick() {
    QPrinter& printer = Imprimante();
    printer.setPageOrientation(dessin_.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    if (!dialogs_->ConfigurerImprimante(printer)) return;
    // The orientation chosen for the printer becomes the drawing's.
    const bool portrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
    if (portrait != dessin_.Portrait) {
        dessin_.Portrait = portrait;
        Modifier();
    }
    // Metrics are taken again after every accepted setup, whether or not the orientation changed.
    PageChangee();
    Redessiner();
}

// Prints with the same pipeline and LaTeX cache as the screen; messages go to messages_.
void TfmDessin::mnImprimerClick() {
    QPrinter& printer = Imprimante();
    printer.setPageOrientation(dessin_.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    if (!dialogs_->ChoisirImprimante(printer)) return;
    // The wait cursor covers the whole print run and is restored before any message is shown.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto erreur = ImprimerDessin(dessin_, pipeline_, printer, latexCache_.get(), messages_);
    QGuiApplication::restoreOverrideCursor();
    // This redraw also shows the messages gathered while printing, since Redessiner empties
    // messages_.
    Redessiner();
    if (erreur) Informer(QString::fromStdString(*erreur));
}

// printer_ is made on first use and kept, so later dialogs start from the last choices.
QPrinter& TfmDessin::Imprimante() {
    if (!printer_) {
        // The system's default printer, or a PDF file when none is installed.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // With no default printer, output goes to dessin.pdf in the documents folder.
        if (QPrinterInfo::defaultPrinter().isNull()) {
            PreparerImprimantePdf(
                *printer_, dessin_,
                QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                    .filePath(QStringLiteral("dessin.pdf"))
                    .toStdString());
        }
    }
    return *printer_;
}

// A zero-delay timer runs PremiereActivation after the window is shown; once activated_ is set,
// later shows queue nothing.
void TfmDessin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!activated_) QTimer::singleShot(0, this, &TfmDessin::PremiereActivation);
}

void TfmDessin::PremiereActivation() {
    // Guards against a second call queued by an earlier show.
    if (activated_) return;
    activated_ = true;
    frame::DocumentState& etat = dessin_.etat;
    // ChargerPreferences reads its fallback Preferences_pln.txt from this folder.
    dessin_.DossierProgramme =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
    etat.context.Cible = frame::CibleDessin::Ecran;
    dessin_.Portrait = true;
    // Order matters: the frame is reset, preferences then overwrite it, then the fixed values
    // below override the preferences.
    frame::ResetRepere(etat);
    ChargerPreferences(dessin_);
    etat.repere.DemiTraitMmX = 1.0;
    etat.repere.DemiTraitMmY = 1.0;
    etat.repere.PolicePoints = {.face = "Arial", .size = 10, .bold = true};
    // A logical DPI of zero or less falls back to 96.
    etat.context.DpiEcranX = logicalDpiX() > 0 ? logicalDpiX() : 96;
    etat.context.DpiEcranY = logicalDpiY() > 0 ? logicalDpiY() : 96;
    // The screen page starts from the default printer's page, before any printer_ exists.
    frame::ApplyPrinterMetrics(etat.context,
                               platform::QueryDefaultPrinterMetrics(dessin_.Portrait));
    PreparerPage(dessin_);
    textes_->MontrerPolice();
    // A file named on the command line opens instead of a new drawing.
    if (fichierInitial_.isEmpty() || !OuvrirFichier(fichierInitial_)) NouveauDessin();
    // Starts unchanged however the drawing was made, even when NouveauDessin returned false.
    MarquerModifie(false);
}

// Paints the whole page into image_ and shows it. The callback shows each intermediate image at
// once and sleeps delayMs on the UI thread, so step-by-step drawing stays visible.
void TfmDessin::Redessiner() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    image_ = PeindreImageEcran(dessin_, pipeline_, messages_, latexCache_.get(),
                               [this](const QImage& image, int delayMs) {
                                   imageLabel_->setPixmap(QPixmap::fromImage(image));
                                   imageLabel_->repaint();
                                   if (delayMs > 0)
                                       QThread::msleep(static_cast<unsigned long>(delayMs));
                               });
    imageLabel_->setPixmap(QPixmap::fromImage(image_));
    // The label takes the image's size, so a page larger than the view can be scrolled.
    imageLabel_->resize(image_.size());
    textes_->Replacer();
    QGuiApplication::restoreOverrideCursor();
    scrollBox_->setFocus();
    // Messages from this paint, and from printing before it, are shown one by one after the cursor
    // is restored.
    for (const std::string& sentence : messages_.Take()) Informer(QString::fromStdString(sentence));
}

// Passes the modified flag, the save question and the save command to PeutAbandonnerDocument,
// which decides whether the drawing may be dropped.
bool TfmDessin::PeutAbandonner() {
    return PeutAbandonnerDocument(
        dessin_.Modifie, [this] { return dialogs_->DemanderEnregistrement(); },
        [this] { return mnEnregistrerClick(); });
}

// Starts from a copy of the current drawing, so what ReinitialiserDessin keeps carries over;
// preferences load into the copy, not into dessin_.
bool TfmDessin::NouveauDessin() {
    if (!PeutAbandonner()) return false;
    Dessin nouveau = dessin_;
    ReinitialiserDessin(nouveau, [this, &nouveau] { ChargerPreferences(nouveau); });
    Installer(std::move(nouveau));
    return true;
}

// The texts are reset, the curve and statistics dialogs reloaded and the zoom box set. The drawing
// is then redrawn and marked unchanged.
void TfmDessin::Installer(Dessin nouveau) {
    dessin_ = std::move(nouveau);
    textes_->Reinitialiser();
    PreparerDessinLu(dessin_);
    listeFonctions_->Charger(dessin_.courbes.Fonctions, dessin_.etat.optionsTrace,
                             dessin_.etat.fenetre);
    listeParametrees_->Charger(dessin_.courbes.Parametrees);
    listePolaires_->Charger(dessin_.courbes.Polaires);
    ChargerStatistiques();
    {
        // Blocks the zoom handler, so setting the box neither redraws nor writes Zoom back.
        const QSignalBlocker blocker(cbZoom_);
        const int zoom = dessin_.etat.repere.Zoom;
        // Zoom 150 gives index 5; a zoom that is no multiple of 25, such as 110, leaves the box
        // with no entry (-1).
        cbZoom_->setCurrentIndex(zoom % kPasZoom == 0 ? zoom / kPasZoom - 1 : -1);
    }
    UpdateCaption();
    Redessiner();
    MarquerModifie(false);
}

bool TfmDessin::OuvrirFichier(const QString& chemin) {
    // The file is read into a drawing of its own: the one shown changes only
    // when the whole file was read.
    Dessin modele = dessin_;
    analysis::ResetOutilsAnalyse(modele.analyse);
    // Yields either the drawing or an error text; on an error dessin_ is untouched and false is
    // returned.
    auto lu = document::OuvrirFichierDessin(chemin.toStdString(), modele);
    if (const auto* erreur = std::get_if<std::string>(&lu)) {
        Informer(QString::fromStdString(*erreur));
        return false;
    }
    // Only the document::Dessin base is replaced; the window-side fields of modele, copied from
    // dessin_, stay.
    static_cast<document::Dessin&>(modele) = std::get<document::Dessin>(std::move(lu));
    modele.NomDocument = QDir::toNativeSeparators(chemin).toStdString();
    Installer(std::move(modele));
    return true;
}

// The file is chosen before any question about unsaved changes; cancelling either step leaves
// everything as it was.
void TfmDessin::mnOuvrirClick() {
    const std::optional<QString> chemin = dialogs_->FichierAOuvrir();
    if (!chemin || !PeutAbandonner()) return;
    OuvrirFichier(*chemin);
}

// Closing is refused when the unsaved drawing is kept.
void TfmDessin::closeEvent(QCloseEvent* event) {
    if (PeutAbandonner()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Always asks for a path, proposing the current name unless the drawing is still untitled; returns
// true only when the file was written.
bool TfmDessin::mnEnregistrerClick() {
    const QString propose = dessin_.NomDocument == document::kSansTitre
                                ? QString()
                                : QString::fromStdString(dessin_.NomDocument);
    const std::optional<QString> chemin = dialogs_->FichierOuEnregistrer(propose);
    if (!chemin) return false;
    // Analysis tool settings are copied into the document before it is written.
    analysis::EcrireOutilsDansDocument(dessin_.analyse, dessin_);
    if (const auto erreur = document::EnregistrerFichierDessin(chemin->toStdString(), dessin_)) {
        // The drawing keeps its name and stays unsaved.
        Informer(QString::fromStdString(*erreur));
        return false;
    }
    dessin_.NomDocument = QDir::toNativeSeparators(*chemin).toStdString();
    UpdateCaption();
    MarquerModifie(false);
    return true;
}

void TfmDessin::Modifier() {
    MarquerModifie(true);
}

// Keeps the flag, the save button and the title's "[*]" marker in step.
void TfmDessin::MarquerModifie(bool modifie) {
    dessin_.Modifie = modifie;
    sbEnregistrer_->setEnabled(modifie);
    setWindowModified(modifie);
}

void TfmDessin::UpdateCaption() {
    // "[*]" is where the desktop shows that the drawing has unsaved changes.
    setWindowTitle(QStringLiteral("Plotane - ") + QString::fromStdString(dessin_.NomDocument) +
                   QStringLiteral("[*]"));
}

// Every message of this window goes through dialogs_, so the UserDialogs given to the constructor
// decide how it appears.
void TfmDessin::Informer(const QString& text) {
    dialogs_->Informer(text);
}

// Redraws after the frame dialog whether or not it was accepted.
void TfmDessin::mnRepereClick() {
    if (repere_->Editer(dessin_.etat.repere)) Modifier();
    Redessiner();
}

void TfmDessin::mnFonctionClick() {
    // The page is laid out first, so the window passed to the dialog is current.
    PreparerPage(dessin_);
    if (listeFonctions_->Editer(dessin_.courbes.Fonctions, dessin_.etat.optionsTrace,
                                dessin_.etat.fenetre))
        Modifier();
    Redessiner();
}

void TfmDessin::mnParametriqueClick() {
    if (listeParametrees_->Editer(dessin_.courbes.Parametrees)) Modifier();
    Redessiner();
}

void TfmDessin::mnPolaireClick() {
    if (listePolaires_->Editer(dessin_.courbes.Polaires)) Modifier();
    Redessiner();
}

void TfmDessin::mnPointParPointClick() {
    if (pointParPoint_->Editer(dessin_.pointParPoint)) Modifier();
    Redessiner();
}

void TfmDessin::mnFamilleClick() {
    // A cancelled family dialog returns before any redraw.
    if (!famille_->Editer(dessin_.famille)) return;
    Modifier();
    // Only this redraw shows the family member by member.
    dessin_.montrerProgressionFamille = true;
    Redessiner();
    // Reset right after, so later redraws draw the family in one go.
    dessin_.montrerProgressionFamille = false;
}

void TfmDessin::mnDeriveeClick() {
    if (!derivee_->Editer(dessin_.derivee)) return;
    Modifier();
    Redessiner();
}

void TfmDessin::mnPrimitiveClick() {
    if (!primitive_->Editer(dessin_.primitive)) return;
    Modifier();
    Redessiner();
}

void TfmDessin::mnDroiteClick() {
    if (!droites_->Editer(dessin_.droites)) return;
    Modifier();
    Redessiner();
}

void TfmDessin::mnSchemaClick() {
    // The editor changes the figure in place: closed otherwise than by OK, it
    // keeps the changes without a redraw.
    const document::Schema avant = dessin_.schema;
    const platform::Font policeAvant = dessin_.etat.repere.PolicePoints;
    const bool accepted = schema_->Editer(dessin_.schema.Objets, dessin_.schema.Dessiner,
                                          dessin_.etat.repere.PolicePoints);
    // The comparison covers the whole schema and the point font, the two things the editor can
    // change.
    if (accepted || !(dessin_.schema == avant) ||
        !(dessin_.etat.repere.PolicePoints == policeAvant))
        Modifier();
    if (accepted) Redessiner();
}

void TfmDessin::mnSuiteRecurrenteClick() {
    analysis::ReglagesSuite& suite = dessin_.analyse.suite;
    if (!suites_->Editer(suite)) return;
    Modifier();
    suite.montrerConstruction = true;
    Redessiner();
    suite.montrerConstruction = false;
}

// The result is written both when the dialog is accepted and when no integral is left (type
// Aucune).
void TfmDessin::mnIntegraleClick() {
    std::string message;
    const bool accepted = integrale_->Editer(dessin_.analyse.integrale, message);
    const bool retiree =
        dessin_.analyse.integrale.definition.type == analysis::TypeIntegrale::Aucune;
    if (accepted || retiree) {
        EcrireResultatIntegrale(dessin_);
        Modifier();
    }
    Redessiner();
    // The dialog's message appears only after the redraw.
    if (!message.empty()) Informer(QString::fromStdString(message));
}

void TfmDessin::mnInquationsClick() {
    // The dialog's outcome is not checked: the drawing is always marked changed and redrawn.
    inequations_->Editer(dessin_.analyse.inequations);
    Modifier();
    Redessiner();
}

void TfmDessin::mnEquationClick() {
    // The page is laid out first, so the window and Y unit given to the dialog are current.
    PreparerPage(dessin_);
    equation_->SetFenetre(dessin_.etat.fenetre, dessin_.etat.repere.UniteY);
    if (!equation_->Editer(dessin_.analyse.equation)) return;
    Modifier();
    Redessiner();
}

void TfmDessin::mnTableValeursClick() {
    if (!tableValeurs_->Editer(dessin_.analyse.tables, dessin_.courbes)) return;
    Modifier();
    Redessiner();
}

void TfmDessin::mnMethodeRectanglesClick() {
    std::string message;
    // A confirmed run redraws but does not mark the drawing changed.
    if (!methodeRectangles_->Editer(dessin_.analyse.rectangles, message)) return;
    Redessiner();
    if (!message.empty()) Informer(QString::fromStdString(message));
}

// Loads the statistics and law dialogs from the drawing; Installer calls it so each dialog shows
// the installed drawing.
void TfmDessin::ChargerStatistiques() {
    statistiques1Var_->Charger(dessin_.statistiques1Var);
    statistiques2Var_->Charger(dessin_.statistiques2Var);
    loiBinomiale_->Charger(dessin_.lois.Binomiale);
    loiPoisson_->Charger(dessin_.lois.Poisson);
    loiNormale_->Charger(dessin_.lois.Normale);
    simulations_->Charger(dessin_.simulations);
}

void TfmDessin::mnStatistiques1VarClick() {
    if (statistiques1Var_->Editer(dessin_.statistiques1Var)) {
        // Extras are read from the dialog only after it was accepted; the frame is then set from
        // the series.
        dessin_.statistiques.oneVariable = statistiques1Var_->Extras();
        statistics::ApplyOneVariableFrame(dessin_.etat.repere, dessin_.statistiques1Var);
        Modifier();
    }
    Redessiner();
}

void TfmDessin::mnStatistiques2VarClick() {
    if (statistiques2Var_->Editer(dessin_.statistiques2Var)) {
        dessin_.statistiques.mayerSplit = statistiques2Var_->MayerSplit();
        Modifier();
    }
    Redessiner();
}

void TfmDessin::mnSimulationsClick() {
    // Cancelled: redrawn anyway, but nothing is marked changed.
    if (!simulations_->Editer(dessin_.simulations)) {
        Redessiner();
        return;
    }
    dessin_.statistiques.fluctuation = simulations_->Fluctuation();
    Modifier();
    // Samples are animated for this redraw only.
    dessin_.statistiques.animateSamples = true;
    Redessiner();
    dessin_.statistiques.animateSamples = false;
}

void TfmDessin::mnLoibinomialeClick() {
    // Three outcomes: only Valide also resets the frame for a discrete law, and any outcome but
    // Annule marks the drawing changed.
    const laws::IssueDialogue issue = loiBinomiale_->Editer(dessin_.lois.Binomiale);
    if (issue == laws::IssueDialogue::Valide) laws::ApplyDiscreteLawFrame(dessin_.etat.repere);
    if (issue != laws::IssueDialogue::Annule) Modifier();
    Redessiner();
}

void TfmDessin::mnLoidePoissonClick() {
    // Same rule as the binomial law.
    const laws::IssueDialogue issue = loiPoisson_->Editer(dessin_.lois.Poisson);
    if (issue == laws::IssueDialogue::Valide) laws::ApplyDiscreteLawFrame(dessin_.etat.repere);
    if (issue != laws::IssueDialogue::Annule) Modifier();
    Redessiner();
}

void TfmDessin::mnLoiNormaleClick() {
    document::LoiNormale& loi = dessin_.lois.Normale;
    if (loiNormale_->Editer(loi)) {
        // The frame follows mu and sigma only when the law is drawn; the parameters are read back
        // from the dialog's inputs.
        if (loi.Dessiner) {
            const laws::NormalParameters p = laws::ReadNormalParameters(loiNormale_->Inputs());
            laws::ApplyNormalLawFrame(dessin_.etat.repere, p.mu, p.sigma);
        }
        Modifier();
    }
    Redessiner();
}

void TfmDessin::mnAProposClick() {
    apropos_->exec();
}

// Both settings files live in the documents folder found at construction.
std::filesystem::path TfmDessin::FichierPreferences() const {
    return dossierDocuments_ / "Preferences_pln.txt";
}

std::filesystem::path TfmDessin::FichierParametresEnvoi() const {
    return dossierDocuments_ / "plotane.ini";
}

// Passes the user's file and the program folder's file, with the drawing's state and orientation
// to fill. A message is shown only until preferencesSignalees_ is set.
void TfmDessin::ChargerPreferences(Dessin& dessin) {
    const document::LoadedPreferences loaded = document::LoadPreferences(
        FichierPreferences(),
        std::filesystem::path(dessin.DossierProgramme) / "Preferences_pln.txt",
        {dessin.etat, dessin.Portrait});
    if (loaded.message.empty() || preferencesSignalees_) return;
    preferencesSignalees_ = true;
    Informer(QString::fromStdString(loaded.message));
}

void TfmDessin::mnPreferencesClick() {
    if (!preferences_->Editer(FichierPreferences())) return;
    if (!dialogs_->DemanderOuiNon(
            QStringLiteral("Voulez-vous appliquer ces préférences au dessin en cours ?")))
        return;
    // Cleared so a problem with the new preferences is reported again.
    preferencesSignalees_ = false;
    ChargerPreferences(dessin_);
    document::TakeDefaultsInFreeSlots(dessin_);
    Modifier();
    Redessiner();
}

void TfmDessin::Autresparamtres1Click() {
    // Options of the run: not part of the drawing, so it stays unchanged.
    if (autresParametres_->Editer(dessin_.etat)) Redessiner();
}

void TfmDessin::mnMessageClick() {
    if (dessin_.NomDocument == kSansTitre) {
        Informer(QStringLiteral("Votre dessin est actuellement 'Sans titre'.\n\n"
                                "Vous devez d'abord l'enregistrer\n"
                                "ou bien ouvrir le dessin enregistré que vous voulez envoyer."));
        return;
    }
    // The file on disk goes, as last saved.
    envoi_->Executer(QString::fromStdString(dessin_.NomDocument));
}

void TfmDessin::mnMAJClick() {
    // The update site comes from the same plotane.ini the sending dialog uses; the result arrives
    // through Done, connected to Informer in CreateDialogs.
    const platform::IniReadResult settings = platform::ReadIniFile(FichierParametresEnvoi());
    miseAJour_->Start(document::ReadMailSettings(settings.file).site, VersionProgramme());
}

// Looks for the manual beside the executable; a missing file and a failed opening each get their
// own message naming the path.
void TfmDessin::Sommairedelaide1Click() {
    const QDir dossier(QCoreApplication::applicationDirPath());
    const auto chemin = CheminModeEmploi(dossier);
    if (!chemin) {
        Informer(QStringLiteral("Le mode d'emploi Modeemploi.pdf est introuvable : il devrait se "
                                "trouver dans le dossier ") +
                 QDir::toNativeSeparators(dossier.absolutePath()) + QStringLiteral("."));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(*chemin))) {
        Informer(QStringLiteral("Aucun lecteur de fichiers PDF n'a pu ouvrir le mode d'emploi. "
                                "Vous pouvez l'ouvrir vous-même : ") +
                 QDir::toNativeSeparators(*chemin));
    }
}

} // namespace plotane::ui
