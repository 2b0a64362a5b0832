/*
 * Turns the command line into a mode and its settings in one pass from left to right, giving up
 * with a message at the first argument that does not fit.
 */
#include "VentaroWidgets/WidgetOptions.h"

#include <algorithm>

namespace ventaro {

std::string WidgetOptions::usage() {
    return "Usage: pneumora-widgets [today [--family small|medium|rectangular|circular|inline]] [--grab FOLDER]";
}

const std::vector<std::string>& WidgetOptions::families() {
    static const std::vector<std::string> names = {"small", "medium", "rectangular", "circular", "inline"};
    return names;
}

WidgetOptions::Parsed WidgetOptions::parse(const std::vector<std::string>& arguments) {
    WidgetOptions options;
    bool familyGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty string counts as a missing value.
        const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].empty();
        // Taken only while the mode is still the default, so a second today, or one after --grab,
        // ends as an unexpected argument.
        if (argument == "today" && options.mode == Mode::liveActivity) {
            options.mode = Mode::today;
        } else if (argument == "--family") {
            if (!hasValue) return {std::nullopt, "--family needs one of small, medium, rectangular, circular, inline."};
            const std::string& family = arguments[++i];
            if (std::find(families().begin(), families().end(), family) == families().end())
                return {std::nullopt, "Unknown widget family: " + family};
            options.family = family;
            familyGiven = true;
        } else if (argument == "--grab") {
            if (!hasValue) return {std::nullopt, "--grab needs the folder to save the pictures in."};
            options.grabFolder = arguments[++i];
            options.mode = Mode::grab;
        } else {
            return {std::nullopt, "Unexpected argument: " + argument};
        }
    }
    // Checked after the loop because --family may stand before today: "--family small today"
    // passes, while "today --family small --grab x" ends in grab mode and is refused.
    if (familyGiven && options.mode != Mode::today) return {std::nullopt, "--family goes with today."};
    return {options, {}};
}

}  // namespace ventaro
