/*
 * Fills the in-game store's scroll list with one row per store item, framed by a copy of
 * emptySpace at each end, and later refreshes the buttons of those rows. StartInGameItems only
 * appends, so a second call adds a second set.
 */
#include "network/NetItemInformationInGame.h"

#include "network/ItemTemplateInGame_MP.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/NetSkill.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UIScrollList.h"

namespace {
constexpr const char* kLogContext = "NetItemInformationInGame";
}  // namespace

void NetItemInformationInGame::Reflect(Engine::Reflector& r) {
  r.Field("lstStoreItems", lstStoreItems);
  r.Field("itemTemplate", itemTemplate);
  r.Field("emptySpace", emptySpace);
}

void NetItemInformationInGame::AddRow(const Engine::GameObject* from) {
  if (!from || !lstStoreItems) return;
  Engine::GameObject* row = Engine::Object::Instantiate(from);
  row->SetActive(true);
  lstStoreItems->AddItem(row);
}

void NetItemInformationInGame::StartInGameItems() {
  if (!lstStoreItems) {
    Engine::Debug::LogWarning("no store list to fill", kLogContext);
    return;
  }
  AddRow(emptySpace.get());
  const MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get();
  // Without a store the count is 0, and the list gets just the two spacers.
  const int count = store ? static_cast<int>(store->inGameStoreItems.size()) : 0;
  for (int index = 0; index < count && itemTemplate; ++index) {
    Engine::GameObject* item = store->inGameStoreItems[static_cast<size_t>(index)].get();
    NetSkill* skill = item ? item->GetComponentInChildren<NetSkill>(true) : nullptr;
    Engine::GameObject* row = Engine::Object::Instantiate(itemTemplate.get());
    row->SetActive(true);
    lstStoreItems->AddItem(row);
    // An item without a NetSkill still gets a row, but its template is not filled in. Later rows
    // keep their store position: if item 1 is empty, item 2 is still passed index 2.
    if (auto* template_ = row->GetComponentInChildren<ItemTemplateInGame_MP>(true); template_ && skill) {
      template_->SetTemplate(skill->gameObject(), index);
    }
  }
  AddRow(emptySpace.get());
}

// The rows live under the list, which may sit outside this object.
void NetItemInformationInGame::UpdateButtons() {
  // Without a list the search starts from this object instead; inactive rows are included.
  const Engine::Component* rows = lstStoreItems ? static_cast<const Engine::Component*>(lstStoreItems.get()) : this;
  for (ItemTemplateInGame_MP* row : rows->GetComponentsInChildren<ItemTemplateInGame_MP>(true)) row->UpdateButton();
}
