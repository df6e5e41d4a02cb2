/*
 * Plays the part of an advertising service inside the process, with one static ServiceState behind
 * all its functions. Init stores the callbacks, a load request becomes a ready interstitial in
 * Update, and Update also counts down the ad on screen. Each ad starts in Open and ends in Finish,
 * which keeps the opened and closed callbacks paired. Update has to be called regularly: without
 * it no interstitial becomes ready and no rewarded video ends. Offerwall credits are a separate
 * queue that waits until it is asked for.
 */
#include "services/LocalMediationService.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "services/AdPlaceholder.h"
#include "services/ServicesSettings.h"

namespace {

constexpr const char* kLogContext = "LocalMediationService";
constexpr std::size_t kAppKeyLength = 8;

struct Showing {
  bool rewarded = false;
  std::string placement;
  float left = 0;
};

struct ServiceState {
  bool initialized = false;
  LocalMediationService::Callbacks callbacks;
  bool paused = false;
  bool interstitialLoading = false;
  bool interstitialReady = false;
  // Holds a value exactly while an ad runs, and is what the other functions test. The screen below
  // can be null during that time, when its template could not be opened.
  std::optional<Showing> showing;
  Engine::Ref<AdPlaceholder> screen;
  std::deque<std::map<std::string, std::string>> credits;
};

ServiceState& State() {
  static ServiceState state;
  return state;
}

// The characters are taken as unsigned because isdigit is undefined for negative values, which a
// plain char can hold for non-ASCII text. Capitals fail: "12ab34cd" passes, "12AB34CD" does not.
bool ValidKey(const std::string& key) {
  return key.size() == kAppKeyLength &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

bool NoFill() { return ServicesSettings::current().noFill; }

const char* Kind(const Showing& showing) {
  return showing.rewarded ? LocalMediationService::kRewardedKind : LocalMediationService::kInterstitialKind;
}

template <typename... Args, typename F>
void Call(const F& callback, Args&&... args) {
  // Calling an empty std::function throws, so a callback the game left unset is skipped.
  if (callback) callback(std::forward<Args>(args)...);
}

void OpenScreen(const Showing& showing) {
  const auto screenTemplate = Engine::Resources::LoadTemplate(LocalMediationService::kScreenTemplate);
  Engine::GameObject* object = screenTemplate ? Engine::Object::Instantiate(screenTemplate.get()) : nullptr;
  AdPlaceholder* screen = object ? object->GetComponent<AdPlaceholder>() : nullptr;
  if (!screen) {
    Engine::Debug::LogError(std::string("the placeholder screen ") + LocalMediationService::kScreenTemplate +
                                " is missing; the ad runs unseen",
                            kLogContext);
    return;
  }
  // The countdown runs on across a scene change, so its screen must survive one too.
  Engine::Object::DontDestroyOnLoad(object);
  // The last argument is true for interstitials alone, the kind closeInterstitial agrees to end.
  screen->Show(Kind(showing), showing.placement, !showing.rewarded);
  screen->SetSecondsLeft(showing.left);
  State().screen = screen;
}

void CloseScreen() {
  if (AdPlaceholder* screen = State().screen.get()) Engine::Object::Destroy(screen->gameObject());
  State().screen = nullptr;
}

void Open(bool rewarded, const std::string& placement) {
  ServiceState& state = State();
  // Overwrites whatever was showing, so callers must first check that nothing is. It is set before
  // the opened callback runs, so that callback already sees showing() as true.
  state.showing = Showing{rewarded, placement, ServicesSettings::current().videoSeconds};
  OpenScreen(*state.showing);
  Engine::Debug::Log(std::string("Ad shown: ") + Kind(*state.showing) + " " + placement);
  Call(rewarded ? state.callbacks.rewardedVideoAdOpened : state.callbacks.interstitialAdOpened);
}

// A rewarded video rewards at the end of its count, before it closes.
void Finish() {
  ServiceState& state = State();
  // Needs an ad in progress, which both callers check. The copy outlives the reset, and the reset
  // comes before the callbacks, so a callback can already start the next ad.
  const Showing ended = *state.showing;
  state.showing.reset();
  CloseScreen();
  if (ended.rewarded) Call(state.callbacks.rewardedVideoAdRewarded, ended.placement);
  Engine::Debug::Log(std::string("Ad closed: ") + Kind(ended) + " " + ended.placement);
  Call(ended.rewarded ? state.callbacks.rewardedVideoAdClosed : state.callbacks.interstitialAdClosed);
}

}  // namespace

bool LocalMediationService::Init(const std::string& appKey, Callbacks callbacks) {
  // A refused key changes nothing in the state: on a first call the service stays uninitialized,
  // and after an earlier success it keeps running with the earlier callbacks.
  if (!ValidKey(appKey)) {
    Engine::Debug::LogError("the advertising key \"" + appKey +
                                "\" is not 8 lower-case hexadecimal characters; no ads this run",
                            kLogContext);
    return false;
  }
  ServiceState& state = State();
  state.initialized = true;
  state.callbacks = std::move(callbacks);
  Engine::Debug::Log(std::string("started") + (NoFill() ? " without fill" : ""), kLogContext);
  return true;
}

bool LocalMediationService::initialized() { return State().initialized; }

bool LocalMediationService::isRewardedVideoAvailable() {
  // Rewarded videos have no load step: one is available whenever the service is started, has fill
  // and shows nothing else.
  return State().initialized && !State().showing && !NoFill();
}

void LocalMediationService::showRewardedVideo(const std::string& placement) {
  if (!isRewardedVideoAvailable()) {
    // A refused rewarded video is reported through its callback, while showInterstitial simply
    // returns when it is not ready.
    Call(State().callbacks.rewardedVideoAdShowFailed, 509, std::string("No ads to show"));
    return;
  }
  Open(true, placement);
}

// A loaded interstitial is only hidden while another ad runs; its flag stays set and it is ready
// again afterwards.
bool LocalMediationService::isInterstitialReady() { return State().interstitialReady && !State().showing; }

void LocalMediationService::loadInterstitial() {
  // Only notes the request, so the ready callback never fires from inside this call. Several
  // requests before the next Update yield one callback.
  if (State().initialized && !NoFill()) State().interstitialLoading = true;
}

void LocalMediationService::showInterstitial(const std::string& placement) {
  if (!isInterstitialReady()) return;
  // Each load is good for one show. Clearing the flag before Open lets the opened callback ask for
  // the next load.
  State().interstitialReady = false;
  Open(false, placement);
}

void LocalMediationService::closeInterstitial() {
  // A rewarded video is left alone, so it cannot be cut short of its reward.
  if (State().showing && !State().showing->rewarded) Finish();
}

void LocalMediationService::onApplicationPause(bool paused) { State().paused = paused; }

void LocalMediationService::getOfferwallCredits() {
  ServiceState& state = State();
  while (!state.credits.empty()) {
    const auto credit = std::move(state.credits.front());
    // Taken off the queue before the callback, so a callback that asks for credits again does not
    // receive this one twice. Credits queued by the callback are paid in the same loop.
    state.credits.pop_front();
    Call(state.callbacks.offerwallAdCredited, credit);
  }
}

void LocalMediationService::Credit(std::map<std::string, std::string> credit) {
  State().credits.push_back(std::move(credit));
}

void LocalMediationService::Update(float realSeconds) {
  ServiceState& state = State();
  if (state.interstitialLoading) {
    // Cleared before the callback, so a load requested inside it is kept for the next Update.
    // Loading goes on while paused; only the countdown below stops.
    state.interstitialLoading = false;
    state.interstitialReady = true;
    Call(state.callbacks.interstitialAdReady);
  }
  if (!state.showing || state.paused) return;
  state.showing->left -= realSeconds;
  if (AdPlaceholder* screen = state.screen.get()) screen->SetSecondsLeft(state.showing->left);
  // Comes last because Finish empties showing. With a configured length of 0 the ad ends at the
  // first Update that is not paused.
  if (state.showing->left <= 0) Finish();
}

bool LocalMediationService::showing() { return State().showing.has_value(); }
float LocalMediationService::secondsLeft() { return State().showing ? State().showing->left : 0.0f; }

const std::string& LocalMediationService::showingPlacement() {
  // A reference is returned, so the empty answer needs a string that outlives the call. The other
  // reference holds only until the ad ends.
  static const std::string none;
  return State().showing ? State().showing->placement : none;
}

// Also drops an ad in progress, without calling its closed callback.
void LocalMediationService::Reset() { State() = ServiceState{}; }
