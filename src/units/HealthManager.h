#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class Transform;
}
class HealthBar;
class OverlayHealthBar;

enum class HealthBarSide { Blue, Red };

// The unit's side of its health bars: the values the bars show, their level text and whether
// they are shown. A unit may have a world-space bar, an overlay bar of the match HUD, or both.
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

  // A red unit is one on a layer whose name holds "Red", or the object named "MinionRed".
  HealthBarSide side() const;
  float MaxHealth = 0;
  float CurrentHealth = 0;
  float barValue = 0;
  std::string levelText;
  bool dead = false;  // hidden, and kept hidden by the per-frame visibility
  float offSetY = 1;
  Engine::Ref<Engine::Transform> mapX;  // the minimap marker
  // Scales the marker by `factor` times its template's scale: the factors (15 for a hero, 20 for
  // the controlled one) are for a marker drawn at one tenth of a unit, as the templates' is.
  void ScaleMarker(float factor);
  bool started = false;
  Engine::TemplateRef healthBarPrefab;  // the world-space bar, instantiated at creation
  Engine::Ref<HealthBar> healthBar;
  Engine::TemplateRef healthBarPrefabNG;  // the overlay bar, made under the HUD overlay root
  Engine::Ref<OverlayHealthBar> healthBarNG;

 private:
  float markerUnit_ = 1;
};
