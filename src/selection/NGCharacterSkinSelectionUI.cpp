/*
 * Runs the skin panel of one hero: opening and closing it, drawing its cards, and choosing, buying
 * or renting the skin in focus. Display loads the hero and the saved skin, then UpdateSkinsUI
 * redraws the cards from a freshly built skin list; focus changes, currency events and SelectSkin
 * come back to that same redraw. DrawFocus records the focused position in m_skinInfocus, which
 * the buying and renting methods act on, so a draw has to come before them. A purchase and both
 * kinds of rental end in SelectSkin, which saves the choice and refreshes the hero card. Renting
 * by video takes two steps, joined by rentVideoAsked_.
 */
#include "selection/NGCharacterSkinSelectionUI.h"

#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "core/Event.h"
#include "core/UIPopup.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "selection/HeroModelAltar.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/SelectionHooks.h"
#include "selection/SelectionText.h"
#include "services/AdsManager.h"

namespace {

// RentSkinByAd requests a video under this tag and OnRewardedWatched compares the last tag with
// it, so both must use the same constant.
constexpr const char* kRentPlacement = "skin_rent";
constexpr Engine::Color kGreen{0, 1, 0, 1};

void Show(Engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

// The bracketed prefix is colour markup inside the label text: white for an amount the player can
// pay, red for one they cannot.
std::string Coloured(bool affordable, long long amount) {
  return std::string(affordable ? "[FFFFFF]" : "[FF0000]") + SelectionText::Number(amount);
}

std::string Currency(bool isGold) { return isGold ? "gold" : "crystal"; }

void NotOwnedMessage() {
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance())
    popup->Message(Strings::TRIAL_HERO_NOT_OWNED.str(), Strings::POPUP_OK.str(), nullptr, "");
}

// No profile or no record for the card counts as zero cards, so callers can compare the result
// without a further check.
int SkinCards(const SkinTemplate& skin) {
  const Profile* profile = Profile::instance();
  const auto card = profile ? profile->GetCard(static_cast<uint16_t>(skin.cardID + NGCharacterSkinSelectionUI::kSkinCardBase))
                            : std::nullopt;
  return card ? card->quantity : 0;
}

// Skins are bought with gold or crystals outright unless the card system asks for skin cards.
bool PlainPrices() { return !Constants::CARDS_SYSTEM || Constants::CHEST_NO_SKINS; }

// A skin card's frame is its button's own sprite.
void SetCardFrame(Engine::UISprite* frame, const char* sprite) {
  if (frame) Engine::UIButton::SetSpriteOf(*frame, sprite);
}

}  // namespace

// The strings are the names the reflector is given, "currenctLabel" included. They are independent
// of the C++ member names, so renaming a member does not rename its key.
void NGCharacterSkinSelectionUI::SkinUI::Reflect(Engine::Reflector& r) {
  r.Field("sprite", sprite);
  r.Field("frame", frame);
  r.Field("currencyIcon", currencyIcon);
  r.Field("bg", bg);
  r.Field("currenctLabel", currenctLabel);
  r.Field("unlockArea", unlockArea);
  r.Field("progressBar", progressBar);
  r.Field("progressFill", progressFill);
  r.Field("progressLabel", progressLabel);
  r.Field("statsGrid", statsGrid);
  r.Field("statsIcons", statsIcons);
  r.Field("statsLabels", statsLabels);
  r.Field("statsBG", statsBG);
  r.Field("rentButton", rentButton);
  r.Field("rentedLabel", rentedLabel);
  r.Field("model", model);
}

void NGCharacterSkinSelectionUI::Reflect(Engine::Reflector& r) {
  r.Field("m_tween", m_tween);
  r.Field("m_scroll", m_scroll);
  r.Field("m_skinsUI", m_skinsUI);
  r.Field("m_buttons", m_buttons);
  r.Field("m_nextButton", m_nextButton);
  r.Field("m_rentButton", m_rentButton);
  r.Field("m_heroUnlockButton", m_heroUnlockButton);
  r.Field("m_blocker", m_blocker);
  r.Field("m_buyButtonIcon", m_buyButtonIcon);
  r.Field("m_labels", m_labels);
}

// The enum value is the position in m_labels, so the order of that list has to follow the enum. A
// label that is not there is skipped.
void NGCharacterSkinSelectionUI::SetLabel(Label label, const std::string& text) const {
  if (Engine::UILabel* target = At(m_labels, label)) target->SetText(text);
}

