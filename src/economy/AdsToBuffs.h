#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class UILabel;
}  // namespace Engine
class IndependentBuffApplier;
class SkillEffect;

// The match's two rewarded-video buffs: a video buys the player's team an attack or a speed buff
// for a while, counted down on the button. The first attack buff after the hint is free.
class AdsToBuffs : public Vantiry::Singleton<AdsToBuffs> {
 public:
  static constexpr const char* kFreeBuffPendingKey = "adsToBuffShowing";
  static constexpr const char* kHintShownKey = "adsToBuff";
  static constexpr int kFirstBuffStage = 2;

  // One buff: its video placement, its effects and its button's two captions.
  struct AdsToBuff {
    std::string id;
    Engine::Ref<IndependentBuffApplier> applier;
    std::vector<Engine::Ref<Engine::UILabel>> labels;
    bool running = false;
    float remaining = 0;

    void Reflect(Engine::Reflector& reflector);
    void InitBuff(bool active) const;
    bool isAppliable() const { return !running; }
    const SkillEffect* firstEffect() const;
    float value() const;
    float duration() const;
  };

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  void AttackBuff();
  void SpeedBuff();
  void ApplyBuff(int index);
  Engine::Routine BuffRoutine(int index);

  bool active() const { return active_; }
  void SetActive(bool active);
  Engine::GameObject* attackBtn() const;

  // "+20%" for 0.2, in the value caption's green.
  static std::string ValueCaption(float value);
  // Whole seconds left as "hh:mm:ss" from an hour up, else "mm:ss".
  static std::string Countdown(float seconds);
  static bool OfferedIn(int stageId, bool ladderMatch);

  std::vector<AdsToBuff> m_buffs;

 private:
  void AskForVideo(int index);
  std::vector<Engine::GameObject*> PlayerHeroes() const;
  bool active_ = false;
};
