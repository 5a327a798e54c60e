/*
 * Closes the privacy popup and leaves a file as the record. A failed write is only logged, since
 * the popup is closing by then.
 */
#include "app/popups/legal_popup.h"

#include "app/pn_constants.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace {

void RecordAcceptance() {
    const FileResult written =
        Files::Write(PNConstants::PRIVACY_POLICY_FILE_PATH(), PNConstants::ACCEPT_PRIVACY_POLICY_FILE_CONTENT);
    if (!written) Log::Error("The acceptance of the privacy terms could not be saved: {0}", written.error);
}

} // namespace

void LegalPopup::AcceptLegalPopup() {
    ClosePopup(Action::Unowned(RecordAcceptance));
}
