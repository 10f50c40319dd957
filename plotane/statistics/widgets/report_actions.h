#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace plotane::statistics {

// "Copier les calculs": the lines, joined, on the clipboard.
void CopyLines(const QStringList& lines);
// "Imprimer les calculs": the title in bold centred 100 mm from the left edge
// and 10 mm from the top, then the lines 10 mm from the left edge from 20 mm
// down, 6 mm apart, in the given font, through the print dialog.
void PrintLines(QWidget* parent, const QString& fontFace, const QString& title,
                const QStringList& lines);

} // namespace plotane::statistics
