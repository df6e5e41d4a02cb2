/*
 * Gives scenes ad components whose show and play methods are empty and whose readiness and award
 * checks answer false. What still acts is the static events of MarAds, the Awake methods, and the
 * award and notice messages of VirtualCurrencyAdsManager.
 */
#pragma once

#include <string>

#include "core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UILabel;
}  // namespace Engine

// Components of retired ad services. No code calls them; they act only when a scene holds them
// or names their methods.

class MarAds : public Engine::Behaviour {
 public:
  // Static, so listeners need no MarAds instance; ClearEvents empties all three at once.
  static Vantiry::Event<>& onRewardedClosed();
  static Vantiry::Event<>& onRewarded();
  static Vantiry::Event<>& onAdFailed();
  static void ClearEvents();
  static bool isRewardedReady() { return false; }
  void ShowSplash() {}
  void ShowRewarded() {}
  void ShowInterstitial() {}
};

class VirtualCurrencyAds : public Engine::Behaviour {
 public:
  void Awake() override;
  void StartMe() {}
  void PlayVideo() {}
  // Puts videoReady back to its initial value, so code reading the field afterwards sees no video.
  void CheckVideoReady() { videoReady = false; }
  bool IsAwardAvaiable(const std::string&) const { return false; }
  bool IsAwardAvaiable(int) const { return false; }
  std::string ShowMessage() const { return ""; }

  bool videoReady = false;
};

// Turns messages received by name into pop-up texts; the award also adds a crystal.
class VirtualCurrencyAdsManager : public Engine::Behaviour {
 public:
  void Awake() override;
  void receiveAwardedCurrencyName(const std::string&) {}
  // One crystal, whatever the amount says, and no analytics.
  void receiveAwardedCurrencyAmount(const std::string& amount);
  void notAvailable();
  void Error(const std::string& text);
  std::string ShowMessage() const;

  bool isPopUp = false;
  std::string strVirtualCurrencyAds;
  Engine::Ref<Engine::GameObject> popUpManager;
  Engine::Ref<Engine::GameObject> profile;
};

class OfferWallBtn : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OpenOfferWall() {}

  // Both labels are set from scene data through Reflect; Awake skips one that is not set.
  Engine::Ref<Engine::UILabel> labelFree;
  Engine::Ref<Engine::UILabel> labelSpecial;
};
