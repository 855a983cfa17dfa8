/*
 * Parses JSON text with nlohmann while a callback keeps a stack of the open containers. The
 * callback throws Refused as soon as a rule is broken, with the path read off that stack, and
 * parse() turns this or the library's own exception into a ParseError. The stack has to mirror the
 * nesting exactly, or the paths come out wrong.
 */
#include "core/json.h"

#include <set>
#include <vector>

namespace sw::json {

namespace {

using Json = nlohmann::json;

// Thrown from inside the parser's callback, caught by parse().
struct Refused {
  ParseError error;
};

// Follows the parse event by event: the containers open, the key or index in each, and the keys
// each object has had so far.
class PathTracker {
 public:
  explicit PathTracker(int maxDepth) : maxDepth_(maxDepth) {}

  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        // The check runs before the push, so the path names the place of the refused container.
        // With a cap of 64, depth 63 still passes and depth 64 does not.
        if (depth + 1 > maxDepth_) refuse(ParseError::Kind::TooDeep, "");
        levels_.push_back(Level{event == Json::parse_event_t::array_start, 0, {}, {}});
        break;
      case Json::parse_event_t::key: {
        Level& top = levels_.back();
        top.key = parsed.get<std::string>();
        // top.key is already the repeated key here, so {"a":{"b":1,"b":2}} reports the path "a.b"
        // and the key "b".
        if (!top.keys.insert(top.key).second) refuse(ParseError::Kind::DuplicateKey, top.key);
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        levels_.pop_back();
        // A closed container is itself an element of its parent, so the parent's index moves on
        // after the pop.
        elementDone();
        break;
      case Json::parse_event_t::value:
        elementDone();
        break;
    }
    // False would make the parser drop the value from the result.
    return true;
  }

 private:
  struct Level {
    bool array;
    std::size_t index;
    std::string key;
    std::set<std::string> keys;
  };

  [[noreturn]] void refuse(ParseError::Kind kind, const std::string& key) const {
    ParseError error;
    error.kind = kind;
    error.path = path();
    error.key = key;
    throw Refused{std::move(error)};
  }

  void elementDone() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
  }

  std::string path() const {
    std::string path;
    for (const Level& level : levels_)
      path = level.array ? elementPath(path, level.index) : fieldPath(path, level.key);
    return path;
  }

  int maxDepth_;
  std::vector<Level> levels_;
};

// nlohmann prefixes "[json.exception.parse_error.101] "; our messages need no tag.
std::string withoutTag(std::string what) {
  if (!what.empty() && what.front() == '[')
    if (auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
  return what;
}

void lineAndColumn(const std::string& text, std::size_t byte, ParseError& error) {
  error.line = 1;
  error.column = 1;
  for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++error.line;
      error.column = 1;
    } else {
      ++error.column;
    }
  }
}

}  // namespace

Result<nlohmann::json, ParseError> parse(const std::string& text, const ParseOptions& options) {
  try {
    PathTracker tracker(options.maxDepth);
    return Json::parse(text, std::ref(tracker), true, options.comments);
  } catch (const Refused& refused) {
    return refused.error;
  } catch (const Json::exception& e) {
    ParseError error;
    error.detail = withoutTag(e.what());
    if (const auto* parseError = dynamic_cast<const Json::parse_error*>(&e))
      lineAndColumn(text, parseError->byte, error);
    return error;
  }
}

std::string fieldPath(const std::string& path, std::string_view field) {
  return path.empty() ? std::string(field) : path + "." + std::string(field);
}

std::string elementPath(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

}  // namespace sw::json