// Rounds down to a whole amount: with a ratio of 0.25, a price of 150 gives 37.5 and costs 37.
int NGCharacterSkinSelectionUI::RentCost(int price) {
  return static_cast<int>(std::floor(Constants::RENT_SKIN_PRICE_RATIO * static_cast<float>(price)));
}

// Without a profile there is no offer. A ratio of zero or less also turns renting off, which keeps
// RentCost from offering a rental for nothing or less.
bool NGCharacterSkinSelectionUI::RentOffered() {
  const Profile* profile = Profile::instance();
  return Constants::VERSION == Constants::VERSIONS::FREEMIUM && profile &&
         profile->prematchCount() >= Constants::PREMATCH_AMOUNT && Constants::RENT_SKIN_PRICE_RATIO > 0;
}

void NGCharacterSkinSelectionUI::Start() {
  SetLabel(SelectedCaption, Strings::MENU_SELECTED.str());
  SetLabel(Title, Strings::MULTIPLAYER_SELECT_SKIN.str());
  SetLabel(UnlockCaption1, Strings::MENU_UNLOCK.str());
  SetLabel(UnlockCaption2, Strings::MENU_UNLOCK.str());
  SetLabel(RentCaption, Strings::MENU_RENT.str());
  // The position at start becomes the tween's starting point, so PlayReverse on closing brings the
  // panel back to where it was placed.
  if (m_tween) m_tween->from = transform()->localPosition();
  if (Vantiry::Event<>* currency = SelectionHooks::setUp().currencyUpdate()) {
    Engine::Ref<NGCharacterSkinSelectionUI> self = this;
    // The returned id is kept so that OnDestroy can remove the handler; an id of 0 stands for no
    // subscription. The handler tests its reference before calling into the panel.
    currencySubscription_ = currency->Add([self] {
      if (self) self->OnCurrencyUpdate();
    });
  }
  // The offer is worked out here and stored; the drawing code and SelectSkin read the flag instead
  // of asking RentOffered again.
  m_useRent = RentOffered();
  for (SkinUI& card : m_skinsUI) {
    if (card.sprite) card.sprite->gameObject()->SetActive(false);
  }
}

// A panel destroyed while open still has its reward subscription, so both ids are checked. The
// currency event is fetched again and may be absent by now.
void NGCharacterSkinSelectionUI::OnDestroy() {
  if (currencySubscription_ != 0) {
    if (Vantiry::Event<>* currency = SelectionHooks::setUp().currencyUpdate()) currency->Remove(currencySubscription_);
  }
  if (watchedSubscription_ != 0) AdsManager::onRewardedWatched().Remove(watchedSubscription_);
}

// Builds a new list on each call, in the order of the hero's entries. A position in it is also the
// position of the card in m_skinsUI, and is not the same as the skin's intIndex. An unknown hero
// gives an empty list.
std::vector<SkinTemplate> NGCharacterSkinSelectionUI::Skins() const {
  std::vector<SkinTemplate> skins;
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(m_heroAutoID);
  if (!hero) return skins;
  for (const HeroStats::SkinEntry& entry : hero->skins) skins.push_back(SkinTemplate::FromRecord(entry));
  return skins;
}

// An unknown hero counts as not owned. Drawing asks without the popup, while buying and renting
// ask with it, so a redraw does not bring up a message.
bool NGCharacterSkinSelectionUI::HeroOwned(bool withPopup) const {
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(m_heroAutoID);
  const bool owned = hero && hero->unlocked();
  if (!owned && withPopup) NotOwnedMessage();
  return owned;
}

// Opening and closing

