#include "services/AdsManager.h"

#include <utility>

#include "platform/base/Log.h"

namespace {

struct AdsState {
  AdsManager::Type adType = AdsManager::Type::NotInitiaized;
  bool watchedRewarded = false;
  bool rewarded = false;
  std::string lastTag;
  AdsManager::Action onRewardedWatchedImediate;
  AdsManager::Action onRewardedClosed;
  std::map<int, AdsManager::Action> onRewardedWatched;
  int nextListener = 1;
  bool waiting = false;      // a request is waiting for its answer
  float waitingLeft = 0;
  bool videoOnScreen = false;
  float videoLeft = 0;
  AdDisplayServices display;
  AdMessageServices messages;
};

AdsState& State() {
  static AdsState state;
  return state;
}

constexpr const char* kLogContext = "AdsManager";

}  // namespace

void AdsManager::Init() {
  AdsState& state = State();
  if (state.adType != Type::NotInitiaized) return;
  state.adType = Type::IronSource;
  Engine::Debug::Log("advertising started (simulated rewarded-video placement)", kLogContext);
}

AdsManager::Type AdsManager::adType() { return State().adType; }

bool AdsManager::IsRewardAvailable() {
  return State().adType == Type::IronSource && simulatedVideoReady && !State().videoOnScreen;
}

void AdsManager::DisplayRewardVideo(const std::string& tag, Action onWatchedImmediate, bool forceWithoutAd) {
  if (noAdsButton) return;
  AdsState& state = State();
  state.waiting = true;
  state.waitingLeft = kWaitingSeconds;
  state.rewarded = true;
  state.lastTag = tag;
  state.onRewardedWatchedImediate = std::move(onWatchedImmediate);
  if (forceWithoutAd) {
    // A grant without a video does not count as a watched video.
    const bool watched = state.watchedRewarded;
    OnRewardedWatched();
    state.watchedRewarded = watched;
    return;
  }
  switch (state.adType) {
    case Type::IronSource:
      if (!IsRewardAvailable()) {
        Failed();
        return;
      }
      state.videoOnScreen = true;
      state.videoLeft = simulatedVideoSeconds;
      OnAdDisplay(true);
      return;
    case Type::NotInitiaized:
    case Type::Yodo:
      Failed();
      return;
    default:
      return;  // the waiting time-out answers
  }
}

void AdsManager::Update(float unscaledDeltaSeconds) {
  AdsState& state = State();
  if (state.videoOnScreen) {
    state.videoLeft -= unscaledDeltaSeconds;
    if (state.videoLeft <= 0) {
      state.videoOnScreen = false;
      OnRewardedWatched();
      OnAdDisplay(false);
      Action closed = std::exchange(state.onRewardedClosed, {});
      if (closed) closed();
    }
    return;
  }
  if (state.waiting) {
    state.waitingLeft -= unscaledDeltaSeconds;
    if (state.waitingLeft <= 0) Failed();
  }
}

void AdsManager::OnRewardedWatched() {
  AdsState& state = State();
  state.waiting = false;
  if (Action immediate = std::exchange(state.onRewardedWatchedImediate, {})) {
    state.onRewardedClosed = {};
    immediate();
  } else {
    const auto listeners = state.onRewardedWatched;
    for (const auto& [id, listener] : listeners)
      if (listener) listener();
  }
  state.watchedRewarded = true;
}

void AdsManager::Failed() {
  State().waiting = false;
  if (const auto& messages = State().messages; messages.showMessage) {
    messages.showMessage(notReadyText);
  } else {
    Engine::Debug::LogWarning(notReadyText, kLogContext);
  }
}

void AdsManager::OnAdDisplay(bool displaying) {
  if (!displaying) State().waiting = false;
  State().display.onAdDisplayChanged(displaying);
}

int AdsManager::AddRewardedWatched(Action listener) {
  const int id = State().nextListener++;
  State().onRewardedWatched[id] = std::move(listener);
  return id;
}

void AdsManager::Install(AdDisplayServices services) { State().display = std::move(services); }
void AdsManager::Install(AdMessageServices services) { State().messages = std::move(services); }

void AdsManager::RemoveRewardedWatched(int id) { State().onRewardedWatched.erase(id); }
void AdsManager::SetRewardedClosed(Action listener) { State().onRewardedClosed = std::move(listener); }
bool AdsManager::watchedRewarded() { return State().watchedRewarded; }
const std::string& AdsManager::lastTag() { return State().lastTag; }
bool AdsManager::showing() { return State().videoOnScreen; }

void AdsManager::Reset() {
  State() = AdsState{};
  simulatedVideoReady = true;
  noAdsButton = false;
}
