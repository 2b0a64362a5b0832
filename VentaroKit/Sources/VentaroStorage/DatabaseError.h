#pragma once

// A failure of the history database: opening, reading or saving. The message is user-facing.

#include <stdexcept>

namespace ventaro {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ventaro
