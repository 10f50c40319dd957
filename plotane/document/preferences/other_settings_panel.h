#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QLabel;
class QSpinBox;

namespace plotane::frame {
class TenthsSpinBox;
}

namespace plotane::document {

// The drawing options that "Autres paramètres" sets for the run and that the
// preferences give each new drawing.
struct AutresParametres {
    double TaillePointsArretMm = 0.3;
    int EpaisseurLignesCote = 2;
    int EpaisseurTangentes = 1;
    int EpaisseurNormales = 1;
    int EpaisseurFleches = 1;
    int EpaisseurAxes = 1;
    int DiametrePoints = 10;
    int LongueurTirets = 20;
    bool operator==(const AutresParametres&) const = default;
};

// The controls of those options, shared by the dialog "Autres paramètres"
// and the tab of the same name of the preferences: the end-point size, the
// five widths, the point diameter and the dash length.
class OtherSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit OtherSettingsPanel(QWidget* parent = nullptr);

    void Afficher(const AutresParametres& values);
    [[nodiscard]] AutresParametres Valeurs() const;

signals:
    void changed();

private:
    QButtonGroup* taillePoints_;
    std::array<QButtonGroup*, 5> epaisseurs_{};
    QSpinBox* diametre_;
    QLabel* diametreTexte_;
    frame::TenthsSpinBox* tirets_;
};

} // namespace plotane::document
