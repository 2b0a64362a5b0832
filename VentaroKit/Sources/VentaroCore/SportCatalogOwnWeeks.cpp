// The sport categories whose focuses plan weeks of their own.

#include "VentaroCore/SportCatalog.h"

#include "VentaroCore/SportCatalogBuilding.h"

namespace ventaro::sportCatalogBuilding {

// Has two focuses, each with its own suggestions and week. Suggestions and week are independent
// lists: the power week plans inhaleStrength on its third day without suggesting it, and
// exhaleStrength is suggested without getting a day. Nothing here checks one list against the
// other, so an edit to one does not carry over.
SportCategory combatSports() {
    // The named fields must stay in the order SportCategory declares them, or this does not
    // compile. In a week the place of a cell is its day, Monday first, and {} is a rest day that
    // still has to be written. The 5 in item(X::footworkCorePower, 5) selects the overload that
    // sets minutes, while item(X::breathOutSets) leaves both minutes and level unset.
    return {
        .id = "combatsports",
        .name = "Combat Sports",
        .description =
            "For athletes who need power without losing calm. This program trains respiratory "
            "strength, breath-hold tolerance, controlled high-intensity breathing, and recovery "
            "between hard rounds.",
        .symbol = "figure.boxing",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("power", "Power", "Bracing and striking power from the breath out.",
                         suggest({{X::breathOutSets, P::strength},
                                  {X::exhaleStrength, P::strength},
                                  {X::footworkCorePower, P::power},
                                  {X::hyperStrength, P::power},
                                  {X::recovery, P::recovery}}),
                         {
                             {item(X::breathOutSets)},
                             {item(X::footworkCorePower, 5)},
                             {item(X::inhaleStrength, 3)},
                             {item(X::hyperStrength, 3)},
                             {item(X::breathOutSets)},
                             {item(X::recovery, 5)},
                             {},
                         }),
                ownFocus("rounds", "Rounds", "Lasting through hard rounds and recovering in the break.",
                         suggest({{X::powerEndurance, P::power},
                                  {X::inspiratoryFoundation, P::strength},
                                  {X::elevation, P::tolerance},
                                  {X::cyclicSighing, P::recovery}}),
                         {
                             {item(X::powerEndurance, 5)},
                             {item(X::inspiratoryFoundation)},
                             {item(X::elevation, 5)},
                             {item(X::powerEndurance, 5)},
                             {item(X::thirtyBreath)},
                             {item(X::cyclicSighing, 5)},
                             {},
                         }),
            },
    };
}

// Has the longest suggestion list of the categories built here, with nine entries. Six days of the
// week are filled, so not every suggestion gets one: ignite, inhaleStrength, elevation and
// recovery are offered but not planned. The first day uses inspiratoryFoundation, which is planned
// without being suggested.
SportCategory crossTraining() {
    // The reasons are filled in by suggest from the exercise and purpose together. Mindfulness is
    // found because it is listed with P::control; listed with P::recovery it would still appear,
    // but with an empty reason. The days with minutes add up to 5 + 5 + 3 + 3 + 5 = 21, and the
    // foundation day adds no number of its own.
    return {
        .id = "crosstraining",
        .name = "Cross Training",
        .description =
            "A broad program for athletes who move between disciplines. It mixes strength, control, "
            "flexibility, power, mindfulness, and recovery work for a breathing routine that can "
            "handle varied training.",
        .symbol = "figure.cross.training",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General",
                         "A bit of everything: strength, power, flexibility, and recovery.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inhaleStrength, P::strength},
                                  {X::exhaleStrength, P::strength},
                                  {X::powerEndurance, P::power},
                                  {X::hyperStrength, P::power},
                                  {X::elevation, P::tolerance},
                                  {X::recovery, P::recovery},
                                  {X::flexibility, P::flexibility},
                                  {X::mindfulness, P::control}}),
                         {
                             {item(X::inspiratoryFoundation)},
                             {item(X::powerEndurance, 5)},
                             {item(X::flexibility, 5)},
                             {item(X::exhaleStrength, 3)},
                             {item(X::hyperStrength, 3)},
                             {item(X::mindfulness, 5)},
                             {},
                         }),
            },
    };
}

// Plans all seven days, with no empty cell. The last day is a recovery session of 10 minutes, the
// longest duration written in these weeks, and it takes the place of a rest day. Replacing it with
// {} would change the day from an easy session to none at all.
SportCategory extremeEndurance() {
    // The fourth day gives powerEndurance 7 minutes where the other weeks here give it 5, so it
    // should not be copied from one category to another without checking. The stated minutes come
    // to 5 + 7 + 10 = 22. The days for inspiratoryFoundation, thirtyBreath and
    // expiratoryFoundation carry no minutes, so a total of the week cannot be read from these
    // cells alone.
    return {
        .id = "extremeendurance",
        .name = "Extreme Endurance",
        .description =
            "For athletes preparing for longer or higher-volume endurance work. The sessions focus "
            "on respiratory strength, control, power, concentration, and recovery when fatigue "
            "starts to build.",
        .symbol = "mountain.2",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Strength that lasts hours, and staying calm when tired.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inspiratoryFoundation, P::strength},
                                  {X::thirtyBreath, P::strength},
                                  {X::circle, P::control},
                                  {X::flexibility, P::flexibility},
                                  {X::cyclicSighing, P::recovery},
                                  {X::concentration, P::control},
                                  {X::powerEndurance, P::power}}),
                         {
                             {item(X::inspiratoryFoundation)},
                             {item(X::concentration, 5)},
                             {item(X::thirtyBreath)},
                             {item(X::powerEndurance, 7)},
                             {item(X::inspiratoryFoundation)},
                             {item(X::expiratoryFoundation)},
                             {item(X::recovery, 10)},
                         }),
            },
    };
}

