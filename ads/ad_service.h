#pragma once
// Our advertising service, simulated: no network is ever contacted. It serves two networks:
// the first with rewarded advert handles (ads/rewarded_ad.h), the second with a ready test and
// named placements shown with a result callback.
//
// Who answers the requests: in `stairwell run` the runner's `ad` commands do (the network
// reports a load, a failure, a reward, a close, a result); with a presenter attached (the
// desktop front end) the service answers by itself: loads succeed after a moment, the second
// network is ready, an advert plays for a few seconds and completes unless skipped.
//
// Every notification is queued and delivered on the main thread in the frame loop. One that
// belongs to a scene that has ended is dropped, and an advert completes at most once, so a
// duplicate completion grants nothing. Requests and notifications appear in the trace as
// `ad NETWORK EVENT ...`.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_presenter.h"
#include "ads/rewarded_ad.h"
#include "engine/engine.h"

namespace sw::ads {

enum class ShowResult { Finished, Skipped, Failed };

struct ShowOptions {
  const char* callback = "resultCallback";  // names the callback in error lines
  std::function<void(ShowResult)> resultCallback;
};

class AdService : public EngineExtension {
 public:
  static constexpr double kAdvertSeconds = 5;
  static constexpr double kSimulatedLoadSeconds = 1;

  explicit AdService(Engine& engine) : engine_(engine) {}
  static AdService& of(Engine& engine) { return engine.extension<AdService>(); }

  // First network.
  void initialize(const std::string& id);
  std::shared_ptr<RewardedAd> createRewardedAd(const std::string& unitId, Component& owner);

  // Second network. The ready test asks about the default placement; this service keeps one
  // pool of adverts for every placement.
  bool isReady() const { return secondReady_; }
  void show(const std::string& placement, ShowOptions options, Component& owner);

  // The network's side of the exchange (runner commands, the simulated playback).
  void answerLoad(bool loaded);
  void rewardShownAdvert();
  void closeShownAdvert();
  void setSecondReady(bool ready);
  void finishShownPlacement(ShowResult result);

  // The front end. A presenter makes the service answer by itself; so does simulate() without
  // one, which is how a recording of a game in the window replays headless.
  void setPresenter(AdPresenter* presenter);
  void simulate();
  bool simulated() const { return simulated_; }
  void skip();  // the player skipped the advert on screen (recorded as `ad skip`)
  std::optional<AdScreen> onScreen() const;

  void frame() override;

 private:
  friend class RewardedAd;
  struct Notification {
    Network network;
    std::string event;
    std::string name;
    int sceneSerial;
    Component* owner;
    const char* callback;
    std::function<void()> deliver;
    bool hasTarget = false;  // first network: the handle must still be held
    std::weak_ptr<RewardedAd> target;
  };
  struct PendingLoad {
    std::weak_ptr<RewardedAd> ad;
    int sceneSerial;
    double requestedAt;
  };
  struct Showing {
    Network network;
    std::string name;
    int sceneSerial;
    Component* owner;
    std::weak_ptr<RewardedAd> ad;  // first network
    ShowOptions options;           // second network
    bool rewarded = false;
    double elapsed = 0;
  };

  void requestLoad(RewardedAd& ad);
  void requestShow(RewardedAd& ad);
  void notify(const std::shared_ptr<RewardedAd>& ad, AdNotice notice);
  void notifyShowing(const Showing& showing, AdNotice notice);
  void notifyResult(const Showing& showing, ShowResult result);
  void enqueue(Notification n) { queue_.push_back(std::move(n)); }
  void deliverQueued();
  void playSimulated(double realSeconds);
  void endShowing();
  void dropStaleLoads();
  void trace(Network network, const std::string& text) const;
  void drop(Network network, const std::string& event, const std::string& reason) const;

  Engine& engine_;
  std::deque<Notification> queue_;
  std::deque<PendingLoad> loads_;
  std::optional<Showing> showing_;
  bool secondReady_ = false;
  AdPresenter* presenter_ = nullptr;
  bool simulated_ = false;
  double lastRealTime_ = -1;
};

}  // namespace sw::ads
