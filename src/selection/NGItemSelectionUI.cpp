/*
 * Runs the item panel: a list of items, a card for the focused one, the strip of equipped slots
 * and a pre-match video offer. Awake builds the item records from GameConfig and the save, then
 * the list icons, which share those records with the card, so a changed stock shows after a
 * redraw. Focus goes through SelectItem and DeselectItem, and UpdateSelectedItem redraws the card.
 * The loadout is kept behind SelectionHooks::setUp() and asked for afresh when needed. Units
 * gained are written inside a Profile::SaveScope before the card and icons are redrawn.
 */
#include "selection/NGItemSelectionUI.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/MapInfoLoader.h"
#include "config/LiveProfile.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "core/UIPopup.h"
#include "items/ItemTemplate.h"
#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Routine.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "selection/ItemPrice.h"
#include "selection/NGItemSelectionIcon.h"
#include "selection/SelectionHooks.h"
#include "selection/SelectionText.h"
#include "selection/StoredUtcTime.h"
#include "services/AdsManager.h"
#include "units/Skill.h"

namespace {

constexpr float kSpringStrength = 8;
constexpr int64_t kFreeItemCooldownSeconds = 2 * 60;
constexpr float kCaptionStep = 0.5f;  // real seconds between two rewrites of a countdown
constexpr const char* kLogContext = "NGItemSelectionUI";

std::string SlotKey(int slot) { return std::string(SaveKey::PLAYER_TAKEN_ITEM_PREFIX) + std::to_string(slot); }

template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void Show(Engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

// Null when the text table is absent or has no entry for the id; callers then show a fallback
// text.
const ItemStrings* Texts(uint8_t id) {
  if (!Strings::ITEM_DESCRIPTIONV2) return nullptr;
  const auto it = Strings::ITEM_DESCRIPTIONV2->find(id);
  return it == Strings::ITEM_DESCRIPTIONV2->end() ? nullptr : &it->second;
}

}  // namespace

void NGItemSelectionUI::Reflect(Engine::Reflector& r) {
  r.Field("m_adsToItem", m_adsToItem);
  r.Field("m_labels", m_labels);
  r.Field("m_itemLabels", m_itemLabels);
  r.Field("m_slotsLabels", m_slotsLabels);
  r.Field("m_itemGrid", m_itemGrid);
  r.Field("m_itemScroll", m_itemScroll);
  r.Field("m_itemCard", m_itemCard);
  r.Field("m_selectedHitbox", m_selectedHitbox);
  r.Field("m_itemSelectionTemplate", m_itemSelectionTemplate);
  r.Field("m_plusIcon", m_plusIcon);
  r.Field("m_itemSprites", m_itemSprites);
  r.Field("m_buyButton", m_buyButton);
  r.Field("m_equipButton", m_equipButton);
  r.Field("m_buttonsType", m_buttonsType);
  r.Field("m_slotsQuantity", m_slotsQuantity);
  r.Field("m_slotStrip", m_slotStrip);
  r.Field("m_slotIcons", m_slotIcons);
  r.Field("m_slotFrames", m_slotFrames);
  r.Field("m_rewardedContainer", m_rewardedContainer);
  r.Field("m_rewardedIcons", m_rewardedIcons);
  r.Field("m_rewardedButtons", m_rewardedButtons);
  r.Field("m_rewardedLabels", m_rewardedLabels);
}

void NGItemSelectionUI::UpdateLabels() {
  // Each pair is a position in m_labels and its text. Position 0 is left to Display, which writes
  // the match type there, and position 6 is rewritten by the free unit's countdown.
  const std::pair<size_t, const Text*> captions[] = {
      {1, &Strings::MENU_SELECT_ITEM_SHORT}, {4, &Strings::MENU_SELECT_ITEM_SHORT}, {2, &Strings::MENU_BUY},
      {5, &Strings::MENU_BUY}, {3, &Strings::ITEM_MAX}, {6, &Strings::IAP_FREE}};
  for (const auto& [index, text] : captions) {
    if (Engine::UILabel* label = At(m_labels, index)) label->SetText(SelectionText::LocalDigits(text->str()));
  }
}

// The catalogue has to come first: BuildList makes its icons from it, and DrawLoadingTips draws
// two of its items.
void NGItemSelectionUI::Awake() {
  BuildCatalogue();
  BuildList();
  DrawLoadingTips();
  UpdateLabels();
  Show(m_itemCard.get(), false);
  Show(m_selectedHitbox.get(), false);
  Show(m_rewardedContainer.get(), false);
}

void NGItemSelectionUI::OnEnable() {
  // The handler holds a Ref and tests it, in case the panel is gone by the time the event fires.
  Engine::Ref<NGItemSelectionUI> self = this;
  watchedSubscription_ = AdsManager::onRewardedWatched().Add([self] {
    if (self) self->OnRewardWatched();
  });
}

void NGItemSelectionUI::OnDisable() {
  if (watchedSubscription_ != 0) AdsManager::onRewardedWatched().Remove(watchedSubscription_);
  watchedSubscription_ = 0;
}

void NGItemSelectionUI::Start() {
  if (m_itemScroll) {
    // The resting x is read after the reset, since SnapToIndex measures its scroll targets from
    // it.
    m_itemScroll->ResetPosition();
    m_firstScrollElementX = m_itemScroll->transform()->localPosition().x;
  }
  if (m_itemGrid) m_scrollElementWidth = m_itemGrid->cellWidth;
}

// Catalogue and list

// The records of the scene's item templates, in their order, with prices, pictures and flags; the
// stock comes from the save.
void NGItemSelectionUI::BuildCatalogue() {
  // A filled catalogue is not rebuilt, as the icons and the focus hold pointers to its records.
  // With no GameConfig it stays empty, and a later call tries again.
  if (!items_.empty()) return;
  const GameConfig* config = GameConfig::Instance();
  if (!config) {
    Engine::Debug::LogWarning("no GameConfig in the scene: the item list is empty", kLogContext);
    return;
  }
  const Profile& profile = LiveProfile();
  for (const Engine::TemplateRef& entry : config->ItemsV2) {
    if (!entry) continue;
    const std::unique_ptr<Skill> fields = ItemTemplate::ReadSkill(*entry);
    if (!fields) continue;
    auto item = std::make_shared<MenuItem>();
    item->sName = fields->sName;
    item->ItemAutoID = static_cast<uint8_t>(fields->ItemAutoID);
    item->isPassive = fields->isPassive;
    item->itemGold = fields->itemGold;
    item->itemCrystal = fields->itemCrystal;
    item->itemPremiumGold = fields->itemPremiumGold;
    // The stock is saved under the item's name, not its id, so a renamed item reads a different
    // entry.
    item->itemQuantity = profile.RestoreInt(std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + item->sName);
    items_.push_back(std::move(item));
  }
}

// Icons stand in the display order, two a column; items the order does not name follow it.
void NGItemSelectionUI::BuildList() {
  if (listBuilt_ || !m_itemSelectionTemplate || !m_itemGrid) return;
  // Set only once the template and the grid are there, so a call without them leaves the list open
  // to be built later.
  listBuilt_ = true;
  std::vector<MenuItemPtr> ordered;
  for (const uint8_t id : kItemsIds) {
    if (MenuItemPtr item = FindItem(id)) ordered.push_back(std::move(item));
  }
  for (const MenuItemPtr& item : items_) {
    if (std::find(ordered.begin(), ordered.end(), item) == ordered.end()) ordered.push_back(item);
  }
  for (const MenuItemPtr& item : ordered) {
    Engine::GameObject* copy = Engine::Object::Instantiate(m_itemSelectionTemplate.get(), m_itemGrid->transform());
    copy->SetName("ItemIcon" + SelectionText::TwoDigits(item->ItemAutoID));
    copy->SetActive(true);
    if (NGItemSelectionIcon* icon = copy->GetComponent<NGItemSelectionIcon>()) icons_.push_back(&icon->Init(item, this));
  }
  m_itemSelectionTemplate->SetActive(false);
  m_itemGrid->Reposition();
}

std::string NGItemSelectionUI::ItemName(uint8_t itemId) {
  const ItemStrings* texts = Texts(itemId);
  return texts && !texts->ItemName.isNull() ? texts->ItemName.str() : "Missing strings";
}

MenuItemPtr NGItemSelectionUI::FindItem(uint8_t autoID) const {
  const auto it = std::find_if(items_.begin(), items_.end(), [autoID](const MenuItemPtr& item) { return item->ItemAutoID == autoID; });
  return it == items_.end() ? nullptr : *it;
}

std::vector<MenuItemPtr> NGItemSelectionUI::ownedItems() const {
  std::vector<MenuItemPtr> owned;
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(owned),
               [](const MenuItemPtr& item) { return item->itemQuantity > 0; });
  return owned;
}

