/*
 * Holds a unit's hit points and pushes them as a fraction to the bars it has. Awake instantiates
 * the bars; StartHealth sets the maximum, ties the bars to the unit and readies them; later
 * changes go through UpdateHealthBar. Either bar may be absent, so each use is guarded.
 */
#include "units/HealthManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/text/ArabicShaper.h"
#include "units/HealthBar.h"
#include "units/OverlayHealthBar.h"
#include "units/UnitServices.h"

void HealthManager::Reflect(Engine::Reflector& r) {
  r.Field("healthBarPrefab", healthBarPrefab);
  r.Field("healthBarPrefabNG", healthBarPrefabNG);
  r.Field("offSetY", offSetY);
}

void HealthManager::Awake() {
  if (healthBarPrefab) {
    if (Engine::GameObject* bar = Engine::Object::Instantiate(healthBarPrefab.get())) {
      healthBar = bar->GetComponent<HealthBar>();
    }
  }
  // Outside a match HUD (no overlay root) the unit has no overlay bar.
  Engine::Transform* overlayRoot = UnitServices::hud().overlayRoot();
  if (!healthBarPrefabNG || !overlayRoot) return;
  if (Engine::GameObject* bar = Engine::Object::Instantiate(healthBarPrefabNG.get(), overlayRoot)) {
    healthBarNG = bar->GetComponent<OverlayHealthBar>();
  }
}

void HealthManager::StartHealth(float hpMax) {
  MaxHealth = CurrentHealth = hpMax;
  // Looked up only until found. A second StartHealth would otherwise read the already enlarged
  // scale as the template's: 0.1 becomes 1.5 for a hero, and then 22.5.
  if (!mapX) {
    // Heroes carry an "x_minimap", minions and structures a "plane_minimap".
    Engine::Transform* marker = transform()->Find("x_minimap");
    if (!marker) marker = transform()->Find("plane_minimap");
    if (marker) {
      mapX = marker;
      markerUnit_ = marker->localScale().x;
      if (gameObject()->CompareTag("Hero")) ScaleMarker(15);
    }
  }
  if (healthBar) {
    // Must precede AwakeHealth, which reads myParent to choose the material.
    healthBar->myParent = transform();
    healthBar->AwakeHealth();
  }
  if (healthBarNG) {
    // A target set earlier is kept.
    if (!healthBarNG->target()) healthBarNG->SetTarget(transform());
    healthBarNG->AwakeHealth();
  }
  started = true;
  // Pushes the full value now that both bars are ready; hpMax above zero gives 1.
  UpdateHealthBar();
}

void HealthManager::ScaleMarker(float factor) {
  if (mapX) mapX->SetLocalScale(Engine::Vector3::one() * (factor * markerUnit_));
}

void HealthManager::SetHp(float hp) {
  CurrentHealth = hp;
  UpdateHealthBar();
}

void HealthManager::SetDamage(float damage) {
  // Not clamped: 100 of 400 less 150 leaves -50 and a barValue of -0.125. A negative damage heals,
  // even past the maximum.
  CurrentHealth -= damage;
  UpdateHealthBar();
}

void HealthManager::UpdateHealthBar() {
  // An unset maximum shows an empty bar rather than a division by zero.
  barValue = MaxHealth > 0 ? CurrentHealth / MaxHealth : 0.0f;
  if (healthBar) healthBar->value = barValue;
  if (healthBarNG) healthBarNG->SetHP(barValue);
}

void HealthManager::UpdateLevel(int level) {
  // Kept as well as pushed, because HealthBarPainter reads levelText when it draws a hero's badge.
  levelText = Engine::ArabicShaper::Shape(std::to_string(level));
  if (healthBarNG) healthBarNG->SetLevelText(levelText);
}

void HealthManager::HideHealthBar() {
  dead = true;
  if (healthBarNG) {
    healthBarNG->SetDead(true);
    healthBarNG->SetVisible(false);
  }
  if (!healthBar) return;
  // Without this flag the bar's own LateUpdate would show the renderers again in the next frame.
  healthBar->dead = true;
  if (healthBar->firstRendererEnabled()) healthBar->SetRenderersEnabled(false);
}

void HealthManager::ShowHealthBar() {
  dead = false;
  if (healthBarNG) {
    healthBarNG->SetDead(false);
    healthBarNG->SetVisible(true);
  }
  if (!healthBar) return;
  healthBar->dead = false;
  // If HealthBar::deactiveBar is set, the bar's next LateUpdate hides it again.
  if (!healthBar->firstRendererEnabled()) healthBar->SetRenderersEnabled(true);
}

HealthBarSide HealthManager::side() const {
  const std::string layer = Engine::LayerMask::LayerToName(gameObject()->layer());
  const bool red = layer.find("Red") != std::string::npos || gameObject()->name() == "MinionRed";
  return red ? HealthBarSide::Red : HealthBarSide::Blue;
}
