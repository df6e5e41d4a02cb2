#pragma once

#include <cstdint>
#include <vector>

#include "config/HeroStats.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
class UIProgressBar;
class UITexture;
}  // namespace Engine
class MultiplayerSetupMatch;

// The hero details popup of the older sprite menus: name, description, level, five stats with
// bars, four skills, a browser of the hero's skins with a buy button each, the hero's own buy
// button and the purse. Open while active.
class HeroStatsPopUp : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  void BringIn(const HeroStatsPtr& heroStats, const HeroStatsPtr& singlePlayer);
  void SwitchSkin(int index);
  void RightArrow();
  void LeftArrow();
  void BuyHero();
  void BuySkin();
  void WatchVideo() {}
  void Dismiss();

  // The lower-left pixel of the skin frame shown, in the skins picture.
  static Engine::Vector2 SkinFrame(int index);

  HeroStatsPtr myHeroStats, mySingleHeroStats;
  Engine::Ref<Engine::SpriteText> heroNameText, heroDescriptionText;
  Engine::Ref<Engine::UITexture> heroImage;
  Engine::Ref<Engine::SpriteText> currLevelText;
  Engine::Ref<Engine::SpriteText> armorText, damageText, healhText, speedText, rangeText;
  Engine::Ref<Engine::UIProgressBar> armorBar, damageBar, healthBar, speedBar, rangeBar;
  // One of each for the four skills.
  std::vector<Engine::Ref<Engine::SpriteText>> skillName, skillDescription;
  std::vector<Engine::Ref<Engine::UITexture>> skillIcon;
  Engine::Ref<Engine::SpriteText> buyBtnText, priceBtnText;
  Engine::Ref<Engine::GameObject> buyBtn, goldIcon, crystalIcon;
  Engine::Ref<Engine::SpriteText> watchVideoBtnText;
  int32_t curIndexSkin = 0;
  Engine::Ref<Engine::SpriteText> skinPrice, skinBuyText;
  Engine::Ref<Engine::GameObject> skinBuyBtn;
  Engine::Ref<Engine::SpriteText> goldText, crystalText;
  const HeroStats::SkinEntry* tmpSkinAtt = nullptr;
  // The networked set-up screen, found at start while the mode is switched on.
  Engine::Ref<MultiplayerSetupMatch> multiplayerSetupMatch;

 private:
  void WriteStats(const HeroStats& hero);
  void WriteSkills(const HeroStats& hero);
  void ShowHeroPrice(const HeroStats& hero);
  void RefreshPurse();
  bool HeroOwned() const;
  void MarkHeroBought();
  // The networked set-up screen's purse labels, while the mode is switched on.
  void RefreshNetworkedPurse() const;
};
