/*
 * Builds the About dialog and the version line it shows. VersionProgramme reads the version from a
 * build-time macro and TexteVersion turns it into text. The constructor stacks the welcome
 * picture, two link labels, the version and an OK button in one column.
 */
#include "plotane/ui/about_box.h"

#include "plotane/frame/french_buttons.h"
#include "plotane/ui/button_images.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace plotane::ui {

namespace {
const char* const kSite = "https://plotane.example.org/";
const char* const kAdresse = "mailto:auteur@plotane.example.org";
} // namespace

QString TexteVersion(const std::optional<std::array<int, 4>>& version) {
    QString text = QStringLiteral("Version ");
    if (version) {
        text += QStringLiteral("%1.%2.%3.%4")
                    .arg((*version)[0])
                    .arg((*version)[1])
                    .arg((*version)[2])
                    .arg((*version)[3]);
    } else {
        text += QStringLiteral("Inconnue");
    }
    return text + QStringLiteral(" - 22 août 2010");
}

std::optional<std::array<int, 4>> VersionProgramme() {
#ifdef PLOTANE_VERSION_PARTS
    // The macro must expand to comma-separated integers that brace-initialise the array; fewer
    // than four leave the rest zero, and more fail to compile.
    return std::array<int, 4>{PLOTANE_VERSION_PARTS};
#else
    return std::nullopt;
#endif
}

TfmApropos::TfmApropos(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("À propos"));
    auto* picture = new QLabel(this);
    // Scaling to a width of 460 pixels keeps the aspect ratio, so the picture sets the dialog's
    // width.
    picture->setPixmap(ImageAccueil().scaledToWidth(460, Qt::SmoothTransformation));
    auto* site = new QLabel(QStringLiteral("<a href=\"%1\">Voir le site de Plotane</a>")
                                .arg(QString::fromLatin1(kSite)),
                            this);
    // Without this the label would only emit linkActivated, and clicking the link would open
    // nothing.
    site->setOpenExternalLinks(true);
    auto* version = new QLabel(TexteVersion(VersionProgramme()), this);
    // The object name lets the version label be found with findChild.
    version->setObjectName(QStringLiteral("lbVersion"));
    auto* mail = new QLabel(
        QStringLiteral("<a href=\"%1\">Écrire à l'auteur</a>").arg(QString::fromLatin1(kAdresse)),
        this);
    mail->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    frame::NameButtonsInFrench(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(site, 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addWidget(mail, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);
}

} // namespace plotane::ui
