#pragma once

// Run-time options and the other state every document window shares. The
// main frame owns the only SharedState; windows and dialogs get a reference.

#include "tovo/network/load_settings.h"
#include "tovo/network/net_record.h"
#include "tovo/network/network_types.h"

#include <string>

namespace tovo::editor {

/// Which lines the pop-up hint shows over a point.
struct PopUpPointLines {
    bool name = true;
    bool tokens = false;
    bool coordinates = false;
    bool weight = false;
    bool number = true;
    friend bool operator==(const PopUpPointLines&, const PopUpPointLines&) = default;
};

/// Which lines the pop-up hint shows over an edge label.
struct PopUpEdgeLines {
    bool name = true;
    bool weight = true;
    bool flow = false;
    friend bool operator==(const PopUpEdgeLines&, const PopUpEdgeLines&) = default;
};

struct FontChoice {
    std::string face = "Courier New Cyr";
    int size = 10;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

/// Options shared by all windows for the whole run.
struct OptionType {
    bool showEdgeLabels = false;
    bool editConfirmation = false;
    bool selectConfirmation = true;
    bool popUpInfo = false;
    network::LoadMode loadMode = network::LoadMode::Own;
    network::Colour foreDefaultColour = network::kBlack;
    network::PointOptions currentOptions = network::kDefaultPointOptions;
    PopUpPointLines popUpPoint;
    PopUpEdgeLines popUpEdge;
    /// View flags of windows opened from now on.
    network::ViewFlags viewFlags;
    FontChoice reportFont;
    FontChoice resultFont;

    /// What a file reader needs from these options.
    [[nodiscard]] network::LoadSettings LoadSettings() const {
        network::LoadSettings settings;
        settings.mode = loadMode;
        settings.currentOptions = currentOptions;
        settings.viewFlags = viewFlags;
        settings.newElementColour = foreDefaultColour;
        return settings;
    }
    /// Default point options of a new network.
    [[nodiscard]] network::PointOptions NewNetworkOptions() const {
        return loadMode == network::LoadMode::BuiltInDefaults ? network::kDefaultPointOptions
                                                              : currentOptions;
    }
};

inline constexpr int kMinStep = 1;
inline constexpr int kMaxStep = 30;

/// The program's shared state, in one place.
struct SharedState {
    OptionType options;
    /// Attributes of new points and edges (the new-element palette).
    network::Palette palette;
    /// The graph clipboard: a network held for copy and paste between windows.
    network::NetRecord graphClipboard;
    /// Step of the size and move operations.
    int step = 10;
};

} // namespace tovo::editor