// Finds the items to put back into the loadout. An id whose stock has run out is cleared from its
// saved slot; one still in stock is taken once even if two slots name it. The result follows the
// catalogue's order, not that of the slots: with slots holding 7 and 3, and item 3 first in the
// catalogue, it is 3, 7.
std::vector<MenuItemPtr> NGItemSelectionUI::TakeRememberedItems() {
  Profile& profile = LiveProfile();
  std::array<int, kSlots> remembered{};
  for (int slot = 0; slot < kSlots; ++slot) remembered[slot] = profile.RestoreInt(SlotKey(slot));
  std::vector<MenuItemPtr> taken;
  for (const MenuItemPtr& item : items_) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (remembered[slot] == 0 || remembered[slot] != item->ItemAutoID) continue;
      if (item->itemQuantity > 0) {
        taken.push_back(item);
        break;
      }
      profile.Save(SlotKey(slot), 0, true);
    }
  }
  return taken;
}

// Showing, focus and the card

void NGItemSelectionUI::Display(bool visible) {
  // The panel is redrawn only on a change of visibility, but the next button's label is refreshed
  // on each call.
  if (inScreen() != visible) {
    DisplayAsCurrent(visible);
    if (visible) {
      int pick = 0;
      if (SelectionHooks::tour().showingHeroLesson()) {
        // The position found is used unchecked, so kHeroLessonItemId has to be in kRandomItemsIds.
        // kRandomItemsIndex is read at the same position for the scroll target, so both arrays
        // must keep the same order.
        pick = static_cast<int>(std::find(kRandomItemsIds.begin(), kRandomItemsIds.end(), kHeroLessonItemId) - kRandomItemsIds.begin());
      } else {
        pick = Engine::Random::Range(0, static_cast<int>(kRandomItemsIds.size()));
      }
      if (MenuItemPtr item = FindItem(kRandomItemsIds[pick])) SelectItem(item);
      SnapToIndex(kRandomItemsIndex[pick]);
      switch (SelectionHooks::setUp().matchType()) {
        case SelectionMatchType::ArenaMatch: if (Engine::UILabel* l = At(m_labels, 0)) l->SetText(Strings::MENU_EVENT.str()); break;
        case SelectionMatchType::ArenaPVPOffline: if (Engine::UILabel* l = At(m_labels, 0)) l->SetText(Strings::MENU_ARENA_PVP.str()); break;
        case SelectionMatchType::Campaining: if (Engine::UILabel* l = At(m_labels, 0)) l->SetText(Strings::MENU_CAMPAIGN.str()); break;
        default: break;
      }
    }
  }
  SelectionHooks::setUp().updateNextButtonLabel();
}

