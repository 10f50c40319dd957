#pragma once

#include "platform/canvas/printer_metrics.h"
#include "plotane/document/preferences/preferences.h"
#include "plotane/frame/page_limits.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace plotane::frame {
class ColourGrid;
class LengthEdit;
} // namespace plotane::frame

namespace plotane::document {

class OtherSettingsPanel;

// "Préférences utilisées pour la création d'un nouveau dessin": edits the
// preferences file, never the drawing being edited.
class TfmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit TfmPreferences(QWidget* parent = nullptr);

    // Where sentences for the user go (a message box by default).
    void SetMessageSink(std::function<void(const QString&)> sink) { sink_ = std::move(sink); }
    // How the page of the printer is asked for (the default printer's; the
    // tests give a page of their own). Nothing means the fallback page.
    using PrinterQuery = std::function<std::optional<platform::PrinterPageMetrics>(bool portrait)>;
    void SetPrinterQuery(PrinterQuery query) { printerQuery_ = std::move(query); }

    // Fills the dialog from the file (the built-in values without one) and
    // shows it; on OK writes the file and answers true.
    bool Editer(const std::filesystem::path& file);
    // The filling alone, and what OK writes, for the tests.
    void Charger(const std::filesystem::path& file);
    [[nodiscard]] Preferences Valeurs() const;
    // "&Valeurs par défaut".
    void btValeursParDefautClick();

private:
    void BuildRepere(QWidget* tab);
    void BuildMiseEnPage(QWidget* tab);
    void BuildFormats(QWidget* tab);
    void Afficher(const Preferences& p);
    void UpdateInformation();
    void ReadPage(bool portrait);
    [[nodiscard]] frame::PageLayout CurrentLayout() const;
    void SetPageRanges(const Preferences& p);
    void SetRanges(const frame::PageLimits& limits);
    void CentreMargins();
    void UpdatePageLimits();
    void UpdatePreview();
    void UpdateUnitSteps();
    void ChooseFont(QPushButton* button, platform::Font& font, bool withSize);
    void Informer(const QString& text);
    bool CheckConstant(QLineEdit* field, double& stored, bool positive);

    Preferences p_; // the working values the controls write
    std::filesystem::path file_;
    std::function<void(const QString&)> sink_;
    bool showing_ = false;
    PrinterQuery printerQuery_;
    frame::PageMm page_;
    bool updatingPage_ = false;

    // Repère
    frame::LengthEdit* udUx_;
    frame::LengthEdit* udUy_;
    frame::LengthEdit* udPosAxeX_;
    frame::LengthEdit* udPosAxeY_;
    QLineEdit* edOrigineAxeX_;
    QLineEdit* edOrigineAxeY_;
    QLineEdit* edUniteX_;
    QLineEdit* edUniteY_;
    QLineEdit* edNomAxeOx_;
    QLineEdit* edNomAxeOy_;
    QSpinBox* udChiffresX_;
    QSpinBox* udChiffresY_;
    QButtonGroup* rgStyleGrille_;
    frame::ColourGrid* cgAxes_;
    QSpinBox* udTaillePetitsCarreaux_;
    QCheckBox* cbAxesVisibles_;
    QCheckBox* cbGraduationsPar5mm_;
    QCheckBox* cbGraduationsCompletes_;
    QPushButton* btPoliceGraduations_;
    QPushButton* btCouleurGrille_;
    QLabel* imGrille_;
    std::array<QLabel*, 4> lbInformation_{};
    // Mise en page
    QButtonGroup* rgOrientation_;
    QCheckBox* cbCentrerH_;
    QCheckBox* cbCentrerV_;
    frame::LengthEdit* udLargeur_;
    frame::LengthEdit* udHauteur_;
    frame::LengthEdit* udMargeGauche_;
    frame::LengthEdit* udMargeHaute_;
    QCheckBox* cbCadre_;
    frame::ColourGrid* cgCadre_;
    QPushButton* pnFond_;
    QPushButton* btPoliceTextes_;
    QLabel* lbLargeurMax_;
    QLabel* lbHauteurMax_;
    QLabel* lbMargeGaucheMin_;
    QLabel* lbMargeHauteMin_;
    // Autres paramètres
    OtherSettingsPanel* autres_;
    // Formats des courbes
    std::array<frame::ColourGrid*, 3> cgCourbes_{};
    std::array<QButtonGroup*, 3> rgEpaisseurs_{};
    std::array<QButtonGroup*, 3> rgStyles_{};
    QLineEdit* edTMin_;
    QLineEdit* edTMax_;
    QSpinBox* edNbValeurs_;
};

} // namespace plotane::document
