/*
 * Lends a fixed set of marks to units in rotation and takes them all back at once. The marks are
 * reused, never created here.
 */
#include "skills/MarkerPool.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

MarkerPool::MarkerPool(std::vector<Engine::Ref<Engine::GameObject>> marks, Engine::Transform* home, std::string pivotName)
    : marks_(std::move(marks)), home_(home), pivotName_(std::move(pivotName)) {}

Engine::GameObject* MarkerPool::Hang(Engine::Transform* unit) {
  if (marks_.empty() || !unit) return nullptr;
  Engine::GameObject* mark = marks_[next_].get();
  // Advances before the null check, so a lost mark costs one turn and does not block the pool.
  // With 3 marks the index runs 0, 1, 2, 0.
  next_ = (next_ + 1) % marks_.size();
  if (!mark) return nullptr;
  Engine::Transform* pivot = unit->Find(pivotName_);
  mark->transform()->SetParent(pivot ? pivot : unit);
  mark->transform()->SetLocalPosition({});
  mark->SetActive(true);
  return mark;
}

void MarkerPool::ReturnAll() {
  for (const auto& mark : marks_) {
    if (!mark) continue;
    mark->SetActive(false);
    mark->transform()->SetParent(home_.get());
    mark->transform()->SetLocalPosition({});
  }
  next_ = 0;
}
