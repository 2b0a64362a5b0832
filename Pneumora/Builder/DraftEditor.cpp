/*
 * Moves the forwarding of the change signal from the old draft to the new, so a replaced draft no
 * longer notifies.
 */
#include "Pneumora/Builder/DraftEditor.h"

namespace ventaro {

DraftEditor::DraftEditor(QObject* parent) : QObject(parent) {}

void DraftEditor::setDraft(BuilderDraft* draft) {
    if (draft_ == draft) return;
    if (draft_) disconnect(draft_, nullptr, this, nullptr);
    draft_ = draft;
    if (draft) connect(draft, &BuilderDraft::changed, this, &DraftEditor::changed);
    emit changed();
}

}  // namespace ventaro
