/*
 * Passes the game's ad requests to LocalMediationService and turns its callbacks into rewards,
 * popups and events. Everything remembered between a request and its callbacks sits in one
 * AdsState. Init has to run first: until it sets the type, neither DisplayAd nor
 * DisplayRewardVideo asks the service for an ad. A rewarded request stores its receiver, which the
 * reward callback takes out and calls. The callbacks for opening and closing meet in OnAdDisplay,
 * which tells the installed hook whether an ad covers the game.
 */
#include "services/AdsManager.h"

#include <charconv>
#include <utility>

#include "core/DebugU.h"
#include "core/UIPopup.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "services/LocalMediationService.h"
#include "services/ServicesHooks.h"
#include "services/ServicesSettings.h"

namespace {

constexpr const char* kLogContext = "AdsManager";

struct AdsState {
  AdsManager::Type adType = AdsManager::Type::NotInitiaized;
  // Turns true once the run's first otherwise allowed interstitial has been skipped.
  bool skipFirst = false;
  // Stays set until Reset and blocks unforced interstitials for that whole time.
  bool watchedRewarded = false;
  // Whether the latest request was for a rewarded video; OnAdDisplay reads it to tell the close of
  // an interstitial from the close of a video.
  bool rewarded = false;
  std::string m_lastTag;
  AdsManager::Action onRewardedWatchedImediate;
  Vantiry::Event<> onRewardedWatched;
  Vantiry::Event<> onRewardedClosed;
  Vantiry::Event<> onInterstitialClosed;
  Vantiry::Event<> onInterstitialFailed;
  AdDisplayServices display;
};

// Built on first use, so it exists whenever a caller asks. Reset assigns into this same object, so
// references handed out by the event accessors stay valid.
AdsState& State() {
  static AdsState state;
  return state;
}

void DebugLog(const std::string& text) {
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::Log(text);
}

// The popup service, when a scene holds one.
Vantiry::UIPopup* Popup() {
  // instance() is reached only when a popup is registered or found in the scene. Callers have to
  // handle null.
  if (!Vantiry::UIPopup::hasInstance() && !Engine::GameObject::FindObjectOfType<Vantiry::UIPopup>()) return nullptr;
  return Vantiry::UIPopup::instance();
}

void HideWaitingPopup() {
  Vantiry::UIPopup* popup = Popup();
  // Only a waiting popup is hidden; a message the player is reading stays up.
  if (popup && Vantiry::UIPopup::inScreen() && Vantiry::UIPopup::type() == Vantiry::UIPopup::PopupType::Waiting)
    popup->Hide();
}

// The whole text has to be the number: "12" gives 12 and "-3" gives -3, while "", "12a", "+5" and
// values too large for an int give nothing.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A missing key gives empty text, which WholeNumber rejects, so a credit without an amount adds
// nothing.
std::string Entry(const std::map<std::string, std::string>& map, const char* key) {
  const auto found = map.find(key);
  return found == map.end() ? std::string() : found->second;
}

std::string Dump(const std::map<std::string, std::string>& map) {
  std::string text = "{";
  for (const auto& [key, value] : map) text += " [" + key + "]" + value + ",";
  // Drops the comma after the last pair, so a=1, b=2 reads "{ [a]1, [b]2 }". Without the test an
  // empty map would lose its opening brace.
  if (!map.empty()) text.pop_back();
  return text + " }";
}

LocalMediationService::Callbacks ServiceCallbacks() {
  // Handlers are matched by position. Several share a signature, so two swapped entries would
  // still compile and, for example, treat a close as an open.
  return {&AdsManager::RewardedVideoAdOpenedEvent,   &AdsManager::RewardedVideoAdClosedEvent,
          &AdsManager::RewardedVideoAdRewardedEvent, &AdsManager::RewardedVideoAdShowFailedEvent,
          &AdsManager::InterstitialAdReadyEvent,     &AdsManager::InterstitialAdOpenedEvent,
          &AdsManager::InterstitialAdClosedEvent,    &AdsManager::OfferwallAdCreditedEvent};
}

}  // namespace

void AdsManager::Init() {
  AdsState& state = State();
  // A repeated call ends here, so no second host object is made to feed the service its time
  // twice.
  if (state.adType != Type::NotInitiaized) return;
  Engine::GameObject* host = Engine::GameObject::Create("IronSourceEvents");
  host->AddComponent<MediationEventListener>();
  host->AddComponent<IronSourceHelper>();
  Engine::Object::DontDestroyOnLoad(host);
  LocalMediationService::Init(ServicesSettings::current().adKey, ServiceCallbacks());
  state.adType = Type::IronSource;
}

AdsManager::Type AdsManager::adType() { return State().adType; }

