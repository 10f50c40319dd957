#pragma once

// A swatch button that opens the colour dialog; shows the old colour beside
// the new one.

#include "tovo/network/network_types.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tovo::editor {

class ColourChooser : public QWidget {
    Q_OBJECT
public:
    explicit ColourChooser(const QString& title, QWidget* parent = nullptr);
    void SetColour(network::Colour colour); ///< sets old and new
    [[nodiscard]] network::Colour Colour() const { return colour_; }
    void setEnabled(bool enabled);

signals:
    void colourChanged(tovo::network::Colour colour);

private:
    void Paint(QLabel* swatch, network::Colour colour);

    network::Colour colour_ = 0;
    QLabel* old_;
    QLabel* new_;
    QPushButton* button_;
};

} // namespace tovo::editor
