#pragma once

#include <array>
#include <vector>

#include "config/HeroStats.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
class UIButton;
class UITexture;
}  // namespace Engine
class HeroStatsPopUp;
class MultiplayerSetupMatch;

// One row of up to four hero icons in the networked hero list. A tap picks an owned or free
// hero; holding an icon for a second, or tapping one the player lacks, opens its stats popup.
// A place is locked, bought or free, and separately available or taken by a teammate.
class MultiplayerHeroIconTemplate : public Engine::Behaviour {
 public:
  static constexpr int kPlaces = 4;
  static constexpr float kHoldSeconds = 1;

  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void SetTemplate(const HeroStatsPtr& heroStats, const HeroStatsPtr& singlePlayerStats, int index);
  void SetIcons();
  void DestroyFrame(int index);
  void SelectHero(int index);
  void StopTouch();
  static bool TouchStart();
  static bool TouchEnd();
  void SetHeroAvailable(int index);
  void SetHeroUnavailable(int index);
  void SetAllHeroAvailable();
  // The hero at the place is taken (only a free or bought hero can be).
  bool CheckHeroPickup(int index) const;
  void BoughtHero(int index);
  void SetFreeHero(int index);

  // One element per place, as the row's editor data lists them.
  std::vector<Engine::Ref<Engine::UIButton>> button;
  std::vector<Engine::Ref<Engine::UITexture>> icon;
  std::vector<Engine::Ref<Engine::Transform>> blackScreen, locked, explanationMark;
  std::array<HeroStatsPtr, kPlaces> myHeroStats, mySingleHeroStats;
  Engine::Ref<MultiplayerSetupMatch> multiplayerSetupMatch;
  bool didTouch = false;
  float touchTimer = 0;
  Engine::Ref<HeroStatsPopUp> heroStatsPopup;
  int selectedIndex = 0;
  std::array<bool, kPlaces> unavailable{}, boughtHero{}, freeHero{};
  float intialScrollValue = 0;

 private:
  static bool ValidPlace(int index) { return index >= 0 && index < kPlaces; }
  template <typename T>
  static T* At(const std::vector<Engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
  }
  float ListScrollValue() const;
  void OpenStats(int index);
};
