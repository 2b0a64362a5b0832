#pragma once

// The typed forms of the curves that training and apnea records keep as byte blobs. Writing an
// absent or empty value stores an absent blob; a value that cannot be encoded also stores an
// absent blob, and a blob that cannot be decoded reads as absent. Nothing here throws.

#include <optional>
#include <vector>

#include "VentaroCore/BreathEntry.h"
#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/SessionTrace.h"
#include "VentaroCore/VitalTrace.h"
#include "VentaroStorage/StoredProperty.h"

namespace ventaro::blobView {

// A stored empty list reads as an empty list, not as absent.
std::optional<std::vector<BreathEntry>> breaths(const std::optional<Bytes>& blob);
std::optional<Bytes> breathsBlob(const std::optional<std::vector<BreathEntry>>& breaths);

std::optional<std::vector<SessionPhase>> phases(const std::optional<Bytes>& blob);
std::optional<Bytes> phasesBlob(const std::optional<std::vector<SessionPhase>>& phases);

// Sorted by time; a stored empty array reads as a trace without samples.
std::optional<VitalTrace> vitalTrace(const std::optional<Bytes>& blob);
std::optional<Bytes> vitalTraceBlob(const std::optional<VitalTrace>& trace);

// Read back at the 0.1 s interval that training sessions record; zero bytes read as a trace
// without points.
std::optional<SessionTrace> sessionTrace(const std::optional<Bytes>& blob);
std::optional<Bytes> sessionTraceBlob(const std::optional<SessionTrace>& trace);

}  // namespace ventaro::blobView
