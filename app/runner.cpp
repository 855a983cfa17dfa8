/*
 * Plays a script of text commands against an engine, one line at a time, and turns the first bad
 * command into an error line and an exit code. runCommandScript sets up the preference store, the
 * trace sink and the engine in that order, then passes each line through splitCommandLine to
 * Runner::run. Code below reports trouble by throwing BadCommand, which is caught in that one
 * loop. Quoted arguments keep their quotes as tokens until a command reads them, because the
 * quotes tell text from numbers and words. Frames run only through Runner::step, where the
 * script's budgets are kept.
 */
#include "app/runner.h"

#include "core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/controls.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/recorder.h"
#include "engine/reflection.h"
#include "engine/scene_loader.h"
#include "flow/store_links.h"

namespace sw {

namespace {

// Holds only a reference, so the stream must outlive both this sink and the engine that writes to
// it.
class StreamTrace : public TraceSink {
 public:
  explicit StreamTrace(std::ostream& out) : out_(out) {}
  // Ends lines with a plain newline and no flush, which is why runCommandScript flushes before it
  // writes an error.
  void event(int frame, const std::string& line) override { out_ << frame << ' ' << line << '\n'; }

 private:
  std::ostream& out_;
};

// The script loop catches this type alone. Code that can meet another exception, such as
// FieldError, has to turn it into this one for it to be reported with a line number.
class BadCommand : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The length check keeps a lone quote character from counting as both the opening and the closing
// quote.
bool isQuoted(const std::string& token) {
  return token.size() >= 2 && token.front() == '"' && token.back() == '"';
}

// Removes the outer quotes and resolves escapes: backslash n becomes a newline, and a backslash
// before another character gives that character. Tokens without quotes come back unchanged, so
// callers need not test first.
std::string unquote(const std::string& token) {
  if (!isQuoted(token)) return token;
  std::string out;
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    char c = token[i];
    // The bound keeps an escape from swallowing the closing quote: a backslash right before it is
    // copied as it stands.
    if (c == '\\' && i + 2 < token.size()) {
      char n = token[++i];
      out += n == 'n' ? '\n' : n;
    } else {
      out += c;
    }
  }
  return out;
}

// Succeeds only when the whole token is a finite number. "1.5x" fails because reading stops early,
// and "inf" and "nan", which from_chars accepts, fail at the finite check.
std::optional<double> parseNumber(const std::string& token) {
  double value = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Trailing characters and values too large for T get the same message. For an unsigned T,
// from_chars takes no minus sign, so "-1" is refused and does not wrap to a huge number.
template <class T>
T parseWhole(const std::string& token, const char* what, const char* mustBe) {
  T value = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc() || end != token.data() + token.size())
    throw BadCommand(std::string(what) + " must be " + mustBe + ": " + token);
  return value;
}

int parseInt(const std::string& token, const char* what) {
  return parseWhole<int>(token, what, "an integer");
}

unsigned parseUnsigned(const std::string& token, const char* what) {
  return parseWhole<unsigned>(token, what, "a whole number of at least 0");
}

// A frame longer than this is no frame, and seconds beyond this no test: both would only keep
// the runner busy (the engine runs at most a bounded number of physics steps a frame).
constexpr double kMaxRunFrameSeconds = 10;
constexpr int kMaxListDepth = 32;
constexpr double kMaxRunSeconds = 3600;

// Zero passes here. The commands that need the clock to move, seconds and until, refuse a zero
// frame time themselves.
double parseSeconds(const std::string& token, const char* what) {
  auto v = parseNumber(token);
  if (!v || *v < 0) throw BadCommand(std::string(what) + " must be a number of at least 0: " + token);
  return *v;
}

// A command argument as the JSON value a field or operation reads.
Json valueFromToken(const std::string& token) {
  // Tested first so that quotes force text: "true" or "12" in quotes stays a string.
  if (isQuoted(token)) return unquote(token);
  if (token == "true") return true;
  if (token == "false") return false;
  if (token == "null") return nullptr;
  // A list has to be written without spaces, since splitCommandLine cuts there: [1, 2] would
  // arrive as two tokens.
  if (!token.empty() && token[0] == '[') {
    // Nested no deeper than a scene file may be: a deeper list would overflow the stack when
    // it is copied or written out.
    auto parsed = json::parse(token, {kMaxListDepth, false});
    if (!parsed) {
      if (parsed.problem().kind == json::ParseError::Kind::TooDeep)
        throw BadCommand("a list nested deeper than " + std::to_string(kMaxListDepth) + " levels");
      throw BadCommand("not a list: " + token);
    }
    return std::move(parsed.value());
  }
  // Whole numbers are tried before fractions so that 3 stays an integer in the JSON value. 3.5
  // stops at the point and goes on to parseNumber, as does an integer too large for 64 bits, which
  // then becomes a double.
  int64_t i = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), i);
  if (ec == std::errc() && end == token.data() + token.size()) return i;
  if (auto d = parseNumber(token)) return *d;
  return token;  // "@path" and bare words
}

