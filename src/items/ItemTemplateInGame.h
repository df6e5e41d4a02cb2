#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class Template;
class UISprite;
}  // namespace Engine
class InGameItemStoreButton;
class InGameStoreManager;
class ItemManager;
class Skill;

// One row of the in-match store: an item's name, icon, price and stock, and the action button.
// Its purchase adds to the stock of an item in a slot, or puts the item into a free slot or into
// the selected one when all three are taken; the match's slots change, later loadouts never.
class ItemTemplateInGame : public Engine::Behaviour {
 public:
  static constexpr const char* kRowPrefix = "StoreItem";
  static constexpr const char* kBuyPrefix = "StoreBuy";
  static constexpr const char* kInfoPrefix = "StoreInfo";

  ItemTemplateInGame();
  ~ItemTemplateInGame() override;

  void Reflect(Engine::Reflector& r) override;

  // The row of `item`, an entry of the game configuration, whose `Skill` fields are `fields`.
  void SetTemplate(const Engine::Template* item, std::unique_ptr<Skill> fields);
  void UpdateButton();
  void BuyProduct();
  void ShowInfo();

  // The slot that holds this row's item, or -1.
  int HeldSlot() const;
  // The stock saved for the item.
  int ReadStock() const;

  Engine::Ref<Engine::SpriteText> stName, price, itemQuantity, levelText, moreInfo;
  Engine::Ref<Engine::UISprite> icon;
  Engine::Ref<Engine::GameObject> crystalIcon, goldIcon;
  std::string sName;
  int iPrice = 0;
  bool isGold = true;
  Engine::Ref<InGameItemStoreButton> button;
  const Engine::Template* instantiatedItem = nullptr;
  std::unique_ptr<Skill> itemScript;
  Engine::Ref<Engine::GameObject> quantityBackground, levelBackground;
  int quantity = 0;

 private:
  void ReadQuantity();
  void SetPrice();
  void NameObjects();
  // False when the store refused the purchase (and said why).
  bool Purchase(ItemManager& items, InGameStoreManager* store, bool& charged);
  bool Charge(InGameStoreManager* store);
  // A new item object from the row's template into slot `index` (appended at the end).
  void Place(ItemManager& items, int index);
  std::string stockKey() const;
};
