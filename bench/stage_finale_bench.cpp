// The last three scenes, headless: a frame of the chase with the pursuer running, both
// siblings on the move and the dropped monsters chasing; a frame of the keeper's fight with its
// hands, shadows and glowing bottles animating; a frame of the ending; and loading each of the
// chase, the keeper and the ending from its file to its first frame.
#include "bench/stage_game.h"

#include <stdexcept>

#include "engine/scene.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;
constexpr int kChase = 10;
constexpr int kKeeper = 11;
constexpr int kEnding = 12;

// Everything of the chase at once: the pursuer loose behind her, both monsters dropped ahead,
// the girl running with Min-jun following. She is protected from the monsters' strikes and put
// back before the pursuer or the fire door end the run.
void ChaseFrame(benchmark::State& state) {
  StageGame game;
  game.load(kChase);
  game.engine->frame(1.0 / 60);
  game.call("Pursuer", "GameObject.SetActive", true);
  game.call("Ceiling", "Enemy_Drop_Sc.is_Enemy_Drop", 0);
  game.call("Ceiling", "Enemy_Drop_Sc.is_Enemy_Drop", 1);
  game.call("Crawler0", "Enemy_Move_Sc.Player_No_Dead", 1);
  game.call("Player", "Player_Sc.is_Right_Move");
  sw::GameObject& player = game.find("Player");
  sw::GameObject& pursuer = game.find("Pursuer");
  for (auto _ : state) {
    if (player.position().x > 24) {
      player.setPosition({8, 0.9f, 0});
      pursuer.setPosition({0, 1.45f, 0.2f});
    }
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(ChaseFrame)->Unit(benchmark::kMicrosecond);

// The fight as it plays: three bottles glowing, both hands and three shadows keyed every frame.
// She is protected from the blows (a bottle's protection switch), and the fight restarts before
// the keeper's rage at the end of its last round.
void KeeperFrame(benchmark::State& state) {
  StageGame game;
  game.load(kKeeper);
  game.call("BottleL", "Enemy_Move_Sc.Player_No_Dead", 1);
  int frames = 0;
  for (auto _ : state) {
    if (++frames == 60 * 30) {
      game.load(kKeeper);
      game.call("BottleL", "Enemy_Move_Sc.Player_No_Dead", 1);
      frames = 0;
    }
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(KeeperFrame)->Unit(benchmark::kMicrosecond);

// The ending as it plays: its lines, the embrace, the keeper's shadow and the fades, then the
// picture book; started again before the book has been open long, so most frames animate.
void EndingFrame(benchmark::State& state) {
  StageGame game;
  game.load(kEnding);
  int frames = 0;
  for (auto _ : state) {
    if (++frames == 60 * 26) {
      game.load(kEnding);
      frames = 0;
    }
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(EndingFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Chase, kChase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadToFirstFrame, Keeper, kKeeper)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadToFirstFrame, Ending, kEnding)->Unit(benchmark::kMillisecond);

}  // namespace
