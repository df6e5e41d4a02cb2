/*
 * Drives what the local player sees while aiming a skill. StartFeedback ties the object to its
 * parent skill and gathers the shared rings, and ActivateFeedback switches aiming on. Until
 * DeactivateFeedback, the fixed step casts a ray from the touch to stretch the line or test the
 * ground, while trigger events hang rings on units and take them back. enableFeedback gates both
 * paths. enableRed and enableBlue come from the skill's effects and decide which side is marked,
 * so StartFeedback has to run before trigger events can mark anything.
 */
#include "network/NetSkillFeedback.h"

#include <algorithm>

#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/NetSkill.h"
#include "network/NetSkillEffect.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/rendering/RenderComponent.h"

namespace {

// The skill is looked for on the direct parent only. An object without a parent yields null, which
// StartFeedback takes as nothing to do.
const NetSkill* SkillOf(const Engine::Transform& feedback) {
  const Engine::Transform* up = feedback.parent();
  return up ? up->GetComponent<NetSkill>() : nullptr;
}

}  // namespace

void NetSkillFeedback::Reflect(Engine::Reflector& r) {
  r.Field("opponentFeedback", opponentFeedback);
  r.Field("localFeedback", localFeedback);
  r.Field("lineFeedback", lineFeedback);
  r.Field("validTargetFeedback", validTexturePath_);
}

// An opponent marker has two levels, an animated pivot and the drawn child below it, while the
// other forms use their first child directly. A form that is neither opponent nor local returns
// early, so its feedbackMaterial stays null and ShowTexture has no effect on it.
void NetSkillFeedback::Awake() {
  Engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  if (!validTexturePath_.empty()) validTargetFeedback = Engine::MaterialLibrary::LoadTexture(validTexturePath_);
  if (opponentFeedback) {
    myPivot = first ? first->GetComponent<Engine::Animation>() : nullptr;
    myChild = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
  } else {
    myChild = first;
    if (!localFeedback) return;
  }
  auto* renderer = myChild ? myChild->GetComponent<Engine::RenderComponent>() : nullptr;
  feedbackMaterial = renderer ? renderer->material() : nullptr;
  // The texture the material starts with becomes the standard one, so it has to be read before
  // ShowTexture first replaces it.
  if (feedbackMaterial) standardTargetFeedback = feedbackMaterial->mainTexture();
}

Engine::GameObject* NetSkillFeedback::GetEffect() const { return myChild ? myChild->gameObject() : nullptr; }

// The search starts at the parent because the effects sit elsewhere under the same skill.
// EnableSides is handed the three layers, so StartFeedback resolves them before calling this.
// Without a parent the list ends up empty and the side flags keep their values.
void NetSkillFeedback::ReadEffects() {
  effects.clear();
  Engine::Transform* up = transform()->parent();
  if (!up) return;
  for (NetSkillEffect* effect : up->gameObject()->GetComponentsInChildren<NetSkillEffect>(true)) {
    effects.emplace_back(effect);
    SelectionRings::EnableSides(effect->targetType, myLayer, blueLayer, redLayer, enableBlue, enableRed);
  }
}

// Only the local player's hero aims with feedback; for any other the object stays inert.
void NetSkillFeedback::StartFeedback() {
  const NetSkill* skill = SkillOf(*transform());
  if (!skill || !skill->hero) return;
  const auto* owner = skill->hero->GetComponent<NetAttributesController>();
  if (!owner || !owner->isPlayer) return;
  myLayer = skill->hero->layer();
  redLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  myTransform = transform();
  disabled = {0, -10000, 0};
  ReadEffects();
  skillRange = skill->skillRange;
  SelectionRings::Collect(*skill->transform(), lstBlueFeedback, lstRedFeedback);
}

// The layer handed over is not read: the sides follow the hero's layer taken at the start.
void NetSkillFeedback::UpdateFeedback(int passedLayer) {
  // Both flags are cleared before the effects are read again, so that a side no effect asks for
  // any more does not stay enabled.
  enableRed = enableBlue = false;
  ReadEffects();
}

void NetSkillFeedback::ShowTexture(const Engine::TexturePtr& texture) {
  if (feedbackMaterial && texture) feedbackMaterial->SetMainTexture(texture);
}

void NetSkillFeedback::ActivateFeedback() {
  if (opponentFeedback) {
    if (myPivot) myPivot->CrossFade("Shrink");
    ShowTexture(standardTargetFeedback);
  } else if (localFeedback && validTargetFeedback) {
    // A local area starts out shown as valid; TestGround switches it back on a later fixed step if
    // an obstacle is near the aim.
    ShowTexture(validTargetFeedback);
  }
  enableFeedback = true;
  originalPosition = transform()->position();
}

void NetSkillFeedback::DeactivateFeedback() {
  enableFeedback = false;
  // No unit matches the empty list and all is true, so the rings of both sides are asked back,
  // even from units still inside the volume.
  Park(lstBlueFeedback, {}, true);
  Park(lstRedFeedback, {}, true);
}

