#pragma once
// A recording of the game as it is played: a command script of the runner's own language that
// `stairwell run` replays to the same trace, frame for frame. It holds what the game started
// from (the random seed, the stored preferences, the build index), every frame's real length
// (`dt` where it changes, frames grouped) and every input as the engine received it (the
// pointer at the reference-screen point the engine saw, keys, typed text, slider drags, and the
// answers of the world outside: the player skipping an advert). Input that the engine gets in
// any new way (a gamepad, say) must pass through `Input`, which records it here.
//
// Lines are written out at least once a second of play, so a kill loses at most the last
// second; a recording starts with `kRecordingHeader`, by which the runner knows that a last line
// cut in half is the end of the recording rather than a mistake.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sw {

class GrowingFile;

inline constexpr std::string_view kRecordingHeader = "# stairwell recording";

class Recorder {
 public:
  // At most this much of play passes between two writes to the file.
  static constexpr double kWriteEverySeconds = 1;
  static constexpr std::size_t kDefaultMemoryBytes = 64u << 20;  // some ten hours of play

  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Writes the recording to FILE as the game runs; what failed, or nothing.
  std::optional<std::string> writeTo(const std::filesystem::path& file);
  // Also keeps the recording in memory, up to MAXBYTES, for saveCopy.
  void keepInMemory(std::size_t maxBytes = kDefaultMemoryBytes) { memoryLimit_ = maxBytes; }

  // The start: the header, the seed and the stored preferences (before the first `load`).
  void begin(unsigned seed, const std::map<std::string, int32_t>& prefs);
  // One command, carried out before the next frame.
  void command(std::string_view line);
  // What the engine learnt from outside during the frame under way (where a recording was
  // saved): a replay must know it before that frame runs.
  void commandBeforeThisFrame(std::string_view line);
  // One engine frame of that real length.
  void frame(double realSeconds);
  // Writes out what is recorded so far.
  void flush();

  // Where saveCopy() puts its files (empty: nowhere).
  std::filesystem::path saveFolder;
  // The recording kept in memory, up to this moment, written whole (atomically) to a new file in
  // saveFolder: its path, or empty with ERROR set. Called during a frame; the outcome is
  // recorded before that frame (`recording saved|failed TEXT`).
  std::filesystem::path saveCopy(std::string& error);
  bool keepsCopy() const { return memoryLimit_ > 0; }
  // Told once when the file cannot be written any more (the game goes on without it).
  std::function<void(const std::string&)> onProblem;

 private:
  void closeFrameGroup();
  void line(std::string_view text);

  std::unique_ptr<GrowingFile> file_;
  std::string pending_;  // whole lines not yet written out
  std::string memory_;
  std::size_t memoryLimit_ = 0;
  bool memoryFull_ = false;
  double frameSeconds_ = 1.0 / 60.0;  // the runner's own default
  long groupedFrames_ = 0;
  double sinceWrite_ = 0;
  long framesSinceWrite_ = 0;
};

// A text as the final, quoted argument of a command line (`type`), read back by the runner
// as the same text.
std::string quoteCommandText(std::string_view text);
// Whether a word can stand as one argument of a command line (no spaces, quotes or comment).
bool isPlainCommandWord(std::string_view word);

}  // namespace sw
