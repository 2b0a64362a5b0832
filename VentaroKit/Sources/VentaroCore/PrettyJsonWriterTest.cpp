/*
 * Checks the exact text the writer produces and, where escapes or rounding could lose something,
 * that json::parse reads the same value back. The small helpers write a single value as the whole
 * document; with no container open, no comma or indentation is added, so the result is the bare
 * value.
 */
#include "VentaroCore/PrettyJsonWriter.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "VentaroCore/Base64.h"
#include "VentaroCore/Json.h"

namespace ventaro {
namespace {

TEST(PrettyJsonWriter, IndentsNestedValuesAndKeepsEmptyContainersShort) {
    std::string out;
    PrettyJsonWriter writer(out);
    writer.beginObject();
    writer.key("a");
    writer.beginArray();
    writer.integer(1);
    writer.number(2.5, "a");
    writer.endArray();
    writer.key("b");
    writer.beginArray();
    writer.endArray();
    writer.key("c");
    writer.beginObject();
    writer.endObject();
    writer.key("d");
    writer.beginArray();
    writer.beginObject();
    writer.key("e");
    writer.string("x", "e");
    writer.endObject();
    writer.endArray();
    writer.endObject();
    EXPECT_EQ(out,
              "{\n"
              "  \"a\" : [\n"
              "    1,\n"
              "    2.5\n"
              "  ],\n"
              "  \"b\" : [],\n"
              "  \"c\" : {},\n"
              "  \"d\" : [\n"
              "    {\n"
              "      \"e\" : \"x\"\n"
              "    }\n"
              "  ]\n"
              "}");
    EXPECT_NO_THROW(json::parse(out));
}

std::string numberText(double value) {
    std::string out;
    PrettyJsonWriter(out).number(value, "n");
    return out;
}

TEST(PrettyJsonWriter, WritesNumbersInTheirShortestForm) {
    EXPECT_EQ(numberText(3.0), "3");
    EXPECT_EQ(numberText(-0.5), "-0.5");
    EXPECT_EQ(numberText(-0.0), "-0.0");  // "-0" would read back as the integer 0
    // −0.0 and 0.0 compare equal, so only the sign bit shows that the sign survived.
    EXPECT_TRUE(std::signbit(json::parse(numberText(-0.0)).get<double>()));
    EXPECT_EQ(numberText(0.1), "0.1");
    EXPECT_EQ(numberText(1e300), "1e+300");
    EXPECT_EQ(numberText(1792000000.25), "1792000000.25");
    // The list includes the smallest positive double and the largest finite one, the two ends of
    // the range.
    for (double value : {0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, 123456789.123456789})
        EXPECT_EQ(json::parse(numberText(value)).get<double>(), value);
    std::string out;
    PrettyJsonWriter(out).integer(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(out, "-9223372036854775808");
}

TEST(PrettyJsonWriter, RefusesNumbersThatAreNotFinite) {
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        std::string out;
        EXPECT_THROW(PrettyJsonWriter(out).number(value, "n"), EncodingError);
    }
}

std::string stringText(std::string_view text) {
    std::string out;
    PrettyJsonWriter(out).string(text, "s");
    return out;
}

TEST(PrettyJsonWriter, EscapesTextsAndWritesNonAsciiAsItIs) {
    EXPECT_EQ(stringText("a/b"), R"("a\/b")");
    EXPECT_EQ(stringText("quote \" back \\ tab \t nl \n"), R"("quote \" back \\ tab \t nl \n")");
    // The length is given because a string built from the bare literal would end at its leading
    // NUL.
    EXPECT_EQ(stringText(std::string("\0\x01\x1f\b\f\r", 6)), R"("\u0000\u0001\u001f\b\f\r")");
    EXPECT_EQ(stringText("Ätemübung 呼吸 🫁"), "\"Ätemübung 呼吸 🫁\"");
    EXPECT_EQ(json::parse(stringText("a/b \"c\"")).get<std::string>(), "a/b \"c\"");
}

TEST(PrettyJsonWriter, RefusesTextThatIsNotUtf8) {
    // In order: a byte UTF-8 never uses, a lead byte with nothing after it, "/" in overlong forms
    // of two and three bytes, the surrogate U+D800, U+110000 just past the last code point, and a
    // sequence cut short after good text.
    for (std::string_view text :
         {"\xff", "\xc3", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "ok \xe2\x82"}) {
        std::string out;
        EXPECT_THROW(PrettyJsonWriter(out).string(text, "s"), EncodingError) << text;
    }
}

TEST(PrettyJsonWriter, WritesBytesAsBase64WithEscapedSlashes) {
    std::string out;
    PrettyJsonWriter(out).base64(std::vector<std::uint8_t>{0xfb, 0xff, 0xbf, 0x66});
    // The first three bytes split into the 6-bit values 62, 63, 62, 63, which are "+/+/"; the
    // single byte left over gives "Zg" and two padding signs.
    EXPECT_EQ(out, R"("+\/+\/Zg==")");

    // Long enough to need several slices in the writer. The odd factor 131 takes the bytes through
    // all 256 values, and parsing removes the "\/" escapes, so the result must equal the encoding
    // made in one go.
    std::vector<std::uint8_t> large(10'000);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 131 + 17);
    out.clear();
    PrettyJsonWriter(out).base64(large);
    std::string plain;
    base64::append(plain, large);
    EXPECT_EQ(json::parse(out).get<std::string>(), plain);
}

}  // namespace
}  // namespace ventaro
