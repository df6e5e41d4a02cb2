/*
 * Runs the state button of a map, item or hero card through one small state machine. StartUp reads
 * the card two levels up, picks the first state and prices and wires the clicks; it needs a filled
 * card, because it does its work once. A press passes ChangeStateClickSound to ChangeState, which
 * hands over to the Act method of the card's kind. That method moves the state on, tells
 * setupMatch about selections and purchases, and ends in UpdateButton, which redraws from the
 * state, prices and selected flag. A purchase that cannot be paid for leaves before the redraw.
 */
#include "menus/GUIButtonState.h"

#include <string>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapsAttributesController.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "menus/MapSelectionTemplate.h"
#include "menus/MenusHooks.h"
#include "menus/NGSetupMatch.h"
#include "menus/OlderHeroCard.h"
#include "menus/ItemTemplate.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIButton.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/SelectionHooks.h"
#include "services/Analytics.h"

namespace {

bool Premium() { return Constants::VERSION == Constants::VERSIONS::PREMIUM; }

// An index outside the list gives 0, which the callers treat as "no price in this currency". With
// prices {100, 200}, index 1 gives 200 and index 2 gives 0.
int PriceAt(const std::vector<int32_t>& prices, int index) {
  return index >= 0 && index < static_cast<int>(prices.size()) ? prices[index] : 0;
}

// The older menus hid a part by moving it far back; the GUI here draws what is active, so a hidden
// part is switched off where it stands.
void Place(Engine::GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

Engine::GameObject* ObjectOf(const Engine::Ref<Engine::UIButton>& button) { return button ? button->gameObject() : nullptr; }

// Labels are optional: a card laid out without one of them simply skips that text, so the drawing
// code calls this without checking.
void Write(const Engine::Ref<Engine::SpriteText>& label, const std::string& value) {
  if (label) label->SetText(value);
}

Engine::Ref<Engine::SpriteText> ChildText(Engine::Transform* parent, const char* name) {
  Engine::Transform* child = parent ? parent->Find(name) : nullptr;
  return Engine::Ref<Engine::SpriteText>(child ? child->gameObject()->GetComponent<Engine::SpriteText>() : nullptr);
}

Engine::Ref<Engine::GameObject> ChildObject(Engine::Transform* parent, const char* name) {
  Engine::Transform* child = parent ? parent->Find(name) : nullptr;
  return Engine::Ref<Engine::GameObject>(child ? child->gameObject() : nullptr);
}

// The button sits two levels below the object that carries the card component. Moving it in the
// hierarchy makes this return null, and the card then counts as not filled.
template <typename Card>
Card* CardTwoUp(Engine::Transform* self) {
  Engine::Transform* parent = self ? self->parent() : nullptr;
  Engine::Transform* card = parent ? parent->parent() : nullptr;
  return card ? card->gameObject()->GetComponent<Card>() : nullptr;
}

// The result points into the shared string table, and is null while the table is not set or when
// the id lies past its end.
const ItemStrings* OlderItemTexts(uint8_t id) {
  const auto& table = Strings::ITEM_DESCRIPTION;
  return table && id < table->size() ? &(*table)[id] : nullptr;
}

std::string TextAt(const TextArray& texts, int index) {
  return texts && index >= 0 && index < static_cast<int>(texts->size()) ? (*texts)[index].str() : "";
}

}  // namespace

void GUIButtonState::Reflect(Engine::Reflector& r) {
  r.Field("controllerClass", controllerClass);
  r.Field("state", state);
  r.Field("buttonSelected", buttonSelected);
  r.Field("buttonAvailable", buttonAvailable);
  r.Field("buttonBuyable", buttonBuyable);
  r.Field("buttonLocked", buttonLocked);
  r.Field("isGold", isGold);
  r.Field("selected", selected);
}

void GUIButtonState::Awake() {
  if (Engine::GameObject* manager = Engine::GameObject::Find(SetUpMatch::kObjectName))
    setupMatch = manager->GetComponent<SetUpMatch>();
  if (Engine::GameObject* collector = Engine::GameObject::Find("Analytics")) analytics = collector->GetComponent<Analytics>();
  // Map cards have no price or side text here; both labels stay null and later writes to them do
  // nothing.
  if (controllerClass != ControllerKind::MAP) {
    price = ChildText(transform(), "Price");
    text = ChildText(transform(), "Text");
  }
  centerText = ChildText(transform(), "CenterText");
  const auto transformOf = [](const Engine::Ref<Engine::UIButton>& button) {
    return Engine::Ref<Engine::Transform>(button ? button->transform() : nullptr);
  };
  transformSelected = transformOf(buttonSelected);
  transformAvailable = transformOf(buttonAvailable);
  transformBuyable = transformOf(buttonBuyable);
  transformLocked = transformOf(buttonLocked);
  // The currency icons are looked up beside the button, under its parent, whereas the labels above
  // are the button's own children.
  gold = ChildObject(transform()->parent(), "Gold");
  crystals = ChildObject(transform()->parent(), "Crystals");
}

// A card of the scene is filled after its objects start: its button starts when the card is filled.
void GUIButtonState::Start() {
  if (CardFilled()) StartUp();
}

// Start uses this to tell whether StartUp may run yet. If it returns false, StartUp has to be
// called once the card has its data. A button of kind None has no card to wait for.
bool GUIButtonState::CardFilled() const {
  switch (controllerClass) {
    case ControllerKind::MAP: {
      const MapSelectionTemplate* card = CardTwoUp<MapSelectionTemplate>(transform());
      return card && card->GetAttributes();
    }
    case ControllerKind::ITEM: {
      const SpriteMenus::ItemTemplate* card = itemCard();
      return card && card->GetAttributes();
    }
    case ControllerKind::HERO: {
      const OlderHeroCard* card = CardTwoUp<OlderHeroCard>(transform());
      return card && card->myHeroStats;
    }
    case ControllerKind::None: return true;
  }
  return true;
}

void GUIButtonState::StartUp() {
  if (started) return;
  // Set before the card is read, so a StartUp on an empty card would use up the single run and
  // leave the button without attributes or prices.
  started = true;
  switch (controllerClass) {
    case ControllerKind::MAP: StartMap(); break;
    case ControllerKind::ITEM: StartItem(); break;
    case ControllerKind::HERO: StartHero(); break;
    case ControllerKind::None: break;
  }
  // The selected, available and buyable buttons share one handler, since the action depends on the
  // state and not on which button was pressed. The locked button is not wired, so leaving Locked
  // takes a ChangeState call from other code.
  for (const Engine::Ref<Engine::UIButton>& button : {buttonBuyable, buttonSelected, buttonAvailable}) {
    if (button) Engine::EventDelegate::Set(button->onClick, [this] { ChangeStateClickSound(); });
  }
  UpdateButton();
}

void GUIButtonState::StartMap() {
  MapSelectionTemplate* card = CardTwoUp<MapSelectionTemplate>(transform());
  mAttributes = card ? card->GetAttributes() : nullptr;
  if (mAttributes && mAttributes->isLocked) state = State::Locked;
  locked = ChildObject(transform()->parent(), "Locked");
}

void GUIButtonState::StartItem() {
  SpriteMenus::ItemTemplate* card = CardTwoUp<SpriteMenus::ItemTemplate>(transform());
  if (!card) return;
  iAttributes = card->GetAttributes();
  quantity = card->quantity;
  if (!iAttributes) return;
  // An item already owned starts as Available, so its first press selects it and only the next one
  // buys.
  if (iAttributes->itemQuantity > 0) state = State::Available;
  // An item that is not passive costs the same each time, the first entry of its list. A passive
  // one is priced by level: with 2 owned and golds {100, 200, 300}, the next level costs entry 2,
  // which is 300. At the maximum level both prices keep their earlier values.
  if (!iAttributes->isPassive) {
    tempGold = PriceAt(Premium() ? iAttributes->itemPremiumGold : iAttributes->itemGold, 0);
    tempCrystal = PriceAt(iAttributes->itemCrystal, 0);
  } else if (iAttributes->itemQuantity < itemMaxLevel()) {
    const int next = iAttributes->itemQuantity;
    const auto& golds = Premium() ? iAttributes->itemPremiumGold : iAttributes->itemGold;
    if (!golds.empty()) tempGold = PriceAt(golds, next);
    if (!iAttributes->itemCrystal.empty()) tempCrystal = PriceAt(iAttributes->itemCrystal, next);
  }
  // Gold wins when both currencies have a price; crystals are used when the gold price is 0.
  isGold = tempGold >= 1;
}

void GUIButtonState::StartHero() {
  heroTemplate = CardTwoUp<OlderHeroCard>(transform());
  heroStats = heroTemplate ? heroTemplate->myHeroStats : nullptr;
  if (!heroStats) return;
  // The order matters: a hero marked comingSoon ends up Locked even if it is also not playable,
  // and so cannot be bought.
  if (!heroStats->playable) state = State::Buyable;
  if (heroStats->comingSoon) state = State::Locked;
  locked = ChildObject(transform()->parent(), "Locked");
  levelUpHeroButton = ChildObject(transform()->parent(), "LevelUp");
  levelUpPrice = ChildText(transform()->parent(), "LevelUpPrice");
  levelUpText = ChildText(transform()->parent(), "LevelUpText");
  // Only the gold price is copied. The crystal price is read from heroStats when it is drawn or
  // charged, so tempCrystal plays no part for heroes.
  tempGold = Premium() ? heroStats->premiumGold : heroStats->gold;
}

// Presses are dropped while the tutorial shows or sprite touches are disabled. Code that calls
// ChangeState directly skips both checks and the click sound.
void GUIButtonState::ChangeStateClickSound() {
  if (SelectionHooks::tour().showingTutorial() || !SetUpMatch::canTouchSpriteGUI()) return;
  if (setupMatch) setupMatch->PlayClickSound();
  ChangeState();
}

// This does not just set a state: it acts as if the button were pressed in newState.
// ChangeState(State::Available) on a map ends in Selected, and ChangeState(State::Buyable) on a
// hero tries to buy it. To set a state without acting, assign it and call UpdateButton.
void GUIButtonState::ChangeState(State newState) {
  state = newState;
  ChangeState();
}

void GUIButtonState::ChangeState() {
  switch (controllerClass) {
    case ControllerKind::MAP: ActMap(); return;
    case ControllerKind::ITEM: ActItem(); return;
    case ControllerKind::HERO: ActHero(); return;
    case ControllerKind::None: UpdateButton(); return;
  }
}

void GUIButtonState::ActMap() {
  if (state == State::Available) {
    state = State::Selected;
    // The selected flag is set from outside through SetSelected. While it is true, the choice is
    // not announced again, and a further press in the Selected state does not take it back.
    if (!selected && setupMatch && mAttributes) setupMatch->OnSelectMap(*mAttributes);
  } else if (state == State::Selected) {
    if (!selected) state = State::Available;
  } else if (state == State::Locked) {
    // A locked map opens only after its attributes have been unlocked elsewhere; until then the
    // press changes nothing but the redraw.
    if (mAttributes && !mAttributes->isLocked) state = State::Available;
  }
  if (setupMatch) setupMatch->UpdateGold();
  UpdateButton();
}

void GUIButtonState::ActItem() {
  if (state == State::Available) {
    if (setupMatch && iAttributes) setupMatch->OnSelectItem(iAttributes);
    // Selecting an item puts it on sale at once, so a second press goes to PurchaseItem. For a
    // passive item with 5 of 5 levels that second press only redraws.
    state = State::Buyable;
  } else if (state == State::Buyable) {
    const bool atMax = iAttributes && iAttributes->isPassive && iAttributes->itemQuantity >= itemMaxLevel();
    if (!atMax) return PurchaseItem();
  } else if (state == State::Selected) {
    state = State::Available;
  }
  UpdateButton();
}

void GUIButtonState::ActHero() {
  if (state == State::Available) {
    state = State::Selected;
    if (!selected && setupMatch && heroStats) {
      const NGSetupMatch* hub = setupMatch->widgetUI();
      // Without a hub or its selection screen the hero goes to slot 0.
      const int slot = hub && hub->charSelectionUI ? hub->charSelectionUI->currentSlot() : 0;
      setupMatch->OnSelectHero(slot, heroStats);
    }
  } else if (state == State::Selected) {
    if (!selected) state = State::Available;
  } else if (state == State::Buyable) {
    // PurchaseHero redraws by itself after a successful payment, so the common redraw below is
    // skipped.
    return PurchaseHero();
  }
  UpdateButton();
}

// The unit bought is recorded as an item pack of one, so the stock the card shows is the stock
// the player owns; the card stays on sale.
void GUIButtonState::PurchaseItem() {
  Profile* profile = Profile::instance();
  if (!profile || !iAttributes) return;
  bool paid = false;
  {
    // The charge and the new stock are made within one SaveScope, and the scope closes before any
    // popup, analytics or redraw.
    Profile::SaveScope commit;
    paid = isGold ? profile->ChargeCurrency(true, tempGold, true, "") : profile->ChargeCurrency(false, tempCrystal, true, "");
    if (paid && setupMatch) setupMatch->BuyItemPack(iAttributes, 1);
  }
  if (!paid) {
    // Nothing has been bought at this point, and the state and prices stay as they were, so the
    // player can press again.
    if (setupMatch) isGold ? setupMatch->NotEnoughGoldPopUp() : setupMatch->NotEnoughCrystalsPopUp();
    return;
  }
  state = State::Buyable;
  if (analytics) {
    analytics->ClearData();
    analytics->AddData(SaveKey::FLURRY_ITEMS, iAttributes->sName);
    analytics->SendData(SaveKey::FLURRY_PURCHASE);
  }
  if (setupMatch) setupMatch->OnSelectItem(iAttributes);
  // This has to follow BuyItemPack, because the next price is looked up by the owned count. At the
  // maximum level there is no next price, and the old one is kept but not drawn.
  if (iAttributes->isPassive && iAttributes->itemQuantity < itemMaxLevel()) NextItemPrices(isGold);
  if (setupMatch) setupMatch->UpdateGold();
  UpdateButton();
}

// Keeps to the currency just paid with and changes over when that list has no price for the next
// level. With golds {100, 200}, crystals {0, 0, 5} and 2 owned, the gold price is 0, so isGold
// turns false and the next level costs 5 crystals.
void GUIButtonState::NextItemPrices(bool paidInGold) {
  const int next = iAttributes->itemQuantity;
  const auto& golds = Premium() ? iAttributes->itemPremiumGold : iAttributes->itemGold;
  if (paidInGold) {
    tempGold = PriceAt(golds, next);
    if (tempGold < 1) {
      isGold = false;
      tempCrystal = PriceAt(iAttributes->itemCrystal, next);
    }
  } else {
    tempCrystal = PriceAt(iAttributes->itemCrystal, next);
    if (tempCrystal < 1) {
      isGold = true;
      tempGold = PriceAt(golds, next);
    }
  }
}

void GUIButtonState::PurchaseHero() {
  Profile* profile = Profile::instance();
  if (!profile || !heroStats) return;
  bool paid = false;
  {
    Profile::SaveScope commit;
    paid = isGold ? profile->ChargeCurrency(true, tempGold, true, "purchase_" + heroStats->sName)
                  : profile->ChargeCurrency(false, heroStats->crystals, true, "purchase_" + heroStats->sName);
    // The unlock is saved in the same scope as the charge, under the hero's name plus
    // HERO_UNLOCKED, the key SaveBoughtHero also writes.
    if (paid) profile->Save(heroStats->sName + SaveKey::HERO_UNLOCKED, 1, true);
  }
  if (!paid) {
    if (setupMatch) isGold ? setupMatch->NotEnoughGoldPopUp() : setupMatch->NotEnoughCrystalsPopUp();
    return;
  }
  // Passes false because UpdateButton runs below, after the gold display has been refreshed.
  SetBoughtHero(false);
  if (Constants::MULTIPLAYER_ON) MenusHooks::networked().heroBought(*heroStats);
  if (setupMatch) setupMatch->UpdateGold();
  UpdateButton();
}

// Brings the card and the shared hero stats to the owned state, without charging or writing the
// unlock to the profile. A caller that passes false must redraw the button itself.
void GUIButtonState::SetBoughtHero(bool forceUpdate) {
  if (analytics && heroStats) {
    analytics->ClearData();
    analytics->AddData(SaveKey::FLURRY_HERO_UNLOCK, heroStats->sName);
    analytics->SendData(SaveKey::FLURRY_PURCHASE);
  }
  state = State::Available;
  if (heroStats) heroStats->playable = true;
  // Levelling up is offered outside the premium version only, and its parts exist only if
  // StartHero found them beside the button.
  if (!Premium() && levelUpHeroButton) {
    Place(levelUpHeroButton.get(), true);
    if (heroStats) Write(levelUpPrice, std::to_string(heroStats->crystalLevelUp));
    Write(levelUpText, Strings::MENU_LEVELUP.str());
  }
  // This hero has a card of its own in the scroll list that goes once he is owned. A list with no
  // handler for the message is accepted.
  if (heroStats && heroStats->sName == "Pill Bug") {
    if (Engine::GameObject* list = Engine::GameObject::Find("HeroScrollList"))
      list->SendMessage("RemovePillbugCard", Engine::SendMessageOptions::DontRequireReceiver);
  }
  if (heroStats) HeroSelectionTemplate::CheckUnlockAchievement(heroStats->sName);
  if (heroStats && Constants::MULTIPLAYER_ON) MenusHooks::networked().removePurchaseCard(*heroStats);
  if (forceUpdate) UpdateButton();
}

// Records the unlock and checks the achievement, but leaves state, playable and the drawing alone;
// SetBoughtHero handles those.
void GUIButtonState::SaveBoughtHero() {
  if (!heroStats) return;
  if (Profile* profile = Profile::instance()) profile->Save(heroStats->sName + SaveKey::HERO_UNLOCKED, 1, true);
  HeroSelectionTemplate::CheckUnlockAchievement(heroStats->sName);
}

// Drawing

void GUIButtonState::UpdateButton() {
  // All four go off first, because each Draw method switches on at most one button and never
  // clears the one shown before.
  for (const Engine::Ref<Engine::UIButton>& button : {buttonSelected, buttonAvailable, buttonBuyable, buttonLocked})
    Place(ObjectOf(button), false);
  switch (state) {
    case State::Available: DrawAvailable(); break;
    case State::Buyable: DrawBuyable(); break;
    case State::Selected: DrawSelected(); break;
    case State::Locked: DrawLocked(); break;
  }
  if (controllerClass == ControllerKind::ITEM) DrawQuantity();
}

void GUIButtonState::DrawAvailable() {
  if (controllerClass == ControllerKind::MAP) {
    Write(centerText, Strings::MENU_SELECT_MAP.str());
  } else if (controllerClass == ControllerKind::ITEM) {
    Write(text, "");
    SpriteMenus::ItemTemplate* card = itemCard();
    if (card && iAttributes && iAttributes->isPassive && iAttributes->itemQuantity > 0) {
      const ItemStrings* texts = OlderItemTexts(iAttributes->ItemAutoID);
      // Descriptions are stored from level 1 in entry 0, so a passive item at level 3 shows entry
      // 2.
      if (texts) Write(card->itemDescription, TextAt(texts->ItemDescription, iAttributes->itemQuantity - 1));
    }
    Write(centerText, Strings::MENU_SELECT_ITEM.str());
    Place(gold.get(), false);
    Place(crystals.get(), false);
    Write(price, "");
  } else if (controllerClass == ControllerKind::HERO) {
    Write(text, "");
    Write(centerText, Strings::MENU_SELECT_CHARACTER.str());
  }
  Place(ObjectOf(buttonAvailable), true);
}

void GUIButtonState::ShowCurrency(bool inGold) {
  Place(gold.get(), inGold);
  Place(crystals.get(), !inGold);
  const int crystalPrice = controllerClass == ControllerKind::HERO && heroStats ? heroStats->crystals : tempCrystal;
  Write(price, std::to_string(inGold ? tempGold : crystalPrice));
}

void GUIButtonState::DrawBuyable() {
  // Runs before the item drawing, which may blank the price and icons again for an item at its
  // maximum level.
  ShowCurrency(isGold);
  if (controllerClass == ControllerKind::ITEM) {
    DrawItemBuyable();
  } else if (controllerClass == ControllerKind::HERO) {
    Write(text, Strings::MENU_UNLOCK.str());
    Write(centerText, "");
  }
  // A selected item shows the selected button although its state is still Buyable. That button has
  // the same click handler, so pressing it buys the next unit or level.
  if (!selected) {
    Place(ObjectOf(buttonBuyable), true);
  } else if (controllerClass == ControllerKind::ITEM) {
    Place(ObjectOf(buttonSelected), true);
  }
}

void GUIButtonState::DrawItemBuyable() {
  Write(centerText, "");
  const int stock = itemStock();
  SpriteMenus::ItemTemplate* card = itemCard();
  // An item that is not passive, or a passive one not yet owned, reads as a plain purchase; only
  // owned passive items show levels.
  if (!iAttributes || !iAttributes->isPassive || stock <= 0) {
    Write(text, Strings::MENU_BUY.str());
    return;
  }
  if (card) {
    // With 2 of 5 levels owned the label ends in "2 / 5", and the upgrade text comes from entry 1.
    Write(card->levelText, Strings::MENU_LEVEL.str() + std::to_string(stock) + " / " + std::to_string(itemMaxLevel()));
    if (const ItemStrings* texts = OlderItemTexts(iAttributes->ItemAutoID))
      Write(card->itemDescription, TextAt(texts->ItemUpgradeDescription, stock - 1));
  }
  if (stock < itemMaxLevel()) {
    Write(text, Strings::MENU_UPGRADE.str());
    return;
  }
  // At the maximum level nothing is left to sell, so the price and both currency icons set by
  // ShowCurrency are removed.
  Write(price, "");
  Write(text, "");
  Write(centerText, Strings::MENU_SELECTED.str());
  Place(gold.get(), false);
  Place(crystals.get(), false);
}

void GUIButtonState::DrawSelected() {
  // Cards with a centre label use it and clear the side text, so the two never overlap; cards
  // without one fall back to the side text.
  if (centerText) {
    Write(centerText, Strings::MENU_SELECTED.str());
    Write(text, "");
  } else {
    Write(text, Strings::MENU_SELECTED.str());
  }
  Place(ObjectOf(buttonSelected), true);
}

void GUIButtonState::DrawLocked() {
  if (centerText) {
    // A hero reads "coming soon" here because StartHero locks heroes for that reason alone.
    Write(centerText, controllerClass == ControllerKind::HERO ? Strings::MENU_COMING_SOON.str() : Strings::MENU_LOCKED.str());
    Write(text, "");
  } else {
    Write(text, Strings::MENU_LOCKED.str());
  }
  Place(ObjectOf(buttonLocked), true);
}

void GUIButtonState::DrawQuantity() {
  if (!iAttributes) {
    if (selected && state == State::Selected) state = State::Available;
    return;
  }
  // The count shown is looked up by item name in setupMatch, while levels and prices go by
  // iAttributes->itemQuantity.
  const int bought = setupMatch ? setupMatch->GetItemsQuantity(iAttributes->sName) : 0;
  Write(quantity, std::to_string(bought));
}

SpriteMenus::ItemTemplate* GUIButtonState::itemCard() const { return CardTwoUp<SpriteMenus::ItemTemplate>(transform()); }

int GUIButtonState::itemStock() const { return iAttributes ? iAttributes->itemQuantity : 0; }

// Without a card the limit is 0, so a passive item then counts as fully upgraded and ActItem does
// not sell it.
int GUIButtonState::itemMaxLevel() const {
  const SpriteMenus::ItemTemplate* card = itemCard();
  return card ? card->itemMaxLevel : 0;
}
