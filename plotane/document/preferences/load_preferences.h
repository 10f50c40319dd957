#pragma once

#include "plotane/document/preferences/preferences.h"
#include "plotane/frame/document_state.h"

#include <filesystem>
#include <string>

namespace plotane::document {

// What the preferences set in a drawing.
struct PreferencesTarget {
    frame::DocumentState& etat;
    bool& Portrait;
};

// Sets the frame, the orientation and centring, the two fonts and the
// drawing options from a file's values; the groups the file does not have
// keep the drawing's values.
void ReadPreferencesIntoDrawing(const PreferencesFile& file, PreferencesTarget target);

// How loading the preferences went. `message` (French) is set when the file
// had wrong values or could not be read, and says what was used instead.
struct LoadedPreferences {
    bool read = false;
    std::string message;
};

// Reads the documents-folder file into the drawing; a missing file changes
// nothing. A file that cannot be read at all gives way to the program
// folder's file, and then to the built-in frame. Values are taken from the
// file as a whole, so a bad line never leaves half a frame.
[[nodiscard]] LoadedPreferences LoadPreferences(const std::filesystem::path& documentsFile,
                                                const std::filesystem::path& programFile,
                                                PreferencesTarget target);

// Reads the documents-folder file for the preferences dialog: the built-in
// values without a file; `message` as above.
struct DialogPreferences {
    Preferences values;
    std::string message;
};
[[nodiscard]] DialogPreferences ReadPreferencesIntoDialog(const std::filesystem::path& file);

// Writes the file atomically; an empty string on success, otherwise the
// French sentence that says why the file was not written.
[[nodiscard]] std::string SavePreferences(const std::filesystem::path& file,
                                          const Preferences& preferences);

} // namespace plotane::document
