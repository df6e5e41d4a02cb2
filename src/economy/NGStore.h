#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "economy/NGStoreTabItem.h"
#include "platform/engine/Ref.h"
#include "selection/AbsWidgetPanel.h"

namespace Engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
struct TextAsset;
}  // namespace Engine

class NGStoreTabPanel;

// The store of the menus: a strip of tab buttons built once from the tab list, one panel per tab,
// the player's gold and crystals as the set-up formats them, and the way back. Everything it sells
// is paid in crystals through the profile.
class NGStore : public AbsWidgetPanel {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnEnable() override;

  // Shows or hides the store (only when that changes), tells `onDisplay`, and when showing opens
  // `tab`; a negative tab keeps the current one.
  void Display(bool value, int8_t tab);
  void Display(bool visible) override { Display(visible, -1); }
  void ShowTab(int tab) { Display(true, static_cast<int8_t>(tab)); }
  void DisplayTab(int index);
  void DisplayTab(NGStoreTabPanel* target, bool value);
  void UpdateCurrency(const std::string& goldAmount, const std::string& gemAmount);
  void BackFromStore();

  // The catalogue text of this build's edition.
  const Engine::TextAsset* catalogueAsset() const;

  Engine::Ref<Engine::UIGrid> m_grid;
  Engine::Ref<Engine::UIScrollView> m_scroll;
  std::vector<Engine::Ref<Engine::UILabel>> m_currencyLabels;   // 0 gold, 1 crystals
  std::vector<Engine::Ref<Engine::UIButton>> m_currencyButtons;  // each opens the crystal tab
  Engine::Ref<NGStoreTabItem> m_tabItemTemplate;
  std::shared_ptr<const Engine::TextAsset> textItemsFile, textItemsFilePremium, textItemsFilePremiumOstrela,
      textItemsFileSamsungApps, textItemsFileAmazon, textItemFileHamrow;
  // The tab list in display order; its entries' indices are the tabs' numbers.
  std::vector<NGStoreTabItem::Data> m_tabData;
  Vantiry::Event<bool> onDisplay;

 private:
  static constexpr int kCrystalTab = 2;
  static constexpr uint8_t kGoldenChestId = 7;

  void BuildTabs();
  void InitPanels();
  // The first entry, counting from 0, with a panel and an active tab button.
  int FirstOpenableTab() const;
  void ResetScroll();
};
