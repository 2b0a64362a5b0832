#pragma once

// The intents on the command line:
//   pneumora intent start-today | open-sport <id or name> | static-best | streak
// The opening intents hand their link on and say what they open; the answering ones print their
// sentence. Nothing here opens a window. "pneumora intent runner" (the search runner's service)
// is started by the program itself.

#include <functional>
#include <string>
#include <vector>

#include "Pneumora/Shortcuts/IntentHistory.h"
#include "VentaroShared/VentaroLink.h"

namespace ventaro {

struct IntentCommandResult {
    int exitCode = 0;
    std::string output;  // for standard output, each line ending in a newline
    std::string error;   // for standard error
};

namespace IntentCommand {

inline constexpr std::string_view runnerCommand = "runner";

// Opens the app on the link; false when neither a running app took it nor a new one started.
using OpenLink = std::function<bool(const VentaroLink&)>;

std::string usage();
// The arguments after "intent". Exit codes: 0 done, 1 failed (unknown sport, unreadable history,
// the app did not open), 2 a command line that is not one of the above.
IntentCommandResult run(const std::vector<std::string>& arguments, const IntentContext& context,
                        const OpenLink& open);

}  // namespace IntentCommand

}  // namespace ventaro
