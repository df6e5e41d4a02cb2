/*
 * Holds the behaviour the ad components still have: three shared events, an object kept across
 * scenes, a crystal award and two localised labels. The award and the not-available notice both
 * pass through Error, which sends the text to the pop-up manager object found by name.
 */
#include "services/RetiredAds.h"

#include "localization/Strings.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "services/ServicesHooks.h"

namespace {

constexpr const char* kPopUpManager = "PopUpManager";

// The events are built on first use and shared by the whole process; which must be 0, 1 or 2,
// since the index is not checked.
Vantiry::Event<>& MarEvent(int which) {
  static Vantiry::Event<> events[3];
  return events[which];
}

}  // namespace

Vantiry::Event<>& MarAds::onRewardedClosed() { return MarEvent(0); }
Vantiry::Event<>& MarAds::onRewarded() { return MarEvent(1); }
Vantiry::Event<>& MarAds::onAdFailed() { return MarEvent(2); }
void MarAds::ClearEvents() {
  // Assigning an empty event drops its listeners, while references handed out earlier stay valid.
  for (int which = 0; which < 3; ++which) MarEvent(which) = {};
}

void VirtualCurrencyAds::Awake() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void VirtualCurrencyAdsManager::Awake() {
  gameObject()->SetName("VirtualCurrencyAdsManager");
  isPopUp = true;
  strVirtualCurrencyAds = "VCA: Started!";
  popUpManager = Engine::GameObject::Find(kPopUpManager);
  profile = Engine::GameObject::Find("Profile");
}

void VirtualCurrencyAdsManager::receiveAwardedCurrencyAmount(const std::string&) {
  // The volume goes back to full, whatever it was before the award.
  Engine::AudioListener::SetVolume(1.0f);
  Error("1" + Strings::ADCOLONY_RECEIVED.str());
  ServicesHooks::profile().addCrystals(1, false);
}

void VirtualCurrencyAdsManager::notAvailable() { Error(Strings::ADCOLONY_NOTAVAILABLE.str()); }

void VirtualCurrencyAdsManager::Error(const std::string& text) {
  // The manager may not have existed at Awake, so the lookup is repeated here; when it is still
  // absent the text is dropped.
  if (!popUpManager) popUpManager = Engine::GameObject::Find(kPopUpManager);
  if (popUpManager) popUpManager->SendMessage("ShowMessage", text, Engine::SendMessageOptions::DontRequireReceiver);
}

std::string VirtualCurrencyAdsManager::ShowMessage() const {
  Engine::Debug::Log(strVirtualCurrencyAds, "VirtualCurrencyAdsManager");
  return strVirtualCurrencyAds;
}

void OfferWallBtn::Reflect(Engine::Reflector& r) {
  r.Field("labelFree", labelFree);
  r.Field("labelSpecial", labelSpecial);
}

void OfferWallBtn::Awake() {
  if (labelFree) labelFree->SetText(Strings::IAP_FREE.str());
  if (labelSpecial) labelSpecial->SetText(Strings::MENU_SPECIAL_OFFER.str());
}
