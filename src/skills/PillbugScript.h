#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "skills/SkillScript.h"

// What the Pillbug's four scripts share: they park below the map, remember the slot they were
// started from, and hear their placement child's source in 3D.
class PillbugScript : public SkillScript {
 public:
  static constexpr const char* ACTIVATE = "Activate";
  static constexpr const char* DEACTIVATE = "Deactivate";

  PillbugScript() { parking = disposePosition; }

  int skillIndex = -1;
  Engine::Vector3 disposePosition{0, -5000, 0};

 protected:
  // The shared start of each script's set-up and of its activation.
  void SetUpPillbug();
  void ActivatePillbug();
  // The component `T` on the object at `path` below `root`; null when either is missing.
  template <typename T>
  static T* ComponentAt(Engine::Transform* root, const char* path);
};

template <typename T>
T* PillbugScript::ComponentAt(Engine::Transform* root, const char* path) {
  Engine::Transform* found = root ? root->Find(path) : nullptr;
  return found ? found->GetComponent<T>() : nullptr;
}
