#include "economy/ChestUI.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"

void ChestUI::ClearStatics() {
  inAnimation_ = false;
  newChestSlots_.clear();
}

void ChestUI::Awake() { instance_ = this; }

void ChestUI::Start() {
  if (!openingChest_) SetShown(false);
}

void ChestUI::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
  if (current() == this) SetCurrent(previous_.get());
}

// The screen remembers the panel in front before it, and gives the place back when it hides.
void ChestUI::Display(bool visible) {
  if (visible && current() != this) {
    previous_ = current();
    SetCurrent(this);
  } else if (!visible && current() == this) {
    SetCurrent(previous_.get());
    previous_ = nullptr;
  }
  SetShown(visible);
}

void ChestUI::OpenChest(const Chest& chest, bool fromSlot) {
  openingChest_ = chest;
  Engine::Debug::Log("Chest open: id " + std::to_string(chest.id) + " tag " + std::to_string(chest.tag) +
                         (fromSlot ? " from a slot" : ""),
                     "ChestUI");
  Display(true);
}
