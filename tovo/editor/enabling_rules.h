#pragma once

// Which editing and view commands a window offers for its network; the
// procedures' items follow the catalogue's rules.

#include "tovo/network/net_record.h"

namespace tovo::editor {

struct EnabledItems {
    bool tableTab = false;
    bool copy = false;
    bool paste = false;
    bool hideAllAttributes = false;
    bool retype = false;
    bool addEdge = false;
    bool deleteEdge = false;
    /// Delete Point, Delete Component, Delete All, Move Point, Move Component, Save.
    bool pointCommands = false;
    /// The size commands and Fit Net to Window.
    bool sizeCommands = false;
    bool showTokens = false;
};

[[nodiscard]] EnabledItems EnabledItemsFor(const network::NetRecord& shown, bool atTopLevel,
                                           const network::NetRecord& graphClipboard);

} // namespace tovo::editor
