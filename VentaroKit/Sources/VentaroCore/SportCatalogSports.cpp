// The sport categories other than freediving.

#include "VentaroCore/SportCatalog.h"

#include "VentaroCore/SportCatalogBuilding.h"

namespace ventaro::SportCatalog {

using namespace sportCatalogBuilding;

namespace {

// Shares racketWeek() with racketSports() and lists the same seven exercise and purpose pairs in
// the same order. A change to racketWeek() reaches both categories at once, but the suggestions
// are written out twice, so an edit to one list leaves the other as it was.
SportCategory badminton() {
    // Designated initializers have to follow the declaration order of SportCategory, so a field
    // placed out of order does not compile. The id is a lookup key matched exactly, case included:
    // category("golf") finds golf, category("Golf") finds nothing.
    return {
        .id = "badminton",
        .name = "Badminton",
        .description =
            "Built for badminton players who need quick recovery between rallies and steady "
            "breathing under pressure. The sessions mix strength, control, short breath holds, and "
            "recovery work for sharper match endurance.",
        .symbol = "figure.badminton",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General",
                         "Quick recovery between rallies and calm breathing at match point.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::betterServe, P::control},
                                  {X::footworkCorePower, P::power},
                                  {X::powerEndurance, P::power},
                                  {X::inspiratoryFoundation, P::strength},
                                  {X::concentration, P::control},
                                  {X::cyclicSighing, P::recovery}}),
                         racketWeek()),
            },
    };
}

// Takes the seven suggestions that iceHockey() and football() use and adds an eighth,
// concentration for control, which backs the calm free throws in the summary. The week is
// teamWeek(), whose seventh day is empty and so a rest day.
SportCategory basketball() {
    // The pairs passed to suggest() carry no sentence, so the reason in a Suggestion follows from
    // the pair. Outside freediving a pair has to give the same reason wherever it appears:
    // powerEndurance for power reads the same here as in badminton(). Two different pairs may not
    // share a sentence.
    return {
        .id = "basketball",
        .name = "Basketball",
        .description =
            "Built for repeated sprints, quick direction changes, and short breaks between plays. "
            "The sessions train breathing strength, control, power, and recovery so you can stay "
            "composed when the pace jumps.",
        .symbol = "figure.basketball",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Repeated sprints with short recovery, plus calm free throws.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inhaleStrength, P::strength},
                                  {X::exhaleStrength, P::strength},
                                  {X::powerEndurance, P::power},
                                  {X::hyperStrength, P::power},
                                  {X::elevation, P::tolerance},
                                  {X::recovery, P::recovery},
                                  {X::concentration, P::control}}),
                         teamWeek()),
            },
    };
}

// The three levels list the same six suggestions and differ in id, name, summary and program key.
// Each list is separate, so a change meant for the whole sport has to be made three times. The
// order leisure, serious, pro is part of what the catalog test compares.
SportCategory cycling() {
    // classicFocus() ends with a program key where ownFocus() takes a finished week. The key is a
    // plain string, so a misspelled one still compiles. With "cyclingLeisureProgram" the first day
    // holds a single item: exercise 2000002 at beginner level, with 3 as its third value.
    return {
        .id = "cycling",
        .name = "Cycling",
        .description =
            "For long rides, climbs, and repeated efforts. This program builds respiratory "
            "strength, breathing rhythm, power, breath-hold control, and recovery between harder "
            "pushes.",
        .symbol = "figure.outdoor.cycle",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                classicFocus("leisure", "Leisure",
                             "Relaxed riding and steady rhythm. The week is the first 7 days of the classic "
                             "program.",
                             suggest({{X::ignite, P::warmUp},
                                      {X::inspiratoryFoundation, P::strength},
                                      {X::thirtyBreath, P::strength},
                                      {X::circle, P::control},
                                      {X::flexibility, P::flexibility},
                                      {X::cyclicSighing, P::recovery}}),
                             "cyclingLeisureProgram"),
                classicFocus(
                    "serious", "Serious",
                    "Regular training with climbs and harder efforts. The week is the first 7 days of the "
                    "classic program.",
                    suggest({{X::ignite, P::warmUp},
                             {X::inspiratoryFoundation, P::strength},
                             {X::thirtyBreath, P::strength},
                             {X::circle, P::control},
                             {X::flexibility, P::flexibility},
                             {X::cyclicSighing, P::recovery}}),
                    "cyclingSeriousProgram"),
                classicFocus("pro", "Pro",
                             "High volume and racing. The week is the first 7 days of the classic program.",
                             suggest({{X::ignite, P::warmUp},
                                      {X::inspiratoryFoundation, P::strength},
                                      {X::thirtyBreath, P::strength},
                                      {X::circle, P::control},
                                      {X::flexibility, P::flexibility},
                                      {X::cyclicSighing, P::recovery}}),
                             "cyclingProProgram"),
            },
    };
}

