/*
 * Gives exercise ids compile-time names, so that code can refer to an exercise without repeating
 * its number. The constants are inline, so all source files that include the header share one
 * definition of each. The array at the end is built from the constants themselves and takes its
 * element type and length from its initialiser, so it follows a changed id or an added entry by
 * itself.
 */
#pragma once

// The ids of the exercises the training programs plan and suggest.

#include <array>
#include <cstdint>

namespace ventaro::X {

// The ids are distinct and form four runs without gaps, starting at 2000001, 2100001, 3000001 and
// 3100001. A new id must not reuse a number, or two names would mean the same exercise.
inline constexpr std::int64_t circle = 2000001;
inline constexpr std::int64_t diamond = 2000002;
inline constexpr std::int64_t pyramid = 2000003;
inline constexpr std::int64_t square = 2000004;
inline constexpr std::int64_t freedom = 2000005;
inline constexpr std::int64_t flexibility = 2100001;
inline constexpr std::int64_t hyperStrength = 2100002;
inline constexpr std::int64_t elevation = 2100003;
inline constexpr std::int64_t depth = 2100004;
inline constexpr std::int64_t inhaleStrength = 2100005;
inline constexpr std::int64_t exhaleStrength = 2100006;
inline constexpr std::int64_t control = 2100007;
inline constexpr std::int64_t mindfulness = 2100008;
inline constexpr std::int64_t concentration = 2100009;
inline constexpr std::int64_t presence = 2100010;
inline constexpr std::int64_t power = 2100011;
inline constexpr std::int64_t inspiratoryFoundation = 2100012;
inline constexpr std::int64_t thirtyBreath = 3000001;
inline constexpr std::int64_t breathOutSets = 3000002;
inline constexpr std::int64_t resonance = 3000003;
inline constexpr std::int64_t co2 = 3000004;
inline constexpr std::int64_t o2 = 3000005;
inline constexpr std::int64_t recoveryBreathing = 3000006;
inline constexpr std::int64_t expiratoryFoundation = 3100001;
inline constexpr std::int64_t fourSevenEight = 3100002;
inline constexpr std::int64_t cyclicSighing = 3100003;
inline constexpr std::int64_t recovery = 3100004;
inline constexpr std::int64_t ignite = 3100005;
inline constexpr std::int64_t frostline = 3100006;
inline constexpr std::int64_t footworkCorePower = 3100007;
inline constexpr std::int64_t powerEndurance = 3100008;
inline constexpr std::int64_t betterServe = 3100009;

// The exercises with fast breathing.
inline constexpr std::array fastBreathing = {hyperStrength, power, frostline, powerEndurance, betterServe};

}  // namespace ventaro::X
