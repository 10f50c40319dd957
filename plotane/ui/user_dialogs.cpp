/*
 * Implements the user's questions as modal Qt dialogs over the parent window given at
 * construction. Each method builds its dialog on the stack, runs it with exec() and turns the
 * button pressed or the file chosen into the interface's answer, so no dialog outlives its call.
 * The message boxes carry their own Oui, Non and Annuler buttons with an explicit default and
 * escape button. The file dialogs return the first selected file, or nothing when the user cancels
 * or selects no file.
 */
#include "plotane/ui/user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

namespace plotane::ui {

void MessageBoxDialogs::Informer(const QString& text) {
    QMessageBox::information(parent_, QStringLiteral("Plotane"), text);
}

// Escape picks annuler, and any answer other than the two named buttons falls through to
// Reponse::Annuler.
Reponse MessageBoxDialogs::DemanderEnregistrement() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Plotane"),
                    QStringLiteral("Voulez-vous enregistrer les modifications ?"),
                    QMessageBox::NoButton, parent_);
    QPushButton* oui = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton* non = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    QPushButton* annuler = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(oui);
    box.setEscapeButton(annuler);
    box.exec();
    if (box.clickedButton() == oui) return Reponse::Oui;
    if (box.clickedButton() == non) return Reponse::Non;
    return Reponse::Annuler;
}

std::optional<ChoixImage> MessageBoxDialogs::FichierImage(const QString& propose,
                                                          const QStringList& filtres, int filtre,
                                                          const std::function<void(int)>& changer) {
    // Qt's own dialog, so that the hint follows every filter the user picks.
    QFileDialog dialog(parent_, QStringLiteral("Enregistrer l'image"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog asks nothing before returning an existing file, so the caller gets it like any
    // other name.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filtres);
    // An index outside the list, such as -1, leaves the dialog's own first filter selected, while
    // the call to changer below still passes that raw index.
    if (filtre >= 0 && filtre < filtres.size()) dialog.selectNameFilter(filtres[filtre]);
    dialog.selectFile(propose);
    // The dialog is local, so this connection ends with the call while both captured references
    // are still valid; indexOf gives -1 for a filter text not in filtres.
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&filtres, &changer](const QString& choisi) {
                         if (changer) changer(static_cast<int>(filtres.indexOf(choisi)));
                     });
    // Tells changer the starting filter before the dialog opens, since filterSelected fires only
    // on a later pick.
    if (changer) changer(filtre);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The index is looked up again from the filter selected at the end, so it follows the user's
    // last pick rather than the filtre argument.
    return ChoixImage{dialog.selectedFiles().front(),
                      static_cast<int>(filtres.indexOf(dialog.selectedNameFilter()))};
}

// Escape answers Non, so only a click on oui returns true.
bool MessageBoxDialogs::DemanderOuiNon(const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Plotane"), question,
                    QMessageBox::NoButton, parent_);
    QPushButton* oui = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton* non = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    box.setDefaultButton(oui);
    box.setEscapeButton(non);
    box.exec();
    return box.clickedButton() == oui;
}

bool MessageBoxDialogs::ChoisirImprimante(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Imprimer le dessin"));
    // One page at true scale: no range, no copies to collate.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // On acceptance the dialog has already written the chosen printer and its settings into
    // printer.
    return dialog.exec() == QDialog::Accepted;
}

bool MessageBoxDialogs::ConfigurerImprimante(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Configuration de l'impression"));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> MessageBoxDialogs::FichierAOuvrir() {
    QFileDialog dialog(parent_, QStringLiteral("Ouvrir"), QString(),
                       QString::fromUtf8(kFiltreDessins));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> MessageBoxDialogs::FichierOuEnregistrer(const QString& propose) {
    QFileDialog dialog(parent_, QStringLiteral("Enregistrer"), propose,
                       QString::fromUtf8(kFiltreDessins));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets .txt added, whichever filter is shown.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace plotane::ui
