#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/NGStoreTabPanel.h"

class NGStoreItem;

// The crystal tab: one exchange row per "conversion" item of the store catalogue, in file order.
class NGStoreCrystalsTabPanel : public NGStoreTabPanel {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  using NGStoreTabPanel::Init;
  // Builds the rows once from the catalogue text; `source` names it in log lines.
  void Init(NGStore* store, NGStoreTabItem::Data* data, std::string_view catalogue, const std::string& source);
  void OnDisplayed(bool value) override { ScheduleScrollReset(value); }
  void OnStoreDisplayed(bool value) override { ScheduleScrollReset(value); }
  void RepositionScroll();

  const std::vector<Engine::Ref<NGStoreItem>>& rows() const { return rows_; }

  Engine::Ref<NGStoreItem> m_itemTemplate;

 private:
  std::vector<Engine::Ref<NGStoreItem>> rows_;
};
