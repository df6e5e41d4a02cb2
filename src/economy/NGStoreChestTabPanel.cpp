/*
 * Sells one chest, singly or as a discounted bundle, and shows its drop rates. Init looks the
 * chest up, binds the buttons, reads the prices from the remote settings and follows currency
 * changes so that price colours stay right. A purchase click only checks the balance here; the
 * chest screen takes over from there. If the chest or its drop table is missing, the tab's button
 * is switched off and the labels are left alone.
 */
#include "economy/NGStoreChestTabPanel.h"

#include <climits>
#include <cmath>
#include <string>

#include "config/Constants.h"
#include "config/GoldenChestConfig.h"
#include "economy/ChestUI.h"
#include "economy/DropRateText.h"
#include "economy/LootChest.h"
#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "economy/LootDropTableContent.h"
#include "economy/StoreHooks.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "localization/TextFormat.h"
#include "platform/base/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

namespace {

const Engine::Color kRed{1, 0, 0, 1};
const Engine::Color kBrown{150 / 255.0f, 105 / 255.0f, 42 / 255.0f, 1};

RemoteConfig::GoldenChestConfig Config() {
  // Without remote settings the defaults of the config type apply, so callers get a config in
  // either case.
  return Constants::goldenChestConfig.value_or(RemoteConfig::GoldenChestConfig{});
}

bool Affordable(int price) {
  const Profile* profile = Profile::instance();
  return profile && profile->CheckCurrency(false, price);
}

std::string ChestName(const Loot::LootChest& chest) {
  // The chest's own name stands in when the name table is missing or has no entry for it.
  if (!Strings::CHEST_NAMES) return chest.name;
  const auto name = Strings::CHEST_NAMES->find(chest.name);
  return name != Strings::CHEST_NAMES->end() ? name->second.str() : chest.name;
}

}  // namespace

void NGStoreChestTabPanel::Reflect(Engine::Reflector& r) {
  NGStoreTabPanel::Reflect(r);
  r.Field("m_buttons", m_buttons);
  r.Field("m_dropRatePopup", m_dropRatePopup);
}

void NGStoreChestTabPanel::Init(NGStore* store, NGStoreTabItem::Data* data, uint8_t chestId) {
  NGStoreTabPanel::Init(store, data);
  Loot::LootChestData* chests = Loot::Find<Loot::LootChestData>();
  m_chest = chests ? chests->GetChest(chestId) : nullptr;
  if (m_chest) m_curChest.emplace(*m_chest);
  const auto bind = [this](size_t index, void (NGStoreChestTabPanel::*handler)()) {
    // Buttons that are absent from the list or unset are skipped, so a panel may have fewer than
    // four.
    if (index < m_buttons.size() && m_buttons[index]) Engine::EventDelegate::Add(m_buttons[index]->onClick, [this, handler] { (this->*handler)(); });
  };
  bind(0, &NGStoreChestTabPanel::Purchase);
  bind(1, &NGStoreChestTabPanel::Purchase10);
  bind(2, &NGStoreChestTabPanel::ShowDropRateInfo);
  bind(3, &NGStoreChestTabPanel::ShowDropRateInfo);
  if (!m_chest || !m_curChest || !m_curChest->lootDropTableContent) {
    // From here on a filled m_curChest means that its drop table exists. UpdateLabels and
    // ShowDropRateInfo test only the former before they read the table.
    m_curChest.reset();
    if (NGStoreTabItem* button = tabButton()) button->SetActive(false);
    return;
  }
  if (NGStoreTabItem* button = tabButton()) button->SetText(ChestName(*m_chest));
  const RemoteConfig::GoldenChestConfig config = Config();
  m_price = config.price;
  m_price10 = config.discountedPrice();
  if (Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate(); currency && currencySubscription_ == 0) {
    // The id guards against a second subscription if Init runs again, and OnDestroy uses it to
    // remove the handler, which captures this panel.
    currencySubscription_ = currency->Add([this] { CheckPrice(); });
  }
}

void NGStoreChestTabPanel::OnDestroy() {
  NGStoreTabPanel::OnDestroy();
  if (currencySubscription_ == 0) return;
  if (Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate()) currency->Remove(currencySubscription_);
  currencySubscription_ = 0;
}

