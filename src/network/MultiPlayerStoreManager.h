#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
class UITexture;
}  // namespace Engine
class ItemInformationPopUp;
class NetAttributesController;
class NetSkill;
class NetSkillController;

// The networked match's item store: the store's items, the items kept once a hero held them (their
// level or quantity by store index), the store panel's view of the local hero's slots, the altar
// rule and the hand-over of bought or kept items into the hero's slots. A purchase is a request
// to the server; the answer comes back as ConfirmPurchase or NotEnoughOrbsPopUp.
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
  void UpdateCash();
  // Slot 1-based, as the panel's slot buttons number them.
  void OnSelectItemSlot(int slot);
  bool HasItem(int index) const;
  bool HasEmptySlots() const;
  // At the altar (closer than maxStoreDistance to the hero's spawn point) or dead.
  bool StoreButtonEnabled() const;
  // Into the selected slot: the outgoing item's level or quantity is kept under its own store index.
  void SelectStoredItem(int index);
  // The server's grant of store item `index`; false when it found no place for it.
  bool ConfirmPurchase(int index, int price);
  void NotEnoughOrbsPopUp();
  void ShowItemInfo(int index);
  void FixedUpdate() override;
  // The local hero and its slots; null without one.
  static NetAttributesController* Hero();
  static NetSkillController* HeroSlots();
  // The store index of the item's name, or -1.
  int StoreIndexOf(const std::string& itemName) const;

  std::vector<Engine::Ref<Engine::GameObject>> inGameStoreItems;
  std::vector<std::pair<int, Engine::Ref<Engine::GameObject>>> usedItems;
  std::vector<std::pair<int, int>> usedItemsQuantity;
  std::vector<Engine::Ref<Engine::UITexture>> itemSlotIcons;
  std::vector<Engine::Ref<Engine::SpriteText>> itemSlotsQuantity;
  Engine::Ref<Engine::SpriteText> playerLevel, orbAmount;
  std::vector<Engine::Ref<Engine::Transform>> itemSlots;
  Engine::Ref<Engine::Transform> selectedSlotMark;
  Engine::Ref<ItemInformationPopUp> informationPopUp;
  Engine::Vector3 selectedOffset{0, 0, -1};
  int iSelectedSlot = 0;
  bool isOpened = false;
  bool storeEnabled = true;
  float maxStoreDistance = 3;

 private:
  NetSkill* StoreSkill(int index) const;
  // The slot's level for a levelled item, else its quantity, kept under store index `index`.
  void KeepSlotCount(int index, int slot);
  // The hero's message line over the match, or a log line without one.
  static void Tell(const std::string& message);
};
