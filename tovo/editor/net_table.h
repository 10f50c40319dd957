#pragma once

// The "Table" tab: the network as a matrix of weights or names, editable in
// the cells of existing arcs and on the diagonal (marks or point names).

#include "tovo/network/net_record.h"
#include "tovo/widgets/user_dialogs.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QTableWidget;

namespace tovo::editor {

inline constexpr std::string_view kInvalidNumericFormat =
    "Invalid Numeric format.\r\nEnter valid number";

/// Digits with at most one ".", which may not lead.
[[nodiscard]] bool IsTableNumber(std::string_view text);

class NetTable : public QWidget {
    Q_OBJECT
public:
    NetTable(widgets::UserDialogs& dialogs, QWidget* parent = nullptr);

    /// Shows a copy of the network.
    void Fill(const network::NetRecord& net);
    /// Takes the cells into the copy; false (after the error) when a weight
    /// cell holds no number.
    bool Collect();
    /// Writes marks, weights and names of the copy into `net`; true when
    /// something changed.
    bool WriteBack(network::NetRecord& net) const;

    QTableWidget* grid;
    QButtonGroup* header;
    QButtonGroup* editMode;

private:
    void Show();
    void OnCellChanged(int row, int column);

    widgets::UserDialogs& dialogs_;
    network::NetRecord working_;
    QLabel* selection_;
    bool filling_ = false;
};

} // namespace tovo::editor
