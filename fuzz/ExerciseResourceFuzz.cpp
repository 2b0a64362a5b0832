// Reads arbitrary bytes as the classic exercise resource. Nothing may escape but an empty list, and
// every exercise read must write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "VentaroCore/ExerciseCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const ventaro::Exercise& exercise : ventaro::ExerciseCatalog::decodeLegacy(bytes)) {
        if (ventaro::Exercise::fromJson(exercise.toJson()) != exercise) std::abort();
    }
    return 0;
}