// Carries what outlasts a single command: the frame time that dt changes and the number of frames
// spent so far. One instance therefore has to serve the whole script.
class Runner {
 public:
  // The longest wait for a scene: well past any fade or cut-scene of the game.
  static constexpr double kMaxWaitForLoadSeconds = 600;

  Runner(Engine& engine, const RunOptions& options)
      : engine_(engine),
        frameSeconds_(options.frameSeconds),
        frameBudget_(options.frameBudget),
        secondsBudget_(options.secondsBudget) {}

  // ARGS must hold at least the command name; the caller skips empty lines. A command that throws
  // also skips the pending load at the end.
  void run(const std::vector<std::string>& args) {
    const std::string& name = args[0];
    // Counts arguments without the command name, so the indexes used after need(1, 1) reach up to
    // args[1].
    auto need = [&](size_t min, size_t max) {
      if (args.size() - 1 < min || args.size() - 1 > max)
        throw BadCommand("wrong number of arguments for " + name);
    };
    if (name == "load") {
      need(1, 1);
      if (auto error = engine_.loadSceneNow(parseInt(args[1], "build index"))) throw BadCommand(*error);
    } else if (name == "frames") {
      need(1, 1);
      int n = parseInt(args[1], "frame count");
      if (n < 0) throw BadCommand("frame count must be at least 0");
      // Each frame goes through step, so a frame budget, when set, also cuts a very large count
      // short.
      for (int i = 0; i < n; ++i) step();
    } else if (name == "seconds") {
      need(1, 1);
      const double seconds = parseSeconds(args[1], "seconds");
      if (seconds > kMaxRunSeconds)
        throw BadCommand("seconds runs at most " + std::to_string(int(kMaxRunSeconds)) +
                         " s at a time: " + args[1]);
      // With a frame time of 0 the clock would stand still and the loop below would not end.
      // "seconds 0" is allowed because it runs no frame.
      if (seconds > 0 && frameSeconds_ <= 0) throw BadCommand("seconds needs a frame time above 0 (see dt)");
      // A clock summed from frame times can land a hair below the target. Without the small
      // tolerance in the loop, one second at 1/60 could run a 61st frame.
      double target = engine_.realTime() + seconds;
      while (engine_.realTime() < target - 1e-9) step();
    } else if (name == "until") {
      // A player waits for the next scene: the fades of the stages take their own time, and a
      // playthrough of several stages should not depend on how long each one is.
      need(2, 2);
      if (args[1] != "load") throw BadCommand("until load N");
      waitForLoad(parseInt(args[2], "build index"));
    } else if (name == "dt") {
      need(1, 1);
      // The limit is checked after the assignment, but the throw ends the script, so no later
      // command runs with the refused value.
      frameSeconds_ = parseSeconds(args[1], "frame time");
      if (frameSeconds_ > kMaxRunFrameSeconds)
        throw BadCommand("a frame time is at most " + std::to_string(int(kMaxRunFrameSeconds)) +
                         " s: " + args[1]);
    } else if (name == "down" || name == "up") {
      need(0, 1);
      // Without an object the pointer stays where an earlier command left it.
      if (args.size() == 2) engine_.input().pointerMove(centreOf(object(args[1])));
      name == "down" ? engine_.input().pointerDown() : engine_.input().pointerUp();
    } else if (name == "tap") {
      need(1, 1);
      // The pointer moves first so that the press happens at the object's centre. Press and
      // release are sent with no frame between them; a longer press takes down, frames and up.
      engine_.input().pointerMove(centreOf(object(args[1])));
      engine_.input().pointerDown();
      engine_.input().pointerUp();
    } else if (name == "move") {
      need(1, 2);
      if (args.size() == 2) {
        engine_.input().pointerMove(centreOf(object(args[1])));
      } else {
        auto x = parseNumber(args[1]), y = parseNumber(args[2]);
        if (!x || !y) throw BadCommand("move X Y takes two numbers");
        // move takes world coordinates on the plane z = 0 and converts them, while pointer below
        // hands its numbers over as screen coordinates.
        engine_.input().pointerMove(engine_.worldToScreen({float(*x), float(*y), 0}));
      }
    } else if (name == "pointer") {
      need(2, 2);
      auto x = parseNumber(args[1]), y = parseNumber(args[2]);
      if (!x || !y) throw BadCommand("pointer X Y takes two numbers");
      engine_.input().pointerMove({float(*x), float(*y)});
    } else if (name == "seed") {
      need(1, 1);
      engine_.reseed(parseUnsigned(args[1], "seed"));
    } else if (name == "pref") {
      need(2, 2);
      // Untraced, like the values a scene file sets: what the stored preferences held when the
      // game began.
      engine_.prefs().setInt(args[1], parseInt(args[2], "preference value"));
    } else if (name == "recording") {
      need(2, 2);
      if (args[1] != "saved" && args[1] != "failed") throw BadCommand("recording saved|failed TEXT");
      engine_.forceRecordingSave(args[1] == "saved", unquote(args[2]));
    } else if (name == "key") {
      need(1, 2);
      pressAndRelease(
          args, [&](bool down) { engine_.input().key(args[1], down); }, "key NAME down|up");
    } else if (name == "keyboard") {
      need(1, 2);
      // The name is resolved before anything is sent, so an unknown key produces no input event.
      auto code = keyCodeByName(args[1]);
      if (!code) throw BadCommand("no key named " + args[1]);
      pressAndRelease(
          args, [&](bool down) { engine_.input().keyboardKey(*code, down); }, "keyboard KEY down|up");
    } else if (name == "pad") {
      // This check covers both forms and makes args[1] readable. Each branch then narrows it: an
      // axis takes exactly three arguments, a button one or two.
      need(1, 3);
      if (args[1] == "axis") {
        need(3, 3);
        auto axis = padAxisByName(args[2]);
        auto value = parseNumber(args[3]);
        if (!axis) throw BadCommand("no gamepad axis named " + args[2]);
        if (!value || *value < -1 || *value > 1)
          throw BadCommand("an axis value lies from -1 to 1: " + args[3]);
        engine_.input().padAxis(*axis, float(*value));
      } else {
        need(1, 2);
        auto button = padButtonByName(args[1]);
        if (!button) throw BadCommand("no gamepad button named " + args[1]);
        pressAndRelease(
            args, [&](bool down) { engine_.input().padButton(*button, down); }, "pad BUTTON down|up");
      }
    } else if (name == "menufocus") {
      need(0, 0);
      Button* focused = engine_.input().menuFocus().shownFocus(scene());
      engine_.trace(std::string("menufocus = ") + (focused ? focused->gameObject().path() : "none"));
    } else if (name == "type") {
      need(2, 2);
      auto* field = object(args[1]).tryComponent<InputField>();
      if (!field) throw BadCommand(args[1] + " has no InputField");
      // Setting the text can be refused with a FieldError, which has to become a BadCommand to
      // reach the script loop's handler.
      try {
        field->setText(unquote(args[2]));
      } catch (const FieldError& e) {
        throw BadCommand(args[1] + ": " + e.what());
      }
    } else if (name == "call") {
      need(2, 3);
      // Leaving the argument out passes a JSON null, the same value as writing null.
      call(object(args[1]), args[2], args.size() == 3 ? Json() : valueFromToken(args[3]));
    } else if (name == "set") {
      need(3, 3);
      set(object(args[1]), args[2], valueFromToken(args[3]));
    } else if (name == "get") {
      need(2, 2);
      get(object(args[1]), args[1], args[2]);
    } else if (name == "notice") {
      need(0, 0);
      engine_.trace("notice = " + (engine_.notice().empty() ? std::string("none") : engine_.notice()));
    } else if (name == "place") {
      need(3, 3);
      auto x = parseNumber(args[2]), y = parseNumber(args[3]);
      if (!x || !y) throw BadCommand("place PATH X Y takes two numbers");
      GameObject& o = object(args[1]);
      // The command gives only X and Y, so the object's depth is carried over.
      o.setPosition({float(*x), float(*y), o.position().z});
    } else if (name == "random") {
      if (args.size() < 2) throw BadCommand("random takes at least one value");
      // The values are collected first, so a bad one in the middle leaves the engine's random
      // source untouched.
      std::vector<double> values;
      for (size_t i = 1; i < args.size(); ++i) {
        auto v = parseNumber(args[i]);
        if (!v) throw BadCommand("random values are numbers: " + args[i]);
        values.push_back(*v);
      }
      engine_.forceRandom(values);
    } else if (auto it = runnerCommands().find(name); it != runnerCommands().end()) {
      // The table is asked last, so a command named in the chain above wins over an entry of the
      // same name. Handlers get their arguments already unquoted and cannot tell quoted text from
      // bare words.
      std::vector<std::string> rest(args.begin() + 1, args.end());
      for (auto& r : rest) r = unquote(r);
      if (auto error = it->second(engine_, rest)) throw BadCommand(*error);
    } else {
      throw BadCommand("unknown command " + name);
    }
    // A command may have asked for a scene change. Carrying it out here means that the next line
    // looks up its objects in the new scene.
    engine_.performPendingLoad();
  }

