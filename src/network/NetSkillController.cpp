/*
 * Keeps a networked hero's skill and item slots, carrying each slot from an object handed in,
 * through its button and icon, to a use started on the server. SetSkillSlot and SetItemSlot fill a
 * slot by setting the NetSkill's hero and level; the level, quantity and state arrays indexed by
 * slot then steer the rest. UseSkill and UseItem pass through MayStartUse and hand the work to the
 * NetSkill. StartMe looks up the item buttons by name and must run before the item HUD can show
 * anything. Many HUD steps depend on the hero being the player's, and slot visibility also depends
 * on the store being closed.
 */
#include "network/NetSkillController.h"

#include <exception>

#include "config/Constants.h"
#include "menus/PauseCharacterStats.h"
#include "network/ItemTemplateInGame_MP.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/NetAttributesController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkill.h"
#include "network/Network.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITexture.h"
#include "units/SkillLearning.h"

namespace {

constexpr const char* kLogContext = "NetSkillController";
constexpr Engine::SendMessageOptions kOptional = Engine::SendMessageOptions::DontRequireReceiver;

// Slot indices start at 0 but the button names at 1, so index 0 looks for "Skill01Slot".
std::string SkillSlotName(int i) { return "Skill0" + std::to_string(i + 1) + "Slot"; }
std::string ItemSlotName(int i) { return "Item0" + std::to_string(i + 1) + "Slot"; }

// An index of -1 with five slots is logged as refused with "slots run from 0 to 4" and yields
// false, so callers can return before touching an array.
bool SlotIndexValid(int index, int slots, const char* kind, const char* caller) {
  if (index >= 0 && index < slots) return true;
  Engine::Debug::LogError(std::string(caller) + ": refused " + kind + " slot " + std::to_string(index) + "; slots run from 0 to " +
                              std::to_string(slots - 1),
                          kLogContext);
  return false;
}

}  // namespace

// The states travel as plain ints. Only a reading pass writes back, and it replaces the whole
// list, so the length may differ from kSkills until Awake resizes it.
void NetSkillController::Reflect(Engine::Reflector& r) {
  std::vector<int> states;
  for (state s : skillState) states.push_back(static_cast<int>(s));
  r.Field("skillState", states);
  if (r.reading()) {
    skillState.clear();
    for (int s : states) skillState.push_back(static_cast<state>(s));
  }
}

void NetSkillController::Awake() {
  // The editor gives the four skill states; a shorter list is made whole so that no slot lies past it.
  skillState.resize(kSkills, state::Ready);
  // The zero value of state is Ready, so without this fill an item slot that never received an
  // item would count as ready for use.
  itemState.fill(state::Empty);
  attributes = GetComponent<NetAttributesController>();
  for (int i = 0; i < kSkills; ++i) {
    normalIcons[i] = Constants::UV_SKILL_ICONS[i];
    grayIcons[i] = Constants::UV_SKILL_ICONS_SEPIA[i];
  }
}

void NetSkillController::OnDestroy() {
  cancelIcon.clear();
  skill.fill(nullptr);
  skillIcons.fill(nullptr);
}

bool NetSkillController::ValidSkill(int index, const char* caller) const {
  return SlotIndexValid(index, kSkills, "skill", caller);
}

bool NetSkillController::ValidItem(int index, const char* caller) const {
  return SlotIndexValid(index, kItems, "item", caller);
}

// Fetches the component anew on each call and returns null for an empty or outside slot without
// logging, so loops over all slots can call it freely. Use ValidSkill where a bad index should be
// reported.
NetSkill* NetSkillController::skillOf(int slot) const {
  if (slot < 0 || slot >= kSkills || !skill[slot]) return nullptr;
  return skill[slot]->GetComponent<NetSkill>();
}

NetSkill* NetSkillController::itemOf(int slot) const {
  if (slot < 0 || slot >= kItems || !items[slot]) return nullptr;
  return items[slot]->GetComponent<NetSkill>();
}

bool NetSkillController::isPlayer() const { return attributes && attributes->isPlayer; }

// Without attributes the name is empty, which matches none of the states that MayStartUse compares
// against; that method therefore tests attributes itself.
std::string NetSkillController::heroState() const { return attributes ? attributes->activeStateName() : std::string(); }

