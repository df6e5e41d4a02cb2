#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
class Transform;
}  // namespace Engine
class NetSkill;

// One row of the networked item store, as far as a hero's item slots call it: the item it sells
// and, once a hero holds that item, the hero's item in its place.
class ItemTemplateInGame_MP : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  void SetNewAttributes(NetSkill* newAttributes);
  // The row's price and count: the next level's price once the hero holds the item, "MAX" at its
  // last level.
  void UpdateButton();

  Engine::Ref<Engine::SpriteText> price, itemQuantity;
  Engine::Ref<Engine::Transform> orbIcon, buttonParent;
  std::string sName;
  int iPrice = 0;
  Engine::Ref<NetSkill> attributes;
  int indexStoreItem = 0;
  bool instanceCreated = false;
};
