/*
 * Creates a unit's floating bar from its prefab and keeps bar, level label and visibility in step
 * with the unit's hit points. Awake makes the bar object, and AttachBar then binds its parts,
 * names this unit as the bar's parent and wakes the bar. Later health changes store the values and
 * end in Redraw, which turns them into a fill from current and maximum.
 */
#include "network/NetHealthManager.h"

#include <string>

#include "ai/keepRotation.h"
#include "network/NetHealthBar.h"
#include "network/Network.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIProgressBar.h"
#include "units/HealthBarPlacement.h"

namespace {
constexpr float kHeroMarkerScale = 15;
}  // namespace

void NetHealthManager::Reflect(Engine::Reflector& r) { r.Field("healthBarPrefab", healthBarPrefab); }

void NetHealthManager::Awake() {
  if (healthBarPrefab) barObject_ = Engine::Object::Instantiate(healthBarPrefab.get());
  // A client starts with a full bar of 100 as a placeholder until SetHp brings other values.
  if (Network::isClient()) StartHealth(100);
}

Engine::GameObject* NetHealthManager::healthBarObject() const { return barObject_.get(); }

bool NetHealthManager::BindBar() {
  // A found progress bar ends the binding for good. Until then each health update tries again,
  // which is why the renderer list is cleared before it is filled.
  if (healthBar) return true;
  if (!barObject_) return false;
  if (auto* marker = GetComponentInChildren<keepRotation>(true)) {
    mapX = marker->transform();
    if (gameObject()->CompareTag("Hero")) mapX->SetLocalScale(Engine::Vector3::one() * kHeroMarkerScale);
  }
  healthBar = barObject_->GetComponentInChildren<Engine::UIProgressBar>(true);
  barRenderer.clear();
  for (auto* renderer : barObject_->GetComponentsInChildren<Engine::RenderComponent>(true)) barRenderer.emplace_back(renderer);
  if (Engine::Transform* level = barObject_->transform()->Find("LevelBG")) {
    levelLabel = level->GetComponentInChildren<Engine::SpriteText>(true);
  }
  return healthBar != nullptr;
}

void NetHealthManager::StartHealth(float hpMax) {
  MaxHealth = CurrentHealth = hpMax;
  AttachBar();
  Redraw();
}

void NetHealthManager::AttachBar() {
  BindBar();
  // The parent must be set before the message goes out, because the bar reads its side from the
  // parent's layer while it wakes.
  if (NetHealthBar* bar = this->bar()) bar->myParent = transform();
  if (barObject_) barObject_->SendMessage("AwakeHealth", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

// A bar not bound yet is set up first; a unit without a bar keeps its values and shows none.
void NetHealthManager::UpdateHealthBar() {
  if (!healthBar) AttachBar();
  Redraw();
}

void NetHealthManager::Redraw() {
  // An unset maximum shows an empty bar rather than a division by zero.
  barValue = MaxHealth > 0 ? CurrentHealth / MaxHealth : 0.0f;
  if (healthBar) healthBar->SetValue(barValue);
}

NetHealthBar* NetHealthManager::bar() const { return barObject_ ? barObject_->GetComponent<NetHealthBar>() : nullptr; }

// The maximum comes first: SetHp(200, 50) fills a quarter of the bar.
void NetHealthManager::SetHp(float hpMax, float hpCurrent) {
  MaxHealth = hpMax;
  CurrentHealth = hpCurrent;
  UpdateHealthBar();
}

void NetHealthManager::SetDamage(float damage) {
  CurrentHealth -= damage;
  UpdateHealthBar();
}

void NetHealthManager::UpdateLevel(int level) {
  if (levelLabel) levelLabel->SetText(std::to_string(level));
}

void NetHealthManager::HideHealthBar() {
  // The flag keeps the bar's own LateUpdate from showing the renderers again after they are hidden
  // below.
  if (NetHealthBar* shown = bar()) shown->dead = true;
  if (HealthBarPlacement::FirstShown(barRenderer)) HealthBarPlacement::SetShown(barRenderer, false);
}

void NetHealthManager::ShowHealthBar() {
  if (NetHealthBar* shown = bar()) shown->dead = false;
  // The first renderer's state stands for the whole list, so nothing is switched when the bar is
  // already visible. An empty list means no bar is bound yet.
  if (!barRenderer.empty() && !HealthBarPlacement::FirstShown(barRenderer)) HealthBarPlacement::SetShown(barRenderer, true);
}
