#pragma once
// Floats as text: the shortest form that reads back as the same float, and a form with a given
// number of significant digits. std::to_chars where the standard library has it for floats; the
// WebAssembly toolchain's older libc++ has not, and gets the same forms from printf.
#include <string>

namespace sw {

std::string shortestFloatText(float value);
// As std::chars_format::general with DIGITS significant digits.
std::string generalFloatText(float value, int digits);
// The shortest text that reads back as the same double, written into [FIRST, LAST) without
// allocating; returns its end, or FIRST when it does not fit.
char* writeShortestDouble(char* first, char* last, double value);

}  // namespace sw