// The week has to equal the legacyWeeks() entry stored under "enduranceProgramSessions". The
// catalog test compares the two directly, so a renamed key has to change here, in the legacy weeks
// and in the test together.
SportCategory enduranceSports() {
    // The summary of a classic focus has to end with the exact sentence about the first 7 days.
    // The test uses that ending to decide whether the origin should be ventaro or thisApp, so text
    // added after it fails the check. Adjacent literals are joined with nothing between them,
    // which is why each piece keeps its trailing blank.
    return {
        .id = "endurancesports",
        .name = "Endurance Sports",
        .description =
            "A general endurance program for steady breathing, aerobic work, and reliable recovery. "
            "The sessions cover strength, control, mindfulness, power, and recovery across longer "
            "training blocks.",
        .symbol = "figure.run.circle",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                classicFocus(
                    "general", "General",
                    "Breathing strength and rhythm for long efforts. The week is the first 7 days of the "
                    "classic program.",
                    suggest({{X::ignite, P::warmUp},
                             {X::inspiratoryFoundation, P::strength},
                             {X::thirtyBreath, P::strength},
                             {X::circle, P::control},
                             {X::flexibility, P::flexibility},
                             {X::cyclicSighing, P::recovery}}),
                    "enduranceProgramSessions"),
            },
    };
}

// Suggests the same seven pairs as iceHockey() but takes its week from a classic program instead
// of teamWeek(). Classic weeks hold exactly one exercise on each of the seven days, so football
// has no rest day, while ice hockey rests on the seventh.
SportCategory football() {
    return {
        .id = "football",
        .name = "Football",
        .description =
            "For footballers who need repeated sprint capacity, quick recovery, and calm breathing "
            "as the game changes speed. The sessions mix strength, control, power, breath holds, "
            "and recovery work.",
        .symbol = "figure.soccer",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                classicFocus(
                    "general", "General",
                    "Repeated sprints and recovery. The program was made with physiotherapists. The week "
                    "is the first 7 days of the classic program.",
                    suggest({{X::ignite, P::warmUp},
                             {X::inhaleStrength, P::strength},
                             {X::exhaleStrength, P::strength},
                             {X::powerEndurance, P::power},
                             {X::hyperStrength, P::power},
                             {X::elevation, P::tolerance},
                             {X::recovery, P::recovery}}),
                    "footballProgram"),
            },
    };
}

// The focuses come from golfFocuses(), which callers can also use without going through the
// category. Both routes have to give equal lists, so a level is added or changed there and not
// here.
SportCategory golf() {
    // This call runs while sports() is still filling its own static vector, so the golf list is
    // finished first. golfFocuses() must therefore never lead back to sports(): entering the
    // initialization of a local static again from inside itself is undefined behaviour.
    return {
        .id = "golf",
        .name = "Golf",
        .description =
            "For golfers who want calmer breathing and steadier execution. This program uses gentle "
            "strength work, focus, mindfulness, breath holds, and recovery sessions to support "
            "consistency through the round.",
        .symbol = "figure.golf",
        .group = SportCategory::Group::sport,
        .focuses = golfFocuses(),
    };
}

