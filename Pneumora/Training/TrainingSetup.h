#pragma once

// What the training setup form shows of an exercise, as plain values: the notes above the start
// button, the phase list, the offered lengths and the length the form starts with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VentaroCore/Exercise.h"

namespace ventaro::TrainingSetup {

struct Note {
    std::string text;
    bool warning = false;
    friend bool operator==(const Note&, const Note&) = default;
};

struct PhaseRow {
    std::string id;  // unique within the list
    std::string label;
    std::string value;
    bool isHeader = false;
    friend bool operator==(const PhaseRow&, const PhaseRow&) = default;
};

// What the form knows besides the exercise.
struct Circumstances {
    bool trainerStreaming = false;
    bool hasLungTest = false;
    bool hasApneaRecord = false;
};

// Exercises from this id up are the user's own; the catalog's lie below.
inline constexpr std::int64_t firstCustomID = 9000000;

// At least one phase aims at a share of the lung-test pressure.
bool usesPressureTarget(const Exercise& exercise);
// The CO₂ and O₂ tables, which take the static apnea personal best.
bool isApneaTable(const Exercise& exercise);
// Only the catalog's exercises can be copied into one of the user's own.
bool offersDuplicate(const Exercise& exercise);
// The exercise can run on the timer alone, or the trainer streams.
bool canStart(const Exercise& exercise, bool trainerStreaming);
std::string startLabel(bool trainerStreaming);

std::vector<Note> notes(const Exercise& exercise, const Circumstances& circumstances);
std::vector<PhaseRow> phaseRows(const Exercise& exercise, TrainingLevel level);

// "2 min": whole minutes, the rest dropped.
std::string lengthLabel(std::int64_t seconds);
// The length row of an exercise that runs a set number of rounds.
std::string roundsText(std::int64_t rounds);
// The default length, or with planned minutes the offered length closest to them (the earlier of
// two equally close ones). Exercises with rounds always start at their default.
std::int64_t initialLength(const Exercise& exercise, std::optional<std::int64_t> plannedMinutes);
// The session length the controller gets: the chosen one, or an hour for a set number of rounds.
std::int64_t sessionLength(const Exercise& exercise, std::int64_t chosenSeconds);

}  // namespace ventaro::TrainingSetup