void NGCharacterSkinSelectionUI::Display(bool visible, uint8_t heroAutoID) {
  // A repeated call is ignored. A second opening would otherwise overwrite the subscription id and
  // record the unlock button as inactive after the panel itself had hidden it. It also means
  // another hero is loaded only after the panel has been closed.
  if (visible == inScreen_) return;
  inScreen_ = visible;
  if (!visible) {
    if (m_tween) m_tween->PlayReverse();
    // inScreen_ is already false here, so this hides all the buttons whatever type is passed.
    UpdateButtons(ButtonType::Select);
    Show(m_rentButton.get(), false);
    Show(m_blocker.get(), false);
    if (watchedSubscription_ != 0) AdsManager::onRewardedWatched().Remove(watchedSubscription_);
    // Clearing the id keeps OnDestroy from removing the same subscription a second time.
    watchedSubscription_ = 0;
    // Closing the panel drops a pending video rental, so it cannot carry over to the next opening.
    rentVideoAsked_ = false;
    Show(m_heroUnlockButton.get(), m_heroUnlockButtonWasActive);
    return;
  }
  m_heroAutoID = heroAutoID;
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(heroAutoID);
  const Profile* profile = Profile::instance();
  m_selectedSkin = static_cast<uint8_t>(hero && profile ? profile->RestoreInt(hero->sName + SaveKey::SKIN_ID) : 0);
  const std::vector<SkinTemplate> skins = Skins();
  // Turns the saved intIndex into a list position, so that the saved skin starts in focus. With
  // skins numbered 0, 2 and 5 and a saved 5, m_index becomes 2.
  for (size_t i = 0; i < skins.size(); ++i) {
    if (skins[i].intIndex == m_selectedSkin) {
      m_index = static_cast<uint8_t>(i);
      break;
    }
  }
  // Stops at the shorter of the two lists, since a hero may have fewer skins than there are cards,
  // or more.
  for (size_t i = 0; i < skins.size() && i < m_skinsUI.size(); ++i) {
    if (m_skinsUI[i].model) m_skinsUI[i].model->SetModel(heroAutoID, static_cast<uint8_t>(skins[i].intIndex));
  }
  UpdateSkinsUI();
  if (m_tween) m_tween->PlayForward();
  Engine::Ref<NGCharacterSkinSelectionUI> self = this;
  // Subscribed only while the panel is open; the closing branch above removes it.
  watchedSubscription_ = AdsManager::onRewardedWatched().Add([self] {
    if (self) self->OnRewardedWatched();
  });
  if (m_scroll) m_scroll->ResetPosition();
  // The state has to be read before the button is hidden on the next line. Read afterwards it
  // would be false, and closing would leave the button hidden for good.
  m_heroUnlockButtonWasActive = m_heroUnlockButton && m_heroUnlockButton->activeSelf();
  Show(m_heroUnlockButton.get(), false);
  Show(m_blocker.get(), true);
}

// Drawing

void NGCharacterSkinSelectionUI::UpdateSkinsUI() {
  // Hidden first because only DrawFocus turns it on again, and only when the focused skin can be
  // worn.
  Show(m_nextButton.get(), false);
  std::vector<SkinTemplate> skins = Skins();
  const bool heroOwned = HeroOwned(false);
  for (size_t i = 0; i < m_skinsUI.size(); ++i) {
    Engine::GameObject* card = m_skinsUI[i].frame ? m_skinsUI[i].frame->gameObject() : nullptr;
    // Cards beyond the hero's skins are switched off through their frame's object, which clears
    // cards left from a hero with more skins.
    Show(card, i < skins.size());
    if (i < skins.size()) DrawCard(i, skins[i], heroOwned);
  }
  SetLabel(RentTooltip, m_useRent ? Strings::MENU_RENT_TOOLTIP.str() : "");
}

void NGCharacterSkinSelectionUI::DrawCard(size_t position, SkinTemplate& skin, bool heroOwned) {
  SkinUI& card = m_skinsUI[position];
  const Profile* profile = Profile::instance();
  const bool rented = profile && profile->HasKey(skin.skinID + SaveKey::RENTED_SKIN);
  // Owned and rented skins are treated alike from here on: neither shows a price, and both can be
  // selected.
  const bool has = skin.unlocked() || rented;
  if (Vantiry::DebugU::enabled()) {
    const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(m_heroAutoID);
    Engine::Debug::Log((hero ? hero->displayName : std::string()) + " skin_" + skin.skinID + " has?" + std::to_string(has) +
                           " rented?" + std::to_string(rented) + " isFree?" + std::to_string(skin.isFree) + " gold?" +
                           std::to_string(skin.isGold) + " price:" + std::to_string(skin.price),
                       "NGCharacterSkinSelectionUI");
  }
  Show(card.unlockArea.get(), !skin.isFree && !has);
  if (!skin.isFree && !has) DrawPrice(card, skin, has);
  if (card.bg) card.bg->SetSpriteName("skinBg" + SelectionText::TwoDigits(static_cast<int>(skin.backgroundColor)));
  // Sprite numbers start at 1 while intIndex starts at 0, so skin 0 uses sprite number 1.
  if (card.sprite) card.sprite->SetSpriteName("skin" + SelectionText::TwoDigits(skin.intIndex + 1));
  // Position 0 is the basic skin, with no bonuses and no rent button. The same position >= 1 test
  // guards the rent buttons here and in DrawFocus.
  if (position >= 1) DrawStats(card, position, skin);
  else Show(card.statsBG.get(), false);
  if (card.rentedLabel) card.rentedLabel->SetText(rented ? Strings::MENU_RENTED.str() : "");
  // DrawFocus sets the frame and the rent button itself, so the focused card returns before the
  // plain frame and the hidden rent button below would undo that.
  if (position == m_index) {
    DrawFocus(card, position, skin, has, heroOwned);
    return;
  }
  SetCardFrame(card.frame.get(), "skin_frame");
  if (position >= 1) Show(card.rentButton.get(), false);
}

