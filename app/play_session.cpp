/*
 * Starts a played game's recording and trace and loads its first scene. The constructor opens the
 * files, and prepare must put them into the setup before the engine is made. start then turns the
 * player's stage into a build index, writes the recording's opening lines and loads the scene. The
 * engine gets plain pointers to what the session owns, so the session must outlive it.
 */
#include "app/play_session.h"

#include <iostream>

#include "engine/preferences.h"

namespace sw {

PlaySession::PlaySession(const PlayOptions& options, std::string& error) {
  recorder_.keepInMemory();
  recorder_.saveFolder = options.recordingsDir;
  recorder_.onProblem = [](const std::string& line) {
    std::cerr << "stairwell: the recording stops here: " << line << '\n';
  };
  if (!options.recordFile.empty()) {
    if (auto problem = recorder_.writeTo(options.recordFile)) {
      error = *problem;
      return;
    }
  }
  if (!options.traceFile.empty()) {
    trace_ = std::make_unique<FileTrace>();
    trace_->out.open(options.traceFile, std::ios::binary | std::ios::trunc);
    if (!trace_->out) error = "cannot write " + options.traceFile.string();
  }
}

void PlaySession::prepare(EngineSetup& setup) {
  setup.recorder = &recorder_;
  if (trace_) setup.trace = trace_.get();
}

void PlaySession::begin(Engine& engine, int stage, bool simulatedAdverts) {
  recorder_.begin(engine.seed(), engine.prefs().entries());
  if (simulatedAdverts) recorder_.command("ad simulate");
  // This is the build index, not the player's number: with stages {2, 5}, stage 2 is recorded as
  // "load 5".
  recorder_.command("load " + std::to_string(stage));
  recorder_.flush();
}

std::variant<int, std::string> PlaySession::start(Engine& engine, int playerStage, bool simulatedAdverts) {
  auto scene = sceneForStage(playerStage, engine.stageScenes());
  if (std::holds_alternative<std::string>(scene)) return scene;
  begin(engine, std::get<int>(scene), simulatedAdverts);
  if (auto problem = engine.loadSceneNow(std::get<int>(scene))) return *problem;
  return scene;
}

void PlaySession::finish() {
  recorder_.flush();
  if (trace_) trace_->out.flush();
}

}  // namespace sw
