/*
 * Picks one of three states from two optional times: still recording, recorded, or a default view
 * with neither flag set. Only the chosen state's texts are filled in; the note and glyphs are the
 * same for all.
 */
#include "VentaroUI/RecoveryRecordingView.h"

#include <algorithm>
#include <cmath>

#include "VentaroCore/FreedivingTables.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {

QString RecoveryRecordingView::note() {
    return QStringLiteral("The oxygen low of the hold arrives 20 to 40 seconds after it. The curves above keep "
                          "moving until the bar is full; save after that.");
}

QString RecoveryRecordingView::recordingGlyph() { return SymbolFont::glyph("waveform.path.ecg"); }

QString RecoveryRecordingView::recordedGlyph() { return SymbolFont::glyph("checkmark.circle"); }

RecoveryRecordingView RecoveryRecordingView::make(std::optional<double> secondsLeft,
                                                  std::optional<double> secondsRecorded, double total) {
    RecoveryRecordingView view;
    // Time left takes precedence over time recorded, so at most one of the two flags is set here.
    if (secondsLeft) {
        view.recording = true;
        // A total that is not positive has nothing left to fill: the bar shows full rather than
        // dividing by it.
        const double share = total > 0 ? 1 - *secondsLeft / total : 1;
        // With 15 of 60 seconds left the share is 0.75. The finite check is needed because clamp
        // would let NaN through.
        view.progress = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 1;
        // Rounding up turns 42.3 seconds into 43, so zero appears only once no time is left.
        view.leftText = QString::fromStdString(FreedivingTables::format(std::ceil(*secondsLeft))) + QStringLiteral(" left");
    } else if (secondsRecorded && *secondsRecorded > 0) {
        view.recorded = true;
        view.recordedText = QStringLiteral("Recovery recorded, ") +
                            QString::fromStdString(FreedivingTables::format(*secondsRecorded)) +
                            QStringLiteral(" after the hold");
    }
    return view;
}

}  // namespace ventaro
