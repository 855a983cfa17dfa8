// What a played game prints to the terminal: errors and engine warnings, and the scripts'
// diagnostic lines only with --verbose.
#include <gtest/gtest.h>

#include "app/play.h"

namespace {

TEST(PlayLog, ScriptDiagnosticsOnlyWhenVerbose) {
  struct Case {
    const char* line;
    bool isError;
    bool verbose;
    bool printed;
  };
  const Case cases[] = {
      {"2층닿음", false, false, false},
      {"게임오버", false, false, false},
      {"2층닿음", false, true, true},
      {"warning: no sound recipe drone_x", false, false, true},
      {"Player Player_Sc.contactEnter: Hint_Obj is empty", true, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sw::printsLogLine(c.line, c.isError, c.verbose), c.printed) << c.line << " " << c.verbose;
}

}  // namespace
