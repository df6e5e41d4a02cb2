/*
 * Fills one store row from an item's Skill fields and carries out its purchase. SetTemplate must
 * come first, since the name, stock key, price and template that the other methods use are set
 * there. BuyProduct hands the decision to Purchase, which charges through Charge and puts a new
 * item object into the match's slots through Place. Stock is read again from the profile before
 * each decision, and the store's slots, purse and buttons are refreshed afterwards.
 */
#include "items/ItemTemplateInGame.h"

#include <cstdio>
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "items/InGameItemStoreButton.h"
#include "items/InGameStoreManager.h"
#include "items/ItemInformationInGame.h"
#include "items/ItemManager.h"
#include "items/InGameStoreHooks.h"
#include "items/StoreWidgets.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UISprite.h"
#include "units/Skill.h"

using StoreWidgets::SetLocalDepth;
using StoreWidgets::SetText;

namespace {

constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr float kHiddenDepth = -2000;
constexpr float kGoldBadgeDepth = 0.25f;
constexpr float kCrystalBadgeDepth = -1;

int FirstPrice(const std::vector<int>& prices) { return prices.empty() ? 0 : prices.front(); }

std::string TwoDigits(int id) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", id);
  return text;
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares Skill,
// and unique_ptr needs the complete type to delete it.
ItemTemplateInGame::ItemTemplateInGame() = default;
ItemTemplateInGame::~ItemTemplateInGame() = default;

void ItemTemplateInGame::Reflect(Engine::Reflector& r) {
  r.Field("stName", stName);
  r.Field("price", price);
  r.Field("itemQuantity", itemQuantity);
  r.Field("levelText", levelText);
  r.Field("icon", icon);
  r.Field("moreInfo", moreInfo);
  r.Field("crystalIcon", crystalIcon);
  r.Field("goldIcon", goldIcon);
  r.Field("button", button);
  r.Field("quantityBackground", quantityBackground);
  r.Field("levelBackground", levelBackground);
}

// Depends on sName, so no stock can be read for the item until SetTemplate has stored the name.
std::string ItemTemplateInGame::stockKey() const { return SaveKey::ITEMV2_QUANTITY_PREFIX + sName; }

int ItemTemplateInGame::ReadStock() const {
  const Profile* profile = Profile::instance();
  return profile ? profile->RestoreInt(stockKey()) : 0;
}

// Compares item names, not objects, because the row's itemScript is an unattached copy that is
// never in a slot itself. The first match wins, and empty slots are skipped.
int ItemTemplateInGame::HeldSlot() const {
  const ItemManager* items = ItemManager::instance();
  if (!items) return -1;
  for (size_t i = 0; i < items->lstItens.size(); ++i) {
    if (items->lstItens[i] && items->lstItens[i]->sName == sName) return static_cast<int>(i);
  }
  return -1;
}

void ItemTemplateInGame::SetTemplate(const Engine::Template* item, std::unique_ptr<Skill> fields) {
  instantiatedItem = item;
  itemScript = std::move(fields);
  if (!itemScript) return;
  // Set before ReadQuantity below, which builds the stock key from it.
  sName = itemScript->sName;
  NameObjects();
  std::string name;
  if (Strings::ITEM_DESCRIPTIONV2) {
    const auto record = Strings::ITEM_DESCRIPTIONV2->find(static_cast<std::uint8_t>(itemScript->ItemAutoID));
    // The table is keyed by one byte, so the range check matters: id 264 would wrap to 8 and show
    // another item's name. An id without a record gets an empty name.
    if (itemScript->ItemAutoID <= 255 && record != Strings::ITEM_DESCRIPTIONV2->end()) name = record->second.ItemName.str();
  }
  SetText(stName, name);
  if (icon) icon->SetPixelRect(ItemInformationInGame::IconRect(itemScript->ezPictureVector, itemScript->picture));
  SetText(moreInfo, Strings::MENU_MORE_INFO.str());
  ReadQuantity();
  SetPrice();
  if (button) button->UpdateButton();
}

// A script presses rows and their buttons by name: "StoreItem08", "StoreBuy08", "StoreInfo08".
void ItemTemplateInGame::NameObjects() {
  // Ids are padded to at least two digits, so 8 gives "08" while 123 stays "123".
  const std::string id = TwoDigits(itemScript->ItemAutoID);
  gameObject()->SetName(kRowPrefix + id);
  if (button) button->gameObject()->SetName(kBuyPrefix + id);
  if (Engine::Transform* info = transform()->Find("Info")) info->gameObject()->SetName(kInfoPrefix + id);
}

void ItemTemplateInGame::ReadQuantity() {
  quantity = ReadStock();
  // Keeps the row's Skill copy in step, so code that is handed itemScript sees the same stock as
  // the row.
  if (itemScript) itemScript->itemQuantity = quantity;
  SetText(itemQuantity, std::to_string(quantity));
  SetText(levelText, Strings::HUD_LV.str() + std::to_string(quantity));
}

// Chooses currency and amount; itemScript must be set. A premium build prices in gold whatever the
// other lists hold. Otherwise a first gold price of at least 1 wins, and anything less falls back
// to crystals: gold {0} and crystals {5} give 5 crystals. An empty list counts as 0.
void ItemTemplateInGame::SetPrice() {
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM) {
    isGold = true;
    iPrice = FirstPrice(itemScript->itemPremiumGold);
  } else if (FirstPrice(itemScript->itemGold) >= 1) {
    isGold = true;
    iPrice = FirstPrice(itemScript->itemGold);
  } else {
    isGold = false;
    iPrice = FirstPrice(itemScript->itemCrystal);
  }
  SetText(price, std::to_string(iPrice));
  // Hides the icon of the currency that is not used by moving it to a far depth.
  SetLocalDepth(isGold ? crystalIcon.get() : goldIcon.get(), kHiddenDepth);
  SetLocalDepth(quantityBackground.get(), isGold ? kGoldBadgeDepth : kCrystalBadgeDepth);
  SetLocalDepth(levelBackground.get(), kHiddenDepth);
}

