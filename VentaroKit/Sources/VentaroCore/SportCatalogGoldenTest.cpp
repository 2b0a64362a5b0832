// The whole program catalog, listed one fact a line, against a listing written by hand: a changed
// word, week cell or suggestion order anywhere in the catalog fails here with the line that differs.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "VentaroCore/ProgramExercises.h"
#include "VentaroCore/SportCatalog.h"

namespace ventaro {
namespace {

// The directory comes from a macro that the build must define as a string.
const std::filesystem::path goldenFile = std::filesystem::path(VENTARO_TEST_DATA) / "program-catalog.txt";

// Spells the enumerator as written in code. The listing also prints the raw value, so renaming a
// case and changing its raw value show up as separate differences.
std::string_view caseName(Purpose purpose) {
    switch (purpose) {
        case Purpose::warmUp:
            return "warmUp";
        case Purpose::strength:
            return "strength";
        case Purpose::power:
            return "power";
        case Purpose::tolerance:
            return "tolerance";
        case Purpose::control:
            return "control";
        case Purpose::flexibility:
            return "flexibility";
        case Purpose::recovery:
            return "recovery";
    }
    // Reached when the value matches no enumerator. Without a default label, the compiler can warn
    // when a new purpose is missing above.
    return "?";
}

std::string_view caseName(SportCategory::Group group) {
    switch (group) {
        case SportCategory::Group::sport:
            return "sport";
        case SportCategory::Group::wellbeing:
            return "wellbeing";
    }
    return "?";
}

// "2100005 (beginner, 3 min) + 3100004", or "none" on a rest day.
std::string cell(const PlanDay& day) {
    // Without this, a rest day would print as an empty string and be hard to see in the listing.
    if (day.empty()) return "none";
    std::vector<std::string> items;
    for (const PlanItem& item : day) {
        std::vector<std::string> details;
        // Level goes before minutes, and an unset one is left out, so an item with neither prints
        // as its bare number without brackets.
        if (item.level) details.emplace_back(rawValue(*item.level));
        if (item.minutes) details.push_back(fmt::format("{} min", *item.minutes));
        items.push_back(details.empty() ? std::to_string(item.exerciseID)
                                        : fmt::format("{} ({})", item.exerciseID, fmt::join(details, ", ")));
    }
    return fmt::format("{}", fmt::join(items, " + "));
}

// Collects lines in the order they are added. That order is part of what the test compares, so
// moving a call changes the expected file too.
class Listing {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }

    // A week of other than seven days shows as its extra or missing day names.
    void addWeek(std::string_view prefix, const PlanWeek& week) {
        static constexpr std::array<std::string_view, 7> days = {"Mon", "Tue", "Wed", "Thu",
                                                                 "Fri", "Sat", "Sun"};
        for (std::size_t i = 0; i < week.size(); ++i) {
            // An eighth entry prints as "day 8", and a week of six simply has no Sun line.
            const std::string day = i < days.size() ? std::string(days[i]) : fmt::format("day {}", i + 1);
            add(fmt::format("{} {}: {}", prefix, day, cell(week[i])));
        }
    }

    void addOrder(std::string_view name, const std::vector<SportCategory>& categories) {
        for (std::size_t i = 0; i < categories.size(); ++i)
            add(fmt::format("{} {}: {}", name, i + 1, categories[i].id));
    }

    void addFocus(const SportCategory& category, const SportFocus& focus) {
        // Focus ids such as "general" repeat across categories, so the category id in front keeps
        // the lines apart, as in "rowing/general".
        const std::string path = category.id + "/" + focus.id;
        add(fmt::format("{} name: {}", path, focus.name));
        add(fmt::format("{} origin: {}", path, rawValue(focus.origin)));
        add(fmt::format("{} summary: {}", path, focus.summary));
        addWeek(path, focus.week);
        for (std::size_t i = 0; i < focus.suggestions.size(); ++i) {
            const Suggestion& s = focus.suggestions[i];
            // The position is printed from 1, so swapping two suggestions changes their lines even
            // though the set stays the same.
            add(fmt::format("{} suggestion {}: {} {}", path, i + 1, s.exerciseID, caseName(s.purpose)));
            add(fmt::format("{} reason {}: {}", path, i + 1, s.reason));
        }
    }

