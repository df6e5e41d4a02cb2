/*
 * Turns a live object or a template into a new, awake object. CopyLive has ObjectCopier describe
 * the original as JSON, FromTemplate hands over the template's own description, and Build creates,
 * places and wakes the result. The overloads below differ only in the source and the Placement
 * they pass. A null source, or a description that fails to build, gives null.
 */
#include "platform/base/Log.h"
#include "platform/base/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/ObjectCopier.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {

// Build reads position and rotation only when placed is true, and worldPositionStays only when
// there is a parent.
struct Placement {
  bool placed = false;
  Vector3 position;
  Quaternion rotation;
  Transform* parent = nullptr;
  bool worldPositionStays = false;
};

// Builds the copy whole, places it, then wakes it: Awake and OnEnable run before Instantiate
// returns, with every reference inside the copy already set.
GameObject* Build(const Json& description, const std::string& source, bool live, const Placement& placement) {
  const int scene = placement.parent ? placement.parent->gameObject()->scene().handle() : SceneRegistry::EnsureActive();
  GameObject* root = nullptr;
  {
    // The batch lives only as long as this block, so it has ended by the time RefreshActivation
    // wakes the copy.
    ActivationBatch batch;
    ObjectBuilder builder(source, live);
    root = builder.BuildOne(description, scene, nullptr);
    if (!root) return nullptr;
    root->SetName(root->name() + "(Clone)");
    // The root has no parent yet, so this is a world pose. SetParent must come after it: it either
    // keeps that pose or, with worldPositionStays false, leaves the local pose to count from the
    // new parent.
    if (placement.placed) root->transform()->SetPositionAndRotation(placement.position, placement.rotation);
    if (placement.parent) root->transform()->SetParent(placement.parent, placement.worldPositionStays);
  }
  World::instance().RefreshActivation(root);
  return root;
}

GameObject* CopyLive(const GameObject* original, const Placement& placement) {
  if (!original) {
    Debug::LogError("The object you want to instantiate is null.", "Instantiate");
    return nullptr;
  }
  ObjectCopier copier;
  const Json description = copier.Describe(original);
  Placement place = placement;
  if (!place.placed && (!place.parent || place.worldPositionStays)) {
    // A copy without a parent keeps the original's world pose.
    place.placed = true;
    place.position = original->transform()->position();
    place.rotation = original->transform()->rotation();
  }
  GameObject* copy = Build(description, "copy of " + original->name(), true, place);
  // Asks the caller's placement, because place.placed may have been set just above. A copy without
  // a parent takes over the whole scale: a local scale of 2 under a parent scaled by 3 becomes 6.
  if (copy && !placement.placed && !placement.parent) {
    copy->transform()->SetLocalScale(original->transform()->lossyScale());
  }
  return copy;
}

GameObject* FromTemplate(const Template* original, const Placement& placement) {
  if (!original) {
    Debug::LogError("The template you want to instantiate is null.", "Instantiate");
    return nullptr;
  }
  // A template may not hold live references, so they are refused here, while CopyLive allows them.
  return Build(original->description(), original->path(), false, placement);
}

}  // namespace

GameObject* Object::Instantiate(const GameObject* original) { return CopyLive(original, {}); }

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  return CopyLive(original, {false, {}, {}, parent, worldPositionStays});
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  return CopyLive(original, {true, position, rotation, parent, true});
}

GameObject* Object::Instantiate(const Template* original) { return FromTemplate(original, {}); }

GameObject* Object::Instantiate(const Template* original, Transform* parent, bool worldPositionStays) {
  return FromTemplate(original, {false, {}, {}, parent, worldPositionStays});
}

GameObject* Object::Instantiate(const Template* original, Vector3 position, Quaternion rotation, Transform* parent) {
  return FromTemplate(original, {true, position, rotation, parent, true});
}

}  // namespace Engine