void ItemTemplateInGame::UpdateButton() {
  ReadQuantity();
  if (button) button->UpdateButton();
}

void ItemTemplateInGame::ShowInfo() {
  if (InGameStoreManager* store = InGameStoreManager::instance()) store->ShowInfo(itemScript.get(), this);
}

// The refresh at the end runs whether or not the purchase succeeded, so the store shows the
// current state even after a refusal.
void ItemTemplateInGame::BuyProduct() {
  InGameStoreManager* store = InGameStoreManager::instance();
  if (store) store->PlayClickSound();
  ItemManager* items = ItemManager::instance();
  // Kept apart from Purchase's result because an item placed from stock succeeds without payment,
  // and only paid purchases are logged.
  bool charged = false;
  if (items && itemScript && instantiatedItem && Purchase(*items, store, charged) && charged) {
    Engine::Debug::Log("Store: bought " + sName + " (id " + std::to_string(itemScript->ItemAutoID) + ") for " +
                           std::to_string(iPrice) + (isGold ? " gold" : " crystals") + ", stock " +
                           std::to_string(ReadStock()),
                       "InGameStoreManager");
  }
  if (!store) return;
  store->UpdateStoreSlots();
  store->UpdateCash();
  store->UpdateButtons();
}

// Takes one of three paths: an item already in a slot is paid for and stocked, a free slot is
// filled, or the selected slot is replaced. Refusals about the slot come before Charge, so a
// rejected swap costs nothing.
bool ItemTemplateInGame::Purchase(ItemManager& items, InGameStoreManager* store, bool& charged) {
  quantity = ReadStock();
  Profile* profile = Profile::instance();
  if (!profile) return false;
  if (HeldSlot() >= 0) {
    if (!(charged = Charge(store))) return false;
    profile->Save(stockKey(), 1, false);
    return true;
  }
  const int held = static_cast<int>(items.lstItens.size());
  const bool full = held > ItemManager::kLoadoutPlaces - 1;
  // With two items held and three places, the target is index 2, which Place appends. With a full
  // row it is the selected slot, or the first one when there is no store.
  const int target = full ? (store ? store->iSelectedSlot : 0) : held;
  if (full) {
    const Skill* current = target >= 0 && target < held ? items.lstItens[target].get() : nullptr;
    // A slot beyond the end of the cooldown list counts as not cooling.
    const bool cooling = target >= 0 && target < static_cast<int>(items.cooldownLst.size()) && items.cooldownLst[target] > 0;
    // An item that is cooling down or passive cannot be swapped out, and neither can a selection
    // that points at no item.
    if (!current || cooling || current->isPassive) {
      InGameStoreHooks::menu().showMessage(Strings::CANT_SWITCH_ITEM.str());
      return false;
    }
  }
  // An item in stock goes into a slot for nothing, free slot or full row, as its button says.
  if (quantity < 1 && !(charged = Charge(store))) return false;
  Place(items, target);
  // Uses the quantity read at the top: an item that was out of stock has just been paid for, so
  // one unit is recorded. An item placed from stock leaves the saved number alone.
  if (quantity < 1) profile->Save(stockKey(), 1, true);
  return true;
}

// A missing profile ends in the same pop-up as a lack of funds.
bool ItemTemplateInGame::Charge(InGameStoreManager* store) {
  Profile* profile = Profile::instance();
  if (profile && profile->ChargeCurrency(isGold, iPrice, true, "")) return true;
  if (store) isGold ? store->NotEnoughGoldPopUp() : store->NotEnoughCrystalsPopUp();
  return false;
}

void ItemTemplateInGame::Place(ItemManager& items, int index) {
  Engine::GameObject* object = Engine::Object::Instantiate(instantiatedItem, ItemManager::kDisposePosition, Engine::Quaternion::identity());
  Skill* placed = object ? object->GetComponent<Skill>() : nullptr;
  if (!placed) {
    // Destroys an object that has no Skill, so it does not linger in the scene without a slot.
    if (object) Engine::Object::Destroy(object);
    return;
  }
  // Passive item scripts register a StartMe method while the plain active ones do not, so the
  // message must not demand a receiver.
  object->SendMessage("StartMe", {}, kOptional);
  const size_t at = static_cast<size_t>(index);
  if (at < items.lstItens.size()) {
    // The old object is destroyed before its slot is overwritten, as the slot is what leads to it
    // here.
    if (Skill* replaced = items.lstItens[at].get()) Engine::Object::Destroy(replaced->gameObject());
    items.lstItens[at] = placed;
  } else {
    items.lstItens.emplace_back(placed);
  }
  // Overwrites the icon at the slot or appends one, so both icon lists follow the order of the
  // items.
  auto put = [at](std::vector<Engine::Rect>& icons, Engine::Rect rect) {
    if (at < icons.size()) icons[at] = rect;
    else icons.push_back(rect);
  };
  put(items.normalIcons, placed->picture);
  put(items.grayIcons, placed->grayPicture);
  Engine::Debug::Log("Store: " + sName + " into slot " + std::to_string(index + 1), "InGameStoreManager");
}
