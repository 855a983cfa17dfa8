#pragma once
// A rewarded advert of the first network: created for a unit identifier, loaded with a request,
// asked whether it is loaded, and shown. Its six notifications reach the listening script on
// the main thread, in the frame loop (AdService delivers them).
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace sw {
class Component;
}

namespace sw::ads {

class AdService;

enum class AdNotice { Loaded, FailedToLoad, FailedToShow, Opening, Closed, RewardEarned };
inline constexpr int kAdNoticeCount = 6;

// The default request: this simulated network needs nothing more.
struct AdRequest {};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  // Made by AdService::createRewardedAd; OWNER's scene must outlive every call on the handle.
  RewardedAd(AdService& service, std::string unitId, Component& owner, int sceneSerial);
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  const std::string& unitId() const { return unitId_; }
  // CALLBACK names the handler in error lines; a later listener for the same notice replaces it.
  void listen(AdNotice notice, const char* callback, std::function<void()> handler);
  void load(const AdRequest& request);
  bool isLoaded() const { return state_ == State::Loaded; }
  void show();

 private:
  friend class AdService;
  enum class State { Idle, Loading, Loaded, FailedToLoad, Shown };
  struct Listener {
    const char* callback = "notification";
    std::function<void()> handler;
  };

  AdService& service_;
  std::string unitId_;
  Component& owner_;
  int sceneSerial_;
  State state_ = State::Idle;
  std::array<Listener, kAdNoticeCount> listeners_;
};

const char* noticeName(AdNotice notice);  // the trace word: loaded, failedtoload, ...

}  // namespace sw::ads
