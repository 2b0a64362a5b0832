/*
 * Converts one reading to and from its JSON object, writing the short keys but reading either
 * spelling of each.
 */
#include "VentaroCore/VitalSample.h"

namespace ventaro {

namespace {
double requireEither(const Json& object, std::string_view shortKey, std::string_view longKey) {
    // With neither key present the short one is still required, so requireDouble reports the
    // failure.
    if (json::member(object, shortKey) == nullptr && json::member(object, longKey) != nullptr)
        return json::requireDouble(object, longKey);
    return json::requireDouble(object, shortKey);
}
}  // namespace

Json VitalSample::toJson() const {
    return Json{{"t", json::finite(time, "t")}, {"v", json::finite(value, "v")}};
}

VitalSample VitalSample::fromJson(const Json& value) {
    json::requireObject(value, "sample");
    return {requireEither(value, "t", "time"), requireEither(value, "v", "value")};
}

}  // namespace ventaro
