#pragma once

// Locale-independent number text: Qt sets the process locale to the user's, so iostreams and
// printf must never format numbers that are stored, exchanged or compared.

#include <string>

namespace ventaro::numberFormat {

// Fixed-point with the given decimals, rounded correctly ("%.Nf" in the POSIX locale).
std::string fixed(double value, int decimals);

// The same text appended to `out`, for writers of long tables.
void appendFixed(std::string& out, double value, int decimals);

// The shortest text that reads back as the same double.
std::string shortest(double value);

}  // namespace ventaro::numberFormat
