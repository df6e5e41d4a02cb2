/*
 * Runs the in-match store: Awake wires the HUD button and the slot clicks, OpenStore and
 * CloseStore switch between the two states, and the update methods copy data into the widgets.
 * ItemManager holds the slots and the profile holds the stock and purse, so the widgets are
 * redrawn from those sources. AdjustLayout has to run before stock counts can appear, because it
 * fills the per-slot widget lists that DrawStoreSlot indexes. Game time, the HUD and the pause
 * menu are reached through InGameStoreHooks, and the back key is rebound at each change of state.
 */
#include "items/InGameStoreManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/BackButtonManager.h"
#include "control/InputController.h"
#include "items/ItemInformationInGame.h"
#include "items/ItemInformationPopUpSingle.h"
#include "items/ItemManager.h"
#include "items/ItemTemplateInGame.h"
#include "items/InGameStoreHooks.h"
#include "items/StoreWidgets.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderCamera.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanelManager.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/TutorialHintServices.h"

using StoreWidgets::SetLocalDepth;

namespace {

constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

void SetWorldX(Engine::GameObject* object, float x) {
  if (!object) return;
  Engine::Vector3 at = object->transform()->position();
  object->transform()->SetPosition({x, at.y, at.z});
}

template <typename T>
Engine::Ref<T> ChildComponent(Engine::GameObject* anchor, const std::string& path) {
  // A missing anchor or child gives an empty reference instead of a failure, which lets
  // AdjustLayout store one entry per slot whatever the scene contains.
  Engine::Transform* child = anchor ? anchor->transform()->Find(path) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}

Engine::Ref<Engine::GameObject> ChildObject(Engine::GameObject* anchor, const std::string& path) {
  Engine::Transform* child = anchor ? anchor->transform()->Find(path) : nullptr;
  return child ? child->gameObject() : nullptr;
}

}  // namespace

void InGameStoreManager::Reflect(Engine::Reflector& r) {
  r.Field("audioClick", audioClick);
  r.Field("audioBack", audioBack);
  r.Field("selectedSlotMark", selectedSlotMark);
  r.Field("itemSlots", itemSlots);
  r.Field("itemSlotIcons", itemSlotIcons);
  r.Field("goldAmount", goldAmount);
  r.Field("crystalAmount", crystalAmount);
  r.Field("resumeText", resumeText);
  r.Field("background", background);
  r.Field("upperFrame", upperFrame);
  r.Field("bottomFrame", bottomFrame);
  r.Field("upperFrameDetail", upperFrameDetail);
  r.Field("bottomFrameDetail", bottomFrameDetail);
  r.Field("leftShadow", leftShadow);
  r.Field("rightShadow", rightShadow);
  r.Field("playerLevel", playerLevel);
  r.Field("infoPopUp", infoPopUp);
  r.Field("notInPremium", notInPremium);
  r.Field("storeButtonTemplate", storeButtonTemplate);
}

void InGameStoreManager::Awake() {
  Singleton::Awake();
  // A duplicate that did not become the singleton stops here, so it neither adds a second HUD
  // button nor binds the slot clicks. Start makes the same check before taking the back key.
  if (instance() != this) return;
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM) {
    for (const auto& object : notInPremium) {
      if (object) Engine::Object::Destroy(object.get());
    }
  }
  if (resumeText) resumeText->SetText(Strings::MENU_RESUME.str());
  AddStoreButton();
  panelManager = GetComponent<Engine::UIPanelManager>();
  itemInformation = gameObject()->GetComponentInChildren<ItemInformationInGame>(true);
  selectedOffset = kSelectedOffset;
  BindSlotControls();
}

