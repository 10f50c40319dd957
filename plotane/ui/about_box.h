#pragma once

#include <QDialog>

#include <array>
#include <optional>

namespace plotane::ui {

// "Version 1.2.3.4 - 22 août 2010", or "Version Inconnue - 22 août 2010"
// when the program carries no version.
QString TexteVersion(const std::optional<std::array<int, 4>>& version);

// The program's version, when the build gave one.
std::optional<std::array<int, 4>> VersionProgramme();

// TfmApropos, "À propos": the picture, the version and the links to the
// site and to the author's address.
class TfmApropos : public QDialog {
    Q_OBJECT
public:
    explicit TfmApropos(QWidget* parent = nullptr);
};

} // namespace plotane::ui
