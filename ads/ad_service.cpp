/*
 * Simulates two advertising networks behind one queue of notices. Requests from scripts fill
 * loads_ or showing_, and answers come from runner commands or from playSimulated(). An answer
 * does not call a script directly: it enqueues a Notification, which frame() delivers through the
 * engine's guard. Both networks share the single showing_ slot, so an advert of one blocks the
 * other. Scene serials and weak handles decide at delivery whether the receiver still exists.
 */
#include "ads/ad_service.h"

#include <algorithm>

#include "engine/recorder.h"

namespace sw::ads {

namespace {

const char* resultName(ShowResult result) {
  switch (result) {
    case ShowResult::Finished:
      return "finished";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Failed:
      return "failed";
  }
  return "result";
}

}  // namespace

void AdService::initialize(const std::string& id) { trace(Network::First, "init " + id); }

std::shared_ptr<RewardedAd> AdService::createRewardedAd(const std::string& unitId, Component& owner) {
  return std::make_shared<RewardedAd>(*this, unitId, owner, engine_.sceneSerial());
}

void AdService::requestLoad(RewardedAd& ad) {
  trace(Network::First, "load " + ad.unitId());
  // The state stays Loading until the answer is delivered, not just given, so a repeated load in
  // between adds no second entry either.
  if (ad.state_ == RewardedAd::State::Loading) return;  // the request already waits
  ad.state_ = RewardedAd::State::Loading;
  // The entry holds the handle weakly, so a waiting load does not keep alive an advert that its
  // script let go.
  loads_.push_back({ad.weak_from_this(), ad.sceneSerial_, engine_.realTime()});
}

void AdService::requestShow(RewardedAd& ad) {
  trace(Network::First, "show " + ad.unitId());
  // Needs a handle owned by a shared_ptr, as createRewardedAd() makes it; shared_from_this()
  // throws otherwise.
  auto self = ad.shared_from_this();
  // One advert fills the screen at a time, and a handle shows its advert once.
  if (!ad.isLoaded() || showing_) {
    notify(self, AdNotice::FailedToShow);
    return;
  }
  // Leaving Loaded at once makes a second show of the same handle fail. A loaded handle refused
  // because the screen is taken keeps its state and can be shown later.
  ad.state_ = RewardedAd::State::Shown;
  showing_ = Showing{Network::First, ad.unitId(), ad.sceneSerial_, &ad.owner_, self, {}, false, 0};
  notify(self, AdNotice::Opening);
}

void AdService::show(const std::string& placement, ShowOptions options, Component& owner) {
  trace(Network::Second, "show " + placement);
  // Built before the test because a refusal also needs the callback, and options has been moved
  // from by then.
  Showing showing{Network::Second, placement, engine_.sceneSerial(), &owner, {}, std::move(options),
                  false,           0};
  if (!secondReady_ || showing_) {
    notifyResult(showing, ShowResult::Failed);
    return;
  }
  showing_ = std::move(showing);
}

// Queues a notice for a handle. The load state changes inside deliver, so isLoaded() turns true in
// the same frame as the script hears of it, just before its handler runs.
void AdService::notify(const std::shared_ptr<RewardedAd>& ad, AdNotice notice) {
  const auto& listener = ad->listeners_[static_cast<size_t>(notice)];
  std::weak_ptr<RewardedAd> weak = ad;
  auto deliver = [weak, notice] {
    // This shared pointer keeps the advert alive while its handler runs, even when the handler
    // replaces the script's own reference.
    auto held = weak.lock();
    if (!held) return;
    if (notice == AdNotice::Loaded) held->state_ = RewardedAd::State::Loaded;
    if (notice == AdNotice::FailedToLoad) held->state_ = RewardedAd::State::FailedToLoad;
    // A copy: the handler may replace the handle and with it this listener.
    auto handler = held->listeners_[static_cast<size_t>(notice)].handler;
    if (handler) handler();
  };
  enqueue({Network::First, noticeName(notice), ad->unitId(), ad->sceneSerial_, &ad->owner_, listener.callback,
           deliver, true, weak});
}

void AdService::notifyShowing(const Showing& showing, AdNotice notice) {
  if (auto ad = showing.ad.lock()) {
    notify(ad, notice);
    return;
  }
  // The handle went with its scene: the notice is dropped at delivery, like any other.
  enqueue({Network::First, noticeName(notice), showing.name, showing.sceneSerial, showing.owner,
           "notification", [] {}, true, showing.ad});
}

void AdService::notifyResult(const Showing& showing, ShowResult result) {
  // Copied because the Showing is gone by the time the result is delivered.
  auto callback = showing.options.resultCallback;
  enqueue({Network::Second,
           resultName(result),
           showing.name,
           showing.sceneSerial,
           showing.owner,
           showing.options.callback,
           [callback, result] {
             if (callback) callback(result);
           },
           false,
           {}});
}

void AdService::dropStaleLoads() {
  // A request of a scene that has ended, or of a handle its script let go, waits for nothing.
  std::erase_if(loads_, [&](const PendingLoad& load) {
    return load.sceneSerial != engine_.sceneSerial() || load.ad.expired();
  });
}

void AdService::answerLoad(bool loaded) {
  dropStaleLoads();
  AdNotice notice = loaded ? AdNotice::Loaded : AdNotice::FailedToLoad;
  if (loads_.empty()) {
    drop(Network::First, noticeName(notice), "no advert is loading");
    return;
  }
  // The stale entries were just removed, so the front handle still exists and lock() gives a
  // non-null pointer.
  auto ad = loads_.front().ad.lock();
  loads_.pop_front();
  notify(ad, notice);
}

void AdService::rewardShownAdvert() {
  if (!showing_ || showing_->network != Network::First) {
    drop(Network::First, "reward", "no advert is showing");
    return;
  }
  if (showing_->rewarded) {
    drop(Network::First, "reward " + showing_->name, "the reward was already given");
    return;
  }
  // Marks the advert still on screen, so a repeated reward is traced as dropped and grants nothing
  // more.
  showing_->rewarded = true;
  notifyShowing(*showing_, AdNotice::RewardEarned);
}

void AdService::closeShownAdvert() {
  if (!showing_ || showing_->network != Network::First) {
    drop(Network::First, "closed", "no advert is showing");
    return;
  }
  // Moving the contents out leaves showing_ engaged; endShowing() then empties it. The copy
  // carries the name, scene and handle that the notice needs.
  Showing closed = std::move(*showing_);
  endShowing();
  notifyShowing(closed, AdNotice::Closed);
}

void AdService::setSecondReady(bool ready) {
  secondReady_ = ready;
  trace(Network::Second, ready ? "ready" : "notready");
}

void AdService::finishShownPlacement(ShowResult result) {
  if (!showing_ || showing_->network != Network::Second) {
    drop(Network::Second, resultName(result), "no advert is showing");
    return;
  }
  Showing finished = std::move(*showing_);
  endShowing();
  notifyResult(finished, result);
}

void AdService::endShowing() {
  showing_.reset();
  if (presenter_) presenter_->dismiss();
}

// Attaching a presenter turns the simulation on. Detaching with nullptr does not turn it off:
// adverts go on playing without being drawn.
void AdService::setPresenter(AdPresenter* presenter) {
  presenter_ = presenter;
  if (presenter_) simulate();
}

void AdService::simulate() {
  simulated_ = true;
  secondReady_ = true;
}

void AdService::skip() {
  // Recorded before the test, so a skip with no advert on screen is in the recording too.
  if (auto* recorder = engine_.recorder()) recorder->command("ad skip");
  if (!showing_) return;
  // Skipping an advert of the first network closes it without a reward notice; the second network
  // reports Skipped instead.
  if (showing_->network == Network::First)
    closeShownAdvert();
  else
    finishShownPlacement(ShowResult::Skipped);
}

std::optional<AdScreen> AdService::onScreen() const {
  if (!showing_) return std::nullopt;
  return AdScreen{showing_->network, showing_->name, kAdvertSeconds,
                  std::max(0.0, kAdvertSeconds - showing_->elapsed)};
}

void AdService::frame() {
  double now = engine_.realTime();
  // lastRealTime_ starts at -1, so the first frame counts as zero seconds.
  double delta = lastRealTime_ < 0 ? 0 : now - lastRealTime_;
  lastRealTime_ = now;
  // Delivery comes before playback, so what the playback queues in this frame reaches scripts in
  // the next one at the earliest.
  deliverQueued();
  if (simulated_) playSimulated(delta);
}

void AdService::deliverQueued() {
  // Notices queued while these are delivered wait for the next frame.
  for (size_t count = queue_.size(); count > 0 && !queue_.empty(); --count) {
    if (engine_.loadPending()) return;  // the rest belongs to the ending scene: dropped next frame
    Notification n = std::move(queue_.front());
    queue_.pop_front();
    std::string what = n.event + " " + n.name;
    // The owner is a bare pointer, so the serial is compared before guard() dereferences it.
    if (n.sceneSerial != engine_.sceneSerial()) {
      drop(n.network, what, "the scene has ended");
      continue;
    }
    if (n.hasTarget && n.target.expired()) {
      drop(n.network, what, "the advert is no longer held");
      continue;
    }
    trace(n.network, what);
    engine_.guard(*n.owner, n.callback, n.deliver);
  }
}

// Loads are queued in order of request, so the loop can stop at the first that is too young. A
// load requested at 10.0 is answered in the first frame at 11.0 or later.
void AdService::playSimulated(double realSeconds) {
  dropStaleLoads();
  while (!loads_.empty() && engine_.realTime() - loads_.front().requestedAt >= kSimulatedLoadSeconds)
    answerLoad(true);
  if (!showing_) return;
  // With 4.9 seconds elapsed and a frame of 0.2, the total of 5.1 passes kAdvertSeconds and the
  // advert completes.
  showing_->elapsed += realSeconds;
  if (showing_->elapsed < kAdvertSeconds) {
    if (presenter_) presenter_->present(*onScreen());
    return;
  }
  if (showing_->network == Network::First) {
    // The reward goes first: closing empties showing_, and a reward after that would be dropped.
    rewardShownAdvert();
    closeShownAdvert();
  } else {
    finishShownPlacement(ShowResult::Finished);
  }
}

void AdService::trace(Network network, const std::string& text) const {
  if (!engine_.tracing()) return;
  engine_.trace(std::string("ad ") + (network == Network::First ? "first " : "second ") + text);
}

void AdService::drop(Network network, const std::string& event, const std::string& reason) const {
  trace(network, event + " dropped: " + reason);
}

}  // namespace sw::ads
