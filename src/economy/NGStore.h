#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "selection/AbsWidgetPanel.h"

namespace Engine {
class UILabel;
}

// The store frame, in its least form: shown on a tab, with its own currency labels. The tabs'
// contents are the store's own.
class NGStore : public AbsWidgetPanel {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Display(bool visible) override { SetShown(visible); }

  void ShowTab(int tab);
  void Close() { Display(false); }
  int currentTab() const { return currentTab_; }
  void UpdateCurrency(const std::string& gold, const std::string& gems);

  std::vector<Engine::Ref<Engine::UILabel>> m_currencyLabels;  // 0 gold, 1 crystals

 private:
  int currentTab_ = 0;
};
