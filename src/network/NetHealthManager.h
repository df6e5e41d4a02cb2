#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class GameObject;
class RenderComponent;
class Transform;
class SpriteText;
class UIProgressBar;
}  // namespace Engine
class NetHealthBar;

// Keeps a networked unit's hit points for display and drives its floating health bar, level label
// and map marker; the networked twin of HealthManager, with its bar a single world-space one.
class NetHealthManager : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;

  void StartHealth(float hpMax);
  void SetHp(float hpMax, float hpCurrent);
  void SetDamage(float damage);
  void UpdateLevel(int level);
  void ShowHealthBar();
  void HideHealthBar();
  // The bar's object, the one that carries the NetHealthBar, and that component.
  Engine::GameObject* healthBarObject() const;
  NetHealthBar* bar() const;

  Engine::Ref<Engine::UIProgressBar> healthBar;
  Engine::Ref<Engine::SpriteText> levelLabel;  // the label on the bar's child "LevelBG"
  float MaxHealth = 0, CurrentHealth = 0;
  float BuffHealth = 0;
  float barValue = 0;
  float tmpBarValue = -1;
  Engine::Ref<Engine::Transform> mapX;
  Engine::TemplateRef healthBarPrefab;
  std::vector<Engine::Ref<Engine::RenderComponent>> barRenderer;

 private:
  void UpdateHealthBar();
  bool BindBar();
  void AttachBar();
  void Redraw();
  Engine::Ref<Engine::GameObject> barObject_;
};
