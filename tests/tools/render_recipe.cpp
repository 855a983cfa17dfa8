// Renders a sound recipe to a 16-bit mono WAV file so a person can listen to it.
//   g++ -std=c++20 -I. audio/sound_recipe.cpp core/json.cpp tests/tools/render_recipe.cpp -o render_recipe
//   ./render_recipe assets/sounds/heartbeat.json heartbeat.wav [sample rate]
// With "--repeat N" a loop clip is written N times over, to hear the seam. With "--volume V" the
// printed levels are those of the clip played by a sound source of that volume (the mix target
// is in assets/sounds/README.md).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "audio/sound_recipe.h"

namespace {

void put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

int main(int argc, char** argv) {
  std::string in, out;
  int rate = 44100;
  int repeat = 1;
  double volume = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::atoi(argv[++i]);
    } else if (arg == "--volume" && i + 1 < argc) {
      volume = std::atof(argv[++i]);
    } else if (in.empty()) {
      in = arg;
    } else if (out.empty()) {
      out = arg;
    } else {
      rate = std::atoi(argv[i]);
    }
  }
  if (in.empty() || out.empty() || repeat < 1 || repeat > 100 || !(volume > 0 && volume <= 1)) {
    std::cerr << "usage: render_recipe RECIPE.json OUT.wav [RATE] [--repeat N] [--volume V]\n";
    return 2;
  }
  auto parsed = sw::loadSoundRecipe(in);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << *error << "\n";
    return 1;
  }
  const sw::SynthesizedClip clip = sw::synthesize(std::get<sw::SoundRecipe>(parsed), rate);
  if (clip.samples.empty()) {
    std::cerr << "sample rate " << rate << " refused\n";
    return 1;
  }

  const auto count = static_cast<std::uint32_t>(clip.samples.size() * repeat);
  std::ofstream file(out, std::ios::binary);
  file.write("RIFF", 4);
  put32(file, 36 + count * 2);
  file.write("WAVEfmt ", 8);
  put32(file, 16);
  put16(file, 1);  // PCM
  put16(file, 1);  // mono
  put32(file, static_cast<std::uint32_t>(clip.sampleRate));
  put32(file, static_cast<std::uint32_t>(clip.sampleRate * 2));
  put16(file, 2);
  put16(file, 16);
  file.write("data", 4);
  put32(file, count * 2);
  for (int r = 0; r < repeat; ++r) {
    for (std::int16_t s : clip.samples) put16(file, static_cast<std::uint16_t>(s));
  }
  if (!file) {
    std::cerr << out << ": write failed\n";
    return 1;
  }

  double peak = 0, sum = 0;
  for (std::int16_t s : clip.samples) {
    const double v = volume * s / 32767.0;
    peak = std::max(peak, std::abs(v));
    sum += v * v;
  }
  const double rms = std::sqrt(sum / clip.samples.size());
  const auto dbfs = [](double level) { return 20 * std::log10(std::max(level, 1e-9)); };
  std::printf("%s: %.2f s, peak %.3f (%.1f dBFS), rms %.4f (%.1f dBFS)%s\n", out.c_str(),
              clip.samples.size() / static_cast<double>(clip.sampleRate), peak, dbfs(peak), rms, dbfs(rms),
              clip.loopHint ? ", loops" : "");
  return 0;
}
