/*
 * Totals the counts of an import and words them as a message for the user. Both totals and the
 * message walk one table of kinds, so the table's order is also the order in which the message
 * names them.
 */
#include "VentaroStorage/HistoryArchive.h"

#include <fmt/format.h>

namespace ventaro {

namespace {
// The member pointer picks one Count out of a summary, which lets a single loop serve all the
// kinds.
struct Kind {
    HistoryArchive::ImportSummary::Count HistoryArchive::ImportSummary::*count;
    std::string_view singular;
    std::string_view plural;
};

// A kind left out of this table would be missing from both totals and from the message.
constexpr Kind kinds[] = {
    {&HistoryArchive::ImportSummary::lungTests, "lung test", "lung tests"},
    {&HistoryArchive::ImportSummary::training, "training session", "training sessions"},
    {&HistoryArchive::ImportSummary::apnea, "apnea test", "apnea tests"},
    {&HistoryArchive::ImportSummary::tire, "TIRE test", "TIRE tests"},
    {&HistoryArchive::ImportSummary::customExercises, "custom exercise", "custom exercises"},
};
}  // namespace

std::int64_t HistoryArchive::ImportSummary::added() const {
    std::int64_t total = 0;
    for (const Kind& kind : kinds) total += (this->*kind.count).added;
    return total;
}

std::int64_t HistoryArchive::ImportSummary::skipped() const {
    std::int64_t total = 0;
    for (const Kind& kind : kinds) total += (this->*kind.count).skipped;
    return total;
}

// With one lung test and two training sessions added and one record skipped, the result is "Added
// 3 records: 1 lung test, 2 training sessions. Skipped 1 that was already here."
std::string HistoryArchive::ImportSummary::message() const {
    std::string sentence;
    if (const std::int64_t total = added(); total > 0) {
        std::string parts;
        for (const Kind& kind : kinds) {
            const std::int64_t n = (this->*kind.count).added;
            if (n < 1) continue;
            if (!parts.empty()) parts += ", ";
            parts += fmt::format("{} {}", n, n == 1 ? kind.singular : kind.plural);
        }
        sentence = fmt::format("Added {} {}: {}.", total, total == 1 ? "record" : "records", parts);
    } else {
        sentence = "Nothing new to add.";
    }
    // Follows either sentence, so an import of known records alone still says how many were
    // skipped.
    if (const std::int64_t total = skipped(); total > 0)
        sentence += fmt::format(" Skipped {} that {} already here.", total, total == 1 ? "was" : "were");
    return sentence;
}

}  // namespace ventaro