void NetSkillController::StartMe() {
  for (int k = 0; k < kItems; ++k) {
    const std::string name = ItemSlotName(k);
    if (Engine::GameObject* button = Engine::GameObject::Find(name)) {
      Engine::Debug::Log("Found " + name, kLogContext);
      itemSlots[k] = button->transform();
      if (Engine::Transform* quantity = button->transform()->Find("Quantity")) {
        itemQuantityTexts[k] = quantity->GetComponent<Engine::SpriteText>();
      }
      if (Engine::Transform* cancel = button->transform()->Find("Cancel")) itemCancelIcon.emplace_back(cancel->gameObject());
    } else {
      Engine::Debug::Log("Not found " + name, kLogContext);
    }
    // Item slots start hidden; SetItemSlot or UpdateItemsHUD shows them once they hold something.
    SetItemSlotActive(k, false);
  }
  for (int j = 0; j < kSkills; ++j) {
    // started and initiated make the order of StartMe and SetSkillSlot irrelevant: whichever comes
    // second sends the "StartMe" message. The flag is therefore set before the check, even for a
    // slot with no skill yet.
    started[j] = true;
    if (!initiated[j] || !skill[j]) continue;
    Engine::Transform* up = skill[j]->transform()->parent();
    (up ? up->gameObject() : skill[j].get())->BroadcastMessage("StartMe", {}, kOptional);
  }
}

void NetSkillController::StartSkillController() {
  if (!Network::isServer()) return;
  for (size_t i = 0; i < skillLevels.size(); ++i) {
    Engine::Debug::LogError("NetSkillController: StartSkillController(): Net instantiate;", kLogContext);
  }
}

// Draws nothing until heroStats exists, because the icon material comes from there. Callers may
// pass a null icon.
void NetSkillController::ShowIcon(Engine::UITexture* icon, Engine::Rect pixels) const {
  if (!icon || !attributes || !attributes->heroStats) return;
  PauseCharacterStats::ShowIcon(icon, attributes->heroStats->heroIconsMaterial, pixels);
}

// Puts a skill object into slot i. An object without a NetSkill is logged and leaves the slot as
// it was, since nothing is written before that check.
void NetSkillController::SetSkillSlot(int i, Engine::GameObject* go) {
  if (!ValidSkill(i, "SetSkillSlot")) return;
  NetSkill* slotted = go ? go->GetComponentInChildren<NetSkill>(true) : nullptr;
  if (!slotted) {
    Engine::Debug::LogError("SetSkillSlot: " + std::string(go ? go->name() : "nothing") + " holds no networked skill",
                            kLogContext);
    return;
  }
  // The level belongs to the slot and not to the object, so a skill object that replaces another
  // takes over what was already learned there.
  const int learned = skillLevels[i];
  skill[i] = slotted->gameObject();
  slotted->indexLevel = SkillLearning::IndexLevelFor(learned);
  slotted->hero = gameObject();
  maxSkillLevels[i] = SkillLearning::MaxLevel(i);
  initiated[i] = true;
  // Sent only after the hero and level are set, so that the receivers of "StartMe" find both in
  // place. If the controller has not started yet, its own StartMe sends the message later.
  if (started[i]) go->BroadcastMessage("StartMe", {}, kOptional);
  if (Engine::GameObject* button = Engine::GameObject::Find(SkillSlotName(i))) {
    if (Engine::Transform* icon = button->transform()->Find("Icon")) {
      skillIcons[i] = icon->GetComponent<Engine::UITexture>();
      ShowIcon(skillIcons[i].get(), normalIcons[i]);
    }
    if (Engine::Transform* cancel = button->transform()->Find("Cancel")) {
      cancelIcon.emplace_back(cancel->gameObject());
      cancel->gameObject()->SetActive(true);
    }
  }
  if (attributes) attributes->ChangeUI();
}

// Fills item slot i, or empties it when go is null. Emptying sets the maximum level to 0, so
// isLevelled is false for the slot, but the old level and quantity stay in their arrays until
// FillItemSlot overwrites them.
void NetSkillController::SetItemSlot(int i, Engine::GameObject* go) {
  if (!ValidItem(i, "SetItemSlot")) return;
  if (!go) {
    items[i] = nullptr;
    itemMaxLevels[i] = 0;
    itemState[i] = state::Empty;
    SetItemSlotActive(i, false);
    if (attributes) attributes->ChangeUI();
    return;
  }
  NetSkill* item = go->GetComponentInChildren<NetSkill>(true);
  if (!item) {
    Engine::Debug::LogError("SetItemSlot: " + go->name() + " holds no networked item", kLogContext);
    return;
  }
  // Must come before the quantity is saved and the button is bound, because isLevelled and
  // ShowQuantity read the arrays filled here.
  FillItemSlot(i, *item);
  if (MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get()) {
    store->SaveItemQuantity(item->sName, isLevelled(i) ? itemLevels[i] : 1);
  }
  item->gameObject()->SendMessage("StartMe", {}, kOptional);
  if (item->myInGameTemplate) item->myInGameTemplate->SetNewAttributes(item);
  BindItemButton(i);
  UpdateItemsHUD();
  SetItemSlotActive(i, true);
}

