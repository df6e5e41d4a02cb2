#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
class UITexture;
}  // namespace Engine
class MultiplayerItemStoreButton;
class NetSkill;

// One row of the networked item store: the item it sells and, once a hero holds that item, the
// hero's item in its place; its button buys, selects a kept item or upgrades.
class ItemTemplateInGame_MP : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  // The row of store item `index`, selling the networked item of `item`.
  void SetTemplate(Engine::GameObject* item, int index);
  void SetNewAttributes(NetSkill* newAttributes);
  // The row's price and count: the next level's price once the hero holds the item, "MAX" at its
  // last level.
  void UpdateButton();
  // At the altar: a purchase request, or with no free slot a kept item swapped into the selected
  // slot; away from it only the altar tip.
  void BuyProduct();
  int GetQuantity() const;
  void ShowInfo();

  Engine::Ref<Engine::SpriteText> stName, price, itemQuantity;
  Engine::Ref<Engine::UITexture> icon;
  Engine::Ref<Engine::Transform> orbIcon, buttonParent;
  std::string sName;
  int iPrice = 0;
  Engine::Ref<NetSkill> attributes;
  int indexStoreItem = 0;
  bool instanceCreated = false;
  Engine::Ref<MultiplayerItemStoreButton> button;
};
