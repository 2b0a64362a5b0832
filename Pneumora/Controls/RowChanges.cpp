#include "Pneumora/Controls/RowChanges.h"

#include <unordered_set>

namespace ventaro {
namespace {

// The runs of rows whose keys the other list lacks, and the keys it shares, in order; false when a
// key repeats.
bool split(std::span<const std::int64_t> rows, int offset, const std::unordered_set<std::int64_t>& other,
           std::vector<RowChanges::Span>& runs, std::vector<std::int64_t>& shared) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = offset + static_cast<int>(i);
        if (other.contains(rows[i])) {
            shared.push_back(rows[i]);
        } else if (!runs.empty() && runs.back().last == row - 1) {
            runs.back().last = row;
        } else {
            runs.push_back({row, row});
        }
    }
    return std::unordered_set<std::int64_t>(rows.begin(), rows.end()).size() == rows.size();
}

}  // namespace

std::optional<RowChanges> RowChanges::between(std::span<const std::int64_t> before,
                                              std::span<const std::int64_t> after) {
    // A save adds or removes a few rows: those the two lists start and end with alike need no
    // look-up, however long the list.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const auto old = before.subspan(head, before.size() - head - tail);
    const auto now = after.subspan(head, after.size() - head - tail);

    RowChanges changes;
    std::vector<std::int64_t> kept;
    std::vector<std::int64_t> stayed;
    const int offset = static_cast<int>(head);
    if (!split(old, offset, std::unordered_set<std::int64_t>(now.begin(), now.end()), changes.removed, kept) ||
        !split(now, offset, std::unordered_set<std::int64_t>(old.begin(), old.end()), changes.inserted, stayed) ||
        kept != stayed)
        return std::nullopt;
    return changes;
}

}  // namespace ventaro