void NGItemSelectionUI::DisplayItemUI() {
  if (!inScreen()) Display(true);
}

// Clears the old focus first, so its icon loses the highlighted frame. m_selectedItem is set
// before RefreshIcon because the icon compares its own item with it. Callers must not pass
// m_selectedItem itself: the argument is a reference, and DeselectItem would empty it before it is
// read.
void NGItemSelectionUI::SelectItem(const MenuItemPtr& item) {
  if (m_selectedItem) DeselectItem();
  m_selectedItem = item;
  RefreshIcon(item);
  UpdateSelectedItem();
  Show(m_selectedHitbox.get(), true);
  Show(m_itemCard.get(), true);
}

void NGItemSelectionUI::DeselectItem() {
  // The copy is needed because the icon has to be redrawn after the focus is cleared; redrawn
  // earlier, it would still see itself as focused.
  const MenuItemPtr previous = m_selectedItem;
  m_selectedItem = nullptr;
  RefreshIcon(previous);
  Show(m_selectedHitbox.get(), false);
  Show(m_itemCard.get(), false);
}

// Leaves in two steps: the first press closes the card, the next one returns to the hero panel.
void NGItemSelectionUI::Back() {
  if (itemSelected()) {
    DeselectItem();
  } else {
    SelectionHooks::setUp().showHeroPanel();
  }
}

