// The well-being categories.

#include "VentaroCore/SportCatalog.h"

#include "VentaroCore/SportCatalogBuilding.h"

namespace ventaro::SportCatalog {

using namespace sportCatalogBuilding;

namespace {

// The suggestions and the week are separate lists, and nothing here ties them together. All five
// suggested exercises are planned, inspiratoryFoundation twice, while Sunday's resonance is
// planned without being suggested. When an exercise is replaced, both lists have to be looked at.
SportCategory immuneStrength() {
    // Designated initialisers must follow the order in which SportCategory declares its fields.
    // The group has to be given because its default is sport; without that line the category would
    // be marked as a sport. The same holds for each category below.
    return {
        .id = "immunestrength",
        .name = "Immune Strength",
        .description =
            "A wellbeing program built around respiratory strength, controlled breathing, and "
            "steady recovery routines. It gives you a simple structure for keeping your breathing "
            "practice consistent.",
        .symbol = "shield.lefthalf.filled",
        .group = SportCategory::Group::wellbeing,
        .focuses =
            {
                ownFocus("general", "General", "A consistent routine of strength and calm breathing.",
                         suggest({{X::inspiratoryFoundation, P::strength},
                                  {X::expiratoryFoundation, P::strength},
                                  {X::control, P::control},
                                  {X::frostline, P::tolerance},
                                  {X::recovery, P::recovery}}),
                         {
                             {item(X::inspiratoryFoundation)},
                             {item(X::control, 5)},
                             {item(X::expiratoryFoundation)},
                             {item(X::recovery, 5)},
                             {item(X::inspiratoryFoundation)},
                             {item(X::frostline)},
                             {item(X::resonance, 10)},
                         }),
            },
    };
}

// Suggests the same six exercises, with the same purposes and order, as relaxation and sleep; the
// list is written out in each function, so a common change must be repeated. The week leaves out
// mindfulness and control, which are only suggested, and adds inspiratoryFoundation on Saturday.
// That item names L::beginner explicitly, the only one in the well-being weeks to set a level.
SportCategory recoveryCategory() {
    // The id is a stored key and so must stay as it is even if the displayed name changes. It also
    // has to differ from the ids of the other categories for a lookup by id to be unambiguous.
    return {
        .id = "recovery",
        .name = "Recovery",
        .description =
            "A recovery-first program for easing intensity and getting ready for the next session. "
            "It uses calm breathing, controlled breath holds, gentle strength work, and recovery "
            "routines.",
        .symbol = "bed.double",
        .group = SportCategory::Group::wellbeing,
        .focuses =
            {
                ownFocus("general", "General", "Calm the system after hard training.",
                         suggest({{X::resonance, P::control},
                                  {X::fourSevenEight, P::recovery},
                                  {X::cyclicSighing, P::recovery},
                                  {X::mindfulness, P::control},
                                  {X::control, P::control},
                                  {X::recovery, P::recovery}}),
                         {
                             {item(X::recovery, 5)},
                             {item(X::cyclicSighing, 5)},
                             {item(X::resonance, 10)},
                             {item(X::recovery, 5)},
                             {item(X::fourSevenEight, 5)},
                             {item(X::inspiratoryFoundation, L::beginner)},
                             {item(X::resonance, 10)},
                         }),
            },
    };
}

// Differs from recoveryCategory in its week rather than its suggestions. Resonance opens and
// closes the week with the number 10, and the five days between use five different exercises with
// 5. Concentration is planned on Saturday without being suggested, and recovery is suggested
// without being planned.
SportCategory relaxation() {
    // With a single focus, SportCategory::focus() returns "general" whatever id it is given. If a
    // second focus is added, the one listed first remains the answer for an absent or unknown id.
    return {
        .id = "relaxation",
        .name = "Relaxation",
        .description =
            "A calming program for slower breathing, better awareness, and down-regulation. The "
            "sessions use gentle strength, focus, mindfulness, breath holds, and recovery patterns.",
        .symbol = "leaf",
        .group = SportCategory::Group::wellbeing,
        .focuses =
            {
                ownFocus("general", "General", "Slow down and relax.",
                         suggest({{X::resonance, P::control},
                                  {X::fourSevenEight, P::recovery},
                                  {X::cyclicSighing, P::recovery},
                                  {X::mindfulness, P::control},
                                  {X::control, P::control},
                                  {X::recovery, P::recovery}}),
                         {
                             {item(X::resonance, 10)},
                             {item(X::mindfulness, 5)},
                             {item(X::fourSevenEight, 5)},
                             {item(X::control, 5)},
                             {item(X::cyclicSighing, 5)},
                             {item(X::concentration, 5)},
                             {item(X::resonance, 10)},
                         }),
            },
    };
}

// The week uses exactly the six suggested exercises and nothing else. On Monday and Friday ignite,
// suggested as the warm-up, stands before the strength item, and that order must be kept for it to
// come first. Sunday is empty, the only rest day among the well-being weeks; the empty braces must
// stay so that the week keeps seven entries.
SportCategory singing() {
    return {
        .id = "singing",
        .name = "Singing",
        .description =
            "For singers who need breath control, support, and respiratory strength. The sessions "
            "focus on inhale and exhale strength, rhythm, warm-up work, and power breathing.",
        .symbol = "music.mic",
        .group = SportCategory::Group::wellbeing,
        .focuses =
            {
                ownFocus("general", "General", "Breath support for long phrases and a strong, steady voice.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::expiratoryFoundation, P::strength},
                                  {X::breathOutSets, P::strength},
                                  {X::inspiratoryFoundation, P::strength},
                                  {X::control, P::control},
                                  {X::elevation, P::tolerance}}),
                         {
                             {item(X::ignite, 3), item(X::expiratoryFoundation)},
                             {item(X::control, 5)},
                             {item(X::breathOutSets)},
                             {item(X::inspiratoryFoundation)},
                             {item(X::ignite, 3), item(X::breathOutSets)},
                             {item(X::elevation, 5)},
                             {},
                         }),
            },
    };
}

