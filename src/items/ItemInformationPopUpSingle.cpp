/*
 * Fills and moves the store's detail popup. UpdatePopUp takes the counts from the item and the
 * price from its row, then ShowTexts and ShowLevels look up the wording through RecordOf and
 * StatOf. Show and Hide only move the popup, so its contents last until the next UpdatePopUp, and
 * BuyUpgrade hands the purchase to the row remembered there. Parts are hidden in two ways: text
 * lines and arrows are disabled, while icons and the buy button go to a far depth.
 */
#include "items/ItemInformationPopUpSingle.h"

#include <cstdint>
#include <string>

#include "items/ItemInformationInGame.h"
#include "items/ItemTemplateInGame.h"
#include "items/StoreWidgets.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UISprite.h"
#include "units/Skill.h"

using StoreWidgets::SetLocalDepth;
using StoreWidgets::SetText;

namespace {

constexpr float kHiddenDepth = -2000;
constexpr float kLevelBadgeDepth = -5000;
constexpr float kQuantityBadgeDepth = 0.5f;
constexpr float kShownDepth = -1;

// An unset widget is skipped, so a popup set up without some of its parts still works.
template <typename Widget>
void Draw(const Engine::Ref<Widget>& widget, bool shown) {
  if (widget) widget->SetEnabled(shown);
}

// Entry `index` of a text list; empty where the list has none.
std::string At(const TextArray& texts, int index) {
  if (!texts || index < 0 || index >= static_cast<int>(texts->size())) return {};
  return (*texts)[static_cast<size_t>(index)].str();
}

// The table's key is a single byte, so ids outside 0 to 255 are turned away before the cast; 256
// would otherwise become 0 and find another item's record. The result points into the table and is
// not a copy.
const ItemStrings* RecordOf(const Skill& item) {
  if (!Strings::ITEM_DESCRIPTIONV2 || item.ItemAutoID < 0 || item.ItemAutoID > 255) return nullptr;
  const auto found = Strings::ITEM_DESCRIPTIONV2->find(static_cast<std::uint8_t>(item.ItemAutoID));
  return found != Strings::ITEM_DESCRIPTIONV2->end() ? &found->second : nullptr;
}

// Takes a null record too, so callers can pass on what RecordOf gave them. Null also stands for a
// record without stats and for a line past their end.
const SkillStatsStrings* StatOf(const ItemStrings* record, size_t line) {
  if (!record || !record->ItemStats || line >= record->ItemStats->size()) return nullptr;
  return &(*record->ItemStats)[line];
}

}  // namespace

void ItemInformationPopUpSingle::Reflect(Engine::Reflector& r) {
  r.Field("ItemName", ItemName);
  r.Field("ItemDescription", ItemDescription);
  r.Field("ItemQuantity", ItemQuantity);
  r.Field("ItemLevel", ItemLevel);
  r.Field("ItemValue", ItemValue);
  r.Field("ButtonText", ButtonText);
  r.Field("ItemLevelCurrentLabel", ItemLevelCurrentLabel);
  r.Field("ItemLevelNextLabel", ItemLevelNextLabel);
  r.Field("ItemPicture", ItemPicture);
  r.Field("AttributeNames", AttributeNames);
  r.Field("AttributeLevelCurrent", AttributeLevelCurrent);
  r.Field("AttributeLevelNext", AttributeLevelNext);
  r.Field("AttributesArrows", AttributesArrows);
  r.Field("buttonParent", buttonParent);
  r.Field("crystalIcon", crystalIcon);
  r.Field("goldIcon", goldIcon);
  r.Field("quantityBackground", quantityBackground);
  r.Field("levelBackground", levelBackground);
}

// This wording is the same for every item, so it is set once; ShowLevels only switches the label
// on and off.
void ItemInformationPopUpSingle::Start() { SetText(ItemLevelNextLabel, Strings::MULTIPLAYER_NEXT_LEVEL.str()); }