void NGItemSelectionUI::RefreshIcon(const MenuItemPtr& item) const {
  for (const Engine::Ref<NGItemSelectionIcon>& icon : icons_) {
    if (icon && icon->item() == item) icon->UpdateIcon();
  }
}

bool NGItemSelectionUI::Equipped(const MenuItem& item) const {
  const Loadout loadout = SelectionHooks::setUp().selectedItems();
  return std::any_of(loadout.begin(), loadout.end(), [&item](const MenuItemPtr& held) { return held && held->sName == item.sName; });
}

void NGItemSelectionUI::UpdateSelectedItem() {
  if (!m_selectedItem) return;
  const MenuItem& item = *m_selectedItem;
  const ItemStrings* texts = Texts(item.ItemAutoID);
  const auto label = [this](CardLabel index, const std::string& text) {
    if (Engine::UILabel* target = At(m_itemLabels, index)) target->SetText(text);
  };
  label(Name, ItemName(item.ItemAutoID));
  label(Description, texts && texts->ItemDescription && !texts->ItemDescription->empty()
                         ? SelectionText::LocalDigits(texts->ItemDescription->front().str())
                         : "Missing strings");
  label(PassiveNote, item.isPassive ? Strings::STATS_PERMANENT_EQUIPMENT.str() : "");
  label(Stock, SelectionText::Number(item.itemQuantity));
  RefreshIcon(m_selectedItem);
  const ItemPrice price = ItemPrice::Of(item);
  if (Engine::UISprite* picture = At(m_itemSprites, 0)) picture->SetSpriteName("item" + SelectionText::TwoDigits(item.ItemAutoID));
  // m_adsToItem picks the second of two button layouts. The other layout is hidden, and the buy
  // and equip buttons of both stay off until the choice below. The currency icon sits at 1 + row:
  // position 1 for the plain layout, 2 for the video one.
  const bool videoRow = m_adsToItem;
  const size_t row = videoRow ? 1 : 0;
  for (size_t i = 0; i < 2; ++i) {
    Show(At(m_buttonsType, i), i == row);
    Show(At(m_buyButton, i), false);
    Show(At(m_equipButton, i), false);
  }
  // An equipped item offers one more unit for sale. With 2 in stock the card shows equip, and buy
  // once the item is equipped; with 0 in stock it shows buy.
  const bool buy = Equipped(item) || item.itemQuantity < 1;
  Show(At(m_buyButton, row), buy);
  Show(At(m_equipButton, row), !buy);
  label(videoRow ? VideoPrice : PlainPrice, SelectionText::Number(price.amount));
  if (Engine::UISprite* currency = At(m_itemSprites, 1 + row)) currency->SetSpriteName(price.sprite());
  if (m_adsToItem) StartCooldownCaption();
}

// Loadout

void NGItemSelectionUI::EquipItem() {
  if (!m_selectedItem) return;
  SelectionHooks::setUp().onSelectItem(m_selectedItem);
  UpdateSelectedItem();
}

void NGItemSelectionUI::UnequipItem(uint8_t slot) {
  SelectionHooks::setUp().onDeselectItem(slot);
  UpdateSelectedItem();
}

// With the panel hidden, a tap on a slot just opens the panel. With it open, the tap is reported
// to onSelectItemSlot, and an item held there is focused and scrolled to; an empty slot, either
// null or holding the empty item's name, stops after the report. The slot number indexes the
// loadout unchecked, so it must be below kSlots.
void NGItemSelectionUI::SlotClick(uint8_t slot) {
  if (!inScreen()) {
    SelectionHooks::setUp().showItemPanel();
    return;
  }
  SelectionHooks::setUp().onSelectItemSlot(slot);
  const Loadout loadout = SelectionHooks::setUp().selectedItems();
  const MenuItemPtr empty = SelectionHooks::setUp().emptyItem();
  const MenuItemPtr& held = loadout[slot];
  if (!held || (empty && held->sName == empty->sName)) return;
  SelectItem(held);
  const auto it = std::find(kItemsIds.begin(), kItemsIds.end(), held->ItemAutoID);
  if (it != kItemsIds.end()) SnapToIndex(kItemsIndex[it - kItemsIds.begin()]);
}