// Shared by SetItemSlot and ReUseItem. It starts the item over: the slot's level is 1 while the
// item's indexLevel is 0, and the two keep this distance of one in later upgrades. Starting the
// item and refreshing the HUD are left to the caller.
void NetSkillController::FillItemSlot(int i, NetSkill& item) {
  if (MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get()) store->SetUsingItem(item.gameObject());
  items[i] = item.gameObject();
  itemLevels[i] = 1;
  item.indexLevel = 0;
  itemMaxLevels[i] = item.itemMaxLevel;
  item.hero = gameObject();
  itemNormalIcons[i] = item.picture;
  itemGrayIcons[i] = item.grayPicture;
  itemState[i] = state::Ready;
  itemQuantity[i] = 1;
}

// The button transform is known only after StartMe has found it; before that the icon is skipped,
// while the attributes UI is still refreshed.
void NetSkillController::BindItemButton(int i) {
  if (itemSlots[i]) {
    if (Engine::Transform* icon = itemSlots[i]->Find("Icon")) itemIcons[i] = icon->GetComponent<Engine::UITexture>();
  }
  if (attributes) attributes->ChangeUI();
  ShowQuantity(i);
}

// One text serves two meanings: an item with a maximum level of 3 that stands at level 2 shows
// "2", while a stackable item with four pieces shows "4".
void NetSkillController::ShowQuantity(int i) {
  if (itemQuantityTexts[i]) itemQuantityTexts[i]->SetText(std::to_string(isLevelled(i) ? itemLevels[i] : itemQuantity[i]));
}

// While the store is open the call changes nothing, so a slot filled or emptied in that time needs
// another call after closing to match its contents. An index outside the slots is ignored without
// a log line.
void NetSkillController::SetItemSlotActive(int slot, bool active) {
  const MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get();
  if (store && store->isOpened) return;
  if (slot >= 0 && slot < kItems && itemSlots[slot]) itemSlots[slot]->gameObject()->SetActive(active);
}

void NetSkillController::UpdateItemsHUD() {
  if (!isPlayer()) return;
  MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get();
  for (int i = 0; i < kItems; ++i) {
    // Both the state and the object must say that the slot is filled; if either is missing, the
    // button is hidden.
    if (itemState[i] == state::Empty || !items[i]) {
      SetItemSlotActive(i, false);
      continue;
    }
    ShowQuantity(i);
    SetItemSlotActive(i, true);
    if (store) {
      store->UpdateStoreSlots();
      store->UpdateButtons();
    }
  }
}

void NetSkillController::RemoveItem(int slot) {
  if (!ValidItem(slot, "RemoveItem") || !items[slot]) return;
  const NetSkill* item = itemOf(slot);
  // The passive has to be told before SetItemSlot drops the reference to the object, and only the
  // server tells it.
  if (Network::isServer() && item && item->isPassive) items[slot]->SendMessage("DeactivatePassive", {}, kOptional);
  SetItemSlot(slot, nullptr);
}

// Adds one level to a levelled item or one piece to a stack, and returns false when nothing was
// added. With a maximum level of 3, a new item goes from level 1 to 2 and then to 3; the next call
// fails because itemLevels has reached the maximum.
bool NetSkillController::AddItem(int index) {
  if (!ValidItem(index, "AddItem")) return false;
  NetSkill* item = itemOf(index);
  if (itemState[index] == state::Empty || !item) return false;
  if (isLevelled(index)) {
    if (itemLevels[index] >= itemMaxLevels[index] || item->indexLevel >= item->itemMaxLevel - 1) return false;
    // The passive is switched off while the old level still stands and on again under the new one,
    // so the level never changes while the passive is enabled.
    item->DisablePassive();
    ++item->indexLevel;
    itemLevels[index] = item->indexLevel + 1;
    item->EnablePassive();
  } else {
    ++itemQuantity[index];
    item->itemQuantity = itemQuantity[index];
  }
  UpdateItemsHUD();
  return true;
}

