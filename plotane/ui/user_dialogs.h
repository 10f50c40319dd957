#pragma once

#include "plotane/ui/close_query.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace plotane::ui {

// A picture file chosen in the save dialog, with the index of its filter.
struct ChoixImage {
    QString fichier;
    int filtre = 0;
};

// The questions and messages the main window puts to the user. Tests give a
// scripted implementation so that nothing waits for a click.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual void Informer(const QString& text) = 0;
    // "Voulez-vous enregistrer les modifications ?" with Yes, No and Cancel.
    virtual Reponse DemanderEnregistrement() = 0;
    // A question answered with Yes (true) or No.
    virtual bool DemanderOuiNon(const QString& question) = 0;
    // The printer (or PDF file) and its settings for one print; false when
    // the user gives up. Without a dialog, the printer prints as it is.
    virtual bool ChoisirImprimante(QPrinter& /*printer*/) { return true; }
    // The printer's own set-up (paper, orientation); false when cancelled.
    virtual bool ConfigurerImprimante(QPrinter& /*printer*/) { return true; }
    // The drawing file to open, or nothing when the user cancels.
    virtual std::optional<QString> FichierAOuvrir() { return std::nullopt; }
    // The file to save the drawing in, starting from `propose` (may be
    // empty), or nothing when the user cancels.
    virtual std::optional<QString> FichierOuEnregistrer(const QString& propose) {
        (void)propose;
        return std::nullopt;
    }
    // The picture file to write, starting from `propose` with the filter at
    // `filtre`; `changer` is told each filter the user picks. Nothing when the
    // user cancels. The dialog asks nothing about existing files.
    virtual std::optional<ChoixImage> FichierImage(const QString& propose,
                                                   const QStringList& filtres, int filtre,
                                                   const std::function<void(int)>& changer) {
        (void)propose, (void)filtres, (void)filtre, (void)changer;
        return std::nullopt;
    }
};

// The filter of the drawing file dialogs.
inline constexpr const char* kFiltreDessins =
    "fichiers Plotane (*.pln);;fichiers textes (*.txt);;tous les fichiers (*)";

// Modal message boxes over a parent window.
class MessageBoxDialogs final : public UserDialogs {
public:
    explicit MessageBoxDialogs(QWidget* parent) : parent_(parent) {}
    void Informer(const QString& text) override;
    Reponse DemanderEnregistrement() override;
    bool DemanderOuiNon(const QString& question) override;
    bool ChoisirImprimante(QPrinter& printer) override;
    bool ConfigurerImprimante(QPrinter& printer) override;
    std::optional<QString> FichierAOuvrir() override;
    std::optional<QString> FichierOuEnregistrer(const QString& propose) override;
    std::optional<ChoixImage> FichierImage(const QString& propose, const QStringList& filtres,
                                           int filtre,
                                           const std::function<void(int)>& changer) override;

private:
    QWidget* parent_;
};

} // namespace plotane::ui