// One unit for its price, in one commit with the stock, then equipped.
void NGItemSelectionUI::PurchaseItem() {
  if (!m_selectedItem) return;
  MenuItem& item = *m_selectedItem;
  const ItemPrice price = ItemPrice::Of(item);
  Profile& profile = LiveProfile();
  {
    Profile::SaveScope scope;
    // The charge is tried before anything else changes, so a refusal returns with the stock as it
    // was, after reporting which currency ran short.
    if (!profile.ChargeCurrency(price.isGold, price.amount, true, item.sName)) {
      if (price.isGold) {
        SelectionHooks::setUp().notEnoughGold();
      } else {
        SelectionHooks::setUp().notEnoughCrystals();
      }
      return;
    }
    SelectionHooks::setUp().addOwnedItem(m_selectedItem);
    ++item.itemQuantity;
    profile.Save(std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + item.sName, item.itemQuantity, true);
  }
  EquipItem();
  RefreshIcon(m_selectedItem);
  SelectionHooks::setUp().updateGold();
}

std::string NGItemSelectionUI::ItemCooldownKey(uint8_t itemId) { return "itemRewardedVideo" + SelectionText::ThreeDigits(itemId); }

// One free unit a video, then two minutes on the trusted clock before the next of that item.
void NGItemSelectionUI::FreeItemVideo() {
  if (!m_adsToItem || !m_selectedItem) return;
  // The item is copied now, since the focus may move while the video plays and the unit belongs to
  // the item asked for. The cooldown key holds the item id, so one item's wait does not hold up
  // another.
  const MenuItemPtr item = m_selectedItem;
  if (StoredUtcTime::SecondsLeft(ItemCooldownKey(item->ItemAutoID))) return;
  SelectionHooks::setUp().playClickSound();
  Engine::Ref<NGItemSelectionUI> self = this;
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_ITEM_TAG, [self, item] {
    if (self) self->GrantFreeUnit(item);
  }, false);
}

void NGItemSelectionUI::GrantFreeUnit(const MenuItemPtr& item) {
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) {
    popup->Message(Strings::POPUP_FREEITEMRECEIVED.str(), Strings::POPUP_OK.str(), nullptr, "");
  }
  {
    // Stock and cooldown share one save scope, so the unit is stored together with the 120 second
    // wait that follows it.
    Profile::SaveScope scope;
    SelectionHooks::setUp().addOwnedItem(item);
    ++item->itemQuantity;
    LiveProfile().Save(std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + item->sName, item->itemQuantity, true);
    StoredUtcTime::StoreFromNow(ItemCooldownKey(item->ItemAutoID), kFreeItemCooldownSeconds);
  }
  RefreshIcon(item);
  // Comes after the cooldown is stored, because this redraw restarts the countdown, which reads
  // the stored time.
  UpdateSelectedItem();
}

void NGItemSelectionUI::SnapToIndex(float index) {
  if (!m_itemScroll || m_scrollElementWidth <= 0) return;
  const float count = static_cast<float>(icons_.size());
  // The upper limit is the icon count less the cells that fit in the visible width. The inner max
  // keeps it at 0 or above for a short list, as std::clamp needs a high bound no lower than its
  // low one. With a cell width of 100 and a resting x of 0, position 3 scrolls to x -300.
  const float position = std::clamp(index, 0.0f, std::max(0.0f, count - kVisibleWidth / m_scrollElementWidth));
  const Engine::Vector3 current = m_itemScroll->transform()->localPosition();
  Engine::SpringPanel::Begin(m_itemScroll->gameObject(), {m_firstScrollElementX - m_scrollElementWidth * position, current.y, current.z},
                             kSpringStrength);
}

// The strip

void NGItemSelectionUI::ShowSlots(bool visible) {
  if (m_slotStrip) m_slotStrip->SetActive(visible);
}

bool NGItemSelectionUI::slotsShown() const { return m_slotStrip && m_slotStrip->activeSelf(); }