// Built with ownFocus(), so the origin is thisApp and the summary must not end with the sentence
// about the classic program. With that ending the test would expect the origin ventaro. The week
// is shared with basketball() through teamWeek().
SportCategory iceHockey() {
    return {
        .id = "icehockey",
        .name = "Ice Hockey",
        .description =
            "For short explosive shifts and fast recovery on the ice. The sessions train "
            "respiratory strength, control, power, flexibility, breath holds, and recovery between "
            "bursts.",
        .symbol = "figure.hockey",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Explosive shifts and fast recovery on the bench.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inhaleStrength, P::strength},
                                  {X::exhaleStrength, P::strength},
                                  {X::powerEndurance, P::power},
                                  {X::hyperStrength, P::power},
                                  {X::elevation, P::tolerance},
                                  {X::recovery, P::recovery}}),
                         teamWeek()),
            },
    };
}

// Reasons belong to an exercise and purpose together, not to a purpose alone. Control appears
// twice here, once for betterServe and once for concentration, and the two have to give different
// sentences.
SportCategory racketSports() {
    return {
        .id = "racketsports",
        .name = "Racket Sports",
        .description =
            "For racket sport athletes who need quick reactions, repeated bursts, and recovery "
            "between points. The sessions train strength, control, flexibility, power, mindfulness, "
            "and recovery.",
        .symbol = "figure.tennis",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Bursts, recovery between points, and a calm serve.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::betterServe, P::control},
                                  {X::footworkCorePower, P::power},
                                  {X::powerEndurance, P::power},
                                  {X::inspiratoryFoundation, P::strength},
                                  {X::concentration, P::control},
                                  {X::cyclicSighing, P::recovery}}),
                         racketWeek()),
            },
    };
}

// The stages have the same six suggestions, so what sets them apart is the text and the program
// key. The digit in each key matches the stage: sportRunner1Sessions for stage1, up to
// sportRunner3Sessions for stage3. Swapped keys would still give seven days of one exercise each,
// so the general checks on classic weeks would not notice.
SportCategory running() {
    // The test expects 11 classic focuses in the whole catalog: three each from cycling, golf and
    // running, and one each from endurance sports and football. Adding a stage, or moving one to
    // ownFocus(), changes that total.
    return {
        .id = "running",
        .name = "Running",
        .description =
            "For runners who want better rhythm, endurance, and recovery. The sessions mix "
            "respiratory strength, control, flexibility, power, mindfulness, and recovery work.",
        .symbol = "figure.run",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                classicFocus(
                    "stage1", "Stage 1",
                    "Breath-in strength and holds. The week is the first 7 days of the classic program.",
                    suggest({{X::ignite, P::warmUp},
                             {X::inspiratoryFoundation, P::strength},
                             {X::thirtyBreath, P::strength},
                             {X::circle, P::control},
                             {X::flexibility, P::flexibility},
                             {X::cyclicSighing, P::recovery}}),
                    "sportRunner1Sessions"),
                classicFocus("stage2", "Stage 2",
                             "Flexibility and strength. The week is the first 7 days of the classic program.",
                             suggest({{X::ignite, P::warmUp},
                                      {X::inspiratoryFoundation, P::strength},
                                      {X::thirtyBreath, P::strength},
                                      {X::circle, P::control},
                                      {X::flexibility, P::flexibility},
                                      {X::cyclicSighing, P::recovery}}),
                             "sportRunner2Sessions"),
                classicFocus("stage3", "Stage 3",
                             "Holds and flexibility. The week is the first 7 days of the classic program.",
                             suggest({{X::ignite, P::warmUp},
                                      {X::inspiratoryFoundation, P::strength},
                                      {X::thirtyBreath, P::strength},
                                      {X::circle, P::control},
                                      {X::flexibility, P::flexibility},
                                      {X::cyclicSighing, P::recovery}}),
                             "sportRunner3Sessions"),
            },
    };
}

