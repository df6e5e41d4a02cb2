/*
 * Builds the store's tab strip and panels from one list and decides which tab is open. Awake makes
 * a button for each enabled entry, sets up the panels and opens the first tab; later calls go
 * through Display, which switches the store on and then picks the tab. Tabs are opened by clicking
 * their button in code, so a player's click and a call from elsewhere take the same path. Buttons
 * and panels hold pointers into the tab list, so it must not change size once they are built.
 */
#include "economy/NGStore.h"

#include <string>

#include "config/Constants.h"
#include "economy/NGStoreChestTabPanel.h"
#include "economy/NGStoreCrystalsTabPanel.h"
#include "economy/NGStoreTabPanel.h"
#include "economy/StoreHooks.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "selection/SelectionText.h"

void NGStore::Reflect(Engine::Reflector& r) {
  r.Field("m_grid", m_grid);
  r.Field("m_scroll", m_scroll);
  r.Field("m_currencyLabels", m_currencyLabels);
  r.Field("m_currencyButtons", m_currencyButtons);
  r.Field("m_tabItemTemplate", m_tabItemTemplate);
  r.Field("textItemsFile", textItemsFile);
  r.Field("textItemsFilePremium", textItemsFilePremium);
  r.Field("textItemsFilePremiumOstrela", textItemsFilePremiumOstrela);
  r.Field("textItemsFileSamsungApps", textItemsFileSamsungApps);
  r.Field("textItemsFileAmazon", textItemsFileAmazon);
  r.Field("textItemFileHamrow", textItemFileHamrow);
  r.Field("m_tabData", m_tabData);
}

// The edition is tested before the channel, so a channel counts only within its own edition: a
// premium build on HAMROW gets the general premium text. The result is null when the chosen asset
// isn't set.
const Engine::TextAsset* NGStore::catalogueAsset() const {
  const bool premium = Constants::VERSION == Constants::VERSIONS::PREMIUM;
  const Constants::IAP_VERSIONS channel = Constants::IAP_VERSION;
  if (premium) {
    return (channel == Constants::IAP_VERSIONS::OSTRELA ? textItemsFilePremiumOstrela : textItemsFilePremium).get();
  }
  return (channel == Constants::IAP_VERSIONS::HAMROW ? textItemFileHamrow : textItemsFile).get();
}

// The store is built once, the first time it is switched on; showing and hiding only toggle it.
void NGStore::Awake() {
  // Display takes the tab as an int8_t, which ends at 127. The cut has to come before the tabs are
  // built, because they keep the addresses of entries: a list of 130 keeps entries 0 to 126.
  if (m_tabData.size() > 127) {
    Engine::Debug::LogWarning("[NGStore] the tab list holds " + std::to_string(m_tabData.size()) +
                              " entries; tab indices stop at 127");
    m_tabData.resize(127);
  }
  for (size_t i = 0; i < m_currencyButtons.size() && i < 2; ++i) {
    if (m_currencyButtons[i]) Engine::EventDelegate::Add(m_currencyButtons[i]->onClick, [this] { Display(true, kCrystalTab); });
  }
  BuildTabs();
  InitPanels();
  // Comes after the panels are set up, since a panel may switch its own tab button off there, as
  // the chest panel does without a chest. The first tab is then chosen among those still active.
  DisplayTab(0);
  if (m_grid) m_grid->repositionNow = true;
  ResetScroll();
}

void NGStore::OnEnable() { ResetScroll(); }

void NGStore::ResetScroll() {
  if (m_scroll) m_scroll->ResetPosition();
}

void NGStore::BuildTabs() {
  if (!m_tabItemTemplate) return;
  // The template stays hidden and serves only as the source; each copy is switched on after its
  // Init.
  m_tabItemTemplate->gameObject()->SetActive(false);
  Engine::Transform* parent = m_tabItemTemplate->transform()->parent();
  for (size_t i = 0; i < m_tabData.size(); ++i) {
    // A disabled entry gets no button but keeps its number: with entry 1 disabled, the third entry
    // is still tab 2, which fixed numbers such as kCrystalTab rely on.
    if (!m_tabData[i].enabled) continue;
    NGStoreTabItem* item = Engine::Object::Instantiate(m_tabItemTemplate.get(), parent);
    item->gameObject()->SetName("StoreTab" + SelectionText::TwoDigits(static_cast<int>(i)));
    item->Init(this, &m_tabData[i])->SetActive(true);
  }
}

void NGStore::InitPanels() {
  const Engine::TextAsset* catalogue = catalogueAsset();
  for (NGStoreTabItem::Data& entry : m_tabData) {
    NGStoreTabPanel* panel = entry.targetTab.get();
    if (!panel) continue;
    // The special panels need more than the entry, so they are tried before the plain Init.
    // Without a catalogue the crystal panel gets an empty text.
    if (auto* crystals = dynamic_cast<NGStoreCrystalsTabPanel*>(panel)) {
      crystals->Init(this, &entry, catalogue ? catalogue->text : std::string(), catalogue ? catalogue->path : "no catalogue");
    } else if (auto* chest = dynamic_cast<NGStoreChestTabPanel*>(panel)) {
      chest->Init(this, &entry, kGoldenChestId);
    } else {
      panel->Init(this, &entry);
    }
  }
}

void NGStore::Display(bool value, int8_t tab) {
  // Switching on comes before DisplayTab, because the first activation runs Awake and so creates
  // the buttons that DisplayTab clicks.
  if (gameObject()->activeSelf() != value) gameObject()->SetActive(value);
  onDisplay.Invoke(value);
  if (value) DisplayTab(tab);
}

int NGStore::FirstOpenableTab() const {
  for (size_t i = 0; i < m_tabData.size(); ++i) {
    const NGStoreTabItem* button = m_tabData[i].tabButton.get();
    if (m_tabData[i].targetTab && button && button->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

void NGStore::DisplayTab(int index) {
  if (index < 0) {
    NGStoreTabItem* current = NGStoreTabItem::current();
    NGStoreTabPanel* panel = current && current->data() ? current->data()->targetTab.get() : nullptr;
    // The current tab is reused only if both its button and its panel are active; otherwise the
    // choice starts again from tab 0.
    if (current && current->activeSelf() && panel && panel->activeSelf()) {
      current->OnClick();
      return;
    }
    index = 0;
  }
  const bool usable = index < static_cast<int>(m_tabData.size()) && m_tabData[index].tabButton &&
                      m_tabData[index].tabButton->activeSelf();
  // A number past the end, or a tab whose button is missing or off, falls back: asking for tab 5
  // of 4 opens the first usable one.
  if (!usable) index = FirstOpenableTab();
  // No entry to open: the store shows its frame alone.
  if (index < 0) return;
  if (NGStoreTabItem* button = m_tabData[index].tabButton.get()) button->OnClick();
}

void NGStore::DisplayTab(NGStoreTabPanel* target, bool value) {
  if (target) target->Display(value);
}

void NGStore::UpdateCurrency(const std::string& goldAmount, const std::string& gemAmount) {
  const std::string texts[] = {goldAmount, gemAmount};
  for (size_t i = 0; i < m_currencyLabels.size() && i < 2; ++i) {
    if (m_currencyLabels[i]) m_currencyLabels[i]->SetText(texts[i]);
  }
}

void NGStore::BackFromStore() { StoreHooks::menus().backFromStore(); }