// Redraws the strip from the given loadout. With updateIcons false the frames and stocks still
// follow the loadout but the pictures keep their sprites, so pass true when a slot's item has
// changed. The plus icon shows while at least one slot is empty.
void NGItemSelectionUI::UpdateSlots(const Loadout& loadout, const MenuItemPtr& emptyItem, int currentSlot,
                                    bool updateIcons) {
  int filled = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    const MenuItemPtr& item = loadout[slot];
    const bool empty = !item || (emptyItem && item->sName == emptyItem->sName);
    // An emptied slot goes from the strip at once, its old icon with it, whether or not icons redraw.
    if (Engine::UISprite* frame = At(m_slotFrames, slot)) frame->gameObject()->SetActive(!empty);
    if (empty) continue;
    ++filled;
    if (Engine::UISprite* frame = At(m_slotFrames, slot)) frame->SetSpriteName(slot == currentSlot ? "big_selected_frame" : "button_frame");
    Show(At(m_slotsQuantity, slot), !item->isPassive);
    if (Engine::UILabel* stock = At(m_slotsLabels, slot)) stock->SetText(SelectionText::Number(item->itemQuantity));
    if (!updateIcons) continue;
    if (Engine::UISprite* icon = At(m_slotIcons, slot)) icon->SetSpriteName("item" + SelectionText::TwoDigits(item->ItemAutoID));
  }
  Show(m_plusIcon.get(), filled < kSlots);
}

// The free unit's countdown

std::string NGItemSelectionUI::CooldownCaption(int64_t secondsLeft) { return "@" + StoredUtcTime::Clock(secondsLeft); }

void NGItemSelectionUI::StartCooldownCaption() {
  // Keeps one countdown at a time: an older one may belong to another item and would go on writing
  // the same label.
  if (m_getItemCooldownRoutine) StopCoroutine(m_getItemCooldownRoutine);
  m_getItemCooldownRoutine = {};
  if (gameObject()->activeInHierarchy()) m_getItemCooldownRoutine = StartCoroutine(GetItemCooldownRoutine());
}

Engine::Routine NGItemSelectionUI::GetItemCooldownRoutine() {
  const MenuItemPtr item = m_selectedItem;
  const std::string key = item ? ItemCooldownKey(item->ItemAutoID) : std::string();
  // The label is fetched again after each wait, as it may be gone by then. Once no time is left
  // the free caption is written and the loop ends.
  for (Engine::UILabel* caption = At(m_labels, 6); caption; caption = At(m_labels, 6)) {
    const std::optional<int64_t> left = item ? StoredUtcTime::SecondsLeft(key) : std::nullopt;
    caption->SetText(left ? CooldownCaption(*left) : Strings::IAP_FREE.str());
    if (!left) break;
    co_await Engine::WaitForSecondsRealtime{kCaptionStep};
  }
  m_getItemCooldownRoutine = {};
}

// The loading tips: two different items, once per menu scene

std::array<int, 2> NGItemSelectionUI::DrawTwo(int count) {
  std::array<int, 2> drawn{-1, -1};
  if (count < 1) return drawn;
  drawn[0] = Engine::Random::Range(0, count);
  if (count < 2) return drawn;
  do {
    drawn[1] = Engine::Random::Range(0, count);
  } while (drawn[1] == drawn[0]);
  return drawn;
}

void NGItemSelectionUI::DrawLoadingTips() {
  const std::array<int, 2> drawn = DrawTwo(static_cast<int>(items_.size()));
  const auto tip = [this](int position, MapInfoLoader::OptionalText& name, MapInfoLoader::OptionalText& hint) {
    if (position < 0) {
      name.reset();
      hint.reset();
      return;
    }
    const uint8_t id = items_[static_cast<size_t>(position)]->ItemAutoID;
    const ItemStrings* texts = Texts(id);
    name = texts && !texts->ItemName.isNull() ? texts->ItemName.str() : "Missing string";
    hint = texts && !texts->ItemHint.isNull() ? texts->ItemHint.str() : "Missing string";
    if (Vantiry::DebugU::enabled())
      Vantiry::DebugU::Log("Loading tip " + std::to_string(position) + ": " + *name + " - " + *hint);
  };
  tip(drawn[0], MapInfoLoader::itemWinName1, MapInfoLoader::itemWinDesc1);
  tip(drawn[1], MapInfoLoader::itemWinName2, MapInfoLoader::itemWinDesc2);
  MapInfoLoader::itemLoseName1 = MapInfoLoader::itemWinName1;
  MapInfoLoader::itemLoseDesc1 = MapInfoLoader::itemWinDesc1;
  MapInfoLoader::itemLoseName2 = MapInfoLoader::itemWinName2;
  MapInfoLoader::itemLoseDesc2 = MapInfoLoader::itemWinDesc2;
}

