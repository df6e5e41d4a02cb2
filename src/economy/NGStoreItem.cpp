/*
 * Binds a row to a price and an amount, draws both and keeps the price colour in step with the
 * player's balance. The Init with values stores them and passes Convert as the callback to the
 * other Init, which binds the button, draws the exchange and colours the price. From then on
 * currency events lead back to UpdateItem, until OnDestroy removes the subscription.
 */
#include "economy/NGStoreItem.h"

#include "economy/GoldExchange.h"

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "economy/StoreHooks.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {
const Engine::Color kRed{1, 0, 0, 1};
constexpr const char* kGoldSprite = "gold";
constexpr const char* kCrystalSprite = "crystal";
}  // namespace

void NGStoreItem::Reflect(Engine::Reflector& r) {
  r.Field("m_icon", m_icon);
  r.Field("m_amountLabel", m_amountLabel);
  r.Field("m_amountIcon", m_amountIcon);
  r.Field("m_priceLabel", m_priceLabel);
  r.Field("m_priceIcon", m_priceIcon);
  r.Field("m_firstPurchase", m_firstPurchase);
}

NGStoreItem* NGStoreItem::Init(int price, int amount, const std::string& image) {
  m_price = price;
  m_amount = amount;
  m_spriteName = image;
  return Init([this] { Convert(); });
}

NGStoreItem* NGStoreItem::Init(std::function<void()> onClick) {
  // The button is bound on the first Init only, and a callback passed later is dropped. The
  // Convert callback reads the members when pressed, so a later Init with new values still takes
  // effect.
  if (!bound_) {
    bound_ = true;
    m_button = gameObject()->GetComponent<Engine::UIButton>();
    if (m_button) Engine::EventDelegate::Set(m_button->onClick, std::move(onClick));
  }
  if (m_priceLabel) m_originalColor = m_priceLabel->color();
  // A row set up with a callback alone has both values at 0 and keeps the look of its prefab.
  if (m_price > 0 && m_amount > 0) ShowExchange();
  UpdateItem();
  return this;
}

void NGStoreItem::ShowExchange() {
  // Id 0 means not subscribed, so repeated calls add a single listener. Without a set-up the event
  // is null and the row goes without updates.
  if (Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate(); currency && currencySubscription_ == 0) {
    currencySubscription_ = currency->Add([this] { OnCurrencyUpdate(); });
  }
  if (m_icon) {
    const Engine::UIAtlas* atlas = m_icon->atlas();
    // An image name that the atlas does not hold falls back to the gold sprite.
    m_icon->SetSpriteName(atlas && atlas->GetSprite(m_spriteName) ? m_spriteName : kGoldSprite);
  }
  if (m_amountLabel) m_amountLabel->SetText(StoreText::Number(m_amount));
  if (m_amountIcon) m_amountIcon->SetSpriteName(kGoldSprite);
  if (m_priceLabel) m_priceLabel->SetText(StoreText::Number(m_price));
  if (m_priceIcon) {
    m_priceIcon->gameObject()->SetActive(true);
    m_priceIcon->SetSpriteName(kCrystalSprite);
  }
  if (m_firstPurchase) m_firstPurchase->SetActive(false);
}

void NGStoreItem::OnDestroy() {
  if (currencySubscription_ == 0) return;
  // The event is fetched again because the set-up may be gone by now; then there is nothing to
  // remove from.
  if (Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate()) currency->Remove(currencySubscription_);
  currencySubscription_ = 0;
}

void NGStoreItem::UpdateItem() {
  if (!isConvert() || !m_priceLabel) return;
  const Profile* profile = Profile::instance();
  // A missing profile counts as unable to pay, so the price turns red.
  const bool affordable = profile && profile->CheckCurrency(false, m_price);
  m_priceLabel->SetColor(affordable ? m_originalColor : kRed);
}

// A row that exchanges nothing would hand out its gold for free, so it refuses the press.
void NGStoreItem::Convert() {
  const std::string source = "NGStoreItem row \"" + gameObject()->name() + "\"";
  GoldExchange::Convert(m_price, m_amount, source);
}
