#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "selection/MenuItem.h"

namespace Engine {
class GameObject;
class SpriteText;
class UISprite;
}  // namespace Engine
class GUIButtonState;
class SetUpMatch;
class Skill;

// The item cards of the older sprite menus. Their stock is kept under "_itemQuantity_" + name,
// apart from the current items'; the names live in their own namespace because the items
// subsystem has an ItemTemplate of its own (the reader of item templates).
namespace SpriteMenus {

class ItemInformation;

// One item card: picture, name, description, stock or level, price and its state button.
class ItemTemplate : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnDestroy() override;

  // Fills the card for the item and starts its state button.
  void SetItem(const Skill& item, bool isFeatured);
  void UpdateQuantity();
  const MenuItemPtr& GetAttributes() const { return attributes; }
  // The card showing the item, if any.
  static ItemTemplate* CardOf(const MenuItem* item);

  Engine::Ref<Engine::SpriteText> itemName, itemDescription, quantity, price;
  Engine::Ref<Engine::UISprite> image;
  Engine::Ref<Engine::GameObject> crystalIcon, goldIcon, featuredItem;
  Engine::Ref<GUIButtonState> buttonState;
  MenuItemPtr attributes;
  Engine::Ref<SetUpMatch> setupMatch;
  Engine::Ref<Engine::SpriteText> featuredText;
  Engine::Ref<Engine::GameObject> quantityBackground, levelBackground;
  Engine::Ref<Engine::SpriteText> levelText;
  int itemMaxLevel = 0;
  int indexLevel = 0;

 private:
  void ReadStock();
  void WriteLevelOrStock();
  void ShowPrice();

  static inline std::map<const MenuItem*, Engine::Ref<ItemTemplate>> cards_;  // kept by design: a card leaves as it is destroyed
};

// A pack card: several items for one crystal price.
class ItemPackage : public Engine::Behaviour {
 public:
  enum class Kind : int32_t { HEALER = 0, ATTACKER = 1, LEADER = 2 };

  void Reflect(Engine::Reflector& reflector) override;

  void InitializePack(ItemInformation& itemInfo, int packIndex);
  void Show(bool value);
  void BuyPackage();
  void PackagePurchased();

  Kind packKind = Kind::HEALER;
  // The pack's items by the names of their card objects in the list, and their units.
  std::vector<std::string> itemsInPack;
  std::vector<Engine::Ref<ItemTemplate>> itemInPackTemplates;
  std::vector<int> packQuantity;
  std::vector<Engine::Ref<Engine::SpriteText>> labels;
  Engine::Ref<Engine::SpriteText> title, text;
  Engine::Ref<SetUpMatch> setupMatch;
  float totalCrystals = 0;
  int index = 0;
  int32_t gemPrice = 1;
  Engine::Ref<Engine::GameObject> gemIcon;
};

// The older item list: its cards by object name, and its packs. Nothing fills it on start.
class ItemInformation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void ShowNotification() {}

  std::vector<Engine::Ref<ItemPackage>> powerUpPacks;
  std::map<std::string, Engine::Ref<ItemTemplate>> templateDict;
  std::vector<Engine::Ref<ItemPackage>> itemsPackInstances;
};

}  // namespace SpriteMenus

template <>
struct Engine::EnumNames<SpriteMenus::ItemPackage::Kind> {
  using T = SpriteMenus::ItemPackage::Kind;
  static constexpr std::pair<std::string_view, T> values[] = {{"HEALER", T::HEALER}, {"ATTACKER", T::ATTACKER}, {"LEADER", T::LEADER}};
};
