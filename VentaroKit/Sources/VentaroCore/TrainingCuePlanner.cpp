/*
 * Compares each snapshot with what was already cued and returns only what is new. Three members
 * carry that memory between calls: the last spoken step, the last tick and the end flag. Nothing
 * clears them, so once the end cue is out, further snapshots yield no cues.
 */
#include "VentaroCore/TrainingCuePlanner.h"

#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/CountdownRule.h"
#include "VentaroCore/CueLanguage.h"

namespace ventaro {

TrainingCuePlanner::Snapshot TrainingCuePlanner::Snapshot::fromPacer(const BreathPacer& pacer, bool running) {
    Snapshot snapshot{running, pacer.isDone(), pacer.segmentsDone(),
                      {},      std::nullopt,   pacer.segmentSecondsLeft()};
    // With no current segment the text stays empty and the length absent.
    if (const Exercise::Segment* segment = pacer.segment()) {
        snapshot.text = segment->text;
        if (segment->durationMs)
            snapshot.segmentLength = static_cast<double>((*segment->durationMs)[pacer.level()]) / 1000;
    }
    return snapshot;
}

std::vector<SessionCue> TrainingCuePlanner::cues(const Snapshot& snapshot) {
    if (!snapshot.running || ended_) return {};
    if (snapshot.isDone) {
        ended_ = true;
        return {SessionCue::end()};
    }
    std::vector<SessionCue> out;
    if (spokenSegment_ != snapshot.segmentsDone) {
        spokenSegment_ = snapshot.segmentsDone;
        out.push_back(SessionCue::speak(CueLanguage::spoken(snapshot.text)));
    }
    if (!snapshot.secondsLeft || !snapshot.segmentLength) return out;
    if (const auto tick = CountdownRule::tick(*snapshot.secondsLeft, *snapshot.segmentLength)) {
        const Tick given{snapshot.segmentsDone, *tick};
        // The step belongs to the comparison, so a 3 in step 5 still sounds right after a 3 in
        // step 4.
        if (lastTick_ != given) {
            lastTick_ = given;
            out.push_back(SessionCue::countdown(*tick));
        }
    }
    return out;
}

}  // namespace ventaro
