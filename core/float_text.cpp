/*
 * Turns floats and doubles into text through one of two sets of bodies. Where the library offers
 * std::to_chars for floats, that does the work. Elsewhere printf runs with growing precision, and
 * the first text that parses back to the same value is kept. No state survives a call.
 */
#include "core/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sw {

#if defined(__cpp_lib_to_chars)

std::string shortestFloatText(float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string generalFloatText(float value, int digits) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return std::string(buffer, result.ptr);
}

char* writeShortestDouble(char* first, char* last, double value) {
  auto result = std::to_chars(first, last, value);
  // On failure the range may hold unspecified characters, so FIRST comes back and the caller sees
  // an empty text.
  return result.ec == std::errc() ? result.ptr : first;
}

#else

namespace {

std::string printed(const char* format, int precision, float value) {
  char buffer[96];
  int n = std::snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(value));
  return n > 0 && n < static_cast<int>(sizeof buffer) ? std::string(buffer, static_cast<size_t>(n))
                                                      : std::string();
}

bool readsBack(const std::string& text, float value) { return std::strtof(text.c_str(), nullptr) == value; }

// "1.50000e+02" -> "1.5e+02": the shortest scientific form carries no trailing zeros.
std::string trimmedMantissa(std::string text) {
  auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e), exponent = text.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + exponent;
}

}  // namespace

// The shorter of the shortest fixed and the shortest scientific form, fixed on a tie, as
// std::to_chars chooses.
std::string shortestFloatText(float value) {
  // NaN never equals itself, so the read-back loops below would find no text for it.
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  std::string scientific;
  for (int digits = 0; digits <= 9 && scientific.empty(); ++digits) {
    std::string text = printed("%.*e", digits, value);
    if (readsBack(text, value)) scientific = trimmedMantissa(text);
  }
  std::string fixed;
  for (int decimals = 0; decimals <= 50 && fixed.empty(); ++decimals) {
    std::string text = printed("%.*f", decimals, value);
    if (readsBack(text, value)) fixed = text;
  }
  if (fixed.empty()) return scientific;
  // 0.001 gives "0.001" and "1e-03", five characters each, so fixed wins the tie; 100000 takes six
  // characters against five for "1e+05", so scientific wins.
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string generalFloatText(float value, int digits) { return printed("%.*g", digits, value); }

char* writeShortestDouble(char* first, char* last, double value) {
  const int room = static_cast<int>(last - first);
  for (int digits = 1; digits <= 17; ++digits) {
    int n = std::snprintf(first, static_cast<size_t>(room), "%.*g", digits, value);
    if (n <= 0 || n >= room) return first;
    // 0.25 prints as "0.2" with one digit and fails, then as "0.25" with two and is returned. NaN
    // would fail every comparison, so a non-finite value is accepted at the first try.
    if (std::strtod(first, nullptr) == value || !std::isfinite(value)) return first + n;
  }
  return first;
}

#endif

}  // namespace sw
