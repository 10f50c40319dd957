#pragma once

#include <QLabel>

namespace plotane::ui {

// TfmAccueil: the borderless picture shown, centred, while the program starts;
// a click closes it.
class TfmAccueil : public QLabel {
    Q_OBJECT
public:
    explicit TfmAccueil(QWidget* parent = nullptr);
    // Shows the picture centred on the screen and paints it at once.
    void Montrer();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace plotane::ui
