/*
 * Builds item cards from skill records and sells packs made of those cards. SetItem copies the
 * record into a fresh menu item, reads its stock from the profile, writes the labels and price,
 * and registers the card in a static map from item to card. A pack finds its cards by object name
 * in the item list, so that list must be filled before InitializePack runs. Buying a pack charges
 * crystals and passes each item to the set-up screen, which also holds the list of owned items.
 */
#include "menus/ItemTemplate.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "menus/GUIButtonState.h"
#include "menus/OlderText.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UISprite.h"
#include "units/Skill.h"

namespace SpriteMenus {
namespace {

void Write(const Engine::Ref<Engine::SpriteText>& label, const std::string& value) {
  if (label) label->SetText(value);
}

// Hidden parts are switched off where they stand (the older menus moved them far back).
void Place(Engine::GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

// Null when the table isn't there or the ID lies past its end, so callers must check the result.
const ItemStrings* Texts(uint8_t id) {
  const auto& table = Strings::ITEM_DESCRIPTION;
  return table && id < table->size() ? &(*table)[id] : nullptr;
}

std::string DescriptionAt(uint8_t id, int index) {
  const ItemStrings* texts = Texts(id);
  if (!texts || !texts->ItemDescription || index < 0 || index >= static_cast<int>(texts->ItemDescription->size())) return "";
  return (*texts->ItemDescription)[index].str();
}

// A level without a price counts as 0, which ShowPrice reads as not sold for that currency.
int PriceAt(const std::vector<int32_t>& prices, int index) {
  return index >= 0 && index < static_cast<int>(prices.size()) ? prices[index] : 0;
}

// The reference comes back empty when the manager object or its component isn't found.
Engine::Ref<SetUpMatch> FindSetUp() {
  Engine::GameObject* manager = Engine::GameObject::Find(SetUpMatch::kObjectName);
  return Engine::Ref<SetUpMatch>(manager ? manager->GetComponent<SetUpMatch>() : nullptr);
}

}  // namespace

// Card

void ItemTemplate::Reflect(Engine::Reflector& r) {
  r.Field("itemName", itemName);
  r.Field("itemDescription", itemDescription);
  r.Field("quantity", quantity);
  r.Field("price", price);
  r.Field("image", image);
  r.Field("crystalIcon", crystalIcon);
  r.Field("goldIcon", goldIcon);
  r.Field("featuredItem", featuredItem);
  r.Field("buttonState", buttonState);
  r.Field("featuredText", featuredText);
  r.Field("quantityBackground", quantityBackground);
  r.Field("levelBackground", levelBackground);
  r.Field("levelText", levelText);
}

void ItemTemplate::Awake() { setupMatch = FindSetUp(); }

void ItemTemplate::OnDestroy() {
  // Takes the entry out of the static map, so that CardOf no longer finds a destroyed card.
  if (attributes) cards_.erase(attributes.get());
}

ItemTemplate* ItemTemplate::CardOf(const MenuItem* item) {
  const auto it = cards_.find(item);
  return it == cards_.end() ? nullptr : it->second.get();
}

void ItemTemplate::SetItem(const Skill& item, bool isFeatured) {
  // The map is keyed by the item's address, and the next line replaces the item, so the old entry
  // has to go first.
  if (attributes) cards_.erase(attributes.get());
  attributes = std::make_shared<MenuItem>();
  attributes->sName = item.sName;
  attributes->ItemAutoID = static_cast<uint8_t>(item.ItemAutoID);
  attributes->isPassive = item.isPassive;
  attributes->itemGold.assign(item.itemGold.begin(), item.itemGold.end());
  attributes->itemCrystal.assign(item.itemCrystal.begin(), item.itemCrystal.end());
  attributes->itemPremiumGold.assign(item.itemPremiumGold.begin(), item.itemPremiumGold.end());
  itemMaxLevel = item.itemMaxLevel;
  if (isFeatured) {
    Write(featuredText, Strings::MENU_FEATURED.str());
  } else {
    Place(featuredItem.get(), false);
  }
  // The card pictures are the item atlas's sprites.
  if (image) image->SetSpriteName("item" + std::string(attributes->ItemAutoID < 10 ? "0" : "") + std::to_string(attributes->ItemAutoID));
  if (const ItemStrings* texts = Texts(attributes->ItemAutoID)) Write(itemName, texts->ItemName.str());
  if (itemDescription) itemDescription->SetMaxWidth(OlderTextWidth(Engine::Input::screenHeight() > 700 ? 65.0f : 75.0f));
  // Must come before the level and price are written: it sets the stock and the level index that
  // both of them read.
  ReadStock();
  WriteLevelOrStock();
  // Only items in stock are entered with the set-up screen; the list shares the card's own item
  // instead of holding a copy.
  if (attributes->itemQuantity > 0 && setupMatch) {
    setupMatch->alreadyBought[attributes->sName] = attributes->itemQuantity;
    setupMatch->allItems.push_back(attributes);
  }
  ShowPrice();
  cards_[attributes.get()] = Engine::Ref<ItemTemplate>(this);
  // Started last, after ShowPrice has given the button its state and currency.
  if (buttonState) buttonState->StartUp();
}

// A passive item's stock counts its levels: a stock past the last level is cut back and stored.
void ItemTemplate::ReadStock() {
  Profile* profile = Profile::instance();
  const std::string key = SaveKey::ITEM_QUANTITY_PREFIX + attributes->sName;
  // Without a profile the stock counts as 0.
  attributes->itemQuantity = profile ? profile->RestoreInt(key) : 0;
  // With a last level of 5, a stored stock of 7 becomes 5 both here and in the profile.
  if (attributes->isPassive && attributes->itemQuantity > itemMaxLevel) {
    Engine::Debug::Log("[ItemTemplate] " + attributes->sName + " stock " + std::to_string(attributes->itemQuantity) +
                       " cut to its last level " + std::to_string(itemMaxLevel));
    attributes->itemQuantity = itemMaxLevel;
    if (profile) profile->Save(key, itemMaxLevel, true);
  }
  // Levels count from 1 but the lists from 0: a passive item at level 3 reads entry 2, and at
  // level 0 it reads entry 0 as well. Other items stay on entry 0 whatever their stock.
  indexLevel = attributes->isPassive ? std::max(attributes->itemQuantity - 1, 0) : 0;
}

void ItemTemplate::WriteLevelOrStock() {
  const int stock = attributes->itemQuantity;
  if (attributes->isPassive) {
    // A card has room for both a stock and a level; the background of the one that doesn't apply
    // is hidden.
    Place(quantityBackground.get(), false);
    Write(levelText, Strings::MENU_LEVEL.str() + std::to_string(stock) + " / " + std::to_string(itemMaxLevel));
  } else {
    Place(levelBackground.get(), false);
    Write(quantity, std::to_string(stock));
  }
  Write(itemDescription, DescriptionAt(attributes->ItemAutoID, indexLevel));
}

void ItemTemplate::ShowPrice() {
  // The premium version has its own gold prices, while the crystal prices are common to all
  // versions.
  const bool premium = Constants::VERSION == Constants::VERSIONS::PREMIUM;
  const int gold = PriceAt(premium ? attributes->itemPremiumGold : attributes->itemGold, indexLevel);
  const int crystals = PriceAt(attributes->itemCrystal, indexLevel);
  // Gold takes precedence here: a price of 1 or more in gold hides the crystal price. With neither
  // price set, the card shows 0 with the crystal icon.
  const bool inGold = gold >= 1;
  if (buttonState) {
    buttonState->state = GUIButtonState::State::Buyable;
    buttonState->isGold = inGold;
  }
  Place(goldIcon.get(), inGold);
  Place(crystalIcon.get(), !inGold);
  Write(price, std::to_string(inGold ? gold : crystals));
}

// Rewrites only the number, from the item as it stands in memory. The profile isn't read again,
// and the level index, description and price stay as SetItem left them.
void ItemTemplate::UpdateQuantity() {
  if (!attributes) return;
  if (attributes->isPassive) {
    Write(levelText, Strings::MENU_LEVEL.str() + std::to_string(attributes->itemQuantity) + " / " + std::to_string(itemMaxLevel));
  } else {
    Write(quantity, std::to_string(attributes->itemQuantity));
  }
}

// Pack

void ItemPackage::Reflect(Engine::Reflector& r) {
  r.Field("packKind", packKind);
  r.Field("itemsInPack", itemsInPack);
  r.Field("packQuantity", packQuantity);
  r.Field("labels", labels);
  r.Field("title", title);
  r.Field("text", text);
  r.Field("gemPrice", gemPrice);
  r.Field("gemIcon", gemIcon);
}

void ItemPackage::InitializePack(ItemInformation& itemInfo, int packIndex) {
  setupMatch = FindSetUp();
  const Text* name = packKind == Kind::HEALER     ? &Strings::ITEMPACKAGE_HEALERS_KIT
                     : packKind == Kind::ATTACKER ? &Strings::ITEMPACKAGE_ATTACKERS_PACK
                                                  : &Strings::ITEMPACKAGE_LEADER_REGALIA;
  Write(title, Engine::CaseMapping::Upper(name->str()));
  Write(text, Strings::MENU_BUY.str());
  itemInPackTemplates.clear();
  totalCrystals = 0;
  for (size_t i = 0; i < itemsInPack.size(); ++i) {
    const auto found = itemInfo.templateDict.find(itemsInPack[i]);
    ItemTemplate* card = found == itemInfo.templateDict.end() ? nullptr : found->second.get();
    const MenuItem* item = card ? card->GetAttributes().get() : nullptr;
    // An item without a matching quantity counts as 0 units.
    const int units = i < packQuantity.size() ? packQuantity[i] : 0;
    const ItemStrings* texts = item ? Texts(item->ItemAutoID) : nullptr;
    if (i < labels.size()) Write(labels[i], std::to_string(units) + " " + (texts ? texts->ItemName.str() : ""));
    // Added even when no card was found, so that positions keep matching the pack's quantities.
    itemInPackTemplates.emplace_back(card);
    // Sums the items at their first crystal price: 2 units at 3 crystals add 6. BuyPackage charges
    // the pack's own gem price, not this total.
    if (item) totalCrystals += static_cast<float>(PriceAt(item->itemCrystal, 0) * units);
  }
  if (gemIcon) gemIcon->SetActive(false);
  index = packIndex;
}

void ItemPackage::Show(bool value) {
  // Switches the object only on a real change of state.
  if (gameObject()->activeSelf() != value) gameObject()->SetActive(value);
}

void ItemPackage::BuyPackage() {
  Profile* profile = Profile::instance();
  if (!profile) return;
  bool paid = false;
  {
    Profile::SaveScope commit;
    // False selects crystals, as the failure message below does.
    paid = profile->ChargeCurrency(false, gemPrice, true, "");
    // The items are delivered inside the same save scope as the charge, and only once it has
    // succeeded.
    if (paid) PackagePurchased();
  }
  if (!paid) {
    if (setupMatch) setupMatch->NotEnoughCrystalsPopUp();
    return;
  }
  if (setupMatch) setupMatch->UpdateGold();
}

void ItemPackage::PackagePurchased() {
  if (!setupMatch) return;
  for (const Engine::Ref<ItemTemplate>& card : itemInPackTemplates) {
    // The position is worked out from the element's address, which holds only because the loop
    // takes the cards by reference from a contiguous vector.
    const size_t i = static_cast<size_t>(&card - itemInPackTemplates.data());
    const MenuItemPtr item = card ? card->GetAttributes() : nullptr;
    if (!item) continue;
    setupMatch->BuyItemPack(item, i < packQuantity.size() ? packQuantity[i] : 0);
    auto& owned = setupMatch->allItems;
    // An item already in the owned list isn't added a second time.
    if (std::find(owned.begin(), owned.end(), item) == owned.end()) owned.push_back(item);
  }
}

// List

void ItemInformation::Reflect(Engine::Reflector& r) { r.Field("powerUpPacks", powerUpPacks); }

}  // namespace SpriteMenus
