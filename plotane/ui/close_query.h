#pragma once

#include <functional>

namespace plotane::ui {

enum class Reponse { Oui, Non, Annuler };

// Whether the document may be given up (closing, new drawing): a changed
// document asks "Voulez-vous enregistrer les modifications ?". Yes goes on
// only when the save really completed; a cancelled or failed save keeps the
// document, and so does Cancel.
bool PeutAbandonnerDocument(bool modifie, const std::function<Reponse()>& demander,
                            const std::function<bool()>& enregistrer);

} // namespace plotane::ui
