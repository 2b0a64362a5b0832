#pragma once

// What the pneumora command line asks for:
//   pneumora [--scripted-devices] [--grab FILE] [pneumora://…]
// PNEUMORA_SCRIPTED_DEVICES=1 in the environment asks for the scripted devices too. Anything else
// is refused with a message: an unknown option is never taken for a link, and a link is never
// taken for an option or a path.

#include <optional>
#include <string>
#include <vector>

namespace ventaro {

struct AppOptions {
    bool scriptedDevices = false;
    std::optional<std::string> grabFile;  // save a picture of the window here, then quit
    std::optional<std::string> link;      // the raw text; parsed later with the strict parser

    // The arguments after the program's name; the error is the message for the user.
    struct Parsed;
    static Parsed parse(const std::vector<std::string>& arguments, bool scriptedFromEnvironment);
    static std::string usage();
};

struct AppOptions::Parsed {
    std::optional<AppOptions> options;
    std::string error;
};

}  // namespace ventaro
