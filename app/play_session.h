#pragma once
// What both players (the window and the headless one) add to a game for `--record` and
// `--trace`: the recording, written as the game runs and kept in memory for the options
// window's "save a recording", and the trace written to a file as `stairwell run` prints it.
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/play.h"
#include "engine/engine.h"
#include "engine/recorder.h"

namespace sw {

class PlaySession {
 public:
  // Opens the files that OPTIONS name; ERROR says which could not be made.
  PlaySession(const PlayOptions& options, std::string& error);
  // Puts the recorder and the trace into SETUP (before the engine is made).
  void prepare(EngineSetup& setup);
  // Loads the scene of the stage the player asked for (the number the player sees; 0 is the
  // title) with the recording starting there: the build index started, or what went wrong.
  std::variant<int, std::string> start(Engine& engine, int playerStage, bool simulatedAdverts);
  void finish();

 private:
  // The start of the recording; SIMULATED_ADVERTS when the service answers by itself.
  void begin(Engine& engine, int stage, bool simulatedAdverts);

  class FileTrace : public TraceSink {
   public:
    void event(int frame, const std::string& line) override { out << frame << ' ' << line << '\n'; }
    std::ofstream out;
  };

  Recorder recorder_;
  std::unique_ptr<FileTrace> trace_;
};

}  // namespace sw