void ItemInformationPopUpSingle::UpdatePopUp(Skill* item, ItemTemplateInGame* row) {
  itemTemplate = row;
  if (!item) return;
  SetText(ItemQuantity, std::to_string(item->itemQuantity));
  SetText(ItemLevel, std::to_string(item->itemQuantity));
  SetLocalDepth(levelBackground.get(), kLevelBadgeDepth);
  SetLocalDepth(quantityBackground.get(), kQuantityBadgeDepth);
  // Without a row the price reads 0 in gold, and BuyUpgrade then only hides the popup.
  const bool gold = row ? row->isGold : true;
  currentItemPrice = row ? row->iPrice : 0;
  SetText(ItemValue, std::to_string(currentItemPrice));
  SetLocalDepth(goldIcon.get(), gold ? kShownDepth : kHiddenDepth);
  SetLocalDepth(crystalIcon.get(), gold ? kHiddenDepth : kShownDepth);
  SetText(ButtonText, Strings::MENU_BUY.str());
  ShowTexts(*item);
  if (ItemPicture) ItemPicture->SetPixelRect(ItemInformationInGame::IconRect(item->ezPictureVector, item->picture));
  ShowLevels(*item);
}

// An item without a text record, a description or a stat value at an index reads as empty.
void ItemInformationPopUpSingle::ShowTexts(const Skill& item) {
  const ItemStrings* record = RecordOf(item);
  SetText(ItemName, record ? record->ItemName.str() : std::string());
  SetText(ItemDescription, record ? At(record->ItemDescription, item.indexLevel) : std::string());
  // Runs over the widgets, not the item's stats, so that lines the item doesn't fill are blanked
  // and keep nothing of the item shown before.
  for (size_t line = 0; line < AttributeNames.size(); ++line) {
    const SkillStatsStrings* stat = StatOf(record, line);
    SetText(AttributeNames[line], stat ? stat->SkillStatName.str() : std::string());
  }
  for (size_t line = 0; line < AttributeLevelCurrent.size(); ++line) {
    const SkillStatsStrings* stat = StatOf(record, line);
    SetText(AttributeLevelCurrent[line], stat ? At(stat->SkillStatValues, item.indexLevel) : std::string());
  }
}

// The stock serves as the level owned. With a maximum of 3 and a stock of 2, the current label
// shows 2 and the next-level column appears; at a stock of 3 the column and the buy button go. An
// item with a maximum below 2 shows no level labels and keeps its button whatever its stock.
void ItemInformationPopUpSingle::ShowLevels(const Skill& item) {
  const int stock = item.itemQuantity;
  const int top = item.itemMaxLevel;
  const bool levels = top >= 2;
  const bool next = levels && stock < top;
  Draw(ItemLevelCurrentLabel, levels);
  if (levels) SetText(ItemLevelCurrentLabel, Strings::MENU_LEVEL.str() + " " + std::to_string(stock));
  Draw(ItemLevelNextLabel, next);
  const ItemStrings* record = RecordOf(item);
  for (size_t line = 0; line < AttributeLevelNext.size(); ++line) {
    const SkillStatsStrings* stat = next ? StatOf(record, line) : nullptr;
    // The values count from 0, so the entry at the stock's own number belongs to the level after
    // it: a stock of 2 reads the third value. If the list ends earlier, the text is empty but the
    // line still shows.
    if (stat) SetText(AttributeLevelNext[line], At(stat->SkillStatValues, stock));
    ShowNextLine(line, stat != nullptr);
  }
  SetLocalDepth(buttonParent.get(), levels && !next ? kHiddenDepth : kShownDepth);
}

// The line must be a valid index into AttributeLevelNext. The arrows have a check of their own, so
// their list may be shorter.
void ItemInformationPopUpSingle::ShowNextLine(size_t line, bool shown) {
  Draw(AttributeLevelNext[line], shown);
  if (line < AttributesArrows.size()) Draw(AttributesArrows[line], shown);
}

void ItemInformationPopUpSingle::Show() { transform()->SetLocalPosition(kShownPosition); }
// The popup is moved far below the screen instead of being disabled, so UpdatePopUp can fill it
// while it is out of sight.
void ItemInformationPopUpSingle::Hide() { transform()->SetLocalPosition(kHiddenPosition); }

// The popup closes whether or not there is a row, and without looking at how the purchase went.
void ItemInformationPopUpSingle::BuyUpgrade() {
  if (ItemTemplateInGame* row = itemTemplate.get()) row->BuyProduct();
  Hide();
}