// The player HUD is built by the input controller before the store wakes; a scene without it (a
// test bench) has no store button, and the store still opens by message.
void InGameStoreManager::AddStoreButton() {
  Engine::GameObject* hud = Engine::GameObject::Find(kHudPanel);
  if (!hud || !storeButtonTemplate) {
    Engine::Debug::LogWarning("no HUD panel \"" + std::string(kHudPanel) + "\" to take the store button", kObjectName);
    return;
  }
  Engine::GameObject* group = Engine::Object::Instantiate(storeButtonTemplate.get(), hud->transform());
  // The name must be set before the lookups below, because their paths begin with it:
  // "GameStore/BtnStore" is searched for from the HUD panel.
  group->SetName(kStoreGroup);
  if (Engine::Transform* button = hud->transform()->Find(kStoreButton)) {
    if (auto* control = button->GetComponent<Engine::UIButton>()) {
      // The button hangs under the HUD and not under the store, so a click may come when the store
      // is gone; the reference is tested at each click.
      const Engine::Ref<InGameStoreManager> self = this;
      Engine::EventDelegate::Set(control->onClick, [self] {
        if (InGameStoreManager* live = self.get()) live->OpenStore();
      });
    }
  }
  if (Engine::Transform* text = hud->transform()->Find(kStoreButtonText)) {
    shopText = text->GetComponent<Engine::SpriteText>();
    if (shopText) shopText->SetText(Strings::INGAME_STORE.str());
  }
}

void InGameStoreManager::Start() {
  if (instance() == this) SetBackKey(&InGameStoreManager::PauseMatch);
}

// Replaces the back key's function with a method of this store: PauseMatch while shut, CloseStore
// while open. The callback tests its reference first, so it does nothing once the store is gone.
void InGameStoreManager::SetBackKey(void (InGameStoreManager::*action)()) {
  const Engine::Ref<InGameStoreManager> self = this;
  BackButtonManager::Ensure().SetButtonFunction([self, action] {
    if (InGameStoreManager* live = self.get()) (live->*action)();
  });
}

void InGameStoreManager::PauseMatch() { InGameStoreHooks::menu().pause(); }

void InGameStoreManager::BindSlotControls() {
  for (size_t i = 0; i < itemSlots.size(); ++i) {
    Engine::UIButton* button = itemSlots[i] ? itemSlots[i]->GetComponent<Engine::UIButton>() : nullptr;
    if (!button) continue;
    const Engine::Ref<InGameStoreManager> self = this;
    // Slots are numbered from 1 in the click callback: itemSlots[0] sends 1, and OnSelectItemSlot
    // takes the 1 off again.
    const int slot = static_cast<int>(i) + 1;
    Engine::EventDelegate::Set(button->onClick, [self, slot] {
      if (InGameStoreManager* live = self.get()) live->OnSelectItemSlot(slot);
    });
  }
}

// The list sits in the panel that the switcher keeps off while the store is closed, where neither
// a broadcast nor a routine of its own reaches it: the store runs the list's routine itself.
void InGameStoreManager::StartStore() {
  if (itemInformation) StartCoroutine(itemInformation->StartRoutine());
  AdjustLayout();
}

