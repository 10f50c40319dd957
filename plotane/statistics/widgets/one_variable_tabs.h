/*
 * Declares the one-variable statistics tabs: a non-numeric series, isolated values, values grouped
 * in classes and multiple box plots, plus two helpers they share. Each tab wraps a DataGrid
 * reached through Grille(), takes a const document record in Charger and writes into a mutable one
 * in the const Enregistrer. DiscreteTab and ClassesTab each own a MarksChoice and a ResultLabels
 * and hand out the labels through Resultats(). ResultLabels keeps an optional SeriesParameters and
 * only emits copyRequested and printRequested, leaving the copying and printing to whoever
 * connects to them. NonNumericTab needs its ColourChooser set through SetColourChooser.
 */
#pragma once

#include "plotane/document/statistics.h"
#include "plotane/statistics/series_parameters.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace platform {
class DataGrid;
}
namespace plotane::frame {
class ColourPanel;
}

namespace plotane::statistics {

using ColourChooser = std::function<std::optional<platform::Colour>(platform::Colour)>;

// "Variable non numérique": modalities, counts and their percentages.
class NonNumericTab : public QWidget {
    Q_OBJECT
public:
    explicit NonNumericTab(QWidget* parent = nullptr);
    // The chooser receives a colour and returns an optional colour; it is moved in and replaces
    // any chooser given before.
    void SetColourChooser(ColourChooser chooser) { chooser_ = std::move(chooser); }
    void Charger(const document::SerieNonNumerique& serie);
    void Enregistrer(document::SerieNonNumerique& serie) const;
    void Effacer();
    // Dereferences grid_, so the reference is only valid while grid_ points at a live grid.
    [[nodiscard]] platform::DataGrid& Grille() { return *grid_; }
    [[nodiscard]] double Total() const;

private:
    // Private and declared without arguments, so it works from the tab's own grid.
    void UpdatePercentages();

    platform::DataGrid* grid_;
    QButtonGroup* rgStyleGraph1_;
    ColourChooser chooser_;
};

// The "Calculs" labels of a numeric series with their pop-up menu.
class ResultLabels : public QWidget {
    Q_OBJECT
public:
    explicit ResultLabels(QWidget* parent = nullptr);
    void Show(const std::optional<SeriesParameters>& parameters);
    // Returns a reference to the stored member, so it stays valid only as long as this widget and
    // changes when the member is next assigned.
    [[nodiscard]] const std::optional<SeriesParameters>& Parameters() const { return parameters_; }
    // The row index selects one of the result lines; the ten entries of values_ bound the rows a
    // caller can expect.
    [[nodiscard]] QString Text(int row) const;

signals:
    void copyRequested();
    void printRequested();

private:
    // Ten label pointers, value-initialised to null by the empty braces until the constructor
    // assigns them.
    std::array<QLabel*, 10> values_{};
    std::optional<SeriesParameters> parameters_;
};

// "Visualiser les paramètres" with its three choices.
class MarksChoice : public QWidget {
    Q_OBJECT
public:
    explicit MarksChoice(QWidget* parent = nullptr);
    void Set(bool visualiser, int parametres);
    [[nodiscard]] bool Visualiser() const;
    [[nodiscard]] int Parametres() const;

private:
    QCheckBox* cbVisualiser_;
    QButtonGroup* choices_;
};

// "Valeurs isolées".
class DiscreteTab : public QWidget {
    Q_OBJECT
public:
    explicit DiscreteTab(QWidget* parent = nullptr);
    void Charger(const document::SerieValeursIsolees& serie);
    void Enregistrer(document::SerieValeursIsolees& serie) const;
    void Effacer();
    [[nodiscard]] platform::DataGrid& Grille() { return *grid_; }
    [[nodiscard]] ResultLabels& Resultats() { return *results_; }
    // The sentence about a row left out of the calculations; empty when none is.
    [[nodiscard]] QString Message() const;
    // Public, so an owner can refresh the results after changing the grid from outside the tab.
    void Recompute();

private:
    platform::DataGrid* grid_;
    QButtonGroup* rgStyleGraph2_;
    MarksChoice* marks_;
    ResultLabels* results_;
    QLabel* message_;
};

// "Valeurs regroupées en classes".
class ClassesTab : public QWidget {
    Q_OBJECT
public:
    explicit ClassesTab(QWidget* parent = nullptr);
    void Charger(const document::SerieClasses& serie);
    void Enregistrer(document::SerieClasses& serie) const;
    void Effacer();
    [[nodiscard]] platform::DataGrid& Grille() { return *grid_; }
    [[nodiscard]] ResultLabels& Resultats() { return *results_; }
    // Returns a plain count, read from the tab's widgets on each call.
    [[nodiscard]] int Carreaux() const;
    [[nodiscard]] QString Legende() const;
    void SetLegendColour(platform::Colour colour);
    // Takes the style as an integer index, in the same way MarksChoice::Set takes its choice.
    void ChoisirStyle(int style);
    void Recompute();
    // What a click on an empty bound fills in, from the row above.
    void FillBound(int column, int row);

private:
    void UpdateOptions();

    platform::DataGrid* grid_;
    QButtonGroup* rgStyleGraph3_;
    QButtonGroup* mode_; // 0 percentages, 1 counts
    QSpinBox* udPourcentage_;
    QSpinBox* udNbCarreaux_;
    QLineEdit* edPourcentage_;
    QCheckBox* cbAfficherEffectifs_;
    QCheckBox* cbCroissantes_;
    QCheckBox* cbDecroissantes_;
    MarksChoice* marks_;
    ResultLabels* results_;
    QLabel* message_;
};

// "Boîtes à moustaches multiples".
class BoxesTab : public QWidget {
    Q_OBJECT
public:
    explicit BoxesTab(QWidget* parent = nullptr);
    void Charger(const document::BoitesMultiples& boites);
    void Enregistrer(document::BoitesMultiples& boites) const;
    void Effacer();
    [[nodiscard]] platform::DataGrid& Grille() { return *grid_; }

private:
    platform::DataGrid* grid_;
    QButtonGroup* rgOrientation_;
    QSpinBox* udEpaisseur_;
    QSpinBox* udDistance_;
    QComboBox* cbLegendes_;
    frame::ColourPanel* pnCouleurInterieure_;
    frame::ColourPanel* pnCouleurTraits_;
    QButtonGroup* rgEpaisseur_;
};

} // namespace plotane::statistics
