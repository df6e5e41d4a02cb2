/*
 * Runs one promotion card, which sells either a match or a hero according to its kind. Start looks
 * up the list and the setup controller and writes the labels; for hero cards SetHeroStats supplies
 * the records first and triggers Start itself. BuyHero and PlayNow go on only once payment has
 * succeeded, and then inform the icon row or the setup controller.
 */
#include "network/MultiplayerPurchaseTemplate.h"

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "menus/PauseCharacterStats.h"
#include "menus/PopUpManager.h"
#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerSetupMatch.h"
#include "network/NetworkedPurchases.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UITexture.h"

namespace {

constexpr const char* kLogContext = "MultiplayerPurchaseTemplate";

void Write(const Engine::Ref<Engine::SpriteText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void MultiplayerPurchaseTemplate::Reflect(Engine::Reflector& r) {
  r.Field("kind", kind);
  r.Field("titleText", titleText);
  r.Field("buyNowText", buyNowText);
  r.Field("price", price);
  r.Field("heroIcon", heroIcon);
}

// Read from the profile at each call, so the label and the charge both use the price stored at
// that moment. Without a profile it is 0.
int MultiplayerPurchaseTemplate::StoredMatchPrice() {
  const Profile* profile = Profile::instance();
  return profile ? profile->RestoreInt(SaveKey::MULTIPLAYER_CRYSTAL_MATCH_PRICE) : 0;
}

void MultiplayerPurchaseTemplate::Start() {
  // SetHeroStats may have run this already; the engine's own call then returns here.
  if (started) return;
  started = true;
  if (Engine::GameObject* list = Engine::GameObject::Find("PromotionList")) myList = list->GetComponent<Engine::UIScrollList>();
  if (kind == KIND::SINGLE_MATCH) Write(titleText, Strings::MENU_MULTIPLAYER_SINGLE_MATCH.str());
  else UpdateHeroInfo();
  Write(buyNowText, Strings::MENU_BUY.str());
  if (Engine::GameObject* controller = Engine::GameObject::Find("MultiplayerSetupMatch"))
    multiplayerSetupMatch = controller->GetComponent<MultiplayerSetupMatch>();
  if (kind == KIND::SINGLE_MATCH) Write(price, std::to_string(StoredMatchPrice()));
}

void MultiplayerPurchaseTemplate::SetHeroStats(const HeroStatsPtr& heroStats, const HeroStatsPtr& singleHeroStats) {
  myHeroStats = heroStats;
  mySingleHeroStats = singleHeroStats;
  // The records must be in place before this call, since Start reads them for the title, price and
  // icon and does its work only once.
  Start();
  if (mySingleHeroStats) mySingleHeroStats->cardHeroMultiplayerTemplate = this;
}

// The card shows what BuyHero charges: the crystal price when the hero has one, else the gold price.
void MultiplayerPurchaseTemplate::UpdateHeroInfo() {
  if (!myHeroStats) return;
  Write(titleText, myHeroStats->displayName);
  // A hero with 30 crystals and 5000 gold shows 30 and the crystal glyph; with 0 crystals it shows
  // 5000 and the gold glyph.
  const bool crystals = PaysInCrystals(*myHeroStats);
  Write(price, std::string(kGoldMarkup) + std::to_string(crystals ? myHeroStats->crystals : myHeroStats->gold) +
                   (crystals ? kCrystalGlyph : kGoldGlyph));
  SetIcons();
}

void MultiplayerPurchaseTemplate::SetIcons() {
  if (myHeroStats) PauseCharacterStats::ShowIcon(heroIcon, myHeroStats->heroIconsMaterial, Constants::UV_HERO_ICON);
}

void MultiplayerPurchaseTemplate::BuyHero() {
  if (!myHeroStats) return;
  // A refused purchase leaves here, so the icon is unlocked and the older card marked only for a
  // hero really bought.
  if (!NetworkedPurchases::BuyHero(myHeroStats)) return;
  NetworkedPurchases::MarkBoughtOnOlderCard(mySingleHeroStats);
  if (myHeroStats->myIconTemplate) myHeroStats->myIconTemplate->BoughtHero(myHeroStats->myIconTemplateIndex);
  if (multiplayerSetupMatch) multiplayerSetupMatch->UpdateGold();
}

void MultiplayerPurchaseTemplate::RemoveFromList() {
  // The link is cleared only while it still names this card; another card set up later for the
  // same record keeps its own.
  if (mySingleHeroStats && mySingleHeroStats->cardHeroMultiplayerTemplate == this) mySingleHeroStats->cardHeroMultiplayerTemplate = nullptr;
  if (myList) {
    for (int i = 0; i < myList->Count(); ++i) {
      // Leaves at once, because the removal shifts the indexes the loop runs on. The Destroy below
      // serves a card that is in no list.
      if (myList->GetItem(i) == gameObject()) return myList->RemoveItem(i, true);
    }
  }
  Engine::Object::Destroy(gameObject());
}

void MultiplayerPurchaseTemplate::PlayNow() {
  Profile* profile = Profile::instance();
  if (!profile) return;
  // The charge comes before the setup, so a player short of crystals gets the message and no
  // match.
  if (!profile->ChargeCurrency(false, StoredMatchPrice(), true, "")) {
    NetworkedPurchases::Tell(Strings::CRYSTALS_NOTENOUGH.str());
    return;
  }
  if (multiplayerSetupMatch) multiplayerSetupMatch->SetupMultiplayer();
}

void MultiplayerPurchaseTemplate::UpdateMatchPrice() {
  const std::string text = std::to_string(StoredMatchPrice());
  Write(price, text);
  Engine::Debug::Log("Price: " + text, kLogContext);
}
