/*
 * Draws one row of the daily hero deals and sells it. Init stores the position and the deal, binds
 * the click and draws the row; a click then runs Purchase, which buys through HeroDeals, refreshes
 * the menus and draws the row again. The row keeps no "sold" flag of its own: each draw and each
 * click asks HeroDeals by position and current UTC time. Init has to come first, since drawing and
 * buying both read the deal it stores.
 */
#include "economy/NGHeroItem.h"

#include "config/DateTimeLogic.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/Profile.h"
#include "core/UIPopup.h"
#include "economy/HeroDeals.h"
#include "economy/StoreHooks.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/base/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {
const Engine::Color kBrown{150 / 255.0f, 105 / 255.0f, 42 / 255.0f, 1};
const Engine::Color kRed{1, 0, 0, 1};

// Skips the write when the sprite already shows that name; a null sprite is ignored.
void SetSprite(Engine::UISprite* sprite, const std::string& name) {
  if (sprite && sprite->spriteName() != name) sprite->SetSpriteName(name);
}
}  // namespace

void NGHeroItem::Reflect(Engine::Reflector& r) {
  r.Field("m_icon", m_icon);
  r.Field("m_synergyIcon", m_synergyIcon);
  r.Field("m_heroNameLabel", m_heroNameLabel);
  r.Field("m_amountLabel", m_amountLabel);
  r.Field("m_priceLabel", m_priceLabel);
  r.Field("m_priceIcon", m_priceIcon);
}

NGHeroItem* NGHeroItem::Init(uint8_t index, const Constants::HeroCardsDeal& deal) {
  m_index = index;
  m_deal = deal;
  // Init may run again on the same row with another deal. The handler captures only the row and
  // reads the position and deal when clicked, so one binding serves later deals too.
  if (!bound_) {
    bound_ = true;
    m_button = gameObject()->GetComponent<Engine::UIButton>();
    if (m_button) Engine::EventDelegate::Set(m_button->onClick, [this] { Purchase(); });
  }
  UpdateItem();
  return this;
}

bool NGHeroItem::activeSelf() const { return gameObject()->activeSelf(); }

bool NGHeroItem::purchaseAble() const {
  return !HeroDeals::Bought(m_index, DateTimeLogic::instance().UtcNow(), "dailyDeal ");
}

void NGHeroItem::UpdateItem() {
  // With no record for the hero, the icons and name stay as they were, while the amount and price
  // below still follow the deal.
  if (const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(m_deal.autoID)) {
    SetSprite(m_icon.get(), HeroSelectionTemplate::GetWidgetHeroIconSpriteName(hero.get()));
    SetSprite(m_synergyIcon.get(), HeroSelectionTemplate::GetWidgetHeroSynergySpriteName(hero.get()));
    if (m_heroNameLabel && m_heroNameLabel->text() != hero->displayName) m_heroNameLabel->SetText(hero->displayName);
  }
  if (m_amountLabel) m_amountLabel->SetText(StoreText::Shaped("X" + std::to_string(m_deal.amount)));
  const bool available = purchaseAble();
  if (m_priceLabel) {
    const Profile* profile = Profile::instance();
    const bool affordable = profile && profile->CheckCurrency(false, m_deal.price);
    m_priceLabel->SetText(available ? StoreText::Number(m_deal.price) : Strings::IAP_PURCHASED.str());
    // A bought row is white whatever the balance; otherwise the price is brown when the crystals
    // cover it and red when they don't. A missing profile counts as not covered.
    m_priceLabel->SetColor(!available ? Engine::Color::white() : affordable ? kBrown : kRed);
  }
  if (m_priceIcon) m_priceIcon->gameObject()->SetActive(available);
  if (m_button) m_button->SetIsEnabled(available);
}

void NGHeroItem::SetActive(bool value) {
  if (gameObject()->activeSelf() == value) return;
  gameObject()->SetActive(value);
  Engine::Transform* parent = transform()->parent();
  if (!parent) return;
  if (Engine::UIGrid* grid = parent->gameObject()->GetComponent<Engine::UIGrid>()) grid->Reposition();
}

void NGHeroItem::Purchase() {
  const Vantiry::DateTime now = DateTimeLogic::instance().UtcNow();
  // The button's state dates from the last draw, so the record is asked again. The same `now`
  // serves the check and the purchase, so both fall on the same day even around midnight.
  if (HeroDeals::Bought(m_index, now, "dailyDeal ")) return;
  // Any failed purchase is shown as a lack of crystals, and the row stays as it was.
  if (!HeroDeals::Buy(m_index, m_deal, now)) {
    StoreHooks::menus().notEnoughCrystals();
    return;
  }
  Engine::Debug::Log("Hero deal bought: position " + std::to_string(m_index) + ", " + std::to_string(m_deal.amount) +
                         " cards of hero " + std::to_string(m_deal.autoID) + " for " + std::to_string(m_deal.price),
                     "NGHeroItem");
  StoreHooks::menus().updateGold();
  HeroDeals::RefreshHeroIcon(m_deal.autoID);
  StoreHooks::menus().updateSelectedHero();
  // Reads the record again, which now turns the price into the "purchased" text and disables the
  // button.
  UpdateItem();
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) popup->Message(Strings::IAP_SUCCESS.str(), Strings::POPUP_OK.str(), nullptr, "");
}
