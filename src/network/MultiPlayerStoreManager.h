#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class UITexture;
}  // namespace Engine
class NetSkill;

// The networked match's item store, as far as a hero's item slots call it: the store's items, the
// items kept once a hero held them, and the store panel's view of the local hero's slots.
class MultiPlayerStoreManager : public Engine::Behaviour {
 public:
  static inline Engine::Ref<MultiPlayerStoreManager> instance;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void OnDestroy() override;

  // Keeps an item object that went into a hero slot, under the first store item of its name.
  void SetUsingItem(Engine::GameObject* item);
  void SaveItemQuantity(int index, int quantity);
  void SaveItemQuantity(const std::string& itemName, int quantity);
  int GetQuantity(int index) const;
  void UpdateStoreSlots();
  void UpdateButtons();

  std::vector<Engine::Ref<Engine::GameObject>> inGameStoreItems;
  std::vector<std::pair<int, Engine::Ref<Engine::GameObject>>> usedItems;
  std::vector<std::pair<int, int>> usedItemsQuantity;
  std::vector<Engine::Ref<Engine::UITexture>> itemSlotIcons;
  std::vector<Engine::Ref<Engine::SpriteText>> itemSlotsQuantity;
  Engine::Ref<Engine::SpriteText> playerLevel;
  bool isOpened = false;

 private:
  NetSkill* StoreSkill(int index) const;
};