// Collects each slot's badge widgets, then fits the frames, backdrop and side pieces to the
// screen. The lists are cleared first, so a repeated call doesn't append a second set, and each
// slot adds an entry even when its child is missing, so that position i in the lists stays slot i.
void InGameStoreManager::AdjustLayout() {
  levelBakckground.clear();
  quantityBackground.clear();
  itemSlotsLevelText.clear();
  itemSlotsQuantity.clear();
  for (const auto& anchor : itemSlots) {
    levelBakckground.push_back(ChildObject(anchor.get(), "BackgroundLevel"));
    quantityBackground.push_back(ChildObject(anchor.get(), "Quantity"));
    itemSlotsLevelText.push_back(ChildComponent<Engine::SpriteText>(anchor.get(), "BackgroundLevel/ItemLevel"));
    itemSlotsQuantity.push_back(ChildComponent<Engine::SpriteText>(anchor.get(), "Quantity/QuantityText"));
  }
  // The slot lists are already complete here, so a store without a background loses only the
  // screen fitting.
  if (!background) return;
  const Engine::Vector2Int screen = Engine::UIRoot::screenSize();
  // The GUI's camera draws every widget; one screen pixel's world size at the frame's depth.
  const Engine::RenderCamera camera = Engine::UISystem::GuiCamera(screen);
  const Engine::Vector3 detail = bottomFrameDetail ? bottomFrameDetail->transform()->position() : background->transform()->position();
  // Depth is measured along the camera's forward axis, not as the straight distance to the frame,
  // because ScreenToWorldPoint is given it as the z of a screen point.
  const float depth = Engine::Vector3::Dot(detail - camera.position, camera.forward());
  const float pixel = Engine::Vector3::Distance(camera.ScreenToWorldPoint({0, 1, depth}), camera.ScreenToWorldPoint({0, 0, depth}));
  const Engine::Transform* parent = background->transform()->parent();
  const float parentScale = parent ? parent->lossyScale().x : 1.0f;
  for (Engine::UISprite* frame : {background.get(), upperFrame.get(), bottomFrame.get()}) {
    // A sprite's width is in its parent's units, so the screen's pixels are divided by the
    // parent's scale: 1920 pixels under a scale of 0.5 need a width of 3840. The test on the scale
    // also keeps out a division by zero.
    if (frame && parentScale > 0) frame->SetWidth(static_cast<int>(static_cast<float>(screen.x) / parentScale));
  }
  // The root fits the design's width too, so a screen squarer than the design leaves bands above
  // and below it: the backdrop reaches into them, hiding the match there and taking its touches.
  // Stretched, its sprite fades over the outer twentieth of each side: it reaches a quarter past
  // the screen so the fade falls outside.
  if (parentScale > 0) {
    const float screenHeight = static_cast<float>(screen.y) / parentScale;
    // A backdrop that is already tall enough is left alone. When 1000 units are needed and it is
    // shorter, it becomes 1250, and a second call then changes nothing because 1250 exceeds 1000.
    if (screenHeight > static_cast<float>(background->height())) {
      background->SetHeight(static_cast<int>(std::ceil(screenHeight * 1.25f)));
    }
  }
  const int half = screen.x / 2;
  const float x0 = background->transform()->position().x;
  // Half the screen's width in world units, used to place the side pieces around the background's
  // centre x0.
  const float edge = pixel * static_cast<float>(half);
  SetWorldX(bottomFrameDetail.get(), x0 - edge);
  SetWorldX(upperFrameDetail.get(), x0 - edge);
  // The shadows' offset is rounded up to a whole world unit, so they sit at the screen's edge or
  // just beyond it: an edge of 9.2 puts them 10 away.
  SetWorldX(leftShadow.get(), x0 - std::ceil(edge));
  SetWorldX(rightShadow.get(), x0 + std::ceil(edge));
}

// Opens the store unless a hero change hint or disabled inputs refuse it; a refusal leaves the
// open state and the back key as they were. The widgets are refreshed before the panel is brought
// in, so it doesn't enter with old values.
void InGameStoreManager::OpenStore() {
  const TutorialHintServices& hints = TutorialHints::hints();
  if (hints.changeHero()) return;
  hints.onShopOpen();
  if (const InputController* input = InputController::instance(); input && !input->EnableInputs) return;
  UpdateCash();
  // Must come before UpdateStoreSlots: both extend the cooldown list, but only this one sends
  // "StartMe" when it adds an entry. In the other order the entry would already exist and the
  // message would be skipped.
  UpdateItemSlots();
  UpdateStoreSlots();
  UpdateButtons();
  InGameStoreHooks::menu().hideHUD();
  if (panelManager && panelManager->transform()->childCount() > 0) {
    panelManager->BringIn(panelManager->transform()->GetChild(0)->gameObject());
  }
  open_ = true;
  // Selects the last used slot again, which moves the mark and scrolls the offer list to its item.
  // The field counts from 0 and the method from 1, hence the added 1.
  OnSelectItemSlot(iSelectedSlot + 1);
  // Game time runs on for a moment so the panel's entry is seen moving.
  Invoke(REFRESH_ITEM_LIST, kPauseDelay);
  SetBackKey(&InGameStoreManager::CloseStore);
}