// The pre-match offer

bool NGItemSelectionUI::offerShown() const { return m_rewardedContainer && m_rewardedContainer->activeSelf(); }

// Shows the offer if the conditions hold and returns whether it did. On true, onFinish runs later
// from CloseOffer, whether the offer is declined, times out or is paid, so the caller waits for it
// instead of going on.
bool NGItemSelectionUI::CheckRewardedVideoItem(const std::function<void()>& onFinish) {
  const Loadout loadout = SelectionHooks::setUp().selectedItems();
  const MenuItemPtr empty = SelectionHooks::setUp().emptyItem();
  const auto filled = std::count_if(loadout.begin(), loadout.end(), [&empty](const MenuItemPtr& item) {
    return item && !(empty && item->sName == empty->sName);
  });
  const std::optional<Constants::RewardedVideoItem>& offer = Constants::rewardedVideoItem;
  // The offer setting is tested for presence before its fields are read. Two filled slots or more
  // rule the offer out, and an interval of 0 skips the wait; an interval of 5 minutes is stored as
  // 300 seconds.
  if (!m_rewardedContainer || Constants::VERSION == Constants::VERSIONS::PREMIUM || !AdsManager::IsRewardAvailable() ||
      !Constants::SHOW_REWARDED_POPUP() || !offer || filled >= 2 || offer->amount <= 0 ||
      (offer->intervalMinute > 0 && StoredUtcTime::SecondsLeft(kOfferIntervalKey)))
    return false;
  BindOfferButtons();
  StoredUtcTime::StoreFromNow(kOfferIntervalKey, static_cast<int64_t>(offer->intervalMinute) * 60);
  onRewardVideoCardFinish = onFinish;
  FillOffer();
  if (rewardItems_[0] == nullptr) return false;
  m_rewardedContainer->SetActive(true);
  offerVideoAsked_ = false;
  if (routine) StopCoroutine(routine);
  routine = StartCoroutine(RewardedVideoRoutine(static_cast<float>(offer->skipTime)));
  Engine::Debug::Log("Pre-match offer shown", kLogContext);
  return true;
}

void NGItemSelectionUI::BindOfferButtons() {
  // Runs for each offer, so it uses Set, which replaces the old handler where Add would stack one
  // more. Button 0 starts the video; 1 and 2 decline.
  Engine::Ref<NGItemSelectionUI> self = this;
  if (Engine::UIButton* watch = At(m_rewardedButtons, 0))
    Engine::EventDelegate::Set(watch->onClick, [self] {
      if (self) self->WatchOfferVideo();
    });
  for (size_t i = 1; i < 3; ++i)
    if (Engine::UIButton* decline = At(m_rewardedButtons, i))
      Engine::EventDelegate::Set(decline->onClick, [self] {
        if (self) self->CloseOffer();
      });
}

