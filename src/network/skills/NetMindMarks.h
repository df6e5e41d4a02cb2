#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

// The markers Devour Mind and Hive Mind hang over the units the networked side names: taken in turn
// (the first again after the last), hung on a unit's top pivot, and brought home with their own scale.
// Empty slots are skipped.
struct NetMindMarks {
  std::vector<Engine::Ref<Engine::Transform>> marks;
  Engine::Vector3 scale = Engine::Vector3::one();
  int index = 0;
  Engine::Ref<Engine::Transform> pivot;

  // The first marker's scale is the one every marker comes back to.
  void KeepScale();
  void Hang(Engine::Transform* unit);
  // Every marker on `unit`'s top pivot comes home.
  void Unhang(Engine::Transform* unit, Engine::Transform* home);
  void ReturnAll(Engine::Transform* home);

 private:
  void Return(const Engine::Ref<Engine::Transform>& mark, Engine::Transform* home) const;
};