// Called by name through the Invoke in OpenStore. Despite its name it refreshes no list: it stops
// game time and removes the match's message banner at once.
void InGameStoreManager::RefreshItemList() {
  InGameStoreHooks::flow().pauseTime();
  InGameStoreHooks::flow().hideMessage(true);
}

void InGameStoreManager::CloseStore() {
  // Closing within the 0.2 s delay would otherwise let the pending call stop game time after
  // resumeTime had run, leaving the match frozen with the store shut.
  CancelInvoke(REFRESH_ITEM_LIST);
  PlayClickSound();
  InGameStoreHooks::menu().showHUD();
  InGameStoreHooks::flow().resumeTime();
  // Purchases may have changed the slots while the store was open, so they are copied to
  // ItemManager's display lists once more for the HUD.
  UpdateItemSlots();
  UpdateStoreSlots();
  if (panelManager) panelManager->Dismiss();
  open_ = false;
  SetBackKey(&InGameStoreManager::PauseMatch);
  if (infoPopUp) infoPopUp->Hide();
}

void InGameStoreManager::UpdateCash() {
  const Profile* profile = Profile::instance();
  if (!profile) return;
  if (goldAmount) goldAmount->SetText(std::to_string(profile->RestoreInt(SaveKey::GOLD)));
  if (crystalAmount) crystalAmount->SetText(std::to_string(profile->RestoreInt(SaveKey::CRYSTALS)));
}

void InGameStoreManager::UpdateStoreSlots() {
  ItemManager* items = ItemManager::instance();
  if (!items) return;
  for (size_t i = 0; i < items->lstItens.size(); ++i) {
    // The list is extended before it is indexed, since a slot may not have had a cooldown entry
    // yet; 0 means not cooling.
    if (items->cooldownLst.size() <= i) items->cooldownLst.push_back(0);
    if (const Skill* held = items->lstItens[i].get()) DrawStoreSlot(static_cast<int>(i), *held, items->cooldownLst[i] > 0);
  }
  // The level shown is the highest among the player's heroes, or 0 when there is no input
  // controller or no hero.
  int highest = 0;
  if (const InputController* input = InputController::instance()) {
    for (const auto& hero : input->myHeroes) {
      if (hero) highest = std::max(highest, hero->levelCurrent);
    }
  }
  if (playerLevel) playerLevel->SetText(Strings::MENU_LEVEL.str() + std::to_string(highest));
}

void InGameStoreManager::DrawStoreSlot(int i, const Skill& held, bool cooling) {
  const size_t at = static_cast<size_t>(i);
  if (at < itemSlotIcons.size() && itemSlotIcons[at]) {
    // The gray picture serves two cases: an item that is cooling down, and a passive one whatever
    // its cooldown.
    const Engine::Vector2 corner = cooling || held.isPassive ? held.ezgrayPictureVector : held.ezPictureVector;
    itemSlotIcons[at]->SetPixelRect(ItemInformationInGame::IconRect(corner, held.picture));
  }
  const Profile* profile = Profile::instance();
  const int stock = profile ? profile->RestoreInt(SaveKey::ITEMV2_QUANTITY_PREFIX + held.sName) : 0;
  if (at < itemSlotsQuantity.size() && itemSlotsQuantity[at]) itemSlotsQuantity[at]->SetText(std::to_string(stock));
  // Passive items have their count pushed out of view, while the others get it back at its normal
  // depth, since a slot's item can change between calls. The level badge on the next line is
  // hidden for both kinds.
  if (at < quantityBackground.size()) SetLocalDepth(quantityBackground[at].get(), held.isPassive ? kHiddenDepth : kQuantityDepth);
  if (at < levelBakckground.size()) SetLocalDepth(levelBakckground[at].get(), kHiddenDepth);
}

