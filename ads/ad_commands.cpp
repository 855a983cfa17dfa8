// The runner's `ad` command: the simulated networks' answers, given by a command script.
// `loaded` and `failed` answer the oldest load still waiting in the running scene; `reward` and
// `closed` concern the first network's advert on screen, and the second network's results its
// video on screen. An answer with nothing to answer is traced as dropped, never an error: the
// network may repeat itself.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_commands.h"

#include "ads/ad_service.h"

namespace sw::ads {

namespace {

using Answer = void (*)(AdService&);

const std::map<std::string, Answer>& firstAnswers() {
  static const std::map<std::string, Answer> answers{
      {"loaded", [](AdService& s) { s.answerLoad(true); }},
      {"failed", [](AdService& s) { s.answerLoad(false); }},
      {"reward", [](AdService& s) { s.rewardShownAdvert(); }},
      {"closed", [](AdService& s) { s.closeShownAdvert(); }},
  };
  return answers;
}

const std::map<std::string, Answer>& secondAnswers() {
  static const std::map<std::string, Answer> answers{
      {"ready", [](AdService& s) { s.setSecondReady(true); }},
      {"notready", [](AdService& s) { s.setSecondReady(false); }},
      {"finished", [](AdService& s) { s.finishShownPlacement(ShowResult::Finished); }},
      {"skipped", [](AdService& s) { s.finishShownPlacement(ShowResult::Skipped); }},
      {"failed", [](AdService& s) { s.finishShownPlacement(ShowResult::Failed); }},
  };
  return answers;
}

const char* const kUsage =
    "ad first loaded|failed|reward|closed, ad second ready|notready|finished|skipped|failed, ad simulate "
    "or ad skip";

}  // namespace

std::optional<std::string> runAdCommand(Engine& engine, const std::vector<std::string>& args) {
  // The service answering by itself, as in the window, and the player skipping its advert: what
  // a recording of a game in the window holds.
  if (args.size() == 1 && args[0] == "simulate") {
    AdService::of(engine).simulate();
    return std::nullopt;
  }
  if (args.size() == 1 && args[0] == "skip") {
    AdService::of(engine).skip();
    return std::nullopt;
  }
  if (args.size() != 2) return std::string(kUsage);
  const auto* answers = args[0] == "first"    ? &firstAnswers()
                        : args[0] == "second" ? &secondAnswers()
                                              : nullptr;
  if (!answers) return std::string(kUsage);
  auto it = answers->find(args[1]);
  if (it == answers->end()) return std::string(kUsage);
  it->second(AdService::of(engine));
  return std::nullopt;
}

}  // namespace sw::ads
