/*
 * Converts between stored byte blobs and typed curves, in pairs of a reader and a writer. Readers
 * pass absence through and leave decoding to the type itself; writers turn an absent or empty
 * value into an absent blob before any encoding. Breaths, phases and vital traces are text and go
 * through the two helpers, while the session trace works on the bytes directly.
 */
#include "VentaroStorage/BlobView.h"

#include <string>
#include <string_view>

namespace ventaro::blobView {

namespace {

// Training sessions record their trace at 10 points a second; the interval is not stored.
constexpr double recordedTraceInterval = 0.1;

// The view borrows the blob's memory, so it must not outlive the blob; the readers decode it
// within the same expression.
std::string_view text(const Bytes& blob) {
    return {reinterpret_cast<const char*>(blob.data()), blob.size()};
}

// Absent text means that the encoder refused the value, and it is passed on as an absent blob.
std::optional<Bytes> bytes(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

}  // namespace

std::optional<std::vector<BreathEntry>> breaths(const std::optional<Bytes>& blob) {
    if (!blob) return std::nullopt;
    return BreathEntry::decode(text(*blob));
}

std::optional<Bytes> breathsBlob(const std::optional<std::vector<BreathEntry>>& breaths) {
    if (!breaths || breaths->empty()) return std::nullopt;
    return bytes(BreathEntry::encode(*breaths));
}

std::optional<std::vector<SessionPhase>> phases(const std::optional<Bytes>& blob) {
    if (!blob) return std::nullopt;
    return SessionPhase::decode(text(*blob));
}

std::optional<Bytes> phasesBlob(const std::optional<std::vector<SessionPhase>>& phases) {
    if (!phases || phases->empty()) return std::nullopt;
    return bytes(SessionPhase::encode(*phases));
}

std::optional<VitalTrace> vitalTrace(const std::optional<Bytes>& blob) {
    if (!blob) return std::nullopt;
    return VitalTrace::fromData(text(*blob));
}

std::optional<Bytes> vitalTraceBlob(const std::optional<VitalTrace>& trace) {
    if (!trace || trace->isEmpty()) return std::nullopt;
    return bytes(trace->data());
}

std::optional<SessionTrace> sessionTrace(const std::optional<Bytes>& blob) {
    if (!blob) return std::nullopt;
    return SessionTrace::fromData(*blob, recordedTraceInterval);
}

std::optional<Bytes> sessionTraceBlob(const std::optional<SessionTrace>& trace) {
    if (!trace || trace->points.empty()) return std::nullopt;
    return trace->data();
}

}  // namespace ventaro::blobView
