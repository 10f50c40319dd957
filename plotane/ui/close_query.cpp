#include "plotane/ui/close_query.h"

namespace plotane::ui {

// An unchanged document may always go; otherwise the answer decides, and Yes depends on the save's
// own result.
bool PeutAbandonnerDocument(bool modifie, const std::function<Reponse()>& demander,
                            const std::function<bool()>& enregistrer) {
    if (!modifie) return true;
    switch (demander()) {
    case Reponse::Oui:
        return enregistrer();
    case Reponse::Non:
        return true;
    case Reponse::Annuler:
        return false;
    }
    // Reached only for a value outside the three enumerators; refusing keeps the document.
    return false;
}

} // namespace plotane::ui
