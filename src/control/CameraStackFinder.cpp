/*
 * Adds a named camera to this object's camera stack as soon as both cameras exist.
 */
#include "control/CameraStackFinder.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/rendering/Camera.h"

void CameraStackFinder::Reflect(Engine::Reflector& r) { r.Field("cameraObjectName", cameraObjectName); }

void CameraStackFinder::FixedUpdate() {
  if (!done_) TryStack();
}

void CameraStackFinder::TryStack() {
  if (done_) return;
  Engine::GameObject* object = Engine::GameObject::Find(cameraObjectName);
  auto* overlay = object ? object->GetComponent<Engine::Camera>() : nullptr;
  auto* base = GetComponent<Engine::Camera>();
  // done_ stays false here, so the next physics step looks both cameras up again.
  if (!overlay || !base) return;
  auto& stack = base->cameraStack;
  // A camera already in the stack is not added twice, but the search still counts as done.
  if (std::find(stack.begin(), stack.end(), Engine::Ref<Engine::Camera>(overlay)) == stack.end()) {
    stack.emplace_back(overlay);
  }
  done_ = true;
}
