#pragma once

// What turns a list's rows into the rows read next, as the rows that went and the rows that came:
// a list view keeps its current row and what it shows through rows removed and inserted, while a
// model reset starts it again at its top with its current row at the same number, another row.
// Rows are known by a key each (a record's row in the database), once in a list. Absent when the
// rows both lists hold stand in another order, or a key repeats: the list is then read anew.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ventaro {

struct RowChanges {
    // The rows from first to last, both included.
    struct Span {
        int first;
        int last;
        friend bool operator==(const Span&, const Span&) = default;
    };

    // Of the rows before, in their order.
    std::vector<Span> removed;
    // Of the rows after, in their order.
    std::vector<Span> inserted;

    static std::optional<RowChanges> between(std::span<const std::int64_t> before, std::span<const std::int64_t> after);
};

}  // namespace ventaro