// Copies each held item's stock and pictures into ItemManager's parallel lists, where position i
// belongs to slot i, and then has ItemManager redraw from them. Existing entries are overwritten,
// except the cooldown, which must survive so that opening the store doesn't reset a running one.
void InGameStoreManager::UpdateItemSlots() {
  ItemManager* items = ItemManager::instance();
  if (!items) return;
  const Profile* profile = Profile::instance();
  for (size_t i = 0; i < items->lstItens.size(); ++i) {
    Skill* held = items->lstItens[i].get();
    if (!held) continue;
    if (!held->isPassive && i < items->levelBackground.size() && items->levelBackground[i]) {
      SetLocalDepth(items->levelBackground[i]->gameObject(), kHiddenDepth);
    }
    const int stock = profile ? profile->RestoreInt(SaveKey::ITEMV2_QUANTITY_PREFIX + held->sName) : 0;
    if (items->itemQuantity.size() <= i) items->itemQuantity.push_back(stock);
    else items->itemQuantity[i] = stock;
    if (items->cooldownLst.size() <= i) {
      items->cooldownLst.push_back(0);
      // Sent only when the slot gets its first cooldown entry, so later refreshes don't start the
      // item again. An item without a receiver for it is accepted.
      held->gameObject()->SendMessage("StartMe", {}, kOptional);
    }
    if (items->normalIcons.size() <= i) items->normalIcons.push_back(held->picture);
    else items->normalIcons[i] = held->picture;
    if (items->grayIcons.size() <= i) items->grayIcons.push_back(held->grayPicture);
    else items->grayIcons[i] = held->grayPicture;
  }
  items->UpdateItemSlots();
}

void InGameStoreManager::UpdateButtons() {
  if (itemInformation) itemInformation->UpdateButtons();
}

// Takes a slot number counted from 1, marks that slot and scrolls the offers to its item. Slot 3
// gives index 2. Slot 0 gives -1, which places the mark on the first slot but scrolls nothing.
void InGameStoreManager::OnSelectItemSlot(int slot) {
  PlayClickSound();
  iSelectedSlot = slot - 1;
  // The clamp comes before the cast because -1 as a size_t would turn into a huge index.
  const size_t index = static_cast<size_t>(std::max(iSelectedSlot, 0));
  if (selectedSlotMark && index < itemSlots.size() && itemSlots[index]) {
    selectedSlotMark->transform()->SetPosition(itemSlots[index]->transform()->position() + selectedOffset);
  }
  const ItemManager* items = ItemManager::instance();
  if (!items || iSelectedSlot < 0 || index >= items->lstItens.size() || !items->lstItens[index]) return;
  // Rows are found by the item's ItemAutoID, not by slot, so an item without a row leaves the list
  // where it is.
  const auto row = inGameStoreItemsDictionary.find(items->lstItens[index]->ItemAutoID);
  if (row != inGameStoreItemsDictionary.end() && itemInformation) itemInformation->ScrollTo(row->second.get(), kScrollSeconds);
}

void InGameStoreManager::NotEnoughGoldPopUp() {
  Engine::Debug::Log("NOTEGOLD", "InGameStoreManager");
  InGameStoreHooks::menu().showMessage(Strings::GOLD_NOTENOUGH.str());
}

void InGameStoreManager::NotEnoughCrystalsPopUp() {
  Engine::Debug::Log("NOTECRT", "InGameStoreManager");
  InGameStoreHooks::menu().showMessage(Strings::CRYSTALS_NOTENOUGH.str());
}

void InGameStoreManager::ShowInfo(Skill* item, ItemTemplateInGame* row) {
  if (!infoPopUp || !item) return;
  // The pop-up is filled before it is shown, so the previous item's details don't appear first.
  infoPopUp->UpdatePopUp(item, row);
  infoPopUp->Show();
}

void InGameStoreManager::PlayClickSound() { PlaySound(audioClick); }
void InGameStoreManager::PlayBackSound() { PlaySound(audioBack); }

void InGameStoreManager::PlaySound(const std::string& clip) {
  // An empty clip name means no sound, and a missing audio manager is passed over silently.
  if (AudioManager* audio = AudioManager::instance.get(); audio && !clip.empty()) audio->Play(AudioManager::LoadClip(clip));
}
