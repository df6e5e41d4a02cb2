#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class Transform;
}
class HealthBar;

// The unit's side of its health bar: the values the bar shows, its level text and whether it is
// shown. The drawing belongs to the HUD, which reads these values.
class HealthManager : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void StartHealth(float hpMax);
  void SetHp(float hp);
  void SetDamage(float damage);
  void UpdateHealthBar();
  void UpdateLevel(int level);
  void HideHealthBar();
  void ShowHealthBar();

  float MaxHealth = 0;
  float CurrentHealth = 0;
  float barValue = 0;
  std::string levelText;
  bool dead = false;  // hidden, and kept hidden by the per-frame visibility
  Engine::Ref<Engine::Transform> mapX;  // the minimap marker
  bool started = false;
  Engine::TemplateRef healthBarPrefab;  // the world-space bar, instantiated at creation
  Engine::Ref<HealthBar> healthBar;
};
