/*
 * Turns a command line into an exit code with text for standard output or standard error. run
 * checks the number of arguments first, then hands the command to its intent: start-today and
 * open-sport pass their link to the caller's open function, the other two return their sentence
 * directly. A DatabaseError thrown by an intent becomes exit code 1 instead of leaving run.
 */
#include "Pneumora/Shortcuts/IntentCommand.h"

#include <variant>

#include "Pneumora/Shortcuts/AppIntents.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro::IntentCommand {

namespace {

constexpr std::string_view openFailure = "Could not open Pneumora.";

// Gives exit code 2 and leaves standard output empty, with the usage on its own line after the
// message.
IntentCommandResult usageError(const std::string& message) { return {2, {}, message + "\n" + usage() + "\n"}; }

// The link goes first, so a failed opening prints no dialog. Without a link nothing is opened and
// the result is still 0; an empty dialog gives no output rather than a blank line.
IntentCommandResult opened(const std::optional<VentaroLink>& link, const std::string& dialog, const OpenLink& open) {
    if (link && !open(*link)) return {1, {}, std::string(openFailure) + "\n"};
    return {0, dialog.empty() ? std::string() : dialog + "\n", {}};
}

// By id first, then by a piece of exactly one name; the message says why no sport was found.
std::variant<SportCategoryEntity, std::string> findSport(const std::string& text) {
    // The vector selects the lookup by ids; the plain string below selects the search by name.
    if (auto byID = SportCategoryQuery::entities(std::vector{text}); !byID.empty()) return byID.front();
    const auto byName = SportCategoryQuery::entities(text);
    if (byName.size() == 1) return byName.front();
    if (byName.empty()) return "No sport matches “" + text + "”.";
    std::string names;
    for (const SportCategoryEntity& sport : byName) names += (names.empty() ? "" : ", ") + sport.name;
    return "“" + text + "” matches several sports: " + names + ".";
}

}  // namespace

std::string usage() {
    return "Usage: pneumora intent start-today | open-sport <id or name> | static-best | streak";
}

IntentCommandResult run(const std::vector<std::string>& arguments, const IntentContext& context,
                        const OpenLink& open) {
    if (arguments.empty()) return usageError("Missing intent.");
    const std::string& command = arguments.front();
    const bool single = arguments.size() == 1;
    const bool takesNoArgument = command == "start-today" || command == "static-best" || command == "streak";
    // arguments[1] exists here, since the list is neither empty nor single.
    if (takesNoArgument && !single) return usageError("Unexpected argument: " + arguments[1]);
    try {
        if (command == "start-today") {
            const IntentResult result = StartTodaySessionIntent::perform(context);
            return opened(result.link, result.dialog, open);
        }
        if (command == "open-sport") {
            if (single) return usageError("Missing sport.");
            // A name of several words may come unquoted.
            std::string text;
            for (auto word = arguments.begin() + 1; word != arguments.end(); ++word)
                text += (text.empty() ? "" : " ") + *word;
            const auto sport = findSport(text);
            // The string alternative is findSport's message, so past this line the variant holds a
            // sport and std::get cannot throw.
            if (const auto* message = std::get_if<std::string>(&sport)) return {1, {}, *message + "\n"};
            return opened(OpenCategoryIntent{std::get<SportCategoryEntity>(sport)}.perform().link, {}, open);
        }
        if (command == "static-best") return {0, GetStaticPersonalBestIntent::perform(context).dialog + "\n", {}};
        if (command == "streak") return {0, GetCurrentStreakIntent::perform(context).dialog + "\n", {}};
    } catch (const DatabaseError& error) {
        return {1, {}, VentaroStorage::openFailureMessage(error) + "\n"};
    }
    // Each known command has returned by now, so what arrives here is an unknown one.
    return usageError("Unexpected intent: " + command);
}

}  // namespace ventaro::IntentCommand
