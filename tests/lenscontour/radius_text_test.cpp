/*
 * Tests the text form of kCount radii: the first radius in decimal, a comma, then one byte per
 * later radius holding its difference from the one before plus 127. Encoding cuts each radius
 * toward zero and clamps each difference to bytes 1..255 (-126..+128). The clamp is measured
 * against the radius a reader would rebuild, so the error does not build up. The tests also check
 * the guards on unusable numbers and the texts decode refuses. Round trips pass through
 * textmode::to_file and from_file, which turn the newline byte into CR LF and back.
 */
#include "lenscontour/radius_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "lenscontour/text_mode.h"

namespace {

using radius::kCount;

// Takes the head values first and fills the rest of the kCount radii with rest; a head longer than
// kCount would be cut off by resize.
std::vector<double> list_of(std::initializer_list<double> head, double rest) {
  std::vector<double> radii(head);
  radii.resize(kCount, rest);
  return radii;
}

// "<first>," followed by the given delta bytes, then bytes of 127 up to 1023.
std::string text_of(const std::string& first, std::initializer_list<int> deltas) {
  // The size after resize is first, the comma and kCount - 1 delta bytes, so every difference not
  // given is 127, a step of zero.
  std::string text = first + ",";
  for (int b : deltas) text += static_cast<char>(b);
  text.resize(first.size() + 1 + kCount - 1, static_cast<char>(127));
  return text;
}

// 1000 to 1001 is +1, giving byte 128; 1001 to 999 is -2, giving byte 125; the run of 999 gives
// 127.
TEST(RadiusText, EncodesDifferencesPlus127) {
  const auto radii = list_of({1000, 1001, 999}, 999);
  EXPECT_EQ(radius::encode(radii.data()), text_of("1000", {128, 125}));
}

// Every radius is cut toward zero before differencing, so -3.7 and -3.2 both become -3, not -4.
TEST(RadiusText, CutsRadiiTowardZero) {
  const auto radii = list_of({12.9, 13.99, 12.01, -3.7}, -3.2);
  // 12, 13, 12, -3, -3...: +1, -1, -15
  EXPECT_EQ(radius::encode(radii.data()), text_of("12", {128, 126, 112}));
}

// Each byte is chosen from the difference between the true radius and the radius rebuilt so far,
// then clamped to -126..+128.
TEST(RadiusText, LargeDifferencesAreClampedAgainstTheRestoredRadius) {
  struct Row {
    const char* name;
    std::vector<double> radii;
    std::string expected;
  };
  const Row rows[] = {
      // +300: 128 + 128 + 44, then the radius is reached and stays.
      {"rise", list_of({0}, 300), text_of("0", {255, 255, 171})},
      // -300: -126 - 126 - 48.
      {"fall", list_of({1000}, 700), text_of("1000", {1, 1, 79})},
      // -127 would be byte 0: -126, then the last unit.
      {"minus 127", list_of({200}, 73), text_of("200", {1, 126})},
      // +129: 128, then 1.
      {"plus 129", list_of({0}, 129), text_of("0", {255, 128})},
      // A single spike up and back: no error is left after it.
      {"spike", list_of({500, 800, 500}, 500), text_of("500", {255, 1, 125})},
  };
  // The spike row shows the rule: +300 is clamped to +128, rebuilding 628; the next target 500
  // gives -128, clamped to -126 (502); then -2 lands exactly on 500.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string text = radius::encode(row.radii.data());
    EXPECT_EQ(text, row.expected);
    // Byte 0 never appears because -127 is never written, so the text holds no NUL.
    EXPECT_EQ(text.find('\0'), std::string::npos);
  }
}

