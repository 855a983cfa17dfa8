// The storeroom (build index 9), headless: one frame with the girl walking, her brother
// following her on his own, the fan spinning and every animator of the room playing; one frame
// with him crawling through the duct under his own camera; and loading the storeroom from its
// file to its first frame.
#include "bench/stage_game.h"

#include <stdexcept>

#include "engine/scene.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;
constexpr int kStoreroom = 9;

void StoreroomFollowFrame(benchmark::State& state) {
  StageGame room;
  room.load(kStoreroom);
  room.engine->frame(1.0 / 60);
  room.call("StageUI/Switch", "ChaChange_Bt.is_Sub_Player_Follow");
  room.call("Player", "Player_Sc.is_Left_Move");
  auto& girl = room.find("Player");
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) {
    // Keep her walking left across the storeroom, far enough ahead that he keeps following.
    if (girl.position().x < -7.5f) girl.setPosition({-1.5f, 0.9f, 0});
    room.engine->frame(1.0 / 60);
  }
}
BENCHMARK(StoreroomFollowFrame)->Unit(benchmark::kMicrosecond);

void StoreroomCrawlFrame(benchmark::State& state) {
  StageGame room;
  room.load(kStoreroom);
  room.engine->frame(1.0 / 60);
  room.call("StageUI/Switch", "ChaChange_Bt.is_Change_player01");
  auto& boy = room.find("MinJun");
  auto& girl = room.find("Player");
  girl.setPosition({0, 0.9f, 0});  // she holds the fan still
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) {
    // Back to the duct's mouth each time he is nearly through, crawling again; the reset is
    // neither timed nor counted.
    if (boy.position().x > 3.4f || boy.position().x < 1.7f) {
      sw::test::countingAllocations = false;
      state.PauseTiming();
      boy.setPosition({1.75f, 0.6f, 0});  // clear of the fear zone by the duct
      room.engine->frame(1.0 / 60);
      room.call("MinJun", "Playaer_02_Sc.is_Right_Move");
      state.ResumeTiming();
      sw::test::countingAllocations = true;
    }
    room.engine->frame(1.0 / 60);
  }
}
BENCHMARK(StoreroomCrawlFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Storeroom, kStoreroom)->Unit(benchmark::kMillisecond);

}  // namespace
