#pragma once

// The texts that name a stored record in the history lists, on the session detail and in file
// names. Records from a damaged or hand-made history file may hold values that are not finite:
// such a part shows "–" (a time "–:––") or is left out, never undefined behaviour.

#include <string>
#include <string_view>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/Date.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro::RecordSummary {

// "4.50 L · in 102 · out 153 cmH₂O", pressures converted from hPa.
std::string historySummary(const LungTestRecord& test);
// The time ("2:30"), then "88% on pattern" with a compliance and "score 7" with a score, joined
// by " · ". A compliance whose percentage is not a finite whole number is left out.
std::string historySummary(const TrainingRecord& record);
// No compliance and no breath counted.
bool ranWithoutTrainer(const TrainingRecord& record);
// "Expert · dial F/6", or "Beginner · without trainer".
std::string levelAndDial(const TrainingRecord& record);
// The file name of one of the session's tables: "Pneumora " + exercise name + " " + the stamp of
// the session's date + table (" breaths") + ".csv", "/" and ":" as "-"; a long exercise name is cut
// at a whole character so that the name fits a folder (CSVExportName::longestFileName).
std::string tableFileName(const TrainingRecord& record, std::string_view table,
                          const Calendar& calendar = Calendar::current());
// "Pneumora history " + the stamp of now + ".json".
std::string historyExportFileName(Date now, const Calendar& calendar = Calendar::current());
// The record's date with the abbreviated date and the short time of the user's locale.
std::string dateText(Date date);

}  // namespace ventaro::RecordSummary