// The number's meaning depends on the item: for a stack it is the new count, for a levelled
// passive the zero-based level, so 1 sets indexLevel to 1 and the slot's level to 2. An item
// already at its top level is left alone.
void NetSkillController::SyncLevelQuantity(int index, int level_quantity) {
  if (!ValidItem(index, "SyncLevelQuantity")) return;
  NetSkill* item = itemOf(index);
  if (itemState[index] == state::Empty || !item) return;
  if (isLevelled(index)) {
    if (item->indexLevel >= item->itemMaxLevel - 1) return;
    if (item->isPassive) {
      item->DisablePassive();
      item->indexLevel = level_quantity;
      itemLevels[index] = level_quantity + 1;
      item->EnablePassive();
    } else {
      ++item->indexLevel;
      itemLevels[index] = item->indexLevel + 1;
    }
  } else {
    itemQuantity[index] = level_quantity;
    item->itemQuantity = level_quantity;
  }
  UpdateItemsHUD();
}

// Puts an item the store still keeps under the key index back into slot i, starting again at level
// 1 and quantity 1. The slot is emptied first, so when no kept object matches, it stays empty and
// the result is false.
bool NetSkillController::ReUseItem(int index, int i) {
  if (!ValidItem(i, "ReUseItem")) return false;
  if (items[i]) RemoveItem(i);
  MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get();
  if (!store) return false;
  for (const auto& [kept, object] : store->usedItems) {
    if (kept != index || !object) continue;
    NetSkill* item = object->GetComponentInChildren<NetSkill>(true);
    if (!item) return false;
    FillItemSlot(i, *item);
    item->itemQuantity = 1;
    BindItemButton(i);
    UpdateItemsHUD();
    item->gameObject()->SendMessage("StartMe", {}, kOptional);
    return true;
  }
  return false;
}

// Returns a slot to Ready, except that a stack with no pieces left is emptied instead. A levelled
// item has no pieces to run out of.
void NetSkillController::SetItemReady(int slot) {
  if (!ValidItem(slot, "SetItemReady")) return;
  if (!isLevelled(slot) && itemQuantity[slot] < 1) {
    itemState[slot] = state::Empty;
    SetItemSlot(slot, nullptr);
    return;
  }
  itemState[slot] = state::Ready;
}

// Takes one piece off a stack, for example from 3 to 2, and copies the count to the item. At 0 the
// item stays in its slot until SetItemReady clears it.
void NetSkillController::ConfirmItemActivation(int index) {
  if (!ValidItem(index, "ConfirmItemActivation") || isLevelled(index) || itemQuantity[index] <= 0) return;
  --itemQuantity[index];
  if (NetSkill* item = itemOf(index)) item->itemQuantity = itemQuantity[index];
  ShowQuantity(index);
}

// Refuses cooling, empty and passive slots; a stack also needs a piece left. Anticipation and
// Using pass here, since it is MayStartUse that insists on Ready.
bool NetSkillController::CanUseItem(int index) {
  if (!ValidItem(index, "CanUseItem")) return false;
  const NetSkill* item = itemOf(index);
  if (itemState[index] == state::InCooldown || itemState[index] == state::Empty || (item && item->isPassive)) return false;
  return itemMaxLevels[index] >= 2 || itemQuantity[index] > 0;
}

bool NetSkillController::CheckLevelUp(int skillIndex) const {
  if (!ValidSkill(skillIndex, "CheckLevelUp") || !attributes) return false;
  return SkillLearning::CanLearn(skillIndex, skillLevels[skillIndex], attributes->levelCurrent, attributes->skillPoints);
}

// Spends one skill point on a skill. CheckLevelUp runs before anything is written, so a refused
// call costs no point.
void NetSkillController::LevelUpSkill(int skillIndex) {
  if (!ValidSkill(skillIndex, "LevelUpSkill") || !initiated[skillIndex] || !CheckLevelUp(skillIndex)) return;
  const int left = --attributes->skillPoints;
  if (left > 0 && isPlayer()) {
    if (NetSceneInitializer* scene = NetSceneInitializer::instance.get()) scene->ShowMessage(SkillLearning::PointsLeftMessage(left));
  }
  const int level = ++skillLevels[skillIndex];
  // Levels count from 1 and the skill's level index from 0: learning a skill for the first time
  // raises the level from 0 to 1 and sets indexLevel to 0.
  if (NetSkill* slotted = skillOf(skillIndex)) slotted->indexLevel = level - 1;
  if (skillIndex == SkillLearning::kUltimateSlot) attributes->nextUltimateSkill += SkillLearning::kUltimateLevelStep;
}

// Only raises the flag, when any skill slot is in Anticipation; it does not lower it.
void NetSkillController::CheckDoubleTap() {
  for (state s : skillState) {
    if (s == state::Anticipation) isSecondTap = true;
  }
}