long long NGStoreChestTabPanel::RoundedPercent(float fraction) {
  // 0.125 gives 12.5 and becomes 12, while 0.375 gives 37.5 and becomes 38.
  return std::llrint(static_cast<double>(fraction) * 100.0);  // the default rounding: halves to even
}

void NGStoreChestTabPanel::UpdateLabels() {
  if (!m_chest || !m_curChest) return;
  const RemoteConfig::GoldenChestConfig config = Config();
  const Loot::LootDropTableContent& table = *m_curChest->lootDropTableContent;
  // The extreme start values let the first entry replace both: amounts 5, 20 and 10 give 5 and 20.
  // An empty table would leave them in place, so it is set to 0 below.
  int smallest = INT_MAX, largest = INT_MIN;
  for (const auto& entry : table.amounts) {
    smallest = std::min(smallest, entry.amount);
    largest = std::max(largest, entry.amount);
  }
  if (table.amounts.empty()) smallest = largest = 0;
  SetLabel(0, ChestName(*m_chest) + ": " + Strings::MENU_EVOLVE_YOUR_TEAM.str());
  SetLabel(1, StoreText::Shaped(FormatText(Strings::MENU_GOLDEN_CHEST_CONTENT.str(),
                                           {std::to_string(smallest), std::to_string(largest),
                                            std::to_string(table.maxUniqueDrops)})));
  SetLabel(2, StoreText::Number(m_price));
  SetLabel(3, StoreText::Number(m_price10));
  // The full price of the bundle, before the discount: 100 times 10 shows 1000. It is widened
  // before multiplying, so a large price can't overflow an int.
  SetLabel(4, StoreText::Number(static_cast<long long>(config.price) * config.multiplier));
  SetLabel(5, Strings::MENU_OPEN.str() + " X" + StoreText::Number(config.multiplier));
  SetLabel(6, StoreText::Number(RoundedPercent(config.discount)) + "% " + Strings::MENU_DISCOUNT.str());
}

void NGStoreChestTabPanel::CheckPrice() {
  // The single price returns to white and the bundle price to brown when covered; both turn red
  // when not.
  if (m_labels.size() > 2 && m_labels[2]) m_labels[2]->SetColor(Affordable(m_price) ? Engine::Color::white() : kRed);
  if (m_labels.size() > 3 && m_labels[3]) m_labels[3]->SetColor(Affordable(m_price10) ? kBrown : kRed);
}

void NGStoreChestTabPanel::Purchase() {
  if (Affordable(m_price)) DisplayChestUI(1);
  else StoreHooks::menus().notEnoughCrystals();
}

void NGStoreChestTabPanel::Purchase10() {
  // The number of chests comes from the settings at the time of the click, so it is 10 only if the
  // multiplier says so.
  if (Affordable(m_price10)) DisplayChestUI(Config().multiplier);
  else StoreHooks::menus().notEnoughCrystals();
}

void NGStoreChestTabPanel::DisplayChestUI(int amount) {
  ChestUI* screen = StoreHooks::menus().chestScreen();
  // Tested before leaving the store, so that without a chest screen the player stays where they
  // are.
  if (!screen) return;
  // The store is closed first, then the screen is set to the golden chest before it is told how
  // many to open.
  if (StoreHooks::menus().inStore()) StoreHooks::menus().backFromStore();
  screen->ShowGoldenChest();
  screen->PurchaseOpenChest(amount);
}

void NGStoreChestTabPanel::ShowDropRateInfo() {
  if (!m_dropRatePopup) return;
  // Both info buttons share this toggle: one click opens the popup and the next closes it. The
  // text is written only on opening.
  const bool shown = !m_dropRatePopup->activeSelf();
  m_dropRatePopup->SetActive(shown);
  if (!shown || !m_curChest) return;
  const std::string text = Loot::DropRateText(*m_curChest->lootDropTableContent, Strings::MENU_CARDS.str());
  SetLabel(7, Strings::MENU_DROP_RATE_INFO.str());
  SetLabel(8, text);
  SetLabel(9, Strings::POPUP_OK.str());
}