// Shares seven of its eight suggestions with extremeEndurance, in the same order; the seventh is
// exhaleStrength here and concentration there. The lists are written out separately, so a change
// to one has to be repeated in the other if both are meant to have it.
SportCategory rowing() {
    // The week ends with X::recovery, while the suggestion that serves P::recovery is
    // cyclicSighing. An exercise and a purpose can share a name and still be different things: X
    // picks what is done and P picks why it is suggested. PowerEndurance is planned twice, on the
    // second and sixth days, but is suggested once, since suggestions are not counted per day.
    return {
        .id = "rowing",
        .name = "Rowing",
        .description =
            "For rowers who need respiratory power, rhythm, and recovery across repeated efforts. "
            "The sessions train strength, power, control, breath holds, focus, and recovery.",
        .symbol = "figure.rower",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Breathing power and rhythm in time with the stroke.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inspiratoryFoundation, P::strength},
                                  {X::thirtyBreath, P::strength},
                                  {X::circle, P::control},
                                  {X::flexibility, P::flexibility},
                                  {X::cyclicSighing, P::recovery},
                                  {X::exhaleStrength, P::strength},
                                  {X::powerEndurance, P::power}}),
                         {
                             {item(X::inspiratoryFoundation)},
                             {item(X::powerEndurance, 5)},
                             {item(X::exhaleStrength, 3)},
                             {item(X::circle, 5)},
                             {item(X::thirtyBreath)},
                             {item(X::powerEndurance, 5)},
                             {item(X::recovery, 5)},
                         }),
            },
    };
}

// The sixth day holds two items in one cell, hyperStrength and then recovery, at 3 minutes each.
// The comma sits inside the inner braces; closing them between the two items would make two days
// and give the week eight entries. In the catalog listing such a day prints as one line with the
// items joined by " + ".
SportCategory rugby() {
    // Each exercise in this week is also suggested, while ignite and exhaleStrength are suggested
    // without a day. BreathOutSets is planned on the first and fifth days and stands last in the
    // suggestions. The order of suggestions is kept as written, so moving it to the front would
    // change what the catalog holds.
    return {
        .id = "rugby",
        .name = "Rugby",
        .description =
            "For repeated collisions, sprints, and recovery under pressure. This program trains "
            "respiratory strength, control, power, breath holds, focus, and recovery breathing for "
            "rugby demands.",
        .symbol = "figure.rugby",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Contact, sprints, and recovery under pressure.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inhaleStrength, P::strength},
                                  {X::exhaleStrength, P::strength},
                                  {X::powerEndurance, P::power},
                                  {X::hyperStrength, P::power},
                                  {X::elevation, P::tolerance},
                                  {X::recovery, P::recovery},
                                  {X::breathOutSets, P::strength}}),
                         {
                             {item(X::breathOutSets)},
                             {item(X::powerEndurance, 5)},
                             {item(X::inhaleStrength, 3)},
                             {item(X::elevation, 5)},
                             {item(X::breathOutSets)},
                             {item(X::hyperStrength, 3), item(X::recovery, 3)},
                             {},
                         }),
            },
    };
}

// Its suggestions are the first eight of crossTraining in the same order, without mindfulness. The
// weeks differ all the same: both start with inspiratoryFoundation, but flexibility comes on the
// second day here and on the third day there.
SportCategory speedSkating() {
    // The id is a lookup key that must match exactly, so "speedskating" is found and the display
    // name "Speed Skating" is not. The name decides the place in the sorted list of all
    // categories, so renaming can move the category even when nothing else changes. The position
    // of this function among its neighbours has no effect on that sorted list.
    return {
        .id = "speedskating",
        .name = "Speed Skating",
        .description =
            "For explosive power, sustained intensity, and quick recovery on the ice. The sessions "
            "train respiratory strength, flexibility, control, power, breath holds, and recovery.",
        .symbol = "figure.skating",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Power in a low position and quick recovery.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inhaleStrength, P::strength},
                                  {X::exhaleStrength, P::strength},
                                  {X::powerEndurance, P::power},
                                  {X::hyperStrength, P::power},
                                  {X::elevation, P::tolerance},
                                  {X::recovery, P::recovery},
                                  {X::flexibility, P::flexibility}}),
                         {
                             {item(X::inspiratoryFoundation)},
                             {item(X::flexibility, 5)},
                             {item(X::powerEndurance, 5)},
                             {item(X::inhaleStrength, 3)},
                             {item(X::hyperStrength, 3)},
                             {item(X::recovery, 5)},
                             {},
                         }),
            },
    };
}