// Without an input controller or a main camera this reports false like a miss, and the callers
// then keep the length or texture they already show.
bool NetSkillFeedback::TouchRay(Engine::RaycastHit& out) {
  NetInputController* input = NetInputController::instance.get();
  Engine::Camera* camera = Engine::Camera::main();
  if (!input || !camera) return false;
  const Engine::Vector2 at = input->TouchPosition();
  ray = camera->ScreenPointToRay({at.x, at.y, 0});
  return Engine::Physics::Raycast(ray, kRayLength, input->skillMask, out);
}

void NetSkillFeedback::FixedUpdate() {
  if (!enableFeedback) return;
  if (lineFeedback) StretchLine();
  if (localFeedback) TestGround();
}

// The line points at the last point the touch hit, and never reaches past the skill's range.
void NetSkillFeedback::StretchLine() {
  // On a miss, distance keeps its last value. The length is measured from the position stored at
  // activation and then capped: a hit 12 away with a skillRange of 8 gives a z scale of 8. LookAt
  // is skipped when the hit point practically coincides with the object, since there is no
  // direction to turn to.
  if (TouchRay(hit)) distance = Engine::Vector3::Distance(originalPosition, hit.point);
  if (Engine::Vector3::Distance(transform()->position(), hit.point) > 1e-4f) transform()->LookAt(hit.point);
  distance = std::min(distance, skillRange);
  transform()->SetLocalScale({1, 1, distance});
}

void NetSkillFeedback::TestGround() {
  if (!feedbackMaterial || !TouchRay(hit)) return;
  const int obstacle = Engine::LayerMask::NameToLayer("Obstaculo");
  const auto near = Engine::Physics::OverlapSphere(hit.point, kObstacleRadius);
  const bool blocked = std::any_of(near.begin(), near.end(), [obstacle](const Engine::Collider* collider) {
    return collider && collider->gameObject()->layer() == obstacle;
  });
  // The texture now on the material serves as the state, so it is swapped only when the verdict
  // changes: free ground replaces the standard texture, and an obstacle within kObstacleRadius
  // replaces the valid one.
  const Engine::TexturePtr shown = feedbackMaterial->mainTexture();
  if (!blocked && shown == standardTargetFeedback) ShowTexture(validTargetFeedback);
  if (blocked && shown == validTargetFeedback) ShowTexture(standardTargetFeedback);
}

void NetSkillFeedback::Park(SelectionRings::Rings& rings, const std::vector<Engine::Ref<Engine::Transform>>& affected,
                            bool all) {
  SelectionRings::Park(rings, *transform(), disabled, all, [&affected](const Engine::Transform& unit) {
    return std::any_of(affected.begin(), affected.end(), [&](const auto& marked) { return marked.get() == &unit; });
  });
}

void NetSkillFeedback::OnTriggerEnter(Engine::Collider* other) {
  if (!isActiveAndEnabled() || !enableFeedback) return;
  otherTransform = other->transform();
  otherLayer = other->gameObject()->layer();
  // A unit counts only if its side is enabled and that side has rings. Otherwise the method
  // returns before the opponent marker changes its texture or grows.
  if (otherLayer == redLayer && enableRed && !lstRedFeedback.empty()) {
    lstRedAffected.emplace_back(otherTransform);
    SelectionRings::Hang(lstRedFeedback, indexRed, otherTransform.get());
  } else if (otherLayer == blueLayer && enableBlue && !lstBlueFeedback.empty()) {
    lstBlueAffected.emplace_back(otherTransform);
    SelectionRings::Hang(lstBlueFeedback, indexBlue, otherTransform.get());
  } else {
    return;
  }
  if (opponentFeedback && validTargetFeedback) {
    ShowTexture(validTargetFeedback);
    if (myPivot) myPivot->CrossFade("Grow");
  }
}

void NetSkillFeedback::OnTriggerExit(Engine::Collider* other) {
  if (!isActiveAndEnabled() || !enableFeedback) return;
  const Engine::Transform* leaving = other->transform();
  auto drop = [leaving](std::vector<Engine::Ref<Engine::Transform>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == leaving; }), list.end());
  };
  auto release = [this, &drop](SelectionRings::Rings& rings, std::vector<Engine::Ref<Engine::Transform>>& affected) {
    // The unit has to leave the list before Park consults it, or it would still count as marked.
    // Duplicate entries of the same transform go together.
    drop(affected);
    Park(rings, affected, false);
    if (opponentFeedback && validTargetFeedback) {
      ShowTexture(standardTargetFeedback);
      if (myPivot) myPivot->CrossFade("Shrink");
    }
  };
  // The layer of the leaving unit is not consulted. Each enabled side is searched by transform, so
  // a unit whose layer changed after it entered is still found.
  if (enableRed) release(lstRedFeedback, lstRedAffected);
  if (enableBlue) release(lstBlueFeedback, lstBlueAffected);
}
