/*
 * Finds the flow coefficients for a trainer and one of its dials. The firmware major and the
 * advertised name give a kind, the kind selects a table, and a search of that table by dial key
 * gives the pair. The tables are constants that live as long as the program, so the references
 * handed out by table() stay valid.
 */
#include "VentaroCore/DeviceConstants.h"

#include <algorithm>

namespace ventaro::DeviceConstants {

// Fitted values, each written so that it reads back to the identical double.
constexpr CoefficientTable firmware1 = {{
    {"A", {-0.5855727244758826, 0.008651681241922246}},
    {"B", {-0.1805135896849267, 0.004768304997068756}},
    {"C", {-0.11169169215346984, 0.004098744501038706}},
    {"D", {-0.1748038218651515, 0.003596953443569822}},
    {"E", {-0.21811844640550027, 0.0031380071634084057}},
    {"F", {-0.10753311819992356, 0.002642206070753326}},
    {"1", {-0.2149340118588216, 0.0053579444106861005}},
    {"2", {-0.29788949313503293, 0.006019500907915984}},
    {"3", {-0.3020017282151456, 0.004971768594815117}},
    {"4", {-0.16764344393990893, 0.003858021716553361}},
    {"5", {-0.2737915839752991, 0.0037337056382036288}},
    {"6", {-0.09398332508012801, 0.002648430672640052}},
}};

// A constexpr variable is normally private to its source file; the extern declarations in the
// header are what let other files link to these tables.
constexpr CoefficientTable stride2 = {{
    {"A", {0.0800801905, 1.04654337e-17}},
    {"B", {0.0328319704, 2.3044426800000003e-15}},
    {"C", {0.0196188426, 1.99499767e-25}},
    {"D", {0.0127760108, 1.24626392e-20}},
    {"E", {0.00973044827, 1.35042457e-19}},
    {"F", {0.0052698318, 1.9154316e-15}},
    {"1", {0.091511898, 3.25553551e-19}},
    {"2", {0.0344820555, 5.42717246e-16}},
    {"3", {0.025401428, 5.11559816e-16}},
    {"4", {0.0199647997, 4.2249698000000005e-15}},
    {"5", {0.0158217455, 3.0944707199999997e-14}},
    {"6", {0.0109280244, 7.93376067e-22}},
}};

// The rows A, F, 1 and 6 equal those of stride2 and the other eight differ, so a change to a
// shared row has to be made in both tables.
constexpr CoefficientTable vexolind = {{
    {"A", {0.0800801905, 1.04654337e-17}},
    {"B", {0.0315546169, 1.57077983e-26}},
    {"C", {0.018051235500000002, 6.67300985e-17}},
    {"D", {0.00685857088, 2.30885577e-22}},
    {"E", {0.00561066363, 1.50399788e-20}},
    {"F", {0.0052698318, 1.9154316e-15}},
    {"1", {0.091511898, 3.25553551e-19}},
    {"2", {0.030076859200000004, 2.8533330399999997e-16}},
    {"3", {0.01857199, 3.18699806e-28}},
    {"4", {0.010030589500000001, 1.88035646e-25}},
    {"5", {0.00689276048, 2.09142803e-25}},
    {"6", {0.0109280244, 7.93376067e-22}},
}};

namespace {

// ASCII only, independent of the process locale: trainer names are ASCII.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    // The size check must come first: std::equal reads as many characters from text as the prefix
    // has. Only text is lowered, so a prefix with a capital letter would never match.
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(),
                      [](char lower, char c) { return asciiLower(c) == lower; });
}

}  // namespace

Kind kind(std::string_view firmwareMajor, const std::optional<std::string>& deviceName) {
    // Anything but exactly "2" counts as firmware 1, an empty text or "2.0" included, and the name
    // is then not looked at.
    if (firmwareMajor != "2") return Kind::firmware1;
    // An absent name becomes an empty one, too short for the prefix, and gives stride2.
    return startsWithIgnoringCase(deviceName.value_or(""), "vexolind") ? Kind::vexolind : Kind::stride2;
}

const CoefficientTable& table(Kind k) {
    switch (k) {
        case Kind::firmware1:
            return firmware1;
        case Kind::stride2:
            return stride2;
        case Kind::vexolind:
            // Leaves the switch for the return below, so that each path through the function
            // returns a table.
            break;
    }
    return vexolind;
}

const CoefficientTable& table(std::string_view firmwareMajor, const std::optional<std::string>& deviceName) {
    return table(kind(firmwareMajor, deviceName));
}

std::optional<FlowCoefficients> coefficients(const CoefficientTable& table, std::string_view dial) {
    // The match is exact, so "a" or "7" passes all twelve rows and ends in nullopt.
    for (const auto& [key, value] : table)
        if (key == dial) return value;
    return std::nullopt;
}

}  // namespace ventaro::DeviceConstants
