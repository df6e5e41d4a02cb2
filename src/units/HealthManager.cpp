#include "units/HealthManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "units/HealthBar.h"

void HealthManager::Reflect(Engine::Reflector& r) { r.Field("healthBarPrefab", healthBarPrefab); }

void HealthManager::Awake() {
  if (!healthBarPrefab) return;
  if (Engine::GameObject* bar = Engine::Object::Instantiate(healthBarPrefab.get())) {
    healthBar = bar->GetComponent<HealthBar>();
  }
}

void HealthManager::StartHealth(float hpMax) {
  MaxHealth = CurrentHealth = hpMax;
  if (!mapX) {
    if (Engine::Transform* marker = transform()->Find("x_minimap")) {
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
