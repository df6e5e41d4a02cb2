/*
 * Shows one offer of gold for crystals and starts the exchange when its button is clicked. Init
 * fills the card and subscribes it to currency changes, and each change colours the price again.
 * The exchange itself is left to GoldExchange, and OnDestroy ends the subscription.
 */
#include "economy/NGIAPCard.h"

#include "config/Profile.h"
#include "economy/GoldExchange.h"
#include "economy/StoreHooks.h"
#include "economy/StoreText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

void NGIAPCard::Reflect(Engine::Reflector& r) {
  r.Field("m_labels", m_labels);
  r.Field("m_texture", m_texture);
  r.Field("m_icon", m_icon);
  r.Field("m_button", m_button);
}

void NGIAPCard::OnDestroy() {
  Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate();
  // The handler captures this card, so it has to leave the event before the card is gone.
  if (m_type == Type::Conversion && subscription_ != 0 && currency) currency->Remove(subscription_);
  subscription_ = 0;
}

void NGIAPCard::Init(int price, int amount, const std::string& description, const std::string& picture) {
  m_type = Type::Conversion;
  m_price = price;
  m_amount = amount;
  if (m_texture) m_texture->SetSpriteName(picture);
  if (!m_labels.empty() && m_labels[0]) m_labels[0]->SetText(description);
  if (m_icon) m_icon->SetActive(true);
  // An id of 0 means not subscribed, which keeps a repeated Init from adding a second currency
  // handler.
  if (Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate(); currency && subscription_ == 0)
    subscription_ = currency->Add([this] { OnCurrencyUpdate(); });
  OnCurrencyUpdate();
  if (m_button) Engine::EventDelegate::Add(m_button->onClick, [this] { OnButtonClick(); });
}

void NGIAPCard::OnCurrencyUpdate() {
  if (m_labels.size() < 2 || !m_labels[1]) return;
  const Profile* profile = Profile::instance();
  const bool covered = profile && profile->CheckCurrency(false, m_price);
  // The bracketed code in front of the number colours it: a price of 50 starts with "[FF0000]"
  // when the crystals fall short.
  m_labels[1]->SetText((covered ? "[FFFFFF]" : "[FF0000]") + StoreText::Number(m_price));
}

void NGIAPCard::OnButtonClick() {
  StoreHooks::menus().playClickSound();
  if (m_type == Type::Conversion) Convert();
}

void NGIAPCard::Convert() { GoldExchange::Convert(m_price, m_amount, "NGIAPCard " + gameObject()->name()); }
