#pragma once
// Compares a trace with its expectation: "..." matches any run of lines except error lines.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sw::test {

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

inline bool isErrorLine(const std::string& line) {
  auto space = line.find(' ');
  return space != std::string::npos && line.compare(space + 1, 6, "error ") == 0;
}

// Nothing when the trace matches; otherwise a report that shows where it parts.
inline std::optional<std::string> matchTrace(const std::string& expectedText, const std::string& actualText) {
  auto expected = splitLines(expectedText), actual = splitLines(actualText);
  // Greedy-free matching by dynamic programming over (expected, actual) positions.
  size_t E = expected.size(), A = actual.size();
  std::vector<std::vector<char>> ok(E + 1, std::vector<char>(A + 1, 0));
  ok[E][A] = 1;
  for (size_t e = E + 1; e-- > 0;) {
    for (size_t a = A + 1; a-- > 0;) {
      if (e == E) {
        ok[e][a] = a == A;
        continue;
      }
      if (expected[e] == "...") {
        ok[e][a] = ok[e + 1][a] || (a < A && !isErrorLine(actual[a]) && ok[e][a + 1]);
      } else {
        ok[e][a] = a < A && expected[e] == actual[a] && ok[e + 1][a + 1];
      }
    }
  }
  if (ok[0][0]) return std::nullopt;
  // Report the first place where a plain line-by-line reading parts ways.
  size_t e = 0, a = 0;
  while (e < E && a < A && (expected[e] == actual[a] || expected[e] == "...")) {
    if (expected[e] == "...") {
      ++e;
      while (a < A && (e >= E || actual[a] != expected[e]) && !isErrorLine(actual[a])) ++a;
    } else {
      ++e;
      ++a;
    }
  }
  std::ostringstream report;
  report << "trace differs at expected line " << e + 1 << ", actual line " << a + 1 << "\n";
  report << "  expected: " << (e < E ? expected[e] : "<end>") << "\n";
  report << "  actual:   " << (a < A ? actual[a] : "<end>") << "\n";
  report << "--- actual trace ---\n" << actualText;
  return report.str();
}

}  // namespace sw::test
