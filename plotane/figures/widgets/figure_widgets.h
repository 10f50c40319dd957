#pragma once

#include "platform/canvas/colour.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace plotane::frame {
class ColourGrid;
}

namespace plotane::figures {

// A titled group of radio buttons, one chosen, laid out in columns.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const std::vector<QString>& items, QWidget* parent,
               int columns = 1);

    [[nodiscard]] int Index() const;
    void SetIndex(int index);
    void SetItemText(int index, const QString& text);

signals:
    void indexChanged(int index);

private:
    QButtonGroup* group_;
};

// A field of names or references: spaces are removed when the field is left.
class NamesEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NamesEdit(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// The point name positions: nine arrow buttons and the panel that names the
// chosen one ("à droite" ... "pas d'affichage du nom").
class NamePositionPicker : public QWidget {
    Q_OBJECT
public:
    explicit NamePositionPicker(QWidget* parent = nullptr);

    [[nodiscard]] int Position() const { return position_; }
    void SetPosition(int position);

private:
    int position_ = 1;
    QLabel* panel_;
};

// "Épaisseur": "1 point", "2 points", "3 points" (codes 0..2).
QComboBox* MakeEpaisseurCombo(QWidget* parent);
// "Style": "Continu" ... "Points" (0..4).
QComboBox* MakeStyleCombo(QWidget* parent);

// Field texts as the figure lines keep them (Windows-1252), and back.
std::string Cp1252Text(const QLineEdit* edit);
std::string NamesText(const QLineEdit* edit);
void SetCp1252Text(QLineEdit* edit, const std::string& bytes);

// The base of the figure dialogs: a column of controls above "OK" and
// "Annuler"; Escape cancels.
class FigureDialog : public QDialog {
    Q_OBJECT
public:
    explicit FigureDialog(const QString& title, QWidget* parent = nullptr);

    // The edit fields the "new object" buttons clear.
    void ClearEdits();
    void btOKClick() { accept(); }

protected:
    // A labelled row of the form.
    QFormLayout* Form();
    QLineEdit* AddExpression(const char* name, const QString& label);
    NamesEdit* AddNames(const char* name, const QString& label);
    void AddNote(const QString& text);
    // An edit placed elsewhere that ClearEdits() clears too.
    void RegisterEdit(QLineEdit* edit) { edits_.push_back(edit); }
    QVBoxLayout* Column() { return column_; }
    // Adds the OK and Annuler row; call once, last.
    void FinishLayout();
    // Shows only the form rows of the given fields.
    void ShowRows(std::initializer_list<QWidget*> all, std::initializer_list<QWidget*> shown);

private:
    QVBoxLayout* column_;
    QFormLayout* form_ = nullptr;
    std::vector<QLineEdit*> edits_;
};

// " Format ": "Épaisseur", optionally "Style", the border colour and
// optionally the interior colour (white: no filling).
class FormatGroup : public QGroupBox {
    Q_OBJECT
public:
    struct Parts {
        bool style = true;
        bool interieur = false;
    };
    FormatGroup(QWidget* parent, Parts parts);

    [[nodiscard]] int Epaisseur() const;
    [[nodiscard]] int Style() const;
    [[nodiscard]] platform::Colour Couleur() const;
    [[nodiscard]] platform::Colour Interieur() const;
    // Grid indices of the colours (0 for a colour outside the grid).
    [[nodiscard]] int IndiceCouleur() const;
    [[nodiscard]] int IndiceInterieur() const;

    void Show(int epaisseur, int style, platform::Colour couleur,
              platform::Colour interieur = platform::colours::White);

private:
    QComboBox* cbEpaisseur_;
    QComboBox* cbStyle_ = nullptr;
    frame::ColourGrid* cgCouleur_;
    frame::ColourGrid* cgInterieur_ = nullptr;
};

// The grid index of a colour value, 0 when it is not one of the sixteen.
int IndexOfColour(platform::Colour colour);

// A colour grid with its caption.
QGroupBox* ColourBox(const QString& title, frame::ColourGrid* grid, QWidget* parent);

} // namespace plotane::figures
