#pragma once

#include "plotane/document/texts.h"
#include "plotane/document/texts/latex_source.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace platform {
class DataGrid;
}

namespace plotane::document {

// "Saisir une expression LaTeX": up to 49 expressions with the world
// position of their top-left corner, a preview of the row chosen (or why it
// cannot be drawn) and rendered examples.
class TfmLatex : public QDialog {
    Q_OBJECT
public:
    explicit TfmLatex(SourceLatex& source, QWidget* parent = nullptr);

    void Charger(const ExpressionsLatex& lignes);
    [[nodiscard]] ExpressionsLatex Lignes() const;
    // mnExpressionLaTeXClick's dialog: true on OK, the rows written back.
    bool Editer(ExpressionsLatex& lignes);

    // Shows row r's expression in the preview (rows from 1).
    void Apercu(int ligne);

    [[nodiscard]] platform::DataGrid& Grille() const { return *asgLatex_; }
    [[nodiscard]] QLabel& ImageApercu() const { return *imApercu_; }
    [[nodiscard]] QLabel& MessageApercu() const { return *lblMessage_; }
    [[nodiscard]] QTableWidget& Exemples() const { return *asgExemples_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RemplirExemples();

    SourceLatex& source_;
    platform::DataGrid* asgLatex_;
    QLabel* imApercu_;
    QLabel* lblMessage_;
    QTableWidget* asgExemples_;
};

} // namespace plotane::document