// Shares its six suggestions with recoveryCategory and relaxation but plans only five of them, as
// control has no day. FourSevenEight falls on Monday and Thursday, and resonance on Tuesday and
// Saturday, so neither is planned on two days running within the week.
SportCategory sleep() {
    return {
        .id = "sleep",
        .name = "Sleep",
        .description =
            "An evening program for slower breathing and a more settled pre-sleep routine. The "
            "sessions use focus, mindfulness, breath holds, recovery breathing, and gentle control "
            "work.",
        .symbol = "moon.zzz",
        .group = SportCategory::Group::wellbeing,
        .focuses =
            {
                ownFocus("general", "General", "An evening wind-down. Do it in the hour before bed.",
                         suggest({{X::resonance, P::control},
                                  {X::fourSevenEight, P::recovery},
                                  {X::cyclicSighing, P::recovery},
                                  {X::mindfulness, P::control},
                                  {X::control, P::control},
                                  {X::recovery, P::recovery}}),
                         {
                             {item(X::fourSevenEight, 5)},
                             {item(X::resonance, 10)},
                             {item(X::mindfulness, 5)},
                             {item(X::fourSevenEight, 5)},
                             {item(X::cyclicSighing, 5)},
                             {item(X::resonance, 10)},
                             {item(X::recovery, 5)},
                         }),
            },
    };
}

// The shortest suggestion list of these categories, and all four entries are planned. The two
// strength exercises run as a pair on Monday and Tuesday and again on Thursday and Friday, which
// leaves Wednesday, Saturday and Sunday for resonance and mindfulness. Moving one day on its own
// would break up a pair.
SportCategory snoring() {
    return {
        .id = "snoring",
        .name = "Snoring",
        .description =
            "A structured routine for respiratory strength, control, and relaxation. The sessions "
            "combine inhale and exhale strength with controlled breathing, mindfulness, and "
            "recovery work.",
        .symbol = "zzz",
        .group = SportCategory::Group::wellbeing,
        .focuses =
            {
                ownFocus("general", "General", "Breathing muscle strength and relaxed breathing.",
                         suggest({{X::inspiratoryFoundation, P::strength},
                                  {X::breathOutSets, P::strength},
                                  {X::resonance, P::control},
                                  {X::mindfulness, P::control}}),
                         {
                             {item(X::inspiratoryFoundation)},
                             {item(X::breathOutSets)},
                             {item(X::resonance, 10)},
                             {item(X::inspiratoryFoundation)},
                             {item(X::breathOutSets)},
                             {item(X::mindfulness, 5)},
                             {item(X::resonance, 10)},
                         }),
            },
    };
}

