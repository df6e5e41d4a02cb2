#include "units/HealthManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AttributesController.h"
#include "units/HealthBar.h"
#include "units/HealthBarPainter.h"

void HealthManager::Reflect(Engine::Reflector& r) {
  r.Field("healthBarPrefab", healthBarPrefab);
  r.Field("offSetY", offSetY);
}

void HealthManager::Awake() {
  if (!healthBarPrefab) return;
  if (Engine::GameObject* bar = Engine::Object::Instantiate(healthBarPrefab.get())) {
    healthBar = bar->GetComponent<HealthBar>();
  }
}

void HealthManager::OnEnable() { HealthBarPainter::Attach(this); }

void HealthManager::OnDisable() { HealthBarPainter::Detach(this); }

void HealthManager::StartHealth(float hpMax) {
  MaxHealth = CurrentHealth = hpMax;
  if (!mapX) {
    // Heroes carry an "x_minimap", minions and structures a "plane_minimap".
    Engine::Transform* marker = transform()->Find("x_minimap");
    if (!marker) marker = transform()->Find("plane_minimap");
    if (marker) {
      mapX = marker;
      if (gameObject()->CompareTag("Hero")) marker->SetLocalScale({15, 15, 15});
    }
  }
  if (healthBar) {
    healthBar->myParent = transform();
    healthBar->AwakeHealth();
  }
  started = true;
  UpdateHealthBar();
}

void HealthManager::SetHp(float hp) {
  CurrentHealth = hp;
  UpdateHealthBar();
}

void HealthManager::SetDamage(float damage) {
  CurrentHealth -= damage;
  UpdateHealthBar();
}

void HealthManager::UpdateHealthBar() {
  // An unset maximum shows an empty bar rather than a division by zero.
  barValue = MaxHealth > 0 ? CurrentHealth / MaxHealth : 0.0f;
  if (healthBar) healthBar->value = barValue;
}

void HealthManager::UpdateLevel(int level) { levelText = std::to_string(level); }

void HealthManager::HideHealthBar() {
  dead = true;
  if (!healthBar) return;
  healthBar->dead = true;
  if (healthBar->firstRendererEnabled()) healthBar->SetRenderersEnabled(false);
}

void HealthManager::ShowHealthBar() {
  dead = false;
  if (!healthBar) return;
  healthBar->dead = false;
  if (!healthBar->firstRendererEnabled()) healthBar->SetRenderersEnabled(true);
}

HealthBarSide HealthManager::side() const {
  const std::string layer = Engine::LayerMask::LayerToName(gameObject()->layer());
  const bool red = layer.find("Red") != std::string::npos || gameObject()->name() == "MinionRed";
  return red ? HealthBarSide::Red : HealthBarSide::Blue;
}

Engine::Vector3 HealthManager::BarAnchor() const {
  if (const auto* unit = gameObject()->GetComponent<AttributesController>(); unit && unit->PivotTop) {
    return unit->PivotTop->position();
  }
  if (const Engine::Transform* graphics = transform()->Find("Graphics")) {
    bool found = false;
    float top = 0;
    for (auto* renderer : graphics->gameObject()->GetComponentsInChildren<Engine::RenderComponent>()) {
      if (!renderer->enabled()) continue;
      const float rendererTop = renderer->bounds().max().y;
      top = found ? std::max(top, rendererTop) : rendererTop;
      found = true;
    }
    if (found) {
      Engine::Vector3 anchor = transform()->position();
      anchor.y = top;
      return anchor;
    }
  }
  return transform()->position() + Engine::Vector3::up() * offSetY;
}

bool HealthManager::drawsOverlay() const {
  // A unit with its own world-space bar is drawn by that bar's renderers.
  if (!started || dead || healthBar || HealthBar::deactiveBar) return false;
  return isActiveAndEnabled() && gameObject()->activeInHierarchy();
}
