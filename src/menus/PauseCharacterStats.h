#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
class UIButton;
class UILabel;
class UIProgressBar;
class UIScreenPlacement;
class UITexture;
class UIWidget;
}  // namespace Engine
class AttributesController;
struct SkillStatsStrings;
class Options;

// The first page of the pause screen: the player's heroes as icons, the chosen hero's stats with
// bars and next-level values, its four skills with their per-level values, and the level-up that
// spends skill points while the match stands still. Shown and hidden by moving it.
class PauseCharacterStats : public Engine::Behaviour {
 public:
  static constexpr int kLevelCap = 40;
  // Flat on the interface's plane: the interface camera draws nothing placed in depth there.
  static inline const Engine::Vector3 kShown{0, 0, 0};
  static inline const Engine::Vector3 kHidden{0, -2000, 0};

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  void ShowCharacterStats();
  void HideCharacterStats();
  void ShowGameStats();
  void SelectHero(int hero);
  void SelectSkill(int skill);
  // The icons' buttons, one per hero slot and skill.
  void SelectHero0() { SelectHero(0); }
  void SelectHero1() { SelectHero(1); }
  void SelectHero2() { SelectHero(2); }
  void SelectSkill1() { SelectSkill(1); }
  void SelectSkill2() { SelectSkill(2); }
  void SelectSkill3() { SelectSkill(3); }
  void SelectSkill4() { SelectSkill(4); }
  void IncreaseSkillLevel();
  void RefreshHeroIcons();
  void RefreshCharacterStatus();
  void RefreshSkillIcons();
  void RefreshSkillPanel();

  // A stat as a bar over the game's range of that stat.
  static float MovementBar(float movement) { return (movement - 75) / 85; }
  static float ArmorBar(float armor) { return armor / 22; }
  static float HealthBar(int hpMax) { return (static_cast<float>(hpMax) - 70) / 440; }
  static float DamageBar(float damage) { return (damage - 7) / 45; }
  static float RangeBar(float range) { return (range - 2.5f) / 9.5f; }
  // The hero level from which skill `skill` at level `level` can be raised: the ultimate every
  // five levels from 5, the others every two from 1.
  static int LevelForNextStep(int skill, int level) { return skill == 3 ? 5 * level + 5 : 2 * level + 1; }
  // One stat row of a skill at `level`: the current value (empty at level 0) and, while the skill
  // is below `maxLevel`, the next one.
  struct StatTexts {
    std::string current;
    std::optional<std::string> next;
  };
  static StatTexts SkillStatTexts(const SkillStatsStrings& line, int level, int maxLevel);
  // The shortest decimal text of a single-precision number.
  static std::string ShortFloat(float value);

  AttributesController* hero() const;

  int selectedHero = 0;
  int selectedSkill = 0;
  Engine::Ref<Options> options;
  Engine::Ref<Engine::UILabel> heroName, heroDescription, heroLevelCurrent;
  Engine::Ref<Engine::UILabel> nextLevel, btnStatsText, btnCharacterText, skillCurrentLevelText, skillNextLevelText,
      useSkillPointsText;
  std::vector<Engine::Ref<Engine::UITexture>> heroIcons, skillIcons;
  std::vector<Engine::Ref<Engine::Transform>> heroBorders, skillBorders;
  Engine::Ref<Engine::UIScreenPlacement> heroSelectionMark, skillSelectionMark;
  Engine::Ref<Engine::UILabel> heroLevelCurrentHealth, heroLevelCurrentDamage, heroLevelCurrentArmor,
      heroLevelCurrentMovement, heroLevelCurrentRange;
  Engine::Ref<Engine::UIProgressBar> heroLevelCurrentArmorBar, heroLevelCurrentDamageBar, heroLevelCurrentHealthBar,
      heroLevelCurrentMovementBar, heroLevelCurrentRangeBar;
  Engine::Ref<Engine::UILabel> heroLevelNextHealth, heroLevelNextDamage, heroLevelNextArmor, heroLevelNextMovement,
      heroLevelNextRange;
  std::vector<Engine::Ref<Engine::UIWidget>> heroNextLevelArrows;
  Engine::Ref<Engine::UILabel> skillName, skillDescription;
  std::vector<Engine::Ref<Engine::UILabel>> skillAttributesNames, skillLevelCurrentAttributes, skillLevelNextAttributes;
  std::vector<Engine::Ref<Engine::UIWidget>> skillNextLevelArrows;
  Engine::Ref<Engine::UIProgressBar> skillLevelBar;
  Engine::Ref<Engine::UILabel> skillLevelText;
  Engine::Ref<Engine::GameObject> skillLevelUp;
  Engine::Ref<Engine::UILabel> skillUseSkillPoints, skillPointsLeft;

  // One icon of a hero's icon picture: the rectangle is in the picture's pixels.
  static void ShowIcon(const Engine::Ref<Engine::UITexture>& icon, const std::string& material, Engine::Rect pixels);
  // The rectangle `pixels` of the texture the icon already shows.
  static void ShowPixels(const Engine::Ref<Engine::UITexture>& icon, Engine::Rect pixels);

 private:
  void PlaceMark(const Engine::Ref<Engine::UIScreenPlacement>& mark, const std::vector<Engine::Ref<Engine::Transform>>& borders,
                 int index);
  bool FrameShown(int slot) const;
};
