#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"

// What the in-match store's panels do to their older-toolkit elements: hide and show them by
// local depth, and set a label that may be missing.
namespace StoreWidgets {

inline void SetLocalDepth(Engine::GameObject* object, float z) {
  if (!object) return;
  const Engine::Vector3 at = object->transform()->localPosition();
  object->transform()->SetLocalPosition({at.x, at.y, z});
}

inline void SetText(const Engine::Ref<Engine::SpriteText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace StoreWidgets
