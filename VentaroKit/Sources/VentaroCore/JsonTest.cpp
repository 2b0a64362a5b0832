/*
 * Pins down the rules of the JSON helpers: how values are read by key, what counts as absent, and
 * which error type a failure raises. Reading failures are expected as DecodingError and writing
 * failures as EncodingError, whether the cause is the parser, a wrong type or a value out of
 * range. The require functions treat null like a missing key and throw, while the optional ones
 * return nothing for both but still throw on a present value of the wrong kind. Callers that
 * prefer an empty result to an exception wrap the work in decodeOrAbsent or encodeOrAbsent.
 */
#include "VentaroCore/Json.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "VentaroCore/TrainingLevel.h"

namespace ventaro {
namespace {

// A double keeps the sign of a zero through writing and reading; "-0" is read as −0.0 too, and as
// the integer 0 where an integer is expected.
TEST(Json, NegativeZeroKeepsItsSign) {
    // Negative zero is written with a fraction because a bare "-0" reads as an integer for many
    // parsers, and an integer zero has no sign. Other whole values drop the fraction, as -2.0
    // does.
    EXPECT_EQ(json::numberText(-0.0), "-0.0");
    EXPECT_EQ(json::numberText(0.0), "0");
    EXPECT_EQ(json::numberText(-2.0), "-2");
    // The look-alikes matter here: "-0" inside a string, also after an escaped quote, must stay as
    // it is, and -0.5, -0e3 and -10 begin with the same characters or sign but are complete
    // numbers of their own.
    const Json values = json::parse(R"({"a":-0,"b":-0.0,"c":0,"d":[-0 , -0],"e":"-0 \"-0","f":-0.5,"g":-0e3,"h":-10})");
    for (const char* key : {"a", "b", "g"}) {
        const double value = json::requireDouble(values, key);
        // Equality alone can't tell the two zeros apart, so signbit has to be checked as well.
        EXPECT_EQ(value, 0.0) << key;
        EXPECT_TRUE(std::signbit(value)) << key;
    }
    EXPECT_FALSE(std::signbit(json::requireDouble(values, "c")));
    for (const Json& element : values.at("d")) EXPECT_TRUE(std::signbit(json::asDouble(element, "d")));
    EXPECT_EQ(json::requireString(values, "e"), "-0 \"-0");
    EXPECT_EQ(json::requireDouble(values, "f"), -0.5);
    EXPECT_EQ(json::requireInt64(values, "a"), 0);
    EXPECT_EQ(json::requireInt64(values, "h"), -10);
    // What is written reads back to the same value, sign included.
    const double read = json::parse(json::numberText(-0.0)).get<double>();
    EXPECT_TRUE(std::signbit(read));
    EXPECT_TRUE(std::signbit(json::parseOrdered("[-0]").at(0).get<double>()));
    // Absent means that nothing had to be rewritten, so the caller can go on using its own text
    // without a copy.
    EXPECT_EQ(json::withSignedZeros(R"({"a":"-0","b":-1,"c":0.5})"), std::nullopt);
    EXPECT_EQ(json::withSignedZeros("[-0,-0]"), "[-0.0,-0.0]");
    // An exponent of -0 is no number of its own.
    EXPECT_EQ(json::withSignedZeros("[1e-0,2E-0,-0]"), "[1e-0,2E-0,-0.0]");
    // 1e-0 is 1 × 10^0; changing its exponent to -0.0 would make the text invalid.
    EXPECT_EQ(json::parse("[1e-0]").at(0).get<double>(), 1.0);
}

TEST(Json, RequiredKeysAndTypesAreStrict) {
    const Json object = json::parse(R"({"n": 1.5, "i": 3, "f": 4.0, "s": "x", "b": true, "z": null})");
    EXPECT_EQ(json::requireDouble(object, "n"), 1.5);
    EXPECT_EQ(json::requireInt64(object, "i"), 3);
    // 4.0 passes as 4 because it has no fractional part, while 1.5 below is refused and not
    // rounded.
    EXPECT_EQ(json::requireInt64(object, "f"), 4);  // an integral float is an integer
    EXPECT_EQ(json::requireString(object, "s"), "x");
    EXPECT_TRUE(json::requireBool(object, "b"));

    EXPECT_THROW(json::requireInt64(object, "n"), DecodingError);   // not integral
    EXPECT_THROW(json::requireString(object, "i"), DecodingError);  // wrong type
    EXPECT_THROW(json::requireDouble(object, "s"), DecodingError);
    // Numbers aren't converted to truth values: 3 is refused as a boolean.
    EXPECT_THROW(json::requireBool(object, "i"), DecodingError);
    EXPECT_THROW(json::requireDouble(object, "missing"), DecodingError);
    EXPECT_THROW(json::requireDouble(object, "z"), DecodingError);  // null is absent
}

TEST(Json, NullAndMissingAreAbsentForOptionals) {
    const Json object = json::parse(R"({"z": null, "s": 2})");
    EXPECT_EQ(json::optionalDouble(object, "z"), std::nullopt);
    EXPECT_EQ(json::optionalString(object, "missing"), std::nullopt);
    // Optional excuses absence, not a wrong type; the number 2 is not turned into text.
    EXPECT_THROW(json::optionalString(object, "s"), DecodingError);  // present but wrong
}

TEST(Json, IntegersOutOfRangeAreRefused) {
    // 2^64 − 1 fits an unsigned 64-bit integer but not a signed one, so it must throw and not wrap
    // round to -1.
    EXPECT_THROW(json::requireInt64(json::parse(R"({"i": 18446744073709551615})"), "i"), DecodingError);
    // 1e300 is a whole number, so being integral isn't enough; the range has to be checked before
    // converting a double.
    EXPECT_THROW(json::requireInt64(json::parse(R"({"i": 1e300})"), "i"), DecodingError);
    // The lowest signed value is still accepted, which a check on the magnitude against INT64_MAX
    // would get wrong.
    EXPECT_EQ(json::requireInt64(json::parse(R"({"i": -9223372036854775808})"), "i"), INT64_MIN);
}

TEST(Json, MalformedTextAndWrongShapesThrowDecodingError) {
    EXPECT_THROW(json::parse("{"), DecodingError);
    EXPECT_THROW(json::requireObject(json::parse("[]")), DecodingError);
    EXPECT_THROW(json::requireArray(json::parse("{}")), DecodingError);
}

// Library exceptions must not leak out, as callers catch the two error types used here. The inputs
// reach the library's number range check, its UTF-8 check when reading and its UTF-8 check when
// writing.
TEST(Json, EveryParserAndWriterFailureHasOurErrorType) {
    EXPECT_THROW(json::parse("[1e999]"), DecodingError);  // too large for a double
    EXPECT_THROW(json::parseOrdered("-1e400"), DecodingError);
    // 0xC3 opens a two-byte UTF-8 sequence, and the closing quote follows where the second byte
    // belongs.
    EXPECT_THROW(json::parse("\"\xC3\""), DecodingError);
    EXPECT_THROW(json::dump(Json("\xFF")), EncodingError);  // not UTF-8
    EXPECT_THROW(json::dump(OrderedJson{{"k", "a\xC3"}}), EncodingError);
}

// Matching is case-sensitive, so "Expert" is an error even for the optional form; a null gives an
// absent value there and throws in the required form.
TEST(Json, EnumerationCasesNeedTheExactRawString) {
    const Json object = json::parse(R"({"a": "expert", "b": "Expert", "c": 1, "z": null})");
    EXPECT_EQ(json::requireCase<TrainingLevel>(object, "a"), TrainingLevel::expert);
    EXPECT_THROW(json::requireCase<TrainingLevel>(object, "b"), DecodingError);
    EXPECT_THROW(json::requireCase<TrainingLevel>(object, "c"), DecodingError);
    EXPECT_THROW(json::requireCase<TrainingLevel>(object, "z"), DecodingError);
    EXPECT_EQ(json::optionalCase<TrainingLevel>(object, "z"), std::nullopt);
    EXPECT_THROW(json::optionalCase<TrainingLevel>(object, "b"), DecodingError);
}

// JSON has no spelling for NaN or the infinities, and nlohmann's writer would put null in their
// place without an error. The check turns that silent loss into an EncodingError and hands finite
// values back unchanged, so it can wrap a value in place.
TEST(Json, WritingRefusesNonFiniteNumbers) {
    EXPECT_EQ(json::finite(2.5, "x"), 2.5);
    EXPECT_THROW(json::finite(std::numeric_limits<double>::quiet_NaN(), "x"), EncodingError);
    EXPECT_THROW(json::finite(std::numeric_limits<double>::infinity(), "x"), EncodingError);
    EXPECT_THROW(json::finite(-std::numeric_limits<double>::infinity(), "x"), EncodingError);
}

TEST(Json, FailuresBecomeAbsentValuesWhereAsked) {
    // The callable delays the work until the wrapper can catch its error; evaluated as a plain
    // argument, it would throw before the wrapper was entered.
    EXPECT_EQ(json::decodeOrAbsent([] { return json::requireInt64(json::parse(R"({"i":1.5})"), "i"); }),
              std::nullopt);
    EXPECT_EQ(json::decodeOrAbsent([] { return json::requireInt64(json::parse(R"({"i":2})"), "i"); }), 2);
    EXPECT_EQ(json::encodeOrAbsent([] { return json::dump(Json("\xFF")); }), std::nullopt);
    EXPECT_EQ(json::encodeOrAbsent([] { return json::dump(Json(json::finite(1.5, "x"))); }), "1.5");
}

// Converting the ordered form to Json sorts the keys, so the insertion order b, a is lost and
// can't be recovered from the result.
TEST(Json, SortedAndDeclarationOrderForms) {
    OrderedJson ordered{{"b", 1}, {"a", 2}};
    EXPECT_EQ(json::dump(ordered), R"({"b":1,"a":2})");
    EXPECT_EQ(json::dump(Json(ordered)), R"({"a":2,"b":1})");
}

}  // namespace
}  // namespace ventaro
