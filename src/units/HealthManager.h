#pragma once

#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class Transform;
}
class HealthBar;

enum class HealthBarSide { Blue, Red };

// The unit's side of its health bar: the values the bar shows, its level text and whether it is
// shown. A unit without a world-space bar of its own is drawn by HealthBarPainter while enabled.
class HealthManager : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartHealth(float hpMax);
  void SetHp(float hp);
  void SetDamage(float damage);
  void UpdateHealthBar();
  void UpdateLevel(int level);
  void HideHealthBar();
  void ShowHealthBar();

  // A red unit is one on a layer whose name holds "Red", or the object named "MinionRed".
  HealthBarSide side() const;
  // The world point the bar hangs above: the unit's top pivot, else the top of its graphics,
  // else offSetY above its position.
  Engine::Vector3 BarAnchor() const;
  // True while the painter draws this unit's bar this frame.
  bool drawsOverlay() const;

  float MaxHealth = 0;
  float CurrentHealth = 0;
  float barValue = 0;
  std::string levelText;
  bool dead = false;  // hidden, and kept hidden by the per-frame visibility
  float offSetY = 1;
  Engine::Ref<Engine::Transform> mapX;  // the minimap marker
  bool started = false;
  Engine::TemplateRef healthBarPrefab;  // the world-space bar, instantiated at creation
  Engine::Ref<HealthBar> healthBar;
};