// whole() turns NaN into 0, saturates infinities and out-of-range values at the int limits, and
// otherwise truncates, so -7.9 gives -7.
TEST(RadiusText, UnusableNumbersAreGuarded) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(radius::whole(nan), 0);
  EXPECT_EQ(radius::whole(inf), std::numeric_limits<int>::max());
  EXPECT_EQ(radius::whole(-inf), std::numeric_limits<int>::min());
  EXPECT_EQ(radius::whole(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(radius::whole(-7.9), -7);
  // A NaN amid radii of 10: written as 0 and climbed back from.
  const auto radii = list_of({10, nan}, 10);
  // The NaN slot becomes 0: 0 - 10 = -10 gives byte 117, then 10 - 0 = +10 gives byte 137.
  EXPECT_EQ(radius::encode(radii.data()), text_of("10", {117, 137}));
}

// 383 - 500 = -117, and -117 + 127 = 10, the newline byte, which to_file stores as CR LF.
TEST(RadiusText, ByteTenIsStoredAsCarriageReturnLineFeed) {
  const auto radii = list_of({500}, 383);  // -117 gives byte 10
  const std::string stored = textmode::to_file(radius::encode(radii.data()));
  EXPECT_EQ(stored.substr(0, 6), std::string("500,\r\n"));
  // "500," is 4 bytes and the 1023 delta bytes gain one more from the expanded newline: 1028 in
  // all.
  EXPECT_EQ(stored.size(), 4u + 1 + 1023);
  const auto back = radius::decode(textmode::from_file(stored));
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[0], 500);
  EXPECT_EQ((*back)[1], 383);
  EXPECT_EQ((*back)[1023], 383);
}

// With no deltas given, every byte is 127, so all 1024 radii repeat the first.
TEST(RadiusText, DecodesDifferences) {
  const auto flat = radius::decode(text_of("2500", {}));
  ASSERT_TRUE(flat);
  for (int v : *flat) ASSERT_EQ(v, 2500);

  // A leading space before the number is accepted; 128, 126, 126 step -40 to -39, -40, -41, and
  // 255 adds 128 to reach 87, which then holds to the end.
  const auto steps = radius::decode(text_of(" -40", {128, 126, 126, 255}));
  ASSERT_TRUE(steps);
  EXPECT_EQ((*steps)[0], -40);
  EXPECT_EQ((*steps)[1], -39);
  EXPECT_EQ((*steps)[2], -40);
  EXPECT_EQ((*steps)[3], -41);
  EXPECT_EQ((*steps)[4], 87);
  EXPECT_EQ((*steps)[1023], 87);
}

// decode needs a number, a comma and all 1023 delta bytes, and every rebuilt radius must fit in an
// int.
TEST(RadiusText, RefusesTextsThatAreNotRadiusTexts) {
  const std::string good = text_of("100", {});
  struct Row {
    const char* name;
    std::string text;
  };
  const Row rows[] = {
      {"empty", ""},
      {"no number", "," + std::string(1023, '\x7f')},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"number only", "100"},
      {"beyond int", text_of("99999999999", {})},
      {"climbs past int", text_of("2147483600", {255})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(radius::decode(row.text));
  }
  // Bytes after the 1023rd delta byte are ignored.
  EXPECT_TRUE(radius::decode(good + "trailing bytes are not read"));
}

// Steps drawn from -126..128 are exactly the range one byte can hold, so nothing is clamped. The
// .5 added to each whole radius is dropped by the cut toward zero.
TEST(RadiusText, RoundTripsSmoothOutlines) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> step(-126, 128);
  std::vector<double> radii(kCount);
  radii[0] = 50000.75;  // high enough for the walk to stay positive
  for (int k = 1; k < kCount; ++k) radii[k] = std::trunc(radii[k - 1]) + step(rng) + 0.5;
  const auto back = radius::decode(textmode::from_file(textmode::to_file(radius::encode(radii.data()))));
  ASSERT_TRUE(back);
  for (int k = 0; k < kCount; ++k) ASSERT_EQ((*back)[k], static_cast<int>(radii[k])) << k;
}

// to_file writes every \n as \r\n, even one already preceded by \r. from_file turns only \r\n
// pairs back into \n and keeps a lone \r, including one at the very end.
TEST(TextMode, LineBreaksAsStoredAndAsRead) {
  EXPECT_EQ(textmode::to_file("a\nb\n\n"), "a\r\nb\r\n\r\n");
  EXPECT_EQ(textmode::to_file("\r\n"), "\r\r\n");
  EXPECT_EQ(textmode::from_file("a\r\nb\rc\r\r\n"), "a\nb\rc\r\n");
  EXPECT_EQ(textmode::from_file("tail\r"), "tail\r");
}

}  // namespace
