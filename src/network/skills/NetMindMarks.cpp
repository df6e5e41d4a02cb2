/*
 * Moves a pool of markers between units and a home transform without keeping a list of holders: a
 * marker's parent is the record of where it hangs. Hang and Unhang both resolve the unit through
 * TopPivot, and a marker is found again only if both get the same pivot.
 */
#include "network/skills/NetMindMarks.h"

#include "network/NetAttributesController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

Engine::Transform* TopPivot(Engine::Transform* unit) {
  const auto* attributes = unit ? unit->GetComponent<NetAttributesController>() : nullptr;
  return attributes && attributes->PivotTop ? attributes->PivotTop.get() : unit;
}
}  // namespace

void NetMindMarks::KeepScale() {
  if (!marks.empty() && marks[0]) scale = marks[0]->localScale();
}

void NetMindMarks::Hang(Engine::Transform* unit) {
  // The wrap happens on entry: after the last of 12 markers the index rests at 12, and the next
  // call takes it to 0.
  if (index >= static_cast<int>(marks.size())) index = 0;
  if (marks.empty() || !marks[index] || !unit) return;
  pivot = TopPivot(unit);
  const auto& mark = marks[index];
  mark->SetParent(pivot.get());
  mark->SetLocalPosition({});
  mark->gameObject()->SendMessage("Activate", kOptional);
  ++index;
}

void NetMindMarks::Return(const Engine::Ref<Engine::Transform>& mark, Engine::Transform* home) const {
  if (!mark) return;
  mark->SetParent(home);
  mark->gameObject()->SendMessage("Deactivate", kOptional);
  // Set after the parent changes, since a local scale is relative to the parent.
  mark->SetLocalScale(scale);
}

void NetMindMarks::Unhang(Engine::Transform* unit, Engine::Transform* home) {
  pivot = TopPivot(unit);
  for (const auto& mark : marks) {
    if (mark && mark->parent() == pivot.get()) Return(mark, home);
  }
}

void NetMindMarks::ReturnAll(Engine::Transform* home) {
  for (const auto& mark : marks) Return(mark, home);
}
