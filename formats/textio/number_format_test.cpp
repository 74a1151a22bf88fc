/*
 * Holds the number formatters to three standards: literal texts, the C library's snprintf on
 * random values, and reading back through ParseStrtod and TextReader. The snprintf comparisons
 * need the process to be in the "C" locale, since snprintf follows it. The fixture that switches
 * to a comma locale therefore has to switch back after its test. The random generators have fixed
 * seeds, so a failure shows again on the next run of the same build.
 */
#include "formats/textio/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

#include "formats/textio/number_parse.h"
#include "formats/textio/text_reader.h"

namespace tellix {
namespace {

// The braces of `form` fill width, precision, upperCase and exponentDigits in that order: {14, 6,
// true, 3} is printf's "%14.6E" with at least three exponent digits.
struct FormatCase {
  double value;
  ExponentForm form;
  const char* expected;
};

TEST(FormatExponent, WritesThePrintfForms) {
  // Among the edges covered: 9.9999999995 carries into the next power of ten when rounded, -0.0
  // keeps its sign, and -1e-100 needs three exponent digits though the minimum is two, filling the
  // width of 15 exactly.
  const FormatCase cases[] = {
      {1.0, {15, 7, false, 2}, "  1.0000000e+00"},
      {-1.0, {15, 7, false, 2}, " -1.0000000e+00"},
      {0.0125, {0, 6, true, 2}, "1.250000E-02"},
      {0.0, {0, 6, true, 2}, "0.000000E+00"},
      {0.5, {14, 6, true, 2}, "  5.000000E-01"},
      {1.0, {14, 6, true, 3}, " 1.000000E+000"},
      {-2.5e-7, {15, 6, false, 3}, " -2.500000e-007"},
      {1e100, {15, 6, false, 3}, "  1.000000e+100"},
      {-1e-100, {15, 7, false, 2}, "-1.0000000e-100"},
      {-0.0, {15, 7, false, 2}, " -0.0000000e+00"},
      {2.5, {0, 0, false, 2}, "2e+00"},  // a half rounds to even, as printf
      {9.9999999995, {0, 7, false, 2}, "1.0000000e+01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatExponent(c.value, c.form), c.expected);
  }
}

TEST(FormatExponent, AgreesWithCPrintfOnRandomValues) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  // With a mantissa within 10 of 0, the products stay within about 1e301, so none overflows to
  // infinity.
  std::uniform_int_distribution<int> exponent(-300, 300);
  char expected[64];
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    std::snprintf(expected, sizeof expected, "%15.7e", value);
    ASSERT_EQ(FormatExponent(value, {15, 7, false, 2}), expected) << value;
    std::snprintf(expected, sizeof expected, "%.6E", value);
    ASSERT_EQ(FormatExponent(value, {0, 6, true, 2}), expected) << value;
  }
}

TEST(FormatFixed, AgreesWithCPrintf) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  // The range reaches both ends of "%14.4f": near 1e-8 the digits round away to 0.0000, and from
  // ten digits before the point the text outgrows the width and must not be cut.
  std::uniform_int_distribution<int> exponent(-8, 20);
  char expected[400];
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    std::snprintf(expected, sizeof expected, "%14.4f", value);
    ASSERT_EQ(FormatFixed(value, 14, 4), expected) << value;
  }
  // Near the top of the double range: a sign, 309 digits, a point and 4 decimals make 315
  // characters, which is why `expected` holds 400.
  std::snprintf(expected, sizeof expected, "%.4f", -1.7e308);
  EXPECT_EQ(FormatFixed(-1.7e308, 0, 4), expected);
  EXPECT_EQ(FormatFixed(0.00005, 14, 4), "        0.0001");  // 0.00005 is above a half
  EXPECT_EQ(FormatFixed(-0.0, 8, 4), " -0.0000");
}

TEST(FormatGeneral, AgreesWithCPrintf) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  // Wide enough to cross both of printf's switches to exponent notation, below 1e-4 and from
  // 10^precision up.
  std::uniform_int_distribution<int> exponent(-12, 20);
  char expected[400];
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    for (const int precision : {1, 4, 15}) {
      std::snprintf(expected, sizeof expected, "%.*g", precision, value);
      ASSERT_EQ(FormatGeneral(value, precision), expected) << value << " " << precision;
    }
  }
  // Rounding to four digits gives 1.000, and the trailing zeros go together with the point.
  EXPECT_EQ(FormatGeneral(0.99995, 4), "1");
  EXPECT_EQ(FormatGeneral(0.5120000000000001, 15), "0.512");
}

TEST(FormatShortest, ReadsBackExactly) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns, unlike random numbers in a range, spread over the whole exponent range,
    // subnormals included.
    const std::uint64_t b = bits(random);
    double value;
    std::memcpy(&value, &b, sizeof value);
    // About 1 pattern in 2048 is an infinity or a nan, some ten of the 20000; a nan would fail the
    // comparison even with itself.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(ParseStrtod(FormatShortest(value)), value);
  }
  EXPECT_EQ(FormatShortest(0.1), "0.1");
}

// Qt programs take the user's locale at start; many users' locales write a
// decimal comma. Files must not change with it.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");  // the locale really is in force
  }
  // The locale belongs to the whole process; left in place, it would put commas into the snprintf
  // texts that other tests compare with.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, WriteThenReadRoundTrips) {
  const double values[] = {1.0, -0.4142135623730951, 6.02214076e23, -1.5e-300, 0.0125};
  std::string text;
  for (double v : values) {
    // Each line holds a value twice, once exact and once rounded to seven decimals, so that both
    // ways of reading are tried in turn.
    text += FormatShortest(v) + " " + FormatExponent(v, {15, 7, false, 2}) + "\n";
  }
  EXPECT_EQ(text.find(','), std::string::npos);
  std::istringstream stream(text);
  TextReader reader(stream);
  for (double v : values) {
    SCOPED_TRACE(v);
    std::string token;
    ASSERT_TRUE(reader.ReadToken(token));
    EXPECT_EQ(ParseStrtod(token), v);
    const auto scanned = reader.ScanDouble();
    ASSERT_TRUE(scanned);
    // The scanned number has lost digits, so it is compared with the parse of the same rounded
    // text, not with `v`.
    EXPECT_EQ(*scanned, ParseStrtod(FormatExponent(v, {0, 7, false, 2})));
  }
  EXPECT_EQ(ParseStrtod("1,5"), 1.0);  // a comma is never a decimal point here
}

}  // namespace
}  // namespace tellix
