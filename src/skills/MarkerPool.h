#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}

// Marks hung on units in turn: each Hang takes the next mark of the pool (the oldest when all are
// out), puts it on the unit's pivot of `pivotName` (the unit itself when it has none) and shows it.
class MarkerPool {
 public:
  MarkerPool() = default;
  MarkerPool(std::vector<Engine::Ref<Engine::GameObject>> marks, Engine::Transform* home, std::string pivotName);

  Engine::GameObject* Hang(Engine::Transform* unit);
  // Every mark back home, hidden.
  void ReturnAll();
  size_t size() const { return marks_.size(); }

 private:
  std::vector<Engine::Ref<Engine::GameObject>> marks_;
  Engine::Ref<Engine::Transform> home_;
  std::string pivotName_;
  size_t next_ = 0;
};
