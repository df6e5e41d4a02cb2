#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine
class HeroStats;

// The hero tile of the roster (and of the deals and the post-match card): portrait, owned, free
// today, free tomorrow or locked, level, tag, stage unlock, card progress, role and team frame.
// A tap on the hero panel selects the hero.
class NGHeroSelectionIcon : public Engine::Behaviour {
 public:
  enum class State { Owned, FreeToday, FreeTomorrow, Locked };
  // `m_sprites` and `m_labels` by position.
  enum Sprite : uint8_t { Portrait, StateMark, FreeTomorrowMark, TagFrame, CardsFill };
  enum Label : uint8_t { Level, UnlockCondition, Tag, CardCount };

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void OnEnable() override;

  NGHeroSelectionIcon& Init(HeroStats& hero, uint8_t eventId);
  void UpdateIcon();
  void Click();

  static State StateOf(HeroStats& hero);
  // "cards/needed", or "MAX" at the top level.
  static std::string CardsText(int cards, int needed, bool maxLevel);
  int heroId() const;
  const HeroStats* hero() const { return m_hero; }

  std::vector<Engine::Ref<Engine::UISprite>> m_sprites;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;
  Engine::Ref<Engine::UIProgressBar> m_cardsBar;
  Engine::Ref<Engine::GameObject> m_upgradeableEffect;
  Engine::Ref<Engine::UISprite> m_roleSprite;
  // The post-match card offer's tile: the hero's name, and its card count without the other labels.
  Engine::Ref<Engine::UILabel> nameLabel, cardsLabel;
  uint8_t m_eventId = 0;

 private:
  Engine::UISprite* SpriteAt(Sprite sprite) const;
  Engine::UILabel* LabelAt(Label label) const;
  void UpdateTeamFrame();
  void UpdateCards();

  Engine::Ref<Engine::UIButton> m_btn;
  HeroStats* m_hero = nullptr;
  bool clickBound_ = false;
};
