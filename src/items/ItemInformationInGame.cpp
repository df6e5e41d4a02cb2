/*
 * Builds the store's rows from the game configuration and scrolls the list to a chosen one.
 * StartRoutine fills rows_ and the store's dictionary, waits for the end of the frame and then
 * enlarges the rows. ScrollTo only sets up a scroll, unless it is immediate, and Update carries it
 * on frame by frame.
 */
#include "items/ItemInformationInGame.h"

#include <algorithm>
#include <memory>

#include "config/GameConfig.h"
#include "items/InGameStoreManager.h"
#include "items/ItemTemplate.h"
#include "items/ItemTemplateInGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIScrollList.h"
#include "units/Skill.h"

void ItemInformationInGame::Reflect(Engine::Reflector& r) {
  r.Field("lstStoreItems", lstStoreItems);
  r.Field("itemTemplate", itemTemplate);
  r.Field("emptySpace", emptySpace);
}

void ItemInformationInGame::StartInGameItems() { StartCoroutine(StartRoutine()); }

Engine::Routine ItemInformationInGame::StartRoutine() {
  const GameConfig* config = GameConfig::Instance();
  if (!lstStoreItems || !itemTemplate || !config) co_return;
  InGameStoreManager* store = InGameStoreManager::instance();
  AddSpacer();
  for (const Engine::TemplateRef& entry : config->ItemsV2) {
    if (!entry) continue;
    std::unique_ptr<Skill> fields = ItemTemplate::ReadSkill(*entry);
    if (!fields || fields->isPassive || !fields->inGameStore) continue;
    Engine::GameObject* object = Engine::Object::Instantiate(itemTemplate.get());
    ItemTemplateInGame* row = object ? object->GetComponent<ItemTemplateInGame>() : nullptr;
    if (!row) {
      if (object) Engine::Object::Destroy(object);
      continue;
    }
    lstStoreItems->AddItem(object);
    // Read before the move below, after which fields may be empty.
    const int id = fields->ItemAutoID;
    row->SetTemplate(entry.get(), std::move(fields));
    rows_.emplace_back(row);
    // try_emplace leaves an existing entry alone, which is what keeps the first row of a repeated
    // id.
    if (store) store->inGameStoreItemsDictionary.try_emplace(id, row);
  }
  AddSpacer();
  co_await Engine::WaitForEndOfFrame{};
  for (const auto& row : rows_) {
    if (row) row->transform()->SetLocalScale(row->transform()->localScale() * kRowScale);
  }
}

void ItemInformationInGame::AddSpacer() {
  if (!emptySpace) return;
  if (Engine::GameObject* spacer = Engine::Object::Instantiate(emptySpace.get())) lstStoreItems->AddItem(spacer);
}

void ItemInformationInGame::UpdateButtons() {
  for (const auto& row : rows_) {
    if (row) row->UpdateButton();
  }
}

void ItemInformationInGame::ScrollTo(const ItemTemplateInGame* row, float seconds) {
  if (!lstStoreItems || !row) return;
  const int count = lstStoreItems->Count();
  int index = -1;
  for (int i = 0; i < count && index < 0; ++i) {
    if (lstStoreItems->GetItem(i) == row->gameObject()) index = i;
  }
  if (index < 0) return;
  // Starts from the last position set here, so a call in mid-scroll goes on without a jump.
  scrollFrom_ = scrollAt_;
  // The target is a share of the list's length, spacers counted: index 5 of 11 entries gives 5 /
  // 10 = 0.5. A lone entry gives 0 instead of a division by zero.
  scrollTo_ = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
  scrollSeconds_ = seconds;
  scrollElapsed_ = 0;
  // Update takes a scroll of no length as finished, so the jump has to be made here.
  if (seconds <= 0) {
    scrollAt_ = scrollTo_;
    lstStoreItems->ScrollListTo(scrollAt_);
  }
}

void ItemInformationInGame::Update() {
  // Past this test scrollSeconds_ is greater than the elapsed time and so above zero, which the
  // division below needs.
  if (!lstStoreItems || scrollElapsed_ >= scrollSeconds_) return;
  scrollElapsed_ = std::min(scrollSeconds_, scrollElapsed_ + Engine::Time::unscaledDeltaTime());
  const float t = scrollElapsed_ / scrollSeconds_;
  scrollAt_ = scrollFrom_ + (scrollTo_ - scrollFrom_) * t;
  lstStoreItems->ScrollListTo(scrollAt_);
}

// Since y counts down from the top, the top edge is the lower one less the height: a lower left of
// (64, 128) with a 32 by 32 picture gives (64, 96, 32, 32).
Engine::Rect ItemInformationInGame::IconRect(Engine::Vector2 lowerLeft, Engine::Rect picture) {
  return {lowerLeft.x, lowerLeft.y - picture.height, picture.width, picture.height};
}
