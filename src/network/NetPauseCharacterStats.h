#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class RenderComponent;
class SpriteText;
class Transform;
class UIProgressBar;
class UIScreenPlacement;
class UITexture;
}  // namespace Engine
class NetAttributesController;
class Options;

// The networked pause screen's hero panel, the twin of PauseCharacterStats: the local hero's
// attributes with bars and next-level values, one skill at a time with its values per level and
// whether a point can be spent, and leaving the match. Without a local hero it shows nothing.
class NetPauseCharacterStats : public Engine::Behaviour {
 public:
  static constexpr int kLevelCap = 40;
  static inline Engine::Ref<NetPauseCharacterStats> instance;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowCharacterStats();
  void HideCharacterStats();
  void ShowGameStats();
  void SelectHero(int hero);
  // Skill 1 to 4.
  void SelectSkill(int skill);
  void IncreaseSkillLevel();
  void QuitMatch();
  void ConfirmQuit();
  void RefreshHeroIcons();
  void RefreshCharacterStatus();
  void RefreshSkillIcons();
  void RefreshSkillPanel();

  bool isOpened = false;
  int selectedHero = 0, selectedSkill = 0;
  Engine::Ref<Options> options;
  Engine::Ref<Engine::SpriteText> heroName, heroLevelCurrent, btnQuitText;
  Engine::Ref<Engine::UITexture> heroIcons;
  Engine::Ref<Engine::Transform> heroBorders;
  Engine::Ref<Engine::UIScreenPlacement> heroSelectionMark;
  Engine::Ref<Engine::SpriteText> heroLevelCurrentArmor, heroLevelCurrentDamage, heroLevelCurrentHealth,
      heroLevelCurrentMovement, heroLevelCurrentRange;
  Engine::Ref<Engine::UIProgressBar> heroLevelCurrentArmorBar, heroLevelCurrentDamageBar, heroLevelCurrentHealthBar,
      heroLevelCurrentMovementBar, heroLevelCurrentRangeBar;
  Engine::Ref<Engine::SpriteText> heroLevelNextArmor, heroLevelNextDamage, heroLevelNextHealth, heroLevelNextMovement,
      heroLevelNextRange;
  std::vector<Engine::Ref<Engine::RenderComponent>> heroNextLevelArrows;
  std::vector<Engine::Ref<Engine::Transform>> skillBorders;
  Engine::Ref<Engine::Transform> skillSelectionMark;
  std::vector<Engine::Ref<Engine::UITexture>> skillIcons;
  Engine::Ref<Engine::SpriteText> skillName, skillDescription;
  std::vector<Engine::Ref<Engine::SpriteText>> skillAttributesNames, skillLevelCurrentAttributes, skillLevelNextAttributes;
  std::vector<Engine::Ref<Engine::RenderComponent>> skillNextLevelArrows;
  Engine::Ref<Engine::UIProgressBar> skillLevelBar;
  Engine::Ref<Engine::SpriteText> skillLevelText;
  Engine::Ref<Engine::GameObject> skillLevelUp;
  Engine::Ref<Engine::SpriteText> skillUseSkillPoints, skillPointsLeft;

 private:
  static NetAttributesController* Hero();
  void ClearFeedbackMessage() const;
};