    void addCategory(const SportCategory& category) {
        add(fmt::format("{} name: {}", category.id, category.name));
        add(fmt::format("{} symbol: {}", category.id, category.symbol));
        add(fmt::format("{} group: {}", category.id, caseName(category.group)));
        add(fmt::format("{} description: {}", category.id, category.description));
        // The focus ids come first as a short index, then each focus in full, so an added or moved
        // focus fails at the index line.
        for (std::size_t i = 0; i < category.focuses.size(); ++i)
            add(fmt::format("{} focus {}: {}", category.id, i + 1, category.focuses[i].id));
        for (const SportFocus& focus : category.focuses) addFocus(category, focus);
    }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

std::vector<std::string> catalogListing() {
    Listing listing;
    // Covers enumerators as well as catalog data, so a changed raw value fails before any category
    // is compared.
    for (const Purpose purpose : allCases<Purpose>())
        listing.add(fmt::format("purpose {}: {}", caseName(purpose), rawValue(purpose)));
    for (const SportCategory::Group group : allCases<SportCategory::Group>())
        listing.add(fmt::format("group {}: {}", caseName(group), rawValue(group)));
    listing.add(fmt::format("fastBreathing: {}", fmt::join(X::fastBreathing, " ")));
    listing.addOrder("all", SportCatalog::all());
    listing.add(fmt::format("freediving: {}", SportCatalog::freediving().id));
    listing.addOrder("sports", SportCatalog::sports());
    listing.addOrder("wellbeing", SportCatalog::wellbeing());
    listing.addWeek("enduranceWeek", SportCatalog::enduranceWeek());
    listing.addWeek("teamWeek", SportCatalog::teamWeek());
    listing.addWeek("racketWeek", SportCatalog::racketWeek());
    const std::vector<SportFocus>& golf = SportCatalog::golfFocuses();
    for (std::size_t i = 0; i < golf.size(); ++i)
        listing.add(fmt::format("golfFocuses {}: {} {}", i + 1, golf[i].id, golf[i].name));
    // The map iterates in key order, so these lines do not depend on how the weeks were inserted.
    for (const auto& [key, week] : SportCatalog::legacyWeeks()) listing.addWeek("classic " + key, week);
    for (const SportCategory& category : SportCatalog::all()) listing.addCategory(category);
    // Returns a copy, which is needed because the listing is destroyed when this function ends.
    return listing.lines();
}

struct GoldenLine {
    std::size_t number;  // in the file, counting from 1
    std::string text;
};

// The file's lines but blank ones and comments.
std::vector<GoldenLine> goldenLines(const std::filesystem::path& file) {
    // A file that cannot be opened gives no lines and no error here; the caller detects it by the
    // empty result.
    std::ifstream in(file);
    std::vector<GoldenLine> lines;
    std::string text;
    // The number advances on skipped lines too, so a failure message points at the real line in
    // the file.
    for (std::size_t number = 1; std::getline(in, text); ++number) {
        // Drops the carriage return of a file with Windows line endings, which would otherwise
        // make every line differ.
        if (text.ends_with('\r')) text.pop_back();
        // The '#' must be the first character. An indented one, or a line of spaces, counts as
        // content.
        if (text.empty() || text.starts_with('#')) continue;
        lines.push_back({number, text});
    }
    return lines;
}

TEST(SportCatalog, TheWholeCatalogMatchesTheListingWrittenByHand) {
    const std::vector<GoldenLine> expected = goldenLines(goldenFile);
    // Stops the test on a missing or empty file, and also guarantees that expected.back() below
    // has an element.
    ASSERT_FALSE(expected.empty()) << "no listing in " << goldenFile;
    const std::vector<std::string> actual = catalogListing();
    // Runs to the longer of the two lists, so lines left over on either side are caught.
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        // Both bounds are checked before the texts are read. Past this line either one side has
        // ended or the texts differ.
        if (i < expected.size() && i < actual.size() && expected[i].text == actual[i]) continue;
        if (i >= actual.size())
            FAIL() << goldenFile.filename() << " line " << expected[i].number << ": expected\n  "
                   << expected[i].text << "\nbut the catalog ends there";
        if (i >= expected.size())
            FAIL() << goldenFile.filename() << " ends after line " << expected.back().number
                   << " but the catalog goes on with\n  " << actual[i];
        // FAIL returns from the test, so just the first difference is reported. One inserted line
        // would otherwise make every later line look wrong.
        FAIL() << goldenFile.filename() << " line " << expected[i].number
               << ":\n  expected: " << expected[i].text << "\n  actual:   " << actual[i];
    }
}

}  // namespace
}  // namespace ventaro