// Extends the six suggestions of cycling() and running() with elevation for tolerance as a
// seventh. The week comes from enduranceWeek() and counts as this app's own, whereas
// enduranceSports() names a classic program by key.
SportCategory triathlon() {
    return {
        .id = "triathlon",
        .name = "Triathlon",
        .description =
            "For athletes balancing swimming, cycling, and running. The sessions train respiratory "
            "strength, control, flexibility, power, mindfulness, and recovery across multisport "
            "training.",
        .symbol = "figure.open.water.swim",
        .group = SportCategory::Group::sport,
        .focuses =
            {
                ownFocus("general", "General", "Strength and rhythm across three disciplines.",
                         suggest({{X::ignite, P::warmUp},
                                  {X::inspiratoryFoundation, P::strength},
                                  {X::thirtyBreath, P::strength},
                                  {X::circle, P::control},
                                  {X::flexibility, P::flexibility},
                                  {X::cyclicSighing, P::recovery},
                                  {X::elevation, P::tolerance}}),
                         enduranceWeek()),
            },
    };
}

}  // namespace

// Builds the list on the first call and returns a reference to that same vector from then on, so
// references and iterators into it stay valid until the program shuts down. It stands outside the
// unnamed namespace because code beyond this file calls it too.
const std::vector<SportFocus>& golfFocuses() {
    // C++ runs this initialization once, even if several threads make the first call together. The
    // level names and program keys do not match word for word: Beginner uses golfLeisureProgram,
    // Intermediate golfSeriousProgram and Expert golfProProgram. The lists hold no warm-up pair
    // and start with mindfulness instead.
    static const std::vector<SportFocus> focuses = {
        classicFocus("beginner", "Beginner",
                     "Calm breathing and gentle strength. Finish Beginner before Intermediate. The week is "
                     "the first 7 days of the classic program.",
                     suggest({{X::mindfulness, P::control},
                              {X::concentration, P::control},
                              {X::inhaleStrength, P::strength},
                              {X::flexibility, P::flexibility},
                              {X::inspiratoryFoundation, P::strength},
                              {X::cyclicSighing, P::recovery}}),
                     "golfLeisureProgram"),
        classicFocus("intermediate", "Intermediate",
                     "Longer sessions. The week is the first 7 days of the classic program.",
                     suggest({{X::mindfulness, P::control},
                              {X::concentration, P::control},
                              {X::inhaleStrength, P::strength},
                              {X::flexibility, P::flexibility},
                              {X::inspiratoryFoundation, P::strength},
                              {X::cyclicSighing, P::recovery}}),
                     "golfSeriousProgram"),
        classicFocus("expert", "Expert",
                     "The longest sessions. The week is the first 7 days of the classic program.",
                     suggest({{X::mindfulness, P::control},
                              {X::concentration, P::control},
                              {X::inhaleStrength, P::strength},
                              {X::flexibility, P::flexibility},
                              {X::inspiratoryFoundation, P::strength},
                              {X::cyclicSighing, P::recovery}}),
                     "golfProProgram"),
    };
    return focuses;
}

// Holds 19 categories. Freediving is left out although its group is also sport, so filtering all()
// by Group::sport gives 20 entries, one more than this list. With the 8 wellbeing categories and
// freediving, all() comes to 28.
const std::vector<SportCategory>& sports() {
    // The entries run alphabetically by displayed name, with Endurance Sports before Extreme
    // Endurance, and the test expects badminton at the front. A new category needs its place here,
    // a row in the test table and a higher count there. Elements of an initializer list are const,
    // so each category is copied into the vector, a cost paid once.
    static const std::vector<SportCategory> categories = {
        badminton(),
        basketball(),
        combatSports(),
        crossTraining(),
        cycling(),
        enduranceSports(),
        extremeEndurance(),
        football(),
        golf(),
        iceHockey(),
        racketSports(),
        rowing(),
        rugby(),
        running(),
        speedSkating(),
        strengthSports(),
        swimming(),
        trainLikeAnOlympian(),
        triathlon(),
    };
    // Returning the reference spares callers a copy of every category with its weeks and texts. A
    // caller that stores the result in a plain auto variable still gets its own copy.
    return categories;
}

}  // namespace ventaro::SportCatalog
