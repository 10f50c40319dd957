#pragma once

#include "plotane/document/dessin.h"
#include "plotane/document/reading_cursor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plotane::document {

// The bytes of a drawing file in the current layout.
std::string EcrireDessin(const Dessin& dessin);

// Reads the bytes of a drawing file, in either layout, into `dessin`, which
// holds a new drawing (see ReinitialiserDessin). On a refusal `dessin` is
// left half-read: read into a copy and keep it only on success.
std::optional<ErreurLecture> LireDessin(std::string_view octets, Dessin& dessin);

// The drawing of a file: `modele` reset to a new drawing, then filled from
// the bytes. The current drawing is never touched, so a refused file changes
// nothing. The result is untitled and unchanged; the caller names it.
std::variant<Dessin, ErreurLecture> DessinDepuisOctets(std::string_view octets,
                                                       const Dessin& modele);

// Largest drawing file opened: ten million draws of a simulation fit in it.
inline constexpr std::size_t kTailleFichierMax = std::size_t{1} << 30;

// Opens a drawing file. On failure, the French sentence to show (UTF-8).
std::variant<Dessin, std::string> OuvrirFichierDessin(const std::filesystem::path& chemin,
                                                      const Dessin& modele);

// Saves a drawing to a file: a temporary file beside it, then renamed over
// it, so a failed save leaves the old file as it was. On failure, the French
// sentence to show (UTF-8).
std::optional<std::string> EnregistrerFichierDessin(const std::filesystem::path& chemin,
                                                    const Dessin& dessin);

} // namespace plotane::document
