// Feeds arbitrary bytes to the exercise and custom-exercise decoders. Whatever decodes must encode
// again and read back as the same exercise; every failure must be our own error type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "VentaroCore/CustomExercises.h"

namespace {

void checkRoundTrip(const ventaro::Exercise& exercise) {
    if (ventaro::Exercise::fromJson(exercise.toJson()) != exercise) std::abort();
    if (ventaro::CustomExercises::decode(ventaro::CustomExercises::encode(exercise)).source() !=
        ventaro::ExerciseOrigin::custom)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace C = ventaro::CustomExercises;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const ventaro::Exercise exercise = C::decode(bytes);
        if (exercise.origin != ventaro::ExerciseOrigin::custom) std::abort();
        checkRoundTrip(exercise);
        (void)exercise.matches(bytes);
    } catch (const ventaro::DecodingError&) {
    }
    try {
        checkRoundTrip(ventaro::Exercise::fromJson(ventaro::json::parseOrdered(bytes)));
    } catch (const ventaro::DecodingError&) {
    }
    (void)C::parseMinutes(bytes);
    return 0;
}
