#pragma once

// A failure of the history database: opening, reading or saving. The message is user-facing.

#include <stdexcept>

namespace ventaro {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A write refused because a value that only one record may have is another record's already: an
// exercise id that another save took meanwhile.
class ValueInUseError : public DatabaseError {
public:
    ValueInUseError() : DatabaseError("Another record with the same id was saved meanwhile.") {}
};

}  // namespace ventaro
