/*
 * Drives a store row whose two halves share one set of code. half() gathers the fields of one side
 * as references, and SetTemplate uses it to fill the side and bind its button according to the
 * offer's kind. An exchange also listens to the currency event, which repaints its price through
 * CheckConversionPrice, and a press goes on to GoldExchange. The offer wall button reports its
 * click to the analytics collector. The left half must be set before the right one.
 */
#include "economy/IAPItemTemplate.h"

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "economy/GoldExchange.h"
#include "economy/StoreHooks.h"
#include "economy/StoreText.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "services/Analytics.h"

void IAPItemTemplate::Reflect(Engine::Reflector& r) {
  r.Field("iDescription1", iDescription1);
  r.Field("iDescription2", iDescription2);
  r.Field("iImage1", iImage1);
  r.Field("iImage2", iImage2);
  r.Field("button1", button1);
  r.Field("button2", button2);
  r.Field("gemIcon1", gemIcon1);
  r.Field("gemIcon2", gemIcon2);
  r.Field("freeText1", freeText1);
  r.Field("freeText2", freeText2);
}

void IAPItemTemplate::Awake() {
  if (Engine::GameObject* collector = Engine::GameObject::Find("Analytics")) _analytics = collector->GetComponent<Analytics>();
}

void IAPItemTemplate::OnDestroy() {
  // The event's callbacks capture this row, so they are removed before it goes away; a
  // subscription of 0 means none is held.
  Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate();
  for (const bool second : {false, true}) {
    Half h = half(second);
    if (h.kind == IAPKind::CONVERSION && h.subscription != 0 && currency) currency->Remove(h.subscription);
    h.subscription = 0;
  }
}

// The returned struct holds references, not copies: writing to h.cost or h.subscription changes
// the row's own field. It must not outlive the row.
IAPItemTemplate::Half IAPItemTemplate::half(bool second) {
  if (second) return {id2, iDescription2, iImage2, button2, iCost2, iAmount2, gemIcon2, freeText2, iapKind2, subscription2_};
  return {id1, iDescription1, iImage1, button1, iCost1, iAmount1, gemIcon1, freeText1, iapKind1, subscription1_};
}

Engine::SpriteText* IAPItemTemplate::Caption(bool second) {
  Engine::UIButton* button = half(second).button.get();
  // The caption is found by name, as the button's child "Text"; a missing button, child or
  // component gives null, which callers check.
  Engine::Transform* text = button ? button->transform()->Find("Text") : nullptr;
  return text ? text->gameObject()->GetComponent<Engine::SpriteText>() : nullptr;
}

Analytics* IAPItemTemplate::analytics() {
  // Looks for the collector again while none is held, which covers one that appears after Awake;
  // the result can still be null.
  if (!_analytics) Awake();
  return _analytics.get();
}

void IAPItemTemplate::Bind(bool second, void (IAPItemTemplate::*handler)()) {
  // Set is given one closure that calls the chosen member function on this row, so the row must
  // live as long as the button can be pressed.
  if (Engine::UIButton* button = half(second).button.get())
    Engine::EventDelegate::Set(button->onClick, [this, handler] { (this->*handler)(); });
}

void IAPItemTemplate::SetTemplate(const std::string& id, const std::string& description, const std::string& image, IAPKind kind,
                                  int cost, int amount, bool secondItem) {
  Half h = half(secondItem);
  // Hidden first for every kind, even for an empty half; only an exchange turns the icon on again
  // below.
  if (h.gemIcon) h.gemIcon->SetActive(false);
  // An empty half loses its description object and stops here, before its id, kind, image or
  // button is touched.
  if (id.empty()) {
    if (h.description) Engine::Object::Destroy(h.description->gameObject());
    return;
  }
  h.id = id;
  h.kind = kind;
  if (h.description) {
    // Screens over 700 high wrap at 55 * 4 = 220, lower ones at 65 * 4 = 260.
    h.description->SetMaxWidth(kOlderTextUnit * (Engine::Input::screenHeight() > 700 ? 55.0f : 65.0f));
    h.description->SetText(description);
  }
  if (h.image) h.image->SetSpriteName(image);
  // The left half clears both free texts, so it has to come first: set after the right half, it
  // would wipe the caption an offer wall there had just written.
  if (!secondItem) {
    if (freeText1) freeText1->SetText("");
    if (freeText2) freeText2->SetText("");
  }
  Engine::SpriteText* caption = Caption(secondItem);
  switch (kind) {
    case IAPKind::CONVERSION:
      // Subscribes only while no subscription is held, so filling the same half twice does not
      // make each currency change repaint it twice.
      if (Vantiry::Event<>* currency = StoreHooks::menus().currencyUpdate(); currency && h.subscription == 0)
        h.subscription = currency->Add([this, secondItem] { CheckConversionPrice(secondItem); });
      // Stores the cost before CheckConversionPrice below, which reads it back from the half to
      // write and colour the caption.
      SetConversion(secondItem, cost, amount);
      if (h.gemIcon) h.gemIcon->SetActive(true);
      CheckConversionPrice(secondItem);
      break;
    case IAPKind::VIDEOAD:
      if (caption) caption->SetText(Strings::ADCOLONY_PLAYVIDEO.str());
      // No placement or reward is given for this row: its button stays without an action.
      if (h.button) h.button->onClick.clear();
      break;
    case IAPKind::OFFERWALL:
      Bind(secondItem, &IAPItemTemplate::TJShowOfferWall);
      if (caption) caption->SetText(Strings::TAPJOY_SHOWOFFERWALL.str());
      if (h.freeText) h.freeText->SetText(Strings::MENU_FREE_CRYSTALS.str());
      break;
    case IAPKind::REGULAR: break;
  }
}

void IAPItemTemplate::SetConversion(bool secondItem, int cost, int amount) {
  // A bound handler takes no arguments, so each side has its own: ConvertA for the left half,
  // ConvertB for the right.
  Bind(secondItem, secondItem ? &IAPItemTemplate::ConvertB : &IAPItemTemplate::ConvertA);
  Half h = half(secondItem);
  h.cost = cost;
  h.amount = amount;
}

void IAPItemTemplate::CheckConversionPrice(bool second) {
  Engine::SpriteText* caption = Caption(second);
  if (!caption) return;
  const int cost = half(second).cost;
  const Profile* profile = Profile::instance();
  // Without a profile the cost counts as not covered and the price is red.
  const bool covered = profile && profile->CheckCurrency(false, cost);
  caption->SetText((covered ? "[#FFFFFF]" : "[#FF0000]") + StoreText::Number(cost));
}

void IAPItemTemplate::Convert(bool second) {
  // A blocked interface swallows the press before the click sound, so nothing is heard or charged.
  if (StoreHooks::menus().spriteGUIBlocked()) return;
  StoreHooks::menus().playClickSound();
  const Half h = half(second);
  // This row's texts write colours with a leading "#", so it passes its own markup in place of
  // GoldExchange's default.
  GoldExchange::Convert(h.cost, h.amount, "IAPItemTemplate " + gameObject()->name(), {" [#00FF00]", "[#FFFFFF] "});
}

// The collector keeps the click; it sends nothing, so the button shows nothing.
void IAPItemTemplate::TJShowOfferWall() {
  StoreHooks::menus().playClickSound();
  if (Analytics* collector = analytics()) {
    // Cleared before adding, so that data left from an earlier event is not mixed with this click.
    collector->ClearData();
    collector->AddData(SaveKey::FLURRY_TAPJOY, SaveKey::FLURRY_CLICK);
    collector->SendData(SaveKey::FLURRY_FREE_CRYSTALS);
  }
}
