#pragma once
// What both players (the window and the headless one) add to a game for `--record` and
// `--trace`: the recording, written as the game runs and kept in memory for the options
// window's "save a recording", and the trace written to a file as `stairwell run` prints it.
#include <fstream>
#include <memory>
#include <optional>
#include <string>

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
  // The start of the recording; SIMULATED_ADVERTS when the service answers by itself.
  void begin(Engine& engine, int stage, bool simulatedAdverts);
  void finish();

 private:
  class FileTrace : public TraceSink {
   public:
    void event(int frame, const std::string& line) override { out << frame << ' ' << line << '\n'; }
    std::ofstream out;
  };

  Recorder recorder_;
  std::unique_ptr<FileTrace> trace_;
};

}  // namespace sw