// Fills one of two layouts. With plain prices, label 0 holds the price and the progress bar is
// hidden. With skin cards, label 0 is hidden, the bar shows the cards collected, and label 1 with
// icon 1 shows the price, because PurchaseSkin charges currency for those skins as well.
void NGCharacterSkinSelectionUI::DrawPrice(SkinUI& card, const SkinTemplate& skin, bool) {
  const std::string currency = Currency(skin.isGold);
  Engine::UILabel* plain = At(card.currenctLabel, 0);
  Engine::UILabel* beside = At(card.currenctLabel, 1);
  const bool plainPrice = PlainPrices();
  if (plain) plain->gameObject()->SetActive(plainPrice);
  if (card.progressBar) card.progressBar->gameObject()->SetActive(!plainPrice);
  if (m_buyButtonIcon) m_buyButtonIcon->SetSpriteName(currency);
  if (plainPrice) {
    if (plain) plain->SetText(SelectionText::Number(skin.price));
    for (const auto& icon : card.currencyIcon) {
      if (icon) icon->SetSpriteName(currency);
    }
    return;
  }
  const int cards = SkinCards(skin);
  if (beside) beside->SetText(SelectionText::Number(skin.price));
  if (Engine::UISprite* icon = At(card.currencyIcon, 1)) icon->SetSpriteName(currency);
  // The cast comes before the division, which would otherwise be done in integers and give 0 until
  // the full count was reached.
  if (card.progressBar) card.progressBar->SetValue(static_cast<float>(cards) / kSkinCardsToUnlock);
  if (card.progressFill) card.progressFill->SetColor(cards >= kSkinCardsToUnlock ? kGreen : Engine::Color::white());
  // The count is clamped for display, so surplus cards still read as a full count and not as more
  // than the total.
  if (card.progressLabel)
    card.progressLabel->SetText(SelectionText::Number(std::clamp(cards, 0, kSkinCardsToUnlock)) + "/" +
                                SelectionText::Number(kSkinCardsToUnlock));
}

// Bonus rows from the skin's entry of the stat table; the first (basic) skin has none.
void NGCharacterSkinSelectionUI::DrawStats(SkinUI& card, size_t, const SkinTemplate& skin) {
  if (!Constants::SKIN_BUFF) {
    Show(card.statsBG.get(), false);
    return;
  }
  const auto& table = Constants::skinStats();
  const auto entry = table.find(skin.skinID);
  // The two lists may differ in length, so the longer one sets the number of rows and At gives
  // null for the shorter.
  const size_t rows = std::max(card.statsIcons.size(), card.statsLabels.size());
  for (size_t k = 0; k < rows; ++k) {
    // The end() test must come first, because entry->second may not be read for a skin without an
    // entry. Such a skin, or one with fewer bonuses than rows, has its spare rows hidden.
    const bool shown = entry != table.end() && k < entry->second.size();
    Engine::UISprite* icon = At(card.statsIcons, k);
    Engine::UILabel* label = At(card.statsLabels, k);
    if (icon) icon->gameObject()->SetActive(shown);
    if (label) label->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (icon) icon->SetSpriteName("icon_attribute_" + std::string(entry->second[k].first));
    if (label) label->SetText(SelectionText::LocalDigits(entry->second[k].second));
  }
  // Done after the loop, so the grid is laid out once the visibility of the rows is settled.
  if (card.statsGrid) card.statsGrid->Reposition();
}

