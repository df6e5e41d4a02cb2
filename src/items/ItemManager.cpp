/*
 * Turns the loadout ids saved in the profile into item objects and runs their HUD slots through
 * arming, confirmed use, cooldown and release. AwakeMe finds the widgets and sizes the per-slot
 * lists, so it has to run before StartMe, which makes the items and fills the lists that grow with
 * them. A tap goes through the input control to UseItem, which only arms the item; stock and
 * cooldown change later, when ConfirmItemActivation, SetCooldown or SetGlobalCooldown is called.
 * FixedUpdate then counts the cooldowns down and frees the slots. Items, stock, icons and
 * cooldowns sit in parallel vectors under one 0-based slot index, while widget and sprite names
 * count from 1.
 */
#include "items/ItemManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "config/GameConfig.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InputController.h"
#include "items/ItemTemplate.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/Analytics.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/UnitServices.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr float kBadgeDepth = -5000;

// Pads to two digits to match the scene and sprite names: 3 gives "03".
std::string TwoDigits(int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return digits;
}

// Gives null for a null parent, a child that is not found or a child without the component, so
// callers store the result as it is and test it before use.
template <typename T>
T* ChildComponent(Engine::Transform* parent, const char* name) {
  Engine::Transform* child = parent ? parent->Find(name) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void ItemManager::Reflect(Engine::Reflector& r) {
  r.Field("itensEnabled", itensEnabled);
}

// Takes the 1-based slot, so code holding an array index passes i + 1: index 2 in grey gives
// "itemIcon03grey".
std::string ItemManager::SlotSprite(int slot, bool grey) {
  return "itemIcon" + TwoDigits(slot) + (grey ? "grey" : "");
}

// Null stands both for an index outside the list and for an entry that holds no item, so callers
// need one test.
Skill* ItemManager::item(int i) const { return slotValid(i) ? lstItens[i].get() : nullptr; }

bool ItemManager::tutorialMatch() const {
  return MapInfoLoader::primaryObjective == MapInfoLoader::PrimaryObjective::tutorial;
}

void ItemManager::AwakeMe() {
  if (Engine::GameObject* object = Engine::GameObject::Find("Analytics")) analytics = object->GetComponent<Analytics>();
  bInstance = true;
  blueSide = Engine::LayerMask::NameToLayer("BlueSide");
  for (int k = 1; k <= kSlots; ++k) {
    Engine::GameObject* badge = Engine::GameObject::Find("Item" + TwoDigits(k) + "Slot/BackgroundLevel");
    levelBackground[k - 1] = badge ? badge->transform() : nullptr;
  }
  // Five entries each from here on, because ConfirmItemActivation, SetCooldown and StepCooldowns
  // index these two lists after checking against kSlots or the other lists, not against their
  // sizes.
  cooldownComparer.assign(kSlots, 0.0f);
  isItemActive.assign(kSlots, false);
  if (!m_itemIconAtlas) m_itemIconAtlas = Engine::UIAtlas::Find(kIconAtlas);
  Engine::GameObject* grid = Engine::GameObject::Find(kGridPath);
  FindSlotWidgets(grid);
  m_grid = grid ? grid->GetComponent<Engine::UIGrid>() : nullptr;
  if (Engine::GameObject* older = Engine::GameObject::Find("GUICamera/HUDPanel/ItemsSlots")) older->SetActive(false);
}

// Leaves the widget references of a slot null when its object is not in the grid; the setters
// below test for that, so a HUD with fewer slots still works.
void ItemManager::FindSlotWidgets(Engine::GameObject* grid) {
  if (!grid) return;
  for (int k = 1; k <= kSlots; ++k) {
    Engine::Transform* slot = grid->transform()->Find("ItemSlot" + TwoDigits(k));
    if (!slot) continue;
    const int i = k - 1;
    m_itemSlots[i] = slot->GetComponent<Engine::UIButton>();
    if (m_itemSlots[i]) {
      // The callback holds a Ref and asks it again at each click, so a click that finds no manager
      // behind it does nothing. k is captured by value because the loop goes on changing it.
      Engine::Ref<ItemManager> self = this;
      Engine::EventDelegate::Set(m_itemSlots[i]->onClick, [self, k] {
        if (ItemManager* live = self.get()) live->OnSlotClicked(k);
      });
    }
    m_itemIcons[i] = ChildComponent<Engine::UISprite>(slot, "Icon");
    // The icon wears the grey sprite and the bar the coloured one, so the bar's fill sets how much
    // colour the slot shows: 1 when ready, 0 right after a use.
    if (m_itemIcons[i]) m_itemIcons[i]->SetSpriteName(SlotSprite(k, true));
    m_cooldownBar[i] = ChildComponent<Engine::UISprite>(slot, "Cooldown");
    if (m_cooldownBar[i]) {
      m_cooldownBar[i]->SetSpriteName(SlotSprite(k, false));
      m_cooldownBar[i]->SetFillAmount(1);
    }
    Engine::Transform* cancel = slot->Find("Cancel");
    m_cancelIcon[i] = cancel ? cancel->gameObject() : nullptr;
    if (m_cancelIcon[i]) m_cancelIcon[i]->SetActive(false);
    m_quantityLabel[i] = ChildComponent<Engine::UILabel>(slot, "Quantity");
    // Slots start hidden; LoadHeldItem shows the ones that receive an item.
    slot->gameObject()->SetActive(false);
  }
}

void ItemManager::OnSlotClicked(int slot) {
  // The input control owns the refusals (inputs off, a stunned or busy hero) and calls UseItem.
  if (InputController* input = InputController::instance()) input->UseItem(slot);
}

// Opens the gate in FixedUpdate: until this is called no greying or cooldown step runs.
void ItemManager::Initialize() { bInitialized = true; }

// Empties items and stock whatever the argument is. Afterwards item() gives null and quantity()
// gives 0 for each slot.
void ItemManager::SetTutorial(bool) {
  lstItens.clear();
  itemQuantity.clear();
}

// Slot order follows the config's ItemsV2 list, not the loadout places, and an id taken twice
// makes one item per matching template. With places holding 7, 3, 7 and a config listing 3 before
// 7, slot 0 gets item 3 and slot 1 gets item 7.
void ItemManager::StartMe() {
  const GameConfig* config = GameConfig::Instance();
  Profile* profile = Profile::instance();
  std::vector<int> taken;
  for (int place = 0; place < kLoadoutPlaces && profile; ++place) {
    const int id = profile->RestoreInt(SaveKey::PLAYER_TAKEN_ITEM_PREFIX + std::to_string(place));
    if (id > 255) {
      Engine::Debug::LogWarning("Loadout place " + std::to_string(place) + " holds item id " + std::to_string(id) +
                                    ", above 255: no item taken",
                                "ItemManager");
      continue;
    }
    // A negative id counts as an empty place and is passed over without a warning; 0 is a valid
    // id.
    if (id >= 0) taken.push_back(id);
  }
  // These lists are cleared together because LoadHeldItem appends to each of them; one left filled
  // would shift its entries against the slot index.
  lstItens.clear();
  itemQuantity.clear();
  normalIcons.clear();
  grayIcons.clear();
  cooldownLst.clear();
  std::vector<const Engine::Template*> templates;
  // Without a config the loop walks an empty list, and the match starts with no items.
  for (const Engine::TemplateRef& entry : config ? config->ItemsV2 : std::vector<Engine::TemplateRef>{}) {
    if (!entry) continue;
    // Reads the item's fields from the template alone, so its id can be compared before an object
    // is made for it.
    const std::unique_ptr<Skill> fields = ItemTemplate::ReadSkill(*entry);
    if (fields && std::find(taken.begin(), taken.end(), fields->ItemAutoID) != taken.end()) templates.push_back(entry.get());
  }
  for (const Engine::Template* itemTemplate : templates) {
    Engine::GameObject* object = Engine::Object::Instantiate(itemTemplate, disposePosition, Engine::Quaternion::identity());
    Skill* itemSkill = object ? object->GetComponent<Skill>() : nullptr;
    if (!itemSkill) {
      Engine::Debug::LogWarning("The item template \"" + itemTemplate->path() + "\" made no item", "ItemManager");
      // An object without a Skill is destroyed and takes no slot, which keeps the indexes free of
      // gaps.
      if (object) Engine::Object::Destroy(object);
      continue;
    }
    lstItens.emplace_back(itemSkill);
    LoadHeldItem(static_cast<int>(lstItens.size()) - 1);
  }
  // Comes after the loop so that one refresh covers the atlas entries and shown slots of all the
  // items.
  MarkAtlasChanged();
  // The in-match store starts from here once it exists in the scene.
  if (Engine::GameObject* store = Engine::GameObject::Find("InGameStoreManager")) {
    store->SendMessage("StartStore", {}, kOptional);
  }
}

// Appends one entry to each parallel list, so it must run once per item, directly after the item
// joins lstItens and in index order.
void ItemManager::LoadHeldItem(int i) {
  Skill* held = lstItens[i].get();
  SetSlotShown(i, true);
  Profile* profile = Profile::instance();
  const std::string stockKey = SaveKey::ITEMV2_QUANTITY_PREFIX + held->sName;
  const int stock = profile ? profile->RestoreInt(stockKey) : 0;
  held->itemQuantity = stock;
  // Has to come before DrawSlot, which reads the label's number through quantity(i) and would
  // print 0 for a slot that has no entry yet.
  itemQuantity.push_back(stock);
  // A passive has its profile write at load, while used items get theirs in ConfirmItemActivation
  // or SetGlobalCooldown. The stock lists keep the value read above.
  if (held->isPassive) {
    held->indexLevel = 0;
    if (profile) profile->Save(stockKey, -1, false);
  }
  DrawSlot(i, held->isPassive);
  held->gameObject()->SendMessage("StartMe", {}, kOptional);
  // A passive gets its grey picture for both entries, so its slot looks the same whichever sprite
  // name a widget wears.
  normalIcons.push_back(held->isPassive ? held->grayPicture : held->picture);
  grayIcons.push_back(held->grayPicture);
  PointAtlas(i, normalIcons.back(), grayIcons.back());
  cooldownLst.push_back(0.0f);
}

// Redraws one slot from the current lists and appends nothing, so it can be repeated. A passive
// loses its label, bar fill and button; other items get the label with their stock.
void ItemManager::DrawSlot(int i, bool passive) {
  // The index is tested before the array is read, since lstItens can be longer than the five HUD
  // slots.
  if (Engine::Transform* badge = i < kSlots ? levelBackground[i].get() : nullptr) {
    Engine::Vector3 at = badge->localPosition();
    badge->SetLocalPosition({at.x, at.y, kBadgeDepth});
  }
  if (passive) {
    SetQuantityLabel(i, false);
    SetBarFill(i, 0);
    if (i < kSlots && m_itemSlots[i]) m_itemSlots[i]->SetIsEnabled(false);
    return;
  }
  SetQuantityLabel(i, true);
  if (i < kSlots && m_quantityLabel[i]) m_quantityLabel[i]->SetText(std::to_string(quantity(i)));
}

void ItemManager::PointAtlas(int i, Engine::Rect normal, Engine::Rect grey) {
  if (!m_itemIconAtlas || i >= kSlots) return;
  auto entry = [](const std::string& name, Engine::Rect rect) {
    Engine::UISpriteData sprite;
    sprite.name = name;
    sprite.x = static_cast<int>(rect.x);
    sprite.y = static_cast<int>(rect.y);
    sprite.width = static_cast<int>(rect.width);
    sprite.height = static_cast<int>(rect.height);
    return sprite;
  };
  m_itemIconAtlas->SetSprite(entry(SlotSprite(i + 1, false), normal));
  m_itemIconAtlas->SetSprite(entry(SlotSprite(i + 1, true), grey));
}

// Run this after PointAtlas: the sprite names have not changed, so the widgets must be told that
// what lies behind them has. The grid is laid out last, when the shown slots are settled.
void ItemManager::MarkAtlasChanged() {
  for (int i = 0; i < kSlots; ++i) {
    if (m_itemIcons[i]) m_itemIcons[i]->MarkAsChanged();
    if (m_cooldownBar[i]) m_cooldownBar[i]->MarkAsChanged();
  }
  if (m_grid) m_grid->Reposition();
}

void ItemManager::SetSlotShown(int i, bool shown) {
  if (i < 0 || i >= kSlots || !m_itemSlots[i]) return;
  Engine::GameObject* slot = m_itemSlots[i]->gameObject();
  if (slot->activeSelf() != shown) slot->SetActive(shown);
}

void ItemManager::SetBarSprite(int i, bool grey) {
  if (i < 0 || i >= kSlots || !m_cooldownBar[i]) return;
  const std::string wanted = SlotSprite(i + 1, grey);
  if (m_cooldownBar[i]->spriteName() != wanted) m_cooldownBar[i]->SetSpriteName(wanted);
}

// Like the other slot setters, ignores an index outside 0 to 4 or a missing widget, which lets
// UseItem and FailedItem pass their index on unchecked.
void ItemManager::SetBarFill(int i, float fill) {
  if (i >= 0 && i < kSlots && m_cooldownBar[i]) m_cooldownBar[i]->SetFillAmount(fill);
}

void ItemManager::SetCancel(int i, bool shown) {
  if (i >= 0 && i < kSlots && m_cancelIcon[i]) m_cancelIcon[i]->SetActive(shown);
}

void ItemManager::SetQuantityLabel(int i, bool shown) {
  if (i >= 0 && i < kSlots && m_quantityLabel[i]) m_quantityLabel[i]->gameObject()->SetActive(shown);
}

// Works as a toggle on a 0-based index: one tap arms the item, and a tap while an item is selected
// calls it off. Arming needs a hero on the blue side's layer, an active item, enough level, stock,
// and no cooldown on the slot or across all slots.
void ItemManager::UseItem(int index, Engine::GameObject* hero, bool) {
  if (!itensEnabled || index < 0) return;
  // The size test must stand first, as it guards the read after it. A slot that is cooling down
  // ignores the tap altogether.
  if (index >= static_cast<int>(cooldownLst.size()) || cooldownLst[index] > 0) return;
  if (bSelectedItem) {
    // One flag covers all slots and does not say which item was armed, so the call-off goes to
    // each held item.
    for (const auto& held : lstItens) {
      if (held) held->FailSKill();
    }
    bSelectedItem = false;
    SetCancel(index, false);
    SetBarFill(index, 1);
    return;
  }
  bSelectedItem = true;
  Skill* held = item(index);
  if (!held || !hero || hero->layer() != blueSide || !held->isActive) return;
  // indexLevel counts from 0 and activationLevel from 1: indexLevel 0 passes an activationLevel of
  // 1, since 1 < 1 is false, but is refused at 2.
  if (held->indexLevel + 1 < held->activationLevel || quantity(index) < 1) {
    bSelectedItem = false;
    return;
  }
  // The hero is kept on the item from here on; ConfirmItemActivation logs its name and
  // CheckDeadHeros looks at its health.
  held->SetHero(hero);
  if (globalCooldown > 0 || isUsingItemIndex(index)) return;
  // The slot shows the cancel icon and an empty bar while armed; FailedItem puts both back.
  SetCancel(index, true);
  SetBarFill(index, 0);
  held->UseItem(kPlayerTeam, index, hero);
  if (!held->sounds.empty() && !held->sounds[0].empty() && held->positionType != Skill::typePosition::Local) {
    auto* source = held->GetComponent<Engine::AudioSource>();
    if (source && AudioManager::instance) AudioManager::instance->Play(source);
  }
}

// Books a use that has really happened: marks the slot active, ends the selection and takes one
// from the stock. It sets no cooldown, and an active slot with none left is freed at the next
// StepCooldowns, so SetCooldown should follow at once.
void ItemManager::ConfirmItemActivation(int team, int itemIndex) {
  Skill* held = item(itemIndex);
  if (team != kPlayerTeam || !held || itemIndex >= kSlots) return;
  isItemActive[itemIndex] = true;
  SetBarFill(itemIndex, 0);
  if (m_itemIcons[itemIndex] && m_itemIcons[itemIndex]->spriteName() != SlotSprite(itemIndex + 1, true)) {
    m_itemIcons[itemIndex]->SetSpriteName(SlotSprite(itemIndex + 1, true));
  }
  for (int i = 0; i < kSlots; ++i) SetCancel(i, false);
  bSelectedItem = false;
  const std::string user = held->hero ? held->hero->name() : std::string("nobody");
  // Captures by reference, so the stock is read when the line is logged: a use that takes one from
  // 3 logs 2, and the early return below logs the number untouched.
  auto logUse = [&] {
    Engine::Debug::Log("Item used: slot " + std::to_string(itemIndex + 1) + " " + held->sName + " (id " +
                           std::to_string(held->ItemAutoID) + ") by " + user + ", stock " +
                           std::to_string(quantity(itemIndex)),
                       "ItemManager");
  };
  // Items with more than one level do not use up stock. The second test covers a slot that is in
  // lstItens but has no stock entry yet.
  if (held->itemMaxLevel > 1 || itemIndex >= itemsCount()) return logUse();
  --itemQuantity[itemIndex];
  SetQuantityLabel(itemIndex, true);
  if (m_quantityLabel[itemIndex]) m_quantityLabel[itemIndex]->SetText(std::to_string(itemQuantity[itemIndex]));
  logUse();
  // In the tutorial the number on the HUD still drops, but neither analytics nor the profile hears
  // of the use.
  if (tutorialMatch()) return;
  if (analytics) {
    analytics->ClearData();
    analytics->AddData(SaveKey::FLURRY_USAGE, held->sName);
    analytics->SendData(SaveKey::FLURRY_ITEMS);
  }
  if (Profile* profile = Profile::instance()) profile->Save(SaveKey::ITEMV2_QUANTITY_PREFIX + held->sName, -1, false);
}

// cooldownLst counts down while cooldownComparer keeps the full length, and the bar's fill is
// worked out from the two. A cooldown of 0 still marks the slot active, so the next step frees it.
void ItemManager::SetCooldown(int team, int itemIndex, float cooldown) {
  if (team != kPlayerTeam || !slotValid(itemIndex) || itemIndex >= kSlots) return;
  if (itemIndex >= static_cast<int>(cooldownLst.size())) return;
  cooldownLst[itemIndex] = cooldown;
  cooldownComparer[itemIndex] = cooldown;
  isItemActive[itemIndex] = true;
  SetBarFill(itemIndex, 0);
  if (m_itemIcons[itemIndex] && m_itemIcons[itemIndex]->spriteName() != SlotSprite(itemIndex + 1, true)) {
    m_itemIcons[itemIndex]->SetSpriteName(SlotSprite(itemIndex + 1, true));
  }
}

// Puts one cooldown on the shown slots and also books the use itself, stock, analytics and profile
// included, without a ConfirmItemActivation call.
void ItemManager::SetGlobalCooldown(int team, float CooldownValue, int itemIndex) {
  if (team != kPlayerTeam || !slotValid(itemIndex) || itemIndex >= kSlots) return;
  globalCooldown = globalCooldownComparer = CooldownValue;
  isItemActive[itemIndex] = true;
  SetBarFill(itemIndex, 0);
  // Stops at the first slot that is empty, hidden or without a button, so slots after a gap keep
  // their own cooldown. For the slots it reaches, the new value replaces whatever was left.
  for (int k = 0; k < kSlots && slotValid(k) && k < static_cast<int>(cooldownLst.size()) && m_itemSlots[k] && m_itemSlots[k]->gameObject()->activeSelf(); ++k) {
    cooldownLst[k] = cooldownComparer[k] = CooldownValue;
    SetCancel(k, false);
  }
  bSelectedItem = false;
  Skill* held = item(itemIndex);
  if (!held || itemIndex >= itemsCount()) return;
  --itemQuantity[itemIndex];
  SetQuantityLabel(itemIndex, true);
  if (m_quantityLabel[itemIndex]) m_quantityLabel[itemIndex]->SetText(std::to_string(itemQuantity[itemIndex]));
  if (tutorialMatch()) return;
  if (analytics) {
    analytics->ClearData();
    analytics->AddData(SaveKey::FLURRY_USAGE, held->sName);
    analytics->SendData(SaveKey::FLURRY_ITEMS);
  }
  if (Profile* profile = Profile::instance()) profile->Save(SaveKey::ITEMV2_QUANTITY_PREFIX + held->sName, -1, false);
}

// Restores the look of a ready slot. Arming takes no stock and starts no cooldown, so there is
// nothing else to give back here.
void ItemManager::FailedItem(int index) {
  SetBarFill(index, 1);
  SetCancel(index, false);
}

void ItemManager::FixedUpdate() {
  // The input control names the controlled hero at its start and on every switch; until it has,
  // the controls' current hero stands in.
  if (!playerHero) playerHero = UnitServices::playerControl().controlledUnit();
  // StepGrey reads the hero's state name without a test of its own, so the null check has to stay
  // in front of it.
  if (!bInitialized || !playerHero) return;
  StepGrey();
  StepCooldowns(Engine::Time::fixedDeltaTime());
}

// Touches the sprites only when the condition changes, with isGray as its memory. Because isGray
// starts true, the first step in which items are usable colours the bars.
void ItemManager::StepGrey() {
  const std::string state = playerHero->activeStateName();
  const bool grey = !itensEnabled || globalCooldown > 0 || state == "Skill" || state == "Skill Anticipation";
  const int held = static_cast<int>(lstItens.size());
  if (grey && !isGray) {
    for (int i = 0; i < held; ++i) SetBarSprite(i, true);
    isGray = true;
  } else if (!grey && isGray) {
    // The kSlots bound is needed here because isItemActive is read directly; the loop above can
    // leave it to SetBarSprite.
    for (int i = 0; i < held && i < kSlots; ++i) {
      // A slot still in use stays grey here and gets its colour from StepCooldowns when its
      // cooldown ends.
      if (!isItemActive[i] && cooldownAt(i) <= 0 && quantity(i) >= 1) SetBarSprite(i, false);
    }
    isGray = false;
  }
}

void ItemManager::StepCooldowns(float step) {
  const int held = std::min<int>(static_cast<int>(cooldownLst.size()), kSlots);
  for (int i = 0; i < held; ++i) {
    if (cooldownLst[i] > 0) {
      cooldownLst[i] -= step;
      // The fill is the share already waited: with a full length of 10 and 4 left, (10 - 4) / 10
      // gives 0.6. The test for a positive length keeps the division valid.
      if (cooldownComparer[i] > 0) SetBarFill(i, (cooldownComparer[i] - cooldownLst[i]) / cooldownComparer[i]);
    } else if (isItemActive[i]) {
      // Reached in the step after the count falls to 0 or below, and once per use, because the
      // flag is cleared here. A slot with no stock has its bar emptied again, as the countdown has
      // just filled it.
      SetBarSprite(i, false);
      if (quantity(i) < 1) SetBarFill(i, 0);
      isItemActive[i] = false;
    }
  }
  if (globalCooldown > 0) {
    globalCooldown -= step;
    for (int i = 0; i < kSlots; ++i) {
      // A slot in use already shows its own progress above, so the shared cooldown draws only on
      // the others.
      if (!isUsingItemIndex(i) && globalCooldownComparer > 0) {
        SetBarFill(i, (globalCooldownComparer - globalCooldown) / globalCooldownComparer);
      }
    }
  }
}

// Resets items whose user has no health left, or whose own object is on the "Morto" layer. An item
// with no hero, or with a hero that has no attributes, is judged by the layer alone.
void ItemManager::CheckDeadHeros() {
  const int morto = Engine::LayerMask::NameToLayer("Morto");
  for (const auto& held : lstItens) {
    Skill* itemSkill = held.get();
    if (!itemSkill) continue;
    const AttributesController* user = itemSkill->hero ? itemSkill->hero->GetComponent<AttributesController>() : nullptr;
    const bool userDead = user && user->hpCurrent <= 0;
    if (!userDead && itemSkill->gameObject()->layer() != morto) continue;
    // Two resets: the message reaches the scripts on the item's object, and the call resets the
    // Skill itself.
    itemSkill->gameObject()->SendMessage("ResetScript", {}, kOptional);
    itemSkill->ResetScriptz();
  }
}

// Hands index on unchanged to each passive item; an object with no receiver for the message is no
// error.
void ItemManager::ActivateAllPassives(int index) {
  for (const auto& held : lstItens) {
    if (held && held->isPassive) held->gameObject()->SendMessage("ActivatePassive", index, kOptional);
  }
}

void ItemManager::DeactivateAllPassives(int index) {
  for (const auto& held : lstItens) {
    if (held && held->isPassive) held->gameObject()->SendMessage("DeactivatePassive", index, kOptional);
  }
}

// For use after the lists were changed from outside: it redraws from them without appending,
// unlike LoadHeldItem. An empty entry is skipped and its slot stays as it was.
void ItemManager::UpdateItemSlots() {
  for (int i = 0; i < static_cast<int>(lstItens.size()); ++i) {
    Skill* held = lstItens[i].get();
    if (!held) continue;
    SetSlotShown(i, true);
    DrawSlot(i, held->isPassive);
    PointAtlas(i, held->picture, held->grayPicture);
  }
  MarkAtlasChanged();
}

// Hides the slots past the last held item: with 3 items, indexes 3 and 4.
void ItemManager::UpdateShowItemSlots() {
  for (int i = static_cast<int>(lstItens.size()); i < kSlots; ++i) SetSlotShown(i, false);
}

void ItemManager::ShowSlots(bool value) {
  Engine::GameObject* grid = m_grid ? m_grid->gameObject() : Engine::GameObject::Find(kGridPath);
  if (grid && grid->activeSelf() != value) grid->SetActive(value);
}

// Also true at a cooldown of 0 while the active flag is set, which covers the time between a
// confirmed use and the step that frees the slot.
bool ItemManager::isUsingItemIndex(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(cooldownLst.size())) return false;
  const bool active = itemIndex < static_cast<int>(isItemActive.size()) && isItemActive[itemIndex];
  return cooldownLst[itemIndex] > 0 || active;
}

float ItemManager::cooldownAt(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(cooldownLst.size())) return 0;
  return cooldownLst[itemIndex];
}

// A slot without a stock entry counts as empty, so UseItem refuses it.
int ItemManager::quantity(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(itemQuantity.size())) return 0;
  return itemQuantity[itemIndex];
}
