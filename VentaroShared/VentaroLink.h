#pragma once

// The app's deep link: a place in the app and its text form "pneumora://…". The app parses links
// that reach it from outside, so parsing is strict and is the only way a link gets in; the widget
// builds links, and every built link parses back to an equal one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ventaro {

struct VentaroLink {
    // Start an exercise as today's session of a category's plan.
    struct Start {
        std::string category;
        std::int64_t exercise = 0;
        friend bool operator==(const Start&, const Start&) = default;
    };
    // Open a category's page on the Sports tab.
    struct Category {
        std::string id;
        friend bool operator==(const Category&, const Category&) = default;
    };
    struct Today {
        friend bool operator==(const Today&, const Today&) = default;
    };
    // Bring the app to the front for the running session.
    struct Session {
        friend bool operator==(const Session&, const Session&) = default;
    };

    std::variant<Start, Category, Today, Session> destination;

    static constexpr std::string_view scheme = "pneumora";
    // Longer text is refused unread: no link the app builds comes near it.
    static constexpr std::size_t maxTextLength = 4096;

    static VentaroLink start(std::string category, std::int64_t exercise);
    static VentaroLink category(std::string id);
    static VentaroLink today();
    static VentaroLink session();

    // Absent for anything that is not exactly one of the app's links: another scheme or host
    // (compared case-sensitively), a text that is not a well-formed URL, a missing item or an
    // exercise that is not a decimal 64-bit integer. Item values are percent-decoded; "+" stays "+";
    // a value whose decoded bytes are not UTF-8 has no value, so there is no link.
    static std::optional<VentaroLink> parse(std::string_view text);

    // The text form; absent when parse would refuse it (an id that is not UTF-8, or text past the
    // length cap), so every built link parses back to an equal one.
    std::optional<std::string> url() const;

    friend bool operator==(const VentaroLink&, const VentaroLink&) = default;
};

}  // namespace ventaro
