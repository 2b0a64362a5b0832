/*
 * Sorts the arguments in one pass from left to right and stops at the first one it cannot place,
 * so a result carries either options or a message.
 */
#include "Pneumora/App/AppOptions.h"

namespace ventaro {
namespace {
constexpr std::string_view linkScheme = "pneumora:";
}  // namespace

std::string AppOptions::usage() {
    return "Usage: pneumora [--scripted-devices] [--grab FILE] [pneumora://…]";
}

AppOptions::Parsed AppOptions::parse(const std::vector<std::string>& arguments, bool scriptedFromEnvironment) {
    AppOptions options;
    options.scriptedDevices = scriptedFromEnvironment;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--scripted-devices") {
            options.scriptedDevices = true;
        } else if (argument == "--grab") {
            // An empty name counts as missing. Otherwise the next argument is taken whatever it
            // looks like: --grab --scripted-devices names a file.
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                return {std::nullopt, "--grab needs the file to save the picture in."};
            options.grabFile = arguments[++i];
        } else if (argument.starts_with(linkScheme) && !options.link) {
            // A second link fails the condition above and is refused below.
            options.link = argument;
        } else {
            return {std::nullopt, "Unexpected argument: " + argument};
        }
    }
    return {options, {}};
}

}  // namespace ventaro
