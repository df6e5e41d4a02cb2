/*
 * Finds the scene parts of a rebirth and drives them in two stages, LayEgg and then Burst.
 * FindParts has to run first; a part it does not find stays null and is skipped later, so an
 * incomplete model still plays the rest.
 */
#include "skills/RebirthParts.h"

#include <initializer_list>

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "skills/EffectKit.h"

namespace {
Engine::Transform* Below(Engine::Transform* root, const char* path) { return root ? root->Find(path) : nullptr; }

Engine::Animation* AnimationAt(Engine::Transform* root, const char* path) {
  Engine::Transform* found = Below(root, path);
  return found ? found->GetComponent<Engine::Animation>() : nullptr;
}
}  // namespace

// Looks below two roots: the phoenix, fireball and self-explosion belong to the hero's model, the
// egg, hit pivot and explosions to the skill object.
void RebirthParts::FindParts(Engine::Transform* heroRoot, Engine::Transform* skillRoot) {
  effect = Below(heroRoot, "Graphics/Rebirth/selfExplosion");
  yellowPhoenix = Below(heroRoot, "Graphics/Rebirth/rebirth_yellowphoenix/phoenix/sparckles");
  rebirthFireBall = Below(heroRoot, "Graphics/Rebirth/rebirth_fireball");
  Engine::Transform* egg = Below(skillRoot, "rebirth_egg");
  rebirthEgg = egg ? egg->gameObject() : nullptr;
  Engine::Transform* pivot = Below(skillRoot, "HitPivot");
  hitPivot = pivot ? pivot->gameObject() : nullptr;
  // Sits below the egg, so ShowEgg hides it along with the egg.
  fireUp = AnimationAt(skillRoot, "rebirth_egg/fireeffect");
  explosion1 = AnimationAt(skillRoot, "TargetsPosition/Explosions/rebirth_explosion1");
  explosion2 = AnimationAt(skillRoot, "TargetsPosition/Explosions/rebirth_explosion2");
  explosion3 = AnimationAt(skillRoot, "TargetsPosition/Explosions/rebirth_explosion3");
  rebirthEggHit = AnimationAt(skillRoot, "HitPivot");
}

void RebirthParts::ShowEgg(bool shown) const {
  if (rebirthEgg) rebirthEgg->SetActive(shown);
  if (hitPivot) hitPivot->SetActive(shown);
}

void RebirthParts::LayEgg() const {
  // The objects are activated before their animation and effect are started.
  ShowEgg(true);
  if (rebirthEggHit) rebirthEggHit->Play();
  if (rebirthEgg) EffectKit::ShowEffect(rebirthEgg.get(), true);
  // Gives the fire its full size again, whatever scale an earlier use left.
  if (fireUp) fireUp->transform()->SetLocalScale({1, 1, 1});
}

void RebirthParts::Burst() const {
  for (Engine::Animation* animation : {fireUp.get(), explosion1.get(), explosion2.get(), explosion3.get()}) {
    if (animation) animation->Play();
  }
  // Just the fireball part is skipped here; the animations above have already started.
  if (!rebirthFireBall) return;
  rebirthFireBall->SetLocalPosition({0, 0.6f, 0});
  EffectKit::ShowEffect(rebirthFireBall->gameObject(), true);
}
