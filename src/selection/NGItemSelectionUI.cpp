#include "selection/NGItemSelectionUI.h"

#include <algorithm>
#include <cstdio>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UISprite.h"

namespace {

Profile& LiveProfile() {
  Profile* profile = Profile::instance();
  return profile ? *profile : Profile::Create();
}

std::string ItemSpriteName(uint8_t id) {
  char name[16];
  std::snprintf(name, sizeof name, "item%02u", static_cast<unsigned>(id));
  return name;
}

std::string SlotKey(int slot) { return std::string(SaveKey::PLAYER_TAKEN_ITEM_PREFIX) + std::to_string(slot); }

}  // namespace

void NGItemSelectionUI::Reflect(Engine::Reflector& r) {
  r.Field("m_slotStrip", m_slotStrip);
  r.Field("m_slotIcons", m_slotIcons);
  r.Field("m_slotFrames", m_slotFrames);
}

void NGItemSelectionUI::Awake() { BuildCatalogue(); }

void NGItemSelectionUI::BuildCatalogue() {
  if (!items_.empty()) return;
  const Profile& profile = LiveProfile();
  for (const auto& [id, name] : Constants::ITEM_NAMES()) {
    auto item = std::make_shared<MenuItem>();
    item->sName = std::string(name);
    item->ItemAutoID = static_cast<uint8_t>(id);
    item->itemQuantity = profile.RestoreInt(std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + item->sName);
    items_.push_back(std::move(item));
  }
}

std::vector<MenuItemPtr> NGItemSelectionUI::ownedItems() const {
  std::vector<MenuItemPtr> owned;
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(owned),
               [](const MenuItemPtr& item) { return item->itemQuantity > 0; });
  return owned;
}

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

void NGItemSelectionUI::Display(bool visible) {
  DisplayAsCurrent(visible);
}

void NGItemSelectionUI::ShowSlots(bool visible) {
  if (m_slotStrip) m_slotStrip->SetActive(visible);
}

bool NGItemSelectionUI::slotsShown() const { return m_slotStrip && m_slotStrip->activeSelf(); }

void NGItemSelectionUI::UpdateSlots(const Loadout& loadout, const MenuItemPtr& emptyItem, int currentSlot,
                                    bool updateIcons) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (slot < static_cast<int>(m_slotFrames.size()) && m_slotFrames[slot]) {
      m_slotFrames[slot]->SetSpriteName(slot == currentSlot ? "big_selected_frame" : "button_frame");
    }
    if (!updateIcons || slot >= static_cast<int>(m_slotIcons.size()) || !m_slotIcons[slot]) continue;
    const MenuItemPtr& item = loadout[slot];
    const bool empty = !item || (emptyItem && item->sName == emptyItem->sName);
    m_slotIcons[slot]->gameObject()->SetActive(!empty);
    if (!empty) m_slotIcons[slot]->SetSpriteName(ItemSpriteName(item->ItemAutoID));
  }
}
