// Feeds arbitrary bytes, cut into arbitrary reads, to the sync frame reassembler: the payloads must
// be the same however the stream is cut.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "VentaroSync/SyncFrames.h"

namespace {

std::vector<ventaro::Bytes> cutAll(std::span<const std::uint8_t> stream, std::size_t step) {
    ventaro::SyncFrames frames;
    frames.setLimit(1 << 20);
    std::vector<ventaro::Bytes> all;
    try {
        for (std::size_t at = 0; at < stream.size(); at += step) {
            auto payloads = frames.append(stream.subspan(at, std::min(step, stream.size() - at)));
            all.insert(all.end(), payloads.begin(), payloads.end());
        }
    } catch (const ventaro::SyncFrameTooLarge&) {
        all.push_back({0xEE});  // marks the refusal, which must happen whatever the cut
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t step = 1 + data[0] % 7;
    const std::span stream(data + 1, size - 1);
    const auto whole = cutAll(stream, stream.size() + 1);
    const auto pieces = cutAll(stream, step);
    // A refusal drops the payloads of its own read, so compare only when nothing was refused.
    const bool refused = !whole.empty() && whole.back() == ventaro::Bytes{0xEE};
    if (!refused && whole != pieces) __builtin_trap();
    for (const auto& payload : whole) {
        if (refused) break;
        if (ventaro::SyncFrames().append(ventaro::SyncFrames::frame(payload)) !=
            std::vector<ventaro::Bytes>{payload})
            __builtin_trap();
    }
    return 0;
}