// Picks the panel's buttons for the focused card in a fixed order: the skin being worn, then one
// that can be worn, then a locked one. Each earlier case returns, so the price and rent code at
// the end sees only locked skins.
void NGCharacterSkinSelectionUI::DrawFocus(SkinUI& card, size_t position, const SkinTemplate& skin, bool has,
                                           bool heroOwned) {
  SetCardFrame(card.frame.get(), "big_selected_frame");
  // This is the position that SelectSkin, PurchaseSkin and the rent methods read later. It is set
  // before the early returns so that it holds for every kind of skin.
  m_skinInfocus = static_cast<uint8_t>(position);
  const auto hideRent = [&] {
    Show(m_rentButton.get(), false);
    if (position >= 1) Show(card.rentButton.get(), false);
  };
  if (skin.intIndex == m_selectedSkin) {
    UpdateButtons(ButtonType::Selected);
    hideRent();
    Show(m_nextButton.get(), heroOwned);
    return;
  }
  if (skin.isFree || has) {
    UpdateButtons(ButtonType::Select);
    hideRent();
    Show(m_nextButton.get(), true);
    return;
  }
  const Profile* profile = Profile::instance();
  if (position >= 1) {
    // Crystals on the panel's button, a video on the card's own.
    Show(m_rentButton.get(), m_useRent);
    // On cards from position 1 on, both rent buttons follow the same flag, so the crystal and
    // video offers appear and vanish together.
    Show(card.rentButton.get(), m_useRent);
    if (m_useRent) {
      const int rent = RentCost(skin.price);
      SetLabel(RentPrice, Coloured(profile && profile->CheckCurrency(skin.isGold, rent), rent));
    }
  }
  // Buying is offered at once with plain prices, otherwise only with enough cards. Too little
  // currency does not hide the button; it only turns the price red, and PurchaseSkin deals with
  // the failed charge.
  if (PlainPrices() || SkinCards(skin) >= kSkinCardsToUnlock) {
    UpdateButtons(ButtonType::Unlock);
    SetLabel(UnlockPrice, Coloured(profile && profile->CheckCurrency(skin.isGold, skin.price), skin.price));
  } else {
    UpdateButtons(ButtonType::NotEnoughtCards);
  }
}

// Shows the one button whose position in m_buttons equals the type's value, so the list has to
// keep the enum's order. While the panel is closed no button is shown.
void NGCharacterSkinSelectionUI::UpdateButtons(ButtonType type) {
  for (size_t k = 0; k < m_buttons.size(); ++k) {
    Engine::UIButton* button = m_buttons[k].get();
    if (!button) continue;
    const bool shown = k == static_cast<size_t>(type) && inScreen_;
    button->gameObject()->SetActive(shown);
    // Only a visible "not enough cards" button is disabled; the others are enabled again on each
    // call, so no disabled state is left behind.
    button->SetIsEnabled(!(shown && type == ButtonType::NotEnoughtCards));
  }
}

void NGCharacterSkinSelectionUI::FocusSkin(uint8_t index) {
  // The card already in focus needs no redraw.
  if (index == m_index) return;
  m_index = index;
  UpdateSkinsUI();
}

// A new balance can change which prices are red, so an open panel is redrawn. A closed one can
// ignore the event, because Display redraws on opening.
void NGCharacterSkinSelectionUI::OnCurrencyUpdate() {
  if (inScreen_) UpdateSkinsUI();
}

// Choosing, buying and renting

void NGCharacterSkinSelectionUI::SelectSkin(bool rented) {
  const std::vector<SkinTemplate> skins = Skins();
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(m_heroAutoID);
  Profile* profile = Profile::instance();
  // The focused position may not fit the current hero's list, so it is checked before being used
  // as an index; nothing is saved if the hero or profile is absent.
  if (m_skinInfocus >= skins.size() || !hero || !profile) return;
  const SkinTemplate& skin = skins[m_skinInfocus];
  {
    // Keeps the chosen skin and its rental key in one commit. PurchaseSkin and RentSkin call this
    // inside a scope of their own, so scopes are nested there.
    Profile::SaveScope commit;
    profile->Save(hero->sName + SaveKey::SKIN_ID, skin.intIndex, true);
    if (m_useRent && rented) profile->Save(skin.skinID + SaveKey::RENTED_SKIN, 1, true);
  }
  // Set before the redraw, so that DrawFocus finds the focused skin to be the worn one and shows
  // the Selected button.
  m_selectedSkin = static_cast<uint8_t>(skin.intIndex);
  UpdateSkinsUI();
  // The hero card reads the saved skin back and resets it to 0 if it is neither free, owned nor
  // rented. The rental key therefore has to be saved before this call.
  if (m_heroPanel) m_heroPanel->UpdateSelectedHero();
}

