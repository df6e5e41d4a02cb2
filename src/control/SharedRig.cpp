/*
 * Joins two skinned meshes by bone name at start. The target's bones are gathered into a map, then
 * the own bone list is copied, edited slot by slot and handed back whole.
 */
#include "control/SharedRig.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/SkinnedMeshRenderer.h"

void SharedRig::Reflect(Engine::Reflector& r) { r.Field("target", target); }

void SharedRig::Start() {
  auto* own = GetComponent<Engine::SkinnedMeshRenderer>();
  auto* theirs = target ? target->GetComponentInChildren<Engine::SkinnedMeshRenderer>() : nullptr;
  if (!own || !theirs) return;
  std::map<std::string, Engine::Ref<Engine::Transform>> byName;
  for (const auto& bone : theirs->bones) {
    // `emplace` keeps the first bone of a repeated name.
    if (bone) byName.emplace(bone->gameObject()->name(), bone);
  }
  std::vector<Engine::Ref<Engine::Transform>> bones = own->bones;
  const size_t count = std::min(bones.size(), byName.size());
  // Read before any bone moves, so unmatched bones all gather at one point.
  const Engine::Vector3 centre = own->bounds().center;
  for (size_t i = 0; i < count; ++i) {
    if (!bones[i]) continue;
    auto found = byName.find(bones[i]->gameObject()->name());
    if (found != byName.end()) {
      bones[i] = found->second;
    } else {
      bones[i]->SetPosition(centre);
    }
  }
  own->bones = std::move(bones);
}
