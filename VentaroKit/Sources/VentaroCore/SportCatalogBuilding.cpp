/*
 * Turns compact exercise and purpose pairs into full suggestions, and bundles them with a week
 * into a focus. Two constant tables hold the sentence for each pair, one for general programs and
 * one for freediving, and a shared lookup copies the matching sentence into each suggestion. A
 * focus then gets its week in one of two ways: the caller passes it in, or it is looked up in the
 * classic program weeks by key. That choice also sets the origin stored with the focus. Neither
 * lookup throws on a missing key; the result is an empty reason or an empty week.
 */
#include "VentaroCore/SportCatalogBuilding.h"

#include <map>
#include <utility>

#include "VentaroCore/SportCatalog.h"

namespace ventaro::sportCatalogBuilding {

namespace {

using Reasons = std::map<std::pair<std::int64_t, Purpose>, std::string>;

// One sentence per exercise and purpose, shared by every focus that suggests it.
const Reasons& programReasons() {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid. Each exercise and purpose pair needs to be unique, because a map keeps a single entry
    // per key and a second sentence for the same pair would be dropped silently.
    static const Reasons reasons = {
        {{X::circle, P::control},
         "Smooth, unbroken breaths that settle your rhythm for long, steady efforts."},
        {{X::diamond, P::control},
         "Short pauses and a longer breath out teach you to slow your breathing on purpose."},
        {{X::pyramid, P::control},
         "Breaths that lengthen and shorten step by step train you to change pace without losing control."},
        {{X::flexibility, P::flexibility},
         "Full, slow breaths stretch the diaphragm and rib cage so every breath can go deeper."},
        {{X::hyperStrength, P::power},
         "Short bursts of fast, forceful breathing prepare you for the breathing of an all-out effort."},
        {{X::elevation, P::tolerance},
         "Holds on full lungs build calm against the urge to breathe when the effort peaks."},
        {{X::inhaleStrength, P::strength},
         "Strong breaths in against resistance make the breathing muscles tire later."},
        {{X::exhaleStrength, P::strength},
         "Strong breaths out against resistance build the power to empty the lungs fast."},
        {{X::control, P::control}, "Even, unhurried breathing gives you a steady rhythm to come back to."},
        {{X::mindfulness, P::control},
         "A quiet pause after each breath out settles your attention on the breath."},
        {{X::concentration, P::control},
         "A hold between breaths sharpens your focus and keeps it steady under pressure."},
        {{X::presence, P::power},
         "Braced breaths out against firm resistance train the pressure that steadies you under a heavy "
         "load."},
        {{X::inspiratoryFoundation, P::strength},
         "The foundation session for breath-in strength, with a work score to follow week by week."},
        {{X::thirtyBreath, P::strength},
         "Thirty strong breaths in, the standard protocol for stronger breathing muscles."},
        {{X::breathOutSets, P::strength},
         "Sets of strong breaths out build the muscles that brace the trunk and push air out with force."},
        {{X::resonance, P::control},
         "Slow breathing near six breaths a minute calms the heart rate and the mind."},
        {{X::co2, P::tolerance},
         "Holds with shrinking rests teach you to stay relaxed when the urge to breathe comes early."},
        {{X::expiratoryFoundation, P::strength},
         "Ten rounds of powerful breaths out to a target build breath-out strength step by step."},
        {{X::fourSevenEight, P::recovery}, "A long hold and an even longer breath out slow everything down."},
        {{X::cyclicSighing, P::recovery},
         "A double breath in and a long breath out bring your breathing down quickly after effort."},
        {{X::recovery, P::recovery}, "Long breaths out clear CO₂ and help you recover between hard efforts."},
        {{X::ignite, P::warmUp},
         "Long, even breaths against light resistance get the breathing muscles ready to work."},
        {{X::frostline, P::tolerance},
         "Fast breathing followed by holds builds CO₂ tolerance in a short session."},
        {{X::footworkCorePower, P::power},
         "Breaths tied to core bracing link your breathing to explosive movement."},
        {{X::powerEndurance, P::power},
         "Twelve fast breaths and three slow ones train rhythm at high intensity and the return to calm."},
        {{X::betterServe, P::control},
         "Regulated breathing that ends in a short hold steadies you before a serve or a decisive shot."},
    };
    return reasons;
}

// Kept apart from the general table because the same key can need another sentence. For co2 with
// tolerance, the general text speaks of shrinking rests, while this one speaks of holds at half
// the personal best.
const Reasons& freedivingReasons() {
    // There is no fallback to the general table. A pair listed there but not here, such as circle
    // with control, gets an empty reason in a freediving focus.
    static const Reasons reasons = {
        {{X::co2, P::tolerance},
         "Holds at half your personal best with shorter rests. The main tool for the urge to breathe."},
        {{X::o2, P::tolerance},
         "Holds that grow toward 80% of your personal best. At most 2 or 3 times a week."},
        {{X::resonance, P::control},
         "A slow, relaxed breathe-up. Use it before holds instead of fast breathing."},
        {{X::fourSevenEight, P::control}, "Practice staying relaxed during a held breath."},
        {{X::elevation, P::tolerance}, "Holds with full lungs, the position of a static hold."},
        {{X::flexibility, P::flexibility}, "Stretches the diaphragm and rib cage for a bigger final breath."},
        {{X::inspiratoryFoundation, P::strength}, "A stronger breath in helps fill the lungs completely."},
        {{X::recoveryBreathing, P::recovery}, "Hook breaths after every hold, so recovery is automatic."},
        {{X::expiratoryFoundation, P::strength},
         "Strong breaths out train the muscles that empty the lungs quickly between dives."},
        {{X::recovery, P::recovery},
         "Long breaths out after the holds bring the heart rate down and clear CO₂."},
        {{X::depth, P::tolerance}, "Holds after a passive breath out, the lung volume you feel at depth."},
    };
    return reasons;
}

// Keeps the order of the input, which is the order the focus shows its suggestions in, and keeps
// duplicates as separate entries.
std::vector<Suggestion> withReasons(std::initializer_list<Suggested> suggested, const Reasons& reasons) {
    std::vector<Suggestion> out;
    out.reserve(suggested.size());
    for (const Suggested& s : suggested) {
        // The purpose is part of the key, so a known exercise with another purpose is still a
        // miss. In the general table fourSevenEight is found with recovery but not with control.
        const auto reason = reasons.find({s.exerciseID, s.purpose});
        // A miss leaves the reason empty and keeps the suggestion, so a new pair in a listing also
        // needs a sentence in the table. The text is copied, which leaves the shared table
        // untouched.
        out.push_back({s.exerciseID, s.purpose, reason == reasons.end() ? std::string() : reason->second});
    }
    return out;
}

}  // namespace

std::vector<Suggestion> suggest(std::initializer_list<Suggested> suggested) {
    return withReasons(suggested, programReasons());
}

std::vector<Suggestion> suggestForFreediving(std::initializer_list<Suggested> suggested) {
    return withReasons(suggested, freedivingReasons());
}

// The arguments are taken by value and moved into the result, so a listing written with
// temporaries costs no extra copies. The values are matched to the fields of SportFocus by
// position, so reordering those fields means reordering them here.
SportFocus ownFocus(std::string id, std::string name, std::string summary,
                    std::vector<Suggestion> suggestions, PlanWeek week) {
    return {std::move(id),          std::move(name), std::move(summary),
            std::move(suggestions), std::move(week), ExerciseOrigin::thisApp};
}

// Differs from ownFocus in where the week comes from and in the origin it records.
SportFocus classicFocus(std::string id, std::string name, std::string summary,
                        std::vector<Suggestion> suggestions, std::string_view programKey) {
    const auto& weeks = SportCatalog::legacyWeeks();
    // The map compares with std::less<>, so the string_view is looked up directly without building
    // a std::string first.
    const auto week = weeks.find(programKey);
    // The week is copied rather than moved, because several focuses may name the same program. An
    // unknown key gives a week of zero days, which is not the same as seven rest days.
    return {std::move(id),
            std::move(name),
            std::move(summary),
            std::move(suggestions),
            week == weeks.end() ? PlanWeek{} : week->second,
            ExerciseOrigin::ventaro};
}

}  // namespace ventaro::sportCatalogBuilding
