#pragma once

// What the result of a finished training session says about it: the header (grade and score,
// time on pattern, or a plain "Done" for a session on the timer) and the figures.

#include <string>
#include <vector>

#include "VentaroSessions/TrainingResult.h"

namespace ventaro::TrainingResultSummary {

struct Header {
    std::string title;     // large
    std::string subtitle;
    std::string workLine;  // empty unless the score comes with both works
    bool timerOnly = false;
};

struct Figure {
    std::string label;
    std::string value;

    friend bool operator==(const Figure&, const Figure&) = default;
};

Header header(const TrainingResult& result);
// Time, breaths, strongest breath-in, and average power when measured.
std::vector<Figure> figures(const TrainingResult& result);

}  // namespace ventaro::TrainingResultSummary
