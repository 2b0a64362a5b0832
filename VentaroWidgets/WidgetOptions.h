#pragma once

// What the pneumora-widgets command line asks for:
//   pneumora-widgets                          the running session's Live Activity, while one runs
//   pneumora-widgets today [--family FAMILY]  the Today widget in a small window
//   pneumora-widgets --grab FOLDER            pictures of every family and presentation, then quit
// Families: small (the default), medium, rectangular, circular, inline.

#include <optional>
#include <string>
#include <vector>

namespace ventaro {

struct WidgetOptions {
    enum class Mode { liveActivity, today, grab };

    Mode mode = Mode::liveActivity;
    std::string family = "small";
    std::string grabFolder;

    // The arguments after the program's name; the error is the message for the user.
    struct Parsed;
    static Parsed parse(const std::vector<std::string>& arguments);
    static std::string usage();
    static const std::vector<std::string>& families();
};

struct WidgetOptions::Parsed {
    std::optional<WidgetOptions> options;
    std::string error;
};

}  // namespace ventaro