// Takes the six suggestions used by recoveryCategory and puts concentration after them; since
// suggestions are kept in display order, it is shown last. The week plans cyclicSighing and
// resonance twice each, while control and recovery are suggested but have no day.
SportCategory stress() {
    return {
        .id = "stress",
        .name = "Stress",
        .description =
            "A stress-focused program for calmer breathing during demanding periods. The sessions "
            "use concentration, mindfulness, slower breathing, breath holds, and recovery work.",
        .symbol = "brain.head.profile",
        .group = SportCategory::Group::wellbeing,
        .focuses =
            {
                ownFocus("general", "General", "Short daily sessions to lower stress.",
                         suggest({{X::resonance, P::control},
                                  {X::fourSevenEight, P::recovery},
                                  {X::cyclicSighing, P::recovery},
                                  {X::mindfulness, P::control},
                                  {X::control, P::control},
                                  {X::recovery, P::recovery},
                                  {X::concentration, P::control}}),
                         {
                             {item(X::cyclicSighing, 5)},
                             {item(X::resonance, 10)},
                             {item(X::concentration, 5)},
                             {item(X::cyclicSighing, 5)},
                             {item(X::mindfulness, 5)},
                             {item(X::fourSevenEight, 5)},
                             {item(X::resonance, 10)},
                         }),
            },
    };
}

// The suffix in the name matters: a function called wellbeing() in this unnamed namespace would
// make unqualified calls ambiguous with the public wellbeing() below. The week repeats no
// exercise, and only Monday has two items. Ignite, circle, square and elevation are planned
// without being suggested, while resonance, fourSevenEight and cyclicSighing are suggested without
// being planned.
SportCategory wellbeingCategory() {
    return {
        .id = "wellbeing",
        .name = "Well-being",
        .description =
            "A broad wellbeing program for building a steady breathing routine. It mixes control, "
            "focus, mindfulness, breath holds, structured breathing patterns, warm-up work, and "
            "recovery sessions.",
        .symbol = "heart",
        .group = SportCategory::Group::wellbeing,
        .focuses =
            {
                ownFocus("general", "General", "A steady, varied routine.",
                         suggest({{X::resonance, P::control},
                                  {X::fourSevenEight, P::recovery},
                                  {X::cyclicSighing, P::recovery},
                                  {X::mindfulness, P::control},
                                  {X::control, P::control},
                                  {X::recovery, P::recovery},
                                  {X::inspiratoryFoundation, P::strength}}),
                         {
                             {item(X::ignite, 3), item(X::control, 5)},
                             {item(X::inspiratoryFoundation)},
                             {item(X::mindfulness, 5)},
                             {item(X::circle, 5)},
                             {item(X::square, 5)},
                             {item(X::elevation, 5)},
                             {item(X::recovery, 5)},
                         }),
            },
    };
}

}  // namespace

// Returns the same vector on every call, in the order written here. A new category needs both its
// own function above and an entry in this list; the function alone adds nothing to the catalog.
const std::vector<SportCategory>& wellbeing() {
    // The builders run once, on the first call, and do not depend on each other, so reordering
    // them changes only the order of the result. As the vector is const and never grows,
    // references to its categories stay valid while the static lives.
    static const std::vector<SportCategory> categories = {
        immuneStrength(), recoveryCategory(), relaxation(), singing(),
        sleep(),          snoring(),          stress(),     wellbeingCategory(),
    };
    return categories;
}

}  // namespace ventaro::SportCatalog
