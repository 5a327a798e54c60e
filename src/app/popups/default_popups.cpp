#include "app/popups/default_popups.h"

#include "app/popups/generic_popup.h"

std::vector<Template<Corvane::Popup>> DefaultPopups() {
    return {
        GenericPopupTemplate(),
    };
}