// Asking can change the state: the first request to get past the earlier rules sets skipFirst and
// is refused. The order matters, since requests refused for the first plays or by noAdsButton
// leave that skip unused. With three levels unlocked and no cards, the first call is refused and
// the second allowed, unless a video was watched.
bool AdsManager::AdAllowed() {
  const ServicesConfig& config = ServicesHooks::config();
  const ServicesProfile& profile = ServicesHooks::profile();
  // With the cards system the configured number of pre-matches is ad-free. Without it, 0 to 2
  // unlocked levels are ad-free and 3 are not.
  const bool firstPlays = config.cardsSystem() ? profile.prematchCount() < config.prematchAmount()
                                               : profile.getInt(kUnlockedLevelsKey) < kAdFreeLevels;
  if (firstPlays) {
    DebugLog("DisplayAd Skipped by first plays ad free;");
    return false;
  }
  if (noAdsButton) return false;
  AdsState& state = State();
  if (!state.skipFirst) {
    state.skipFirst = true;
    DebugLog("DisplayAd First Skipped;");
    return false;
  }
  if (state.watchedRewarded) {
    DebugLog("DisplayAd Skipped by watching rewarded;");
    return false;
  }
  return true;
}

void AdsManager::DisplayAd(bool force) {
  DebugLog("DisplayAd();");
  // A forced request skips the rules, so it does not use up the run's first skip either.
  if (!force && !AdAllowed()) return;
  AdsState& state = State();
  // Lets the close of this ad fire onInterstitialClosed; a value left true by an earlier video
  // would suppress it.
  state.rewarded = false;
  switch (state.adType) {
    case Type::IronSource:
      if (LocalMediationService::isInterstitialReady()) LocalMediationService::showInterstitial(HEYZAP_FORCED_TAG);
      else LocalMediationService::loadInterstitial();
      return;
    case Type::HeyZap: case Type::AerServ: case Type::Bazaar: case Type::Yodo: case Type::Huawei: case Type::Admob:
    case Type::Mar:
      return;
    case Type::NotInitiaized:
      break;
  }
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::LogError("Ad type not implemented;");
}

void AdsManager::DisplayRewardVideo(const std::string& tag, Action onRewardWatchedImediate, bool forceWithoutAd) {
  if (noAdsButton) return;
  // Put up before anything can answer: a grant hides it again, and Failed is also its handler for
  // running out of time.
  if (Vantiry::UIPopup* popup = Popup())
    popup->WaitingMessage(Strings::MULTIPLAYER_PLAYERNAME_WAITING.str(), kWaitingSeconds, &Failed);
  AdsState& state = State();
  state.rewarded = true;
  state.m_lastTag = tag;
  // Replaced on every request, even by an empty action, so a receiver left over from a failed
  // video cannot collect this one's reward.
  state.onRewardedWatchedImediate = std::move(onRewardWatchedImediate);
  if (forceWithoutAd) {
    // A grant without a video does not silence interstitials.
    const bool watched = state.watchedRewarded;
    OnRewardedWatched();
    // OnRewardedWatched has just set the flag, so the earlier value goes back; a true left by a
    // real video stays true.
    state.watchedRewarded = watched;
    return;
  }
  switch (state.adType) {
    case Type::IronSource:
      if (LocalMediationService::isRewardedVideoAvailable()) return LocalMediationService::showRewardedVideo(tag);
      return Failed();
    case Type::NotInitiaized: case Type::Yodo:
      return Failed();
    case Type::HeyZap: case Type::AerServ: case Type::Bazaar: case Type::Huawei: case Type::Admob: case Type::Mar:
      return;  // the waiting popup times out
  }
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::LogError("Ad type not implemented;");
  Failed();
}

bool AdsManager::IsRewardAvailable() {
  return State().adType == Type::IronSource && LocalMediationService::isRewardedVideoAvailable();
}

void AdsManager::OnRewardedWatched() {
  HideWaitingPopup();
  AdsState& state = State();
  // The receiver is taken out of the state before it runs, so it is called once and may request
  // another video without its new receiver being erased.
  if (Action immediate = std::exchange(state.onRewardedWatchedImediate, {})) {
    // Cleared before the receiver runs, so close listeners that the receiver adds are kept.
    state.onRewardedClosed.Clear();
    immediate();
  } else {
    state.onRewardedWatched.Invoke();
  }
  // Set after the receiver or listeners have run, so an interstitial requested from inside them is
  // not yet blocked by this video.
  state.watchedRewarded = true;
}

