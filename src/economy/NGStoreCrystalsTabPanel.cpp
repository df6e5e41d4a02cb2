/*
 * Fills the crystal tab by cloning one hidden template row per usable catalogue item, after which
 * each row handles its own press and price colour. The display handlers in the header schedule the
 * scroll reset, which ends in RepositionScroll.
 */
#include "economy/NGStoreCrystalsTabPanel.h"

#include "config/StoreCatalogue.h"
#include "economy/NGStoreItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "selection/SelectionText.h"

void NGStoreCrystalsTabPanel::Reflect(Engine::Reflector& r) {
  NGStoreTabPanel::Reflect(r);
  r.Field("m_itemTemplate", m_itemTemplate);
}

void NGStoreCrystalsTabPanel::Init(NGStore* store, NGStoreTabItem::Data* data, std::string_view catalogue,
                                   const std::string& source) {
  NGStoreTabPanel::Init(store, data);
  if (!m_itemTemplate) return;
  // The template itself stays hidden and its clones start hidden too, so each row is switched on
  // only after its Init has filled it.
  m_itemTemplate->gameObject()->SetActive(false);
  Engine::Transform* parent = m_itemTemplate->transform()->parent();
  for (const StoreCatalogue::Item& item : StoreCatalogue::Read(catalogue, source).items) {
    // Skipped items use up no number, since names count the rows kept: after two kept rows the
    // next one is number 3.
    if (item.id.empty() || !item.isConversion()) continue;
    NGStoreItem* row = Engine::Object::Instantiate(m_itemTemplate.get(), parent);
    row->gameObject()->SetName("ExchangeRow" + SelectionText::TwoDigits(static_cast<int>(rows_.size()) + 1));
    row->Init(item.crystalCost.value_or(0), item.goldAmount.value_or(0), item.image.value_or(""));
    row->gameObject()->SetActive(true);
    rows_.emplace_back(row);
  }
}

void NGStoreCrystalsTabPanel::RepositionScroll() {
  if (m_itemTemplate) ResetScrollAbove(*m_itemTemplate->transform());
}
