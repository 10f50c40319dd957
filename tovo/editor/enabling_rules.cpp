/*
 * Works out which editing and view commands are enabled for a shown network and returns them
 * together. The decision uses the network's point and edge counts, its view flags and its type,
 * whether it is at top level, and what the graph clipboard holds.
 */
#include "tovo/editor/enabling_rules.h"

namespace tovo::editor {

EnabledItems EnabledItemsFor(const network::NetRecord& shown, bool atTopLevel,
                             const network::NetRecord& graphClipboard) {
    EnabledItems items;
    const int n = shown.PointCount();
    const int edges = shown.EdgeCount();
    const auto& view = shown.viewFlags;
    items.tableTab = n >= 2 && edges >= 1;
    // Paste requires a non-empty clipboard whose network type name equals the shown one's.
    items.paste = graphClipboard.PointCount() > 0 && graphClipboard.TypeName() == shown.TypeName();
    items.copy = n > 1;
    items.hideAllAttributes =
        view.edgeName || view.edgeWeight || view.edgeFlow || view.pointName || view.tokens;
    items.retype = edges == 0 && atTopLevel;
    // A complete graph has n(n-1)/2 undirected or n(n-1) directed edges, so n = 4 gives 6 or 12.
    // The 1LL keeps the product from overflowing int.
    const long long complete = shown.IsUndirNet() ? 1LL * n * (n - 1) / 2 : 1LL * n * (n - 1);
    items.addEdge = n >= 2 && edges < complete;
    items.deleteEdge = edges > 0;
    items.pointCommands = n >= 1;
    items.sizeCommands = n >= 2;
    items.showTokens = shown.IsDirNet();
    return items;
}

} // namespace tovo::editor