// Tells the player no ad came: through the popup service if there is one, else by message to an
// object named "PopUpManager". With neither, only the log line remains. The stored receiver is
// left in place until the next request replaces it.
void AdsManager::Failed() {
  const std::string text = Strings::ADCOLONY_NOTREADY.str();
  Engine::Debug::Log("no ad: " + text, kLogContext);
  if (Vantiry::UIPopup* popup = Popup()) {
    popup->Message(text, Strings::POPUP_OK.str(), {}, "");
  } else if (Engine::GameObject* legacy = Engine::GameObject::Find("PopUpManager")) {
    legacy->SendMessage("ShowMessage", text, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

void AdsManager::OnAdDisplay(bool displaying) {
  AdsState& state = State();
  // Also when an ad opens: a video longer than the wait would otherwise time out under it.
  HideWaitingPopup();
  // Listeners run before the hook below learns of the close, so whatever it paused is still paused
  // for them.
  if (!displaying && !state.rewarded) state.onInterstitialClosed.Invoke();
  state.display.onAdDisplayChanged(displaying);
}

void AdsManager::InterstitialAdReadyEvent() {
  // The pacing rules are not asked again here, since DisplayAd applied them before it started the
  // load.
  if (LocalMediationService::isInterstitialReady()) LocalMediationService::showInterstitial(HEYZAP_FORCED_TAG);
}

void AdsManager::RewardedVideoAdShowFailedEvent(int code, const std::string& description) {
  DebugLog("Ironsource I got RewardedVideoAdShowFailedEvent, code :  " + std::to_string(code) +
           ", description : " + description);
  Failed();
}

void AdsManager::RewardedVideoAdOpenedEvent() {
  DebugLog("Ironsource rewarded event");
  OnAdDisplay(true);
}

void AdsManager::RewardedVideoAdClosedEvent() {
  DebugLog("Ironsource rewarded ended");
  OnAdDisplay(false);
  // The listeners are moved out before they are called, so each runs for one close, and one that
  // subscribes again from inside its call waits for the next video.
  Vantiry::Event<> closed = std::exchange(State().onRewardedClosed, {});
  closed.Invoke();
}

void AdsManager::RewardedVideoAdRewardedEvent(const std::string&) { OnRewardedWatched(); }

void AdsManager::InterstitialAdOpenedEvent() {
  DebugLog("Ironsource InterstitialAdOpenedEvent");
  OnAdDisplay(true);
}

void AdsManager::InterstitialAdClosedEvent() {
  DebugLog("Ironsource InterstitialAdClosedEvent");
  OnAdDisplay(false);
}

void AdsManager::OfferwallAdCreditedEvent(const std::map<std::string, std::string>& credit) {
  Engine::Debug::Log("OfferwallAdCreditedEvent : " + Dump(credit), kLogContext);
  Engine::Debug::Log("I got OfferwallAdCreditedEvent, current credits = " + Entry(credit, "credits") +
                         "totalCredits = " + Entry(credit, "totalCredits"),
                     kLogContext);
  // The credit arrives as text: "25" adds 25 crystals, while "0", "-5", "2.5" and a missing entry
  // add none.
  const std::optional<int> amount = WholeNumber(Entry(credit, "credits"));
  // Below one nothing is added: a negative credit would take crystals away.
  if (!amount || *amount < 1) {
    Engine::Debug::LogWarning("offer-wall credit \"" + Entry(credit, "credits") + "\" is not a whole number above 0; nothing added",
                              kLogContext);
    return;
  }
  // Added before the popup is looked up, so a scene without one loses only the message.
  ServicesHooks::profile().addCrystals(*amount, true);
  Vantiry::UIPopup* popup = Popup();
  if (!popup) return;
  std::string text = Strings::POPUP_RECEIVED.str();
  const std::string amountText = std::to_string(*amount) + " [00FF00]" + Strings::CRYSTALS.str() + "[FFFFFF] ";
  // The 3 is the length of "{0}". A translation without that mark is shown unchanged, without the
  // amount.
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, amountText);
  popup->Message(text, Strings::POPUP_OK.str(), {}, "");
}

Vantiry::Event<>& AdsManager::onRewardedWatched() { return State().onRewardedWatched; }
Vantiry::Event<>& AdsManager::onRewardedClosed() { return State().onRewardedClosed; }
Vantiry::Event<>& AdsManager::onInterstitialClosed() { return State().onInterstitialClosed; }
Vantiry::Event<>& AdsManager::onInterstitialFailed() { return State().onInterstitialFailed; }
bool AdsManager::skipFirst() { return State().skipFirst; }
bool AdsManager::watchedRewarded() { return State().watchedRewarded; }
bool AdsManager::rewarded() { return State().rewarded; }
const std::string& AdsManager::lastTag() { return State().m_lastTag; }
void AdsManager::Install(AdDisplayServices services) { State().display = std::move(services); }

void AdsManager::Reset() {
  // This also drops the stored receiver, the listeners and the hook given to Install, which has to
  // be installed again afterwards.
  State() = AdsState{};
  noAdsButton = false;
  LocalMediationService::Reset();
}

// Unscaled time keeps the service's timers moving while the game clock is stopped under an ad.
void MediationEventListener::Update() { LocalMediationService::Update(Engine::Time::unscaledDeltaTime()); }

void IronSourceHelper::OnApplicationPause(bool paused) { LocalMediationService::onApplicationPause(paused); }
