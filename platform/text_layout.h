#pragma once
// UTF-8 text handling for the UI: valid text in, lines that fit a width out. Free of SDL.
#include <functional>
#include <string>
#include <vector>

namespace sw::text {

// Keeps valid UTF-8 sequences; each invalid byte becomes U+FFFD.
std::string sanitize(const std::string& utf8);

// Removes the last code point (the backspace of an input field).
std::string dropLastCodePoint(const std::string& utf8);

// Splits into code points (each a valid UTF-8 sequence of the input).
std::vector<std::string> codePoints(const std::string& utf8);

// Width in pixels of a piece of text, as the font draws it.
using Measure = std::function<int(const std::string&)>;

// Breaks text into lines no wider than maxWidth: at newlines, at spaces between words (the
// spaces at a break are dropped), and inside a word only when the word alone is too wide.
// maxWidth <= 0 breaks only at newlines.
std::vector<std::string> wrap(const std::string& utf8, int maxWidth, const Measure& measure);

// The longest start (or end) of the text, in whole code points, no wider than maxWidth; the
// whole text when it fits. A picture is made only of what can be shown.
std::string fittingHead(const std::string& utf8, int maxWidth, const Measure& measure);
std::string fittingTail(const std::string& utf8, int maxWidth, const Measure& measure);

}  // namespace sw::text
