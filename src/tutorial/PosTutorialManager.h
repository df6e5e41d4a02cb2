#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class UISprite;
class UIWidget;
}  // namespace Engine

// The one-off tips of the matches after the tutorial: the ranged hero, switching heroes, the
// store, the video buff, the first level-up, the potion, a tower aiming at the hero and fighting
// alone. A tip writes into the match's text box, rings a control or points the way, mostly holds
// the match still, and waits for a tap, a hero change or the store. Seen tips are kept in the save,
// so the layer leaves the early matches once its four main tips are done.
class PosTutorialManager : public Vantiry::Singleton<PosTutorialManager> {
 public:
  static constexpr float CLICK_DELAY = 2.1f;
  static constexpr float kAloneClickDelay = 0.21f;
  static constexpr uint8_t kTipRepeats = 3;  // the tower and alone tips, ever

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Whether the current match keeps the tips (else the component leaves at its creation).
  static bool WantedInThisMatch();

  void OnLevelUp(int level);
  void OnReceiveDamage(int damage);
  void TowerTargeted(bool value);
  // The player's hero is fighting alone against a crowd, or no longer.
  void Alone(bool value);
  void OnHeroChanged();
  void OnShopOpen();
  void ShowPopUp(const std::string& text);
  void ClosePopUp();
  void HideHighlights();
  void SkillAux() {}
  void Click();

  Engine::Ref<Engine::GameObject> directionPointer;
  Engine::Ref<Engine::GameObject> interfaceHighlight;
  Engine::Ref<Engine::UIWidget> playerSlot2;
  Engine::Ref<Engine::GameObject> playerSlot2Icon;
  Engine::Ref<Engine::UIWidget> shopButton;
  Engine::Ref<Engine::UISprite> tutorialHighlight;
  bool showingDirection = false;
  bool rangedShown = false;
  Engine::Vector3 directionTarget;
  float clickDelay = 0;
  uint8_t m_towerTargetedCount = 0, m_aloneShownCount = 0;
  bool changeHero = false;
  float lastHealth = 1;
  bool m_towerTargeted = false, m_alone = false, m_lowHealth = false, m_levelUp = false;
  Engine::Vector3 offset{0, 0, -0.21f};

 private:
  Engine::Routine StartRoutine();
  Engine::Routine LevelUpRoutine();
  Engine::Routine OpenPauseAtFrameEnd();
  bool ShowStartTip();
  void LowHealth();
  bool ShowWarning(bool& shown, bool value, uint8_t& count, const char* countKey, const std::string& text, float delay);
  void HighlightInterfaceObject(Engine::UIWidget* target, bool left, float zRotation, bool useCircle,
                                Engine::GameObject* at = nullptr);
  void ShowDirection(Engine::GameObject* target);
  void HideDirection();
  void Pause(bool paused) const;
  void LogHint(const char* name) const;

  int levelUpListener_ = -1;
};
