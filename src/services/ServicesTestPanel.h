#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UILabel;
}

// The "ServicesTest" scene's panel: it starts the profile and the remote services as the
// start-up does, and each of its buttons calls one facade. Notifications are on in this scene.
class ServicesTestPanel : public Engine::Behaviour {
 public:
  static constexpr int kRewardCrystals = 5;
  static constexpr int kNotificationId = 1;
  static constexpr double kNotificationSeconds = 2.0;

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void Update() override;

  void RewardedVideo();
  void Interstitial();
  void OfferWallCredit();
  void Achievement();
  void Score();
  void Notify();

  Engine::Ref<Engine::UILabel> crystalsLabel;

 private:
  void StartRemoteServices();
  int shownCrystals_ = -1;
};
