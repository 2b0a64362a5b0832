/*
 * Converts the activity's title and content state to JSON and back. Both directions use the same
 * key constants, so a key changed here changes for writer and reader alike, and an app and widget
 * built apart would no longer agree.
 */
#include "VentaroShared/SessionActivityAttributes.h"

namespace ventaro {
namespace {
constexpr std::string_view phaseKey = "phase";
constexpr std::string_view phaseEndKey = "phaseEnd";
constexpr std::string_view roundKey = "round";
constexpr std::string_view isPausedKey = "isPaused";
constexpr std::string_view titleKey = "title";
}  // namespace

Json SessionActivityAttributes::ContentState::toJson() const {
    Json out = Json::object();
    out[phaseKey] = phase;
    // JSON has no form for infinity or NaN, so the value is checked before it is stored.
    if (phaseEnd) out[phaseEndKey] = json::finite(phaseEnd->secondsSinceReference, phaseEndKey);
    if (round) out[roundKey] = *round;
    out[isPausedKey] = isPaused;
    return out;
}

SessionActivityAttributes::ContentState SessionActivityAttributes::ContentState::fromJson(const Json& value) {
    json::requireObject(value, "content state");
    ContentState state;
    state.phase = json::requireString(value, phaseKey);
    // Zero is a valid date: the test is for presence, not for the number.
    if (const auto end = json::optionalDouble(value, phaseEndKey)) state.phaseEnd = Date{*end};
    state.round = json::optionalString(value, roundKey);
    state.isPaused = json::requireBool(value, isPausedKey);
    return state;
}

Json SessionActivityAttributes::toJson() const {
    Json out = Json::object();
    out[titleKey] = title;
    return out;
}

SessionActivityAttributes SessionActivityAttributes::fromJson(const Json& value) {
    json::requireObject(value, "activity attributes");
    return {json::requireString(value, titleKey)};
}

}  // namespace ventaro