 private:
  // Frames until scene INDEX is loaded anew (a reload of the scene shown counts).
  void waitForLoad(int index) {
    if (frameSeconds_ <= 0) throw BadCommand("until needs a frame time above 0 (see dt)");
    // Remembering the serial is what makes a reload count: already being in scene INDEX does not
    // end the wait.
    const int serial = engine_.sceneSerial();
    const double deadline = engine_.realTime() + kMaxWaitForLoadSeconds;
    // Both conditions are needed. From scene 1, waiting for 2, a stop in scene 3 changes the
    // serial but not to the wanted index, so the frames go on.
    while (engine_.sceneSerial() == serial || engine_.currentSceneIndex() != index) {
      // The deadline is measured on the game clock, so a slow machine does not fail sooner.
      if (engine_.realTime() >= deadline)
        throw BadCommand("scene " + std::to_string(index) + " was not loaded within " +
                         std::to_string(int(kMaxWaitForLoadSeconds)) + " s");
      step();
    }
  }

  // Both budgets are checked before the frame. With a frame budget of 3, three frames run and the
  // fourth call throws. The time check looks at the clock already reached, so the last frame may
  // end a little past the seconds budget.
  void step() {
    if (frameBudget_ && framesRun_ >= *frameBudget_)
      throw BadCommand("the script ran past its budget of " + std::to_string(*frameBudget_) + " frames");
    if (secondsBudget_ && engine_.realTime() >= *secondsBudget_)
      throw BadCommand("the script ran past its budget of " + formatFloat(float(*secondsBudget_)) + " s");
    ++framesRun_;
    engine_.frame(frameSeconds_);
  }

