#pragma once
// The one JSON parser of the game's data: scene files and the files they include, the build
// list, animation controllers and sound recipes. It refuses duplicate keys and containers nested
// past a cap, and tracks where it is, so a problem names its place in the document; each reader
// words the problem for its own kind of file.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/problem.h"

namespace sw::json {

struct ParseOptions {
  int maxDepth = 64;      // a container opened at this depth or deeper is refused (the top is 0)
  bool comments = false;  // `//` and `/* */` comments
};

struct ParseError {
  enum class Kind { Malformed, DuplicateKey, TooDeep };
  Kind kind = Kind::Malformed;
  std::string path;                  // where in the document, "voices[2].freq" (empty: the top)
  std::string key;                   // DuplicateKey: the key given twice
  std::size_t line = 0, column = 0;  // Malformed: where the parser stopped
  std::string detail;                // Malformed: the parser's own words, without its tag
};

Result<nlohmann::json, ParseError> parse(const std::string& text, const ParseOptions& options);

// The path of a field or an element below PATH: "a.b", "a[2]".
std::string fieldPath(const std::string& path, std::string_view field);
std::string elementPath(const std::string& path, std::size_t index);

}  // namespace sw::json
