// The one JSON parser of the game's data: what it refuses, and the place it names for each.
#include <gtest/gtest.h>

#include "core/json.h"

namespace {

using sw::json::ParseError;

TEST(JsonParse, NamesThePlaceOfEveryRefusal) {
  struct Case {
    const char* text;
    int maxDepth;
    ParseError::Kind kind;
    const char* path;
  } cases[] = {
      {R"({"a": 1, "a": 2})", 8, ParseError::Kind::DuplicateKey, "a"},
      {R"({"list": [{"x": 1}, {"y": 1, "y": 2}]})", 8, ParseError::Kind::DuplicateKey, "list[1].y"},
      {R"({"a": {"b": [[1]]}})", 3, ParseError::Kind::TooDeep, "a.b[0]"},
      {R"([[[[]]]])", 3, ParseError::Kind::TooDeep, "[0][0][0]"},
  };
  // Depth counts every open object and array. In the third case the root, "a" and the outer array
  // of "b" use up the three levels, so the inner array is the fourth and the path names it as
  // a.b[0].
  for (const Case& c : cases) {
    auto parsed = sw::json::parse(c.text, {c.maxDepth, false});
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_EQ(parsed.problem().kind, c.kind) << c.text;
    EXPECT_EQ(parsed.problem().path, c.path) << c.text;
  }
  // The third case with one array fewer reaches depth three exactly, so the limit is inclusive.
  EXPECT_TRUE(sw::json::parse(R"({"a": {"b": [1]}})", {3, false})) << "three levels are allowed";
}

TEST(JsonParse, MalformedTextGivesItsLineAndColumn) {
  auto parsed = sw::json::parse("{\n  \"a\": 1,\n  \"b\" 2\n}", {8, false});
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.problem().kind, ParseError::Kind::Malformed);
  EXPECT_EQ(parsed.problem().line, 3u);
  // rfind from position 0 tests for a prefix, which leaves the rest of the wording free.
  EXPECT_EQ(parsed.problem().detail.rfind("parse error", 0), 0u) << parsed.problem().detail;
}

TEST(JsonParse, CommentsOnlyWhereAllowed) {
  // The line break ends the comment, so with comments allowed the key after it is still read.
  const std::string text = "{ // the door\n \"a\": 1 }";
  EXPECT_TRUE(sw::json::parse(text, {8, true}));
  EXPECT_FALSE(sw::json::parse(text, {8, false}));
}

}  // namespace