  // Asks the engine each time and keeps no reference, since a load between commands can replace
  // the scene.
  Scene& scene() {
    if (!engine_.scene()) throw BadCommand("no scene is loaded");
    return *engine_.scene();
  }

  // The path must name exactly one object. With two matches the command would depend on their
  // order, so the count is reported as an error.
  GameObject& object(const std::string& path) {
    auto found = scene().findPath(path);
    if (found.empty()) throw BadCommand(path + " names no object");
    if (found.size() > 1) throw BadCommand(path + " names " + std::to_string(found.size()) + " objects");
    return *found.front();
  }

  // ARGS[2] is down or up; without it, down and then up.
  template <class F>
  static void pressAndRelease(const std::vector<std::string>& args, F&& press, const char* usage) {
    // The word is checked before any press, so a misspelt one sends nothing. ARGS includes the
    // command name: "key NAME" has size 2 and does both halves.
    if (args.size() == 3 && args[2] != "down" && args[2] != "up") throw BadCommand(usage);
    if (args.size() == 2 || args[2] == "down") press(true);
    if (args.size() == 2 || args[2] == "up") press(false);
  }

  Vec2 centreOf(GameObject& o) { return screenCentreOf(engine_, o); }

  // Takes the first component with this type name; a second one of the same type on the object is
  // out of reach.
  std::pair<Component*, const ComponentType*> componentOf(GameObject& o, const std::string& typeName) {
    for (auto& c : o.components())
      if (c->typeName() == typeName) return {c.get(), TypeRegistry::instance().find(typeName)};
    throw BadCommand(o.path() + " has no " + typeName);
  }