// Writes the captions and draws the offered items. Item k uses icon k, count label 6 + k and name
// label 8 + k, while label 5 is left to the countdown. With one item in the catalogue the second
// place is null, its icon hidden and its name blank.
void NGItemSelectionUI::FillOffer() {
  const std::pair<size_t, Text> texts[] = {{0, Strings::POPUP_BOOSTHERO},   {1, Strings::POPUP_ADSFORITEMS},
                                                    {2, Strings::POPUP_ADSFORITEMSDESC}, {3, Strings::POSTMATCH_REWARD},
                                                    {4, Strings::POPUP_OK},         {10, Strings::POPUP_CANCEL}};
  for (const auto& [index, text] : texts)
    if (Engine::UILabel* label = At(m_rewardedLabels, index)) label->SetText(text.str());
  for (size_t k = 0; k < 2; ++k)
    if (Engine::UILabel* label = At(m_rewardedLabels, 6 + k)) label->SetText("1");
  const std::array<int, 2> drawn = DrawTwo(static_cast<int>(items_.size()));
  for (size_t k = 0; k < 2; ++k) {
    rewardItems_[k] = drawn[k] < 0 ? nullptr : items_[static_cast<size_t>(drawn[k])];
    const MenuItemPtr& item = rewardItems_[k];
    if (Engine::UISprite* icon = At(m_rewardedIcons, k)) {
      icon->gameObject()->SetActive(item != nullptr);
      if (item) icon->SetSpriteName("item" + SelectionText::TwoDigits(item->ItemAutoID));
    }
    if (Engine::UILabel* label = At(m_rewardedLabels, 8 + k)) {
      const ItemStrings* itemTexts = item ? Texts(item->ItemAutoID) : nullptr;
      label->SetText(!item ? "" : itemTexts && !itemTexts->ItemName.isNull() ? itemTexts->ItemName.str() : "Missing string");
    }
  }
}

// Closes the offer after the given seconds of real time. The elapsed time goes up before each
// half-second wait, so a duration of 10 takes 20 waits. The caption cuts the fraction instead of
// rounding: 9.5 left shows 9.
Engine::Routine NGItemSelectionUI::RewardedVideoRoutine(float duration) {
  float elapsed = 0;
  const auto write = [this, duration, &elapsed] {
    if (Engine::UILabel* label = At(m_rewardedLabels, 5))
      label->SetText(Strings::MULTIPLAYER_TIME_REMAINING.str() + ": " +
                     std::to_string(static_cast<int>(std::max(0.0f, duration - elapsed))));
  };
  write();
  while (elapsed < duration && offerShown()) {
    elapsed += kCaptionStep;
    write();
    co_await Engine::WaitForSecondsRealtime{kCaptionStep};
  }
  // The handle is cleared first, so CloseOffer does not stop the coroutine it is being called
  // from.
  routine = {};
  if (offerShown()) CloseOffer();
}

void NGItemSelectionUI::CloseOffer() {
  Show(m_rewardedContainer.get(), false);
  offerVideoAsked_ = false;
  if (routine) StopCoroutine(routine);
  routine = {};
  // The callback is moved out and the field emptied before the call, so it runs once even if it
  // opens a new offer or closes this one again. A moved-from std::function may still hold
  // something, hence the explicit nullptr.
  std::function<void()> finish = std::move(onRewardVideoCardFinish);
  onRewardVideoCardFinish = nullptr;
  if (finish) finish();
}

// The countdown stops while the video plays; a video that pays nothing leaves the offer up.
void NGItemSelectionUI::WatchOfferVideo() {
  if (!offerShown()) return;
  if (routine) StopCoroutine(routine);
  routine = {};
  // Set before the request, so a reward event raised during the call is already accepted. No
  // callback is passed, as payment comes through onRewardedWatched and OnRewardWatched.
  offerVideoAsked_ = true;
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_ITEM_VIDEO, nullptr, false);
}

// Pays only the offer's own video, while the offer is up: each offered item once, equipped.
void NGItemSelectionUI::OnRewardWatched() {
  if (!offerShown() || !offerVideoAsked_ || AdsManager::lastTag() != AdsManager::HEYZAP_ITEM_VIDEO) return;
  // Cleared before paying, so a repeated event cannot pay twice.
  offerVideoAsked_ = false;
  {
    Profile::SaveScope scope;
    for (const MenuItemPtr& item : rewardItems_) {
      if (!item) continue;
      SelectionHooks::setUp().addOwnedItem(item);
      ++item->itemQuantity;
      LiveProfile().Save(std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + item->sName, item->itemQuantity, true);
    }
  }
  for (const MenuItemPtr& item : rewardItems_) {
    if (!item) continue;
    SelectionHooks::setUp().onSelectItem(item);
    RefreshIcon(item);
  }
  Engine::Debug::Log("Pre-match offer paid", kLogContext);
  // Closing runs the finish callback, so it comes last, after the items have been handed to the
  // loadout.
  CloseOffer();
}
