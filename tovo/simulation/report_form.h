#pragma once

// The Report window: a text editor on a network's report file.

#include "tovo/simulation/memo_window.h"

namespace tovo::simulation {

class TReportForm : public MemoWindow {
    Q_OBJECT
public:
    explicit TReportForm(widgets::UserDialogs& dialogs, QWidget* parent = nullptr);

    /// Loads the report; false (after the error) when it cannot be read.
    bool Open(const QString& fileName);
    bool Save() override;
    /// Saves elsewhere; the window then edits that file.
    bool SaveAs(const QString& fileName) override;
    bool MayClose() override;
    [[nodiscard]] QString FileName() const { return fileName_; }

protected:
    [[nodiscard]] QString SuggestedFile() const override { return fileName_; }

private:
    QString fileName_;
};

} // namespace tovo::simulation