  // Cuts at the first dot, so "A.b.c" gives "A" and "b.c". Both halves must be non-empty: ".b" and
  // "A." are refused.
  static std::pair<std::string, std::string> splitMember(const std::string& text) {
    auto dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
      throw BadCommand("expected Component.member: " + text);
    return {text.substr(0, dot), text.substr(dot + 1)};
  }

  // GameObject is not a component and has no registered operations here, so its one member is
  // handled apart. For components the operation is looked up first, so that a wrong name becomes a
  // script error before the engine is asked to call it.
  void call(GameObject& o, const std::string& member, const Json& arg) {
    auto [typeName, opName] = splitMember(member);
    if (typeName != "GameObject") {
      auto [component, type] = componentOf(o, typeName);
      if (!type->op(opName)) throw BadCommand(typeName + " has no operation " + opName);
      engine_.guard(*component, "call", [&] { engine_.callOperation(o, member, arg); });
      return;
    }
    if (opName != "SetActive") throw BadCommand("GameObject has only SetActive");
    // Only a JSON true activates the object. A missing argument, the number 1 or a quoted "true"
    // deactivates it.
    o.SetActive(arg.is_boolean() && arg.get<bool>());
  }

  void set(GameObject& o, const std::string& member, const Json& value) {
    auto [typeName, fieldName] = splitMember(member);
    auto [component, type] = componentOf(o, typeName);
    const FieldInfo* field = type->field(fieldName);
    if (!field) throw BadCommand(typeName + " has no field " + fieldName);
    // The field's reader gets a resolver over the current scene, for values that refer to objects
    // in it.
    SceneResolver resolver(scene());
    try {
      field->read(*component, value, resolver);
    } catch (const FieldError& e) {
      throw BadCommand(member + ": " + e.what());
    }
  }

  void get(GameObject& o, const std::string& path, const std::string& what) {
    std::string value;
    // These three words contain no dot, so they must be matched before splitMember, which would
    // refuse them.
    if (what == "active") {
      value = o.activeSelf() ? "true" : "false";
    } else if (what == "position") {
      value = Codec<Vec3>::write(o.position());
    } else if (what == "rotation") {
      value = formatFloat(o.rotation());
    } else {
      auto [typeName, fieldName] = splitMember(what);
      auto [component, type] = componentOf(o, typeName);
      const FieldInfo* field = type->field(fieldName);
      if (!field) throw BadCommand(typeName + " has no field " + fieldName);
      value = field->write(*component);
    }
    engine_.trace("get " + path + " " + what + " = " + value);
  }

  Engine& engine_;
  double frameSeconds_;
  std::optional<int> frameBudget_;
  std::optional<double> secondsBudget_;
  // Counted over the whole script, not for each command, because the budget is for all of it.
  int framesRun_ = 0;
};

// A recording ends where the game stopped writing it: a kill can leave its last line half
// written, and a crash of the machine zeros after it. What the game did write whole is replayed,
// and NOTICE says where it stopped. Other scripts are taken as they are.
std::string wholeLinesOf(const std::string& script, std::string& notice) {
  if (script.rfind(kRecordingHeader, 0) != 0) return script;
  // Without a zero byte find gives npos, and substr then copies the whole script.
  std::string text = script.substr(0, script.find('\0'));
  const bool damaged = text.size() < script.size();
  if (!damaged && (text.empty() || text.back() == '\n')) return text;
  const size_t cut = text.rfind('\n') + 1;  // 0 when not even the first line is whole
  const auto whole = std::count(text.begin(), text.begin() + long(cut), '\n');
  const std::string replayed = "; replayed its " + std::to_string(whole) + " whole lines";
  // The text before the zeros ended with a newline, so no line was broken.
  if (cut == text.size())
    notice = "the recording ends in unwritten bytes after line " + std::to_string(whole) + replayed;
  else
    notice = "the recording stops in the middle of line " + std::to_string(whole + 1) + replayed;
  text.resize(cut);
  return text;
}

}  // namespace