void NetSkillController::ResetSkills() {
  if (!attributes) return;
  for (int i = 0; i < kSkills; ++i) {
    const bool running = skillState[i] == state::Anticipation || skillState[i] == state::Using;
    // resetSkill may be shorter than the number of slots; a slot beyond its end counts as not
    // marked.
    const bool marked = i < static_cast<int>(attributes->resetSkill.size()) && attributes->resetSkill[i];
    if (running && marked && skill[i]) skill[i]->SendMessage("ResetScript", {}, kOptional);
  }
}

// Nor while the hero lies dead, dying ("ZeroHP", the state graphs name) or stunned, has its skills
// disabled, or casts.
bool NetSkillController::MayStartUse(state slot) const {
  // Only Ready lets a use begin, so a slot that is aiming, running, cooling or empty is turned
  // away before the hero's own state matters.
  if (slot != state::Ready || !attributes) return false;
  const std::string current = heroState();
  if (current == "Dead" || current == "ZeroHP" || current == "Stun") return false;
  return !attributes->disableSkills && current != SKILL;
}

void NetSkillController::UseSkill(int index) {
  if (!Network::isServer() || !ValidSkill(index, "UseSkill")) return;
  // Level 0 means the skill is not learned yet. The slot's state is not changed here; the call
  // goes on to the NetSkill.
  if (skillLevels[index] < 1 || !MayStartUse(skillState[index])) return;
  if (NetSkill* slotted = skillOf(index)) slotted->UseSkill(index);
}

void NetSkillController::UseItem(int index) {
  if (!Network::isServer()) return;
  Engine::Debug::Log("Using Item: " + std::to_string(index), kLogContext);
  if (!ValidItem(index, "UseItem") || !MayStartUse(itemState[index])) return;
  NetSkill* item = itemOf(index);
  if (!item) return;
  try {
    // For a hero that is not the player's, the item is reset and its slot moved to Anticipation
    // before the use. This must follow MayStartUse, which would refuse a slot no longer Ready.
    if (!isPlayer()) {
      item->ResetScriptz();
      itemState[index] = state::Anticipation;
      Engine::Debug::Log("Item in Anticipation", kLogContext);
    }
    item->UseItem(index);
  } catch (const std::exception& error) {
    // attributes needs no null test here, because MayStartUse has already returned false without
    // it.
    const Engine::BehaviourGraph* own = attributes->graph();
    Engine::Debug::LogError("ERRO OLHAR AQUI" + gameObject()->name() + std::to_string(index) + "     " + error.what() +
                                "\n" + (own ? own->graphName() : std::string("no graph")) + " " + heroState(),
                            kLogContext);
  }
}

void NetSkillController::Grayscale(int index, bool gray) {
  if (!ValidSkill(index, "Grayscale")) return;
  // The flag is kept for every hero, while the icon is redrawn only for the player's, and only
  // once the slot has been given a skill.
  inGray[index] = gray;
  if (isPlayer() && initiated[index]) ShowIcon(skillIcons[index].get(), gray ? grayIcons[index] : normalIcons[index]);
}

void NetSkillController::ItemGrayscale(int index, bool gray) {
  if (!ValidItem(index, "ItemGrayscale")) return;
  itemInGray[index] = gray;
  if (isPlayer() && itemState[index] != state::Empty) {
    PauseCharacterStats::ShowPixels(itemIcons[index], gray ? itemGrayIcons[index] : itemNormalIcons[index]);
  }
}

// Disables the renderers and leaves the mark objects active. Only the skill buttons' marks are
// covered, not those in itemCancelIcon.
void NetSkillController::ForceHideCancel() {
  for (const auto& mark : cancelIcon) {
    if (auto* renderer = mark ? mark->GetComponent<Engine::RenderComponent>() : nullptr) renderer->SetEnabled(false);
  }
}

// Sends the message to the objects of passive skills and items. Empty slots come back as null from
// skillOf and itemOf and are skipped, and an object without a receiver for the message is no
// error.
void NetSkillController::SendToPassives(const char* message) const {
  auto send = [message](const NetSkill* slotted) {
    if (slotted && slotted->isPassive) slotted->gameObject()->SendMessage(message, {}, kOptional);
  };
  for (int i = 0; i < kSkills; ++i) send(skillOf(i));
  for (int j = 0; j < kItems; ++j) send(itemOf(j));
}

void NetSkillController::DeactivateAllPassive() { SendToPassives("DeactivatePassive"); }

void NetSkillController::ActivateAllPassive() { SendToPassives("ActivatePassive"); }
