#pragma once

// Ten years of daily history: 3,650 training sessions with ten-minute pressure traces, a lung and
// a TIRE test each month and an apnea test each week.

#include <cmath>

#include "VentaroCore/SessionTrace.h"
#include "VentaroStorage/HistoryArchive.h"

namespace tenYears {

constexpr int days = 3'650;
constexpr double day = 86'400;

inline ventaro::Bytes tenMinuteTrace() {
    ventaro::SessionTrace trace = ventaro::SessionTrace::withRate(10);
    for (int i = 0; i < 600 * 10; ++i) {
        const double time = i * 0.1;
        trace.points.push_back({time, 30 * std::sin(time * 1.3), 1.5 * std::cos(time * 1.3)});
    }
    return trace.data();
}

// `everyOther` keeps the even days only.
inline ventaro::HistoryArchive history(bool everyOther) {
    using namespace ventaro;
    const Bytes trace = tenMinuteTrace();
    HistoryArchive archive;
    for (int d = 0; d < days; d += everyOther ? 2 : 1) {
        const Date date{7e8 + d * day};
        HistoryArchive::Training training =
            TrainingRecord(date, 1000001 + d % 40, "Box breathing", "intermediate", 600, 0.85, 72, 14.2, 61.5,
                           58, DialSetting{"C", "4"})
                .backingData();
        training.traceData = trace;
        archive.training.push_back(std::move(training));
        if (d % 30 == 0) {
            archive.lungTests.push_back(LungTestRecord(date + 60, 4.5, 95, 120, 7.5, 9.5, 40).backingData());
            HistoryArchive::TIRE tire = TIRERecord(date + 120, {}).backingData();
            tire.breathSMIP = tire.breathPeaks = tire.breathDurations = {1, 2, 3, 4, 5, 6};
            archive.tire.push_back(std::move(tire));
        }
        if (d % 7 == 0) archive.apnea.push_back(ApneaRecord(date + 180, 185, 120).backingData());
    }
    return archive;
}

}  // namespace tenYears