// Returns nothing and sets ERROR for a malformed line. A blank line or a comment gives an empty
// list, which is not an error.
std::optional<std::vector<std::string>> splitCommandLine(const std::string& line, std::string& error) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // A hash starts a comment only where a token would begin, so a#b remains one word.
    if (i >= line.size() || line[i] == '#') break;
    if (line[i] == '"') {
      // The scan steps over a backslash together with the character after it, so an escaped quote
      // does not end the text. That step can pass the end of the line, which counts as
      // unterminated.
      size_t j = i + 1;
      while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
      if (j >= line.size()) {
        error = "unterminated quoted text";
        return std::nullopt;
      }
      // The quotes stay on the token; isQuoted relies on them later.
      tokens.push_back(line.substr(i, j - i + 1));
      i = j + 1;
      size_t rest = line.find_first_not_of(" \t", i);
      // Only a comment may follow the closing quote. Text stuck to it, as in "a"b, is refused too.
      if (rest != std::string::npos && line[rest] != '#') {
        error = "quoted text must be the last argument";
        return std::nullopt;
      }
      break;
    }
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    tokens.push_back(line.substr(i, j - i));
    i = j;
  }
  return tokens;
}

int runCommandScript(const std::string& script, const RunOptions& options, std::ostream& out,
                     std::ostream& err) {
  // Declared before the engine, which gets a raw pointer to the store and so must be destroyed
  // first.
  std::unique_ptr<PreferenceStore> prefs;
  std::string prefsNotice;
  // Null until the engine exists; the callback below uses it to decide whether to keep a line or
  // log it.
  Engine* running = nullptr;
  if (options.prefsFile) {
    // Before the engine exists, what the file says is kept for its first log line; after, a
    // failed save is an error line in the trace and on standard error, never a silent success.
    prefs = openPreferenceFile(*options.prefsFile, [&](const std::string& line, bool isError) {
      if (!running) {
        prefsNotice += line + "\n";
        return;
      }
      if (!isError) return running->log(line);
      running->logError(line);
      err << "stairwell run: " << line << '\n';
    });
  } else {
    prefs = makeMemoryPreferences();
  }
  StreamTrace trace(out);
  EngineSetup setup;
  setup.linkHosts = {std::string(store_links::kStoreHost)};
  setup.scenesDir = options.scenesDir;
  setup.assetsDir = options.assetsDir;
  setup.prefs = prefs.get();
  setup.trace = &trace;
  setup.seed = options.seed;
  Engine engine(setup);
  running = &engine;
  // Each kept line ended with a newline, so the last one is dropped.
  if (!prefsNotice.empty()) engine.log(prefsNotice.substr(0, prefsNotice.size() - 1));
  if (auto error = engine.readBuildList()) {
    // With no readable build list, a scene.json in the scenes folder becomes the only entry.
    // Without that file, the list's own error is reported.
    if (std::filesystem::exists(options.scenesDir / "scene.json"))
      engine.setBuildList({"scene.json"});
    else {
      err << "stairwell run: " << *error << '\n';
      return kRunBadInput;
    }
  }
  Runner runner(engine, options);
  std::string cutNotice;
  std::istringstream lines(wholeLinesOf(script, cutNotice));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // script as an editor shows it.
    ++number;
    // A script with Windows line ends leaves a carriage return here, which would stick to the last
    // argument and make "frames 3" fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string error;
    auto tokens = splitCommandLine(line, error);
    try {
      if (!tokens) throw BadCommand(error);
      if (tokens->empty()) continue;
      runner.run(*tokens);
    } catch (const BadCommand& e) {
      // Writes out the trace so far first, so that it comes before the error when both streams
      // share a terminal.
      out.flush();
      err << "line " << number << ": " << e.what() << '\n';
      return kRunBadInput;
    }
  }
  // The notice comes after the replay and leaves the exit code at success. A failing command
  // returns earlier, without it.
  if (!cutNotice.empty()) err << "stairwell run: " << cutNotice << '\n';
  return kRunOk;
}

}  // namespace sw