// The rest day falls in the middle of the week, on the fourth day, between the presence session
// and the second breathOutSets day. The {} has to stay even though it looks empty: without it
// breathOutSets would move from Friday to Thursday, every later day would shift too, and the week
// would have six entries.
SportCategory strengthSports() {
    // This is the one category here that suggests presence, listed with P::power to match its
    // sentence in the table of reasons. Planned and suggested exercises overlap but are not equal:
    // exhaleStrength and elevation have no day. The minutes given are 3 + 5 + 5 + 5 = 18, next to
    // two breathOutSets days without any.
    return {
        .id = "strengthsports",
        .name = "Strength Sports",
        .description =
            "For strength athletes who need controlled pressure, power, and recovery between heavy "
            "efforts. The sessions mix respiratory strength, control, flexibility, breath holds, "
            "power, and recovery work.",
        .symbol = "figure.strengthtraining.traditional",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Bracing pressure for heavy lifts and recovery between sets.",
                         suggest({{X::breathOutSets, P::strength},
                                  {X::exhaleStrength, P::strength},
                                  {X::inhaleStrength, P::strength},
                                  {X::presence, P::power},
                                  {X::elevation, P::tolerance},
                                  {X::flexibility, P::flexibility},
                                  {X::recovery, P::recovery}}),
                         {
                             {item(X::breathOutSets)},
                             {item(X::inhaleStrength, 3)},
                             {item(X::presence, 5)},
                             {},
                             {item(X::breathOutSets)},
                             {item(X::flexibility, 5)},
                             {item(X::recovery, 5)},
                         }),
            },
    };
}

// Uses co2, which has a sentence in both tables of reasons. Because the list goes through suggest,
// swimmers get the text about shrinking rests; suggestForFreediving would give the one about half
// the personal best. It would also leave ignite, thirtyBreath, circle and cyclicSighing without a
// reason, since the freediving table does not list them.
SportCategory swimming() {
    // The fifth day plans co2 without minutes, as is done for the foundation sessions and
    // thirtyBreath, while elevation on the second day gets 5. PowerEndurance and recovery fill the
    // last two days although neither is suggested. All seven days are planned, so this week has no
    // rest day.
    return {
        .id = "swimming",
        .name = "Swimming",
        .description =
            "For swimmers who need strong breathing control, timing, and recovery. The sessions "
            "train strength, flexibility, power, breath holds, control, and recovery in and out of "
            "the water.",
        .symbol = "figure.pool.swim",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "A strong, quick breath in, and comfort between breaths.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inspiratoryFoundation, P::strength},
                                  {X::thirtyBreath, P::strength},
                                  {X::circle, P::control},
                                  {X::flexibility, P::flexibility},
                                  {X::cyclicSighing, P::recovery},
                                  {X::elevation, P::tolerance},
                                  {X::co2, P::tolerance}}),
                         {
                             {item(X::inspiratoryFoundation)},
                             {item(X::elevation, 5)},
                             {item(X::thirtyBreath)},
                             {item(X::flexibility, 5)},
                             {item(X::co2)},
                             {item(X::powerEndurance, 5)},
                             {item(X::recovery, 5)},
                         }),
            },
    };
}

// The week and the suggestions use exactly the same five exercises. InspiratoryFoundation comes
// back on the first, fourth and seventh days, with two pattern days of 5 minutes after each of the
// first two, which makes 4 x 5 = 20 stated minutes. Adding or removing an exercise means editing
// both lists to keep them matched.
SportCategory trainLikeAnOlympian() {
    // In {X::control, P::control} the first is an exercise and the second a purpose, so the pair
    // is not a repetition. The focus id "general" is also used by other categories and identifies
    // a focus just within its own category, so it has to be read together with the category id.
    return {
        .id = "trainlikeanolympian",
        .name = "Train Like An Olympian",
        .description =
            "A compact performance program built around structured breathing patterns and "
            "respiratory foundation work. It includes control, circular breathing, pyramid and "
            "diamond patterns, and inspiratory foundation sessions.",
        .symbol = "medal",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "The structured patterns and foundation work of this program.",
                         suggest({{X::inspiratoryFoundation, P::strength},
                                  {X::circle, P::control},
                                  {X::pyramid, P::control},
                                  {X::diamond, P::control},
                                  {X::control, P::control}}),
                         {
                             {item(X::inspiratoryFoundation)},
                             {item(X::circle, 5)},
                             {item(X::pyramid, 5)},
                             {item(X::inspiratoryFoundation)},
                             {item(X::diamond, 5)},
                             {item(X::control, 5)},
                             {item(X::inspiratoryFoundation)},
                         }),
            },
    };
}

}  // namespace ventaro::sportCatalogBuilding
