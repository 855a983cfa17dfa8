// The countdown display's number format: the general format of a 32-bit float, at most seven
// significant digits, no trailing zeros, a minus sign below zero.
#include <gtest/gtest.h>

#include "world/TIme_Atk_Sc.h"

namespace {

TEST(CountdownText, GeneralFormatOfSevenDigits) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {30.f, "30"},
      {29.98f, "29.98"},
      {30.f - 0.02f - 0.02f - 0.02f, "29.94"},  // accumulated rounding stays hidden
      {9.9899988f, "9.989999"},
      {123456.78f, "123456.8"},
      {1234567.9f, "1234568"},
      {0.f, "0"},
      {-0.01f, "-0.01"},
      {-12.5f, "-12.5"},
      {0.00001f, "1e-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(sw::countdownText(c.value), c.text) << c.value;
}

}  // namespace
