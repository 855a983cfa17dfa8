#include "engine/recorder.h"

#include <charconv>
#include <ctime>

#include "core/float_text.h"
#include "os/atomic_file.h"
#include "os/growing_file.h"

namespace sw {

namespace {

// Frames that pass without anything written also close the group now and then, so that a long
// stretch of frames reaches the file in time even if a frame had no length.
constexpr long kMaxFramesBetweenWrites = 120;

}  // namespace

Recorder::Recorder() = default;
Recorder::~Recorder() { flush(); }

std::optional<std::string> Recorder::writeTo(const std::filesystem::path& file) {
  std::string error;
  auto opened = std::make_unique<GrowingFile>(file, error);
  if (!opened->ok()) return error;
  file_ = std::move(opened);
  return std::nullopt;
}

void Recorder::begin(unsigned seed, const std::map<std::string, int32_t>& prefs) {
  line(kRecordingHeader);
  line("seed " + std::to_string(seed));
  for (const auto& [key, value] : prefs) {
    if (isPlainCommandWord(key))
      line("pref " + key + " " + std::to_string(value));
    else
      line("# preference " + quoteCommandText(key) + " left out: its key is no command word");
  }
  flush();
}

void Recorder::line(std::string_view text) {
  pending_ += text;
  pending_ += '\n';
}

void Recorder::closeFrameGroup() {
  if (groupedFrames_ == 0) return;
  // Without a buffer of its own: a frame group closes every second, and it should cost nothing.
  char buffer[32] = "frames ";
  auto [end, ec] = std::to_chars(buffer + 7, buffer + sizeof buffer, groupedFrames_);
  line(std::string_view(buffer, static_cast<size_t>((ec == std::errc() ? end : buffer + 7) - buffer)));
  groupedFrames_ = 0;
}

void Recorder::command(std::string_view text) {
  closeFrameGroup();
  line(text);
}

void Recorder::commandBeforeThisFrame(std::string_view text) {
  if (groupedFrames_ == 0) return command(text);
  --groupedFrames_;
  closeFrameGroup();
  line(text);
  groupedFrames_ = 1;
}

void Recorder::frame(double realSeconds) {
  // What came before this frame goes out once a second would pass without a write; the frame
  // itself stays open, so that what the engine learns during it can still go before it.
  if (sinceWrite_ + realSeconds >= kWriteEverySeconds || framesSinceWrite_ >= kMaxFramesBetweenWrites)
    flush();
  if (realSeconds != frameSeconds_) {
    closeFrameGroup();
    frameSeconds_ = realSeconds;
    // The shortest form that reads back as the same double; built in place, since real frame
    // times change nearly every frame.
    char buffer[40] = "dt ";
    char* end = writeShortestDouble(buffer + 3, buffer + sizeof buffer, realSeconds);
    line(std::string_view(buffer, static_cast<size_t>(end - buffer)));
  }
  ++groupedFrames_;
  ++framesSinceWrite_;
  sinceWrite_ += realSeconds;
}

void Recorder::flush() {
  closeFrameGroup();
  sinceWrite_ = 0;
  framesSinceWrite_ = 0;
  if (pending_.empty()) return;
  if (file_ && file_->ok()) {
    if (auto error = file_->append(pending_); error && onProblem) onProblem(*error);
  }
  if (memoryLimit_ > 0 && !memoryFull_) {
    if (memory_.size() + pending_.size() <= memoryLimit_)
      memory_ += pending_;
    else
      memoryFull_ = true;  // a replay needs the start, so the start is what stays
  }
  pending_.clear();
}

std::filesystem::path Recorder::saveCopy(std::string& error) {
  if (memoryLimit_ == 0 || saveFolder.empty()) {
    error = "no recording is kept in this game";
    commandBeforeThisFrame("recording failed " + quoteCommandText(error));
    return {};
  }
  // Named by the local time, so that a player can tell their reports apart.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path file;
  std::error_code ec;
  for (int n = 1;; ++n) {
    file = saveFolder / ("recording-" + std::string(stamp) + (n > 1 ? "-" + std::to_string(n) : "") + ".txt");
    if (!std::filesystem::exists(file, ec)) break;
  }
  // The copy holds its own saving too, so that its replay ends as the game did.
  const std::string saved = "recording saved " + quoteCommandText(file.string());
  std::string text = memory_;
  if (memoryFull_) {
    text += "# the recording stops here: the game ran longer than its memory keeps\n";
  } else {
    text += pending_;
    if (groupedFrames_ > 1) text += "frames " + std::to_string(groupedFrames_ - 1) + "\n";
    text += saved + "\n";
    if (groupedFrames_ > 0) text += "frames 1\n";
  }
  if (auto problem = replaceFile(file, text)) {
    error = *problem;
    commandBeforeThisFrame("recording failed " + quoteCommandText(error));
    return {};
  }
  commandBeforeThisFrame(saved);
  return file;
}

std::string quoteCommandText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool isPlainCommandWord(std::string_view word) {
  if (word.empty() || word.front() == '"') return false;
  for (char c : word)
    if (c == ' ' || c == '\t' || c == '#' || c == '\n' || c == '\r') return false;
  return true;
}

}  // namespace sw
