#pragma once

// What is said when the trainer's connection drops or comes back during a session.

#include <string_view>

namespace ventaro::ConnectionLine {

inline constexpr std::string_view lost = "Trainer disconnected";
inline constexpr std::string_view back = "Trainer reconnected. Tap play to continue.";

}  // namespace ventaro::ConnectionLine
