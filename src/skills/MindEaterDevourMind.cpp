/*
 * Supplies the enemy-side choices for a lasting area: which units count, which marks they wear,
 * and which sounds and circle open it. OnStartMe gathers the marks from the skill's own children.
 */
#include "skills/MindEaterDevourMind.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void MindEaterDevourMind::Reflect(Engine::Reflector& r) {
  MindEaterLastingArea::Reflect(r);
  r.Field("effectDuration", effectDuration);
  brainDisplay.Reflect(r);
}

void MindEaterDevourMind::OnStartMe() {
  if (hero) {
    if (Engine::Transform* circle = hero->transform()->Find("Graphics/root/devour_circle")) devourCircle = circle->gameObject();
  }
  // Emptied first, so that a repeated start does not list the same marks twice.
  devourStun.clear();
  for (int i = 0; i < transform()->childCount() && devourStun.size() < kStunMarks; ++i) {
    Engine::Transform* child = transform()->GetChild(i);
    if (child->gameObject()->name() == "devour_stun") devourStun.emplace_back(child);
  }
  const int blue = Engine::LayerMask::NameToLayer("BlueSide");
  const int red = Engine::LayerMask::NameToLayer("RedSide");
  // The enemy is the opposite side. A hero on neither side gets -1, which no unit's layer equals,
  // so nobody is accepted.
  if (hero) enemyLayer = hero->layer() == blue ? red : hero->layer() == red ? blue : -1;
  // Runs last because the base reads the marker scale from the first entry of devourStun, which
  // must be filled by then.
  MindEaterLastingArea::OnStartMe();
}

bool MindEaterDevourMind::Accepts(const Engine::GameObject& unit) const { return unit.layer() == enemyLayer; }

void MindEaterDevourMind::OnAreaStart() {
  PlaySound(0, SoundSource::PlacementChild);
  PlaySound(1, SoundSource::HeroEffect);
  if (devourCircle) EffectKit::SwitchEffect(devourCircle.get(), true);
}
