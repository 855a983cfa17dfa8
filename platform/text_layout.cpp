#include "platform/text_layout.h"

namespace sw::text {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
size_t sequenceLength(const std::string& s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  unsigned char second = byte(i + 1);
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second >= 0xA0) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second >= 0x90) return 0;
  return length;
}

const std::string kReplacement = "\xEF\xBF\xBD";

// Appends WORD to the lines, breaking it by code points where it is wider than a line.
void placeWord(const std::string& word, int maxWidth, const Measure& measure,
               std::vector<std::string>& lines) {
  std::string& line = lines.back();
  std::string joined = line.empty() ? word : line + " " + word;
  if (measure(joined) <= maxWidth || maxWidth <= 0) {
    line = joined;
    return;
  }
  if (!line.empty()) lines.emplace_back();
  for (const std::string& cp : codePoints(word)) {
    std::string& current = lines.back();
    if (!current.empty() && measure(current + cp) > maxWidth) lines.emplace_back();
    lines.back() += cp;
  }
}

}  // namespace

std::string sanitize(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    size_t n = sequenceLength(utf8, i);
    if (n == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    out.append(utf8, i, n);
    i += n;
  }
  return out;
}

std::vector<std::string> codePoints(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = sequenceLength(utf8, i);
    if (n == 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

std::string dropLastCodePoint(const std::string& utf8) {
  size_t last = 0;
  for (size_t i = 0; i < utf8.size();) {
    last = i;
    size_t n = sequenceLength(utf8, i);
    i += n == 0 ? 1 : n;
  }
  return utf8.substr(0, last);
}

namespace {

// The byte offsets where the code points of UTF8 start, and its end.
std::vector<size_t> codePointStarts(const std::string& utf8) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < utf8.size();) {
    starts.push_back(i);
    size_t n = sequenceLength(utf8, i);
    i += n == 0 ? 1 : n;
  }
  starts.push_back(utf8.size());
  return starts;
}

// The most code points (from the start, or from the end) whose piece still fits: a binary
// search, since a piece is never narrower than the pieces it holds.
template <class Piece>
std::string longestFitting(const std::string& utf8, int maxWidth, const Measure& measure, Piece piece) {
  if (measure(utf8) <= maxWidth) return utf8;
  const std::vector<size_t> starts = codePointStarts(utf8);
  size_t fits = 0, tooWide = starts.size() - 1;  // counts of code points
  while (tooWide - fits > 1) {
    size_t middle = fits + (tooWide - fits) / 2;
    if (measure(piece(starts, middle)) <= maxWidth)
      fits = middle;
    else
      tooWide = middle;
  }
  return piece(starts, fits);
}

}  // namespace

std::string fittingHead(const std::string& utf8, int maxWidth, const Measure& measure) {
  return longestFitting(utf8, maxWidth, measure, [&](const std::vector<size_t>& starts, size_t count) {
    return utf8.substr(0, starts[count]);
  });
}

std::string fittingTail(const std::string& utf8, int maxWidth, const Measure& measure) {
  return longestFitting(utf8, maxWidth, measure, [&](const std::vector<size_t>& starts, size_t count) {
    return utf8.substr(starts[starts.size() - 1 - count]);
  });
}

std::vector<std::string> wrap(const std::string& utf8, int maxWidth, const Measure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    std::string paragraph = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
    lines.emplace_back();
    size_t i = 0;
    while (i < paragraph.size()) {
      size_t space = paragraph.find(' ', i);
      std::string word = paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
      if (!word.empty()) placeWord(word, maxWidth, measure, lines);
      if (space == std::string::npos) break;
      i = space + 1;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace sw::text