void NGCharacterSkinSelectionUI::PurchaseSkin() {
  // The entries are copies built for this call, and the list is not const because SetUnlocked is
  // called on one of them below.
  std::vector<SkinTemplate> skins = Skins();
  Profile* profile = Profile::instance();
  if (m_skinInfocus >= skins.size() || !profile) return;
  if (!HeroOwned(true)) {
    // A free charge the tour armed for this purchase is not kept for a later one.
    if (profile->freeNextChargePending()) profile->ChargeCurrency(true, 0, false, "");
    return;
  }
  SkinTemplate& skin = skins[m_skinInfocus];
  // A skin already owned or free is not sold again.
  if (skin.isFree || skin.unlocked()) {
    if (profile->freeNextChargePending()) profile->ChargeCurrency(true, 0, false, "");
    return;
  }
  bool paid = false;
  {
    // The charge, the owned flag and the chosen skin in one commit.
    Profile::SaveScope commit;
    paid = profile->ChargeCurrency(skin.isGold, skin.price, true, "unlock_" + skin.skinID);
    if (paid) {
      // Ownership is set before SelectSkin, whose hero card refresh checks it and would put an
      // unowned skin back to 0.
      skin.SetUnlocked(true);
      SelectSkin(false);
    }
  }
  // A refused charge leaves the skin locked and the selection as it was; the hook called depends
  // on the currency the skin is priced in.
  if (!paid) {
    if (skin.isGold) SelectionHooks::setUp().notEnoughGold();
    else SelectionHooks::setUp().notEnoughCrystals();
    return;
  }
  SelectionHooks::setUp().updateGold();
  UpdateSkinsUI();
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(m_heroAutoID);
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance(); popup && hero)
    popup->UnlockedHero(Strings::MENU_SKIN_UNLOCKED.str(), Strings::POPUP_OK.str(), {hero->displayName, hero->heroSkinsMaterial},
                        static_cast<uint8_t>(skin.intIndex));
}

// Position 0 cannot be rented, nor can a skin that is already unlocked. The hero check comes last
// because it may open the popup, which should appear only when the skin itself could be rented.
bool NGCharacterSkinSelectionUI::SkinRentable() {
  const std::vector<SkinTemplate> skins = Skins();
  if (m_skinInfocus == 0 || m_skinInfocus >= skins.size()) return false;
  SkinTemplate skin = skins[m_skinInfocus];
  if (skin.unlocked()) return false;
  return HeroOwned(true);
}

void NGCharacterSkinSelectionUI::RentSkin() {
  if (!SkinRentable()) return;
  const std::vector<SkinTemplate> skins = Skins();
  Profile* profile = Profile::instance();
  bool paid = false;
  {
    Profile::SaveScope commit;
    // The first argument is false, so rent is charged in crystals even for a skin sold for gold.
    // SelectSkin runs inside the same scope, which puts the payment and the rental key in one
    // commit.
    paid = profile && profile->ChargeCurrency(false, RentCost(skins[m_skinInfocus].price), true, "");
    if (paid) SelectSkin(true);
  }
  if (!paid) {
    SelectionHooks::setUp().notEnoughCrystals();
    return;
  }
  SelectionHooks::setUp().updateGold();
}

void NGCharacterSkinSelectionUI::RentSkinByAd() {
  if (!SkinRentable()) return;
  // Raised before the video is requested, so the flag is already in place whenever the reward is
  // reported.
  rentVideoAsked_ = true;
  AdsManager::DisplayRewardVideo(kRentPlacement, nullptr, false);
}

// Only the rent video this panel asked for rents, and only while the panel is open.
void NGCharacterSkinSelectionUI::OnRewardedWatched() {
  if (!inScreen_ || !rentVideoAsked_ || AdsManager::lastTag() != kRentPlacement) return;
  // Cleared before renting, so one request gives one rental even if another reward event follows.
  rentVideoAsked_ = false;
  SelectSkin(true);
}
