#pragma once

#include <QDialog>

namespace tovo::editor {

/// "About": product, author, release and a picture of a small network.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace tovo::editor
