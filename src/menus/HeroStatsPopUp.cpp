/*
 * Fills a popup from one hero record, browses that hero's skins and sells the hero or a skin.
 * BringIn stores the record first, because the skin, price and purchase methods all read it from
 * the popup. SwitchSkin then picks the skin entry that BuySkin later charges for. Both purchases
 * charge and record ownership through the profile inside a save scope, and afterwards refresh the
 * buttons and purse labels. The networked screen is told only while multiplayer is switched on.
 */
#include "menus/HeroStatsPopUp.h"

#include <cstdio>
#include <type_traits>
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "localization/StringsRecords.h"
#include "menus/ConfirmationAction.h"
#include "menus/GUIButtonState.h"
#include "menus/MenusHooks.h"
#include "menus/OlderHeroCard.h"
#include "menus/PauseCharacterStats.h"
#include "menus/PopUpManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UITexture.h"

namespace {

// An unset label is skipped, so a layout may leave out parts of the popup.
void Write(const Engine::Ref<Engine::SpriteText>& label, const std::string& value) {
  if (label) label->SetText(value);
}

void Fill(const Engine::Ref<Engine::UIProgressBar>& bar, float value) {
  if (bar) bar->SetValue(value);
}

// The %g format drops trailing zeros and keeps six significant digits: 3.0 gives "3" and 2.5 gives
// "2.5".
std::string Decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Hidden parts are switched off where they stand (the older menus moved them far back).
void Show(const Engine::Ref<Engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

// The manager is asked for only when an instance exists; otherwise the message is dropped.
void Message(const Text& text) {
  if (PopUpManager* popups = PopUpManager::hasInstance() ? PopUpManager::instance() : nullptr) popups->ShowMessage(text.str());
}

}  // namespace

void HeroStatsPopUp::Reflect(Engine::Reflector& r) {
  r.Field("heroNameText", heroNameText);
  r.Field("heroDescriptionText", heroDescriptionText);
  r.Field("heroImage", heroImage);
  r.Field("currLevelText", currLevelText);
  r.Field("armorText", armorText);
  r.Field("armorBar", armorBar);
  r.Field("damageText", damageText);
  r.Field("damageBar", damageBar);
  r.Field("healhText", healhText);
  r.Field("healthBar", healthBar);
  r.Field("speedText", speedText);
  r.Field("speedBar", speedBar);
  r.Field("rangeText", rangeText);
  r.Field("rangeBar", rangeBar);
  r.Field("buyBtnText", buyBtnText);
  r.Field("priceBtnText", priceBtnText);
  r.Field("buyBtn", buyBtn);
  r.Field("goldIcon", goldIcon);
  r.Field("crystalIcon", crystalIcon);
  r.Field("watchVideoBtnText", watchVideoBtnText);
  r.Field("skinPrice", skinPrice);
  r.Field("skinBuyText", skinBuyText);
  r.Field("skinBuyBtn", skinBuyBtn);
  r.Field("goldText", goldText);
  r.Field("crystalText", crystalText);
  r.Field("skillName", skillName);
  r.Field("skillDescription", skillDescription);
  r.Field("skillIcon", skillIcon);
}

void HeroStatsPopUp::Start() {
  if (Constants::MULTIPLAYER_ON) multiplayerSetupMatch = MenusHooks::networked().findLobbyScreen();
  Write(buyBtnText, Strings::MENU_BUY.str());
  Write(skinBuyText, Strings::MENU_BUY.str());
  Write(watchVideoBtnText, Strings::MULTIPLAYER_WATCH_VIDEO.str());
}

void HeroStatsPopUp::BringIn(const HeroStatsPtr& heroStats, const HeroStatsPtr& singlePlayer) {
  if (!heroStats) return;
  RefreshPurse();
  // Set before the calls below: SwitchSkin returns at once without a record, and ShowHeroPrice
  // asks HeroOwned, which reads it too.
  myHeroStats = heroStats;
  mySingleHeroStats = singlePlayer;
  curIndexSkin = 0;
  // The picture is chosen before the skin, because SwitchSkin divides by the picture's size to
  // place the frame.
  if (heroImage) heroImage->SetTexturePath("resources/HeroesSkin/" + heroStats->sName + "/SkinsMaterial.png");
  SwitchSkin(0);
  WriteStats(*heroStats);
  WriteSkills(*heroStats);
  ShowHeroPrice(*heroStats);
  // Activated last, when the labels, bars and price have been written for this hero.
  gameObject()->SetActive(true);
}

void HeroStatsPopUp::WriteStats(const HeroStats& hero) {
  Write(heroNameText, hero.displayName);
  Write(heroDescriptionText, hero.heroStrings ? hero.heroStrings->Description.str() : "");
  Write(currLevelText, Strings::MENU_LEVEL.str() + std::to_string(hero.levelCurrent));
  // The range is tripled and cut to a whole number, and the bar uses that cut value: 2.5 becomes
  // 7, which fills (7 - 2.5) / 7.5 = 0.6.
  const int range = static_cast<int>(hero.attackRange * 3);
  Write(armorText, Decimal(hero.armor));
  Write(damageText, Decimal(hero.damage));
  Write(speedText, Decimal(hero.movement));
  Write(healhText, std::to_string(hero.hpMax));
  Write(rangeText, std::to_string(range));
  // Each bar maps a fixed span of its stat to 0..1: armor 0 to 4, damage 7 to 14, health 70 to
  // 120, speed 75 to 130, range 2.5 to 10. Nothing is clamped here, so a stat outside its span
  // passes a value below 0 or above 1.
  Fill(armorBar, hero.armor * 0.25f);
  Fill(damageBar, (hero.damage - 7) / 7);
  Fill(healthBar, (static_cast<float>(hero.hpMax) - 70) / 50);
  Fill(speedBar, (hero.movement - 75) / 55);
  Fill(rangeBar, (static_cast<float>(range) - 2.5f) / 7.5f);
}

void HeroStatsPopUp::WriteSkills(const HeroStats& hero) {
  // Gives a default-constructed reference for a slot the layout doesn't have, which Write then
  // skips. The decay strips the const reference from the list's type so that its value_type can be
  // named.
  const auto at = [](const auto& list, size_t i) { return i < list.size() ? list[i] : typename std::decay_t<decltype(list)>::value_type{}; };
  // The icon table sets the number of slots, not the hero's texts; a slot without a text is
  // blanked so that the previous hero's skill doesn't remain.
  for (size_t i = 0; i < Constants::UV_SKILL_ICONS.size(); ++i) {
    const bool known = hero.heroStrings && i < hero.heroStrings->SkillsDescriptions.size();
    Write(at(skillName, i), known ? hero.heroStrings->SkillsDescriptions[i].SkillName.str() : "");
    Write(at(skillDescription, i), known ? hero.heroStrings->SkillsDescriptions[i].SkillDescription.str() : "");
    PauseCharacterStats::ShowIcon(at(skillIcon, i), hero.heroIconsMaterial, Constants::UV_SKILL_ICONS[i]);
  }
}

bool HeroStatsPopUp::HeroOwned() const {
  // A hero is owned if its record marks it playable or the profile holds 1 under its unlock key.
  // Without a profile only the playable mark counts.
  const Profile* profile = Profile::instance();
  return myHeroStats && (myHeroStats->playable || (profile && profile->RestoreInt(myHeroStats->sName + SaveKey::HERO_UNLOCKED) == 1));
}

void HeroStatsPopUp::ShowHeroPrice(const HeroStats& hero) {
  if (HeroOwned()) return Show(buyBtn, false);
  Show(buyBtn, true);
  // Crystals take precedence: a hero with 20 crystals and 500 gold is priced at 20 crystals, and
  // gold is used only when the crystal price is below 1. BuyHero and BuySkin repeat this test, so
  // the three must change together.
  const bool inCrystals = hero.crystals >= 1;
  Write(priceBtnText, std::to_string(inCrystals ? hero.crystals : hero.gold));
  Show(crystalIcon, inCrystals);
  Show(goldIcon, !inCrystals);
}

void HeroStatsPopUp::RefreshPurse() {
  const Profile* profile = Profile::instance();
  if (!profile) return;
  Write(crystalText, std::to_string(profile->RestoreInt(SaveKey::CRYSTALS)));
  Write(goldText, std::to_string(profile->RestoreInt(SaveKey::GOLD)));
}

// Skins lie three to a row in the skins picture; skin 0 and any past 5 show the first frame.
Engine::Vector2 HeroStatsPopUp::SkinFrame(int index) {
  // The column is the remainder by three and the row the quotient: skin 5 lies in column 2 of row
  // 1.
  if (index < 1 || index > 5) return {0, 0};
  return {static_cast<float>(HeroStats::kSkinWidth * (index % 3)), static_cast<float>(HeroStats::kSkinHeight * (index / 3))};
}

void HeroStatsPopUp::SwitchSkin(int index) {
  // An index outside the hero's skins changes nothing, so the earlier selection stays.
  if (!myHeroStats || index < 0 || index >= myHeroStats->numberOfSkins()) return;
  curIndexSkin = index;
  // Points into the record's skins instead of copying the entry, so it must be chosen again
  // whenever the record changes.
  tmpSkinAtt = &myHeroStats->skins[static_cast<size_t>(index)];
  if (heroImage) {
    const Engine::Texture* picture = heroImage->mainTexture();
    // A picture without a size would mean a division by zero, so the frame is then left as it was.
    if (picture && picture->width() > 0 && picture->height() > 0) {
      const float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
      const Engine::Vector2 frame = SkinFrame(index);
      // Pixels become fractions of the picture: a frame starting at pixel 256 of a 1024 wide
      // picture starts at 0.25.
      heroImage->uvRect = {frame.x / w, frame.y / h, HeroStats::kSkinWidth / w, HeroStats::kSkinHeight / h};
    }
  }
  if (tmpSkinAtt->owned()) {
    Write(skinPrice, "");
    Show(skinBuyBtn, false);
  } else {
    // The suffix carries the currency: " #" for gold and " @" for crystals.
    Write(skinPrice, std::to_string(tmpSkinAtt->price) + (tmpSkinAtt->isGold ? " #" : " @"));
    Show(skinBuyBtn, true);
  }
}

void HeroStatsPopUp::RightArrow() {
  if (!myHeroStats || myHeroStats->numberOfSkins() == 0) return;
  // Wraps at the end: with four skins, index 3 goes on to 0.
  SwitchSkin(curIndexSkin + 1 >= myHeroStats->numberOfSkins() ? 0 : curIndexSkin + 1);
}

void HeroStatsPopUp::LeftArrow() {
  if (!myHeroStats || myHeroStats->numberOfSkins() == 0) return;
  // Wraps at the start: with four skins, index 0 goes back to 3.
  SwitchSkin(curIndexSkin <= 0 ? myHeroStats->numberOfSkins() - 1 : curIndexSkin - 1);
}

void HeroStatsPopUp::BuyHero() {
  Profile* profile = Profile::instance();
  if (!profile || !myHeroStats) return;
  const bool inCrystals = myHeroStats->crystals >= 1;
  bool paid = false;
  {
    // The charge and the unlock record share one save scope, which closes before any message or
    // label is touched.
    Profile::SaveScope commit;
    // The first argument is true for gold, hence the negation.
    paid = profile->ChargeCurrency(!inCrystals, inCrystals ? myHeroStats->crystals : myHeroStats->gold, true,
                                   "purchase_" + myHeroStats->sName);
    // Writes the same key and value that HeroOwned looks for, and only after a successful charge.
    if (paid) profile->Save(myHeroStats->sName + SaveKey::HERO_UNLOCKED, 1, true);
  }
  if (!paid) return Message(inCrystals ? Strings::CRYSTALS_NOTENOUGH : Strings::GOLD_NOTENOUGH);
  Write(priceBtnText, "");
  Show(buyBtn, false);
  MarkHeroBought();
  if (Constants::MULTIPLAYER_ON) MenusHooks::networked().heroBought(*myHeroStats);
  RefreshPurse();
  RefreshNetworkedPurse();
}

void HeroStatsPopUp::RefreshNetworkedPurse() const {
  if (Constants::MULTIPLAYER_ON) MenusHooks::networked().updateGold(multiplayerSetupMatch);
}

// The single-player record's older card shows the hero bought as well.
void HeroStatsPopUp::MarkHeroBought() { OlderHeroCard::MarkHeroBought(mySingleHeroStats); }

void HeroStatsPopUp::BuySkin() {
  if (!myHeroStats || !tmpSkinAtt) return;
  // A skin can't be bought for a hero not yet owned. The player is offered the hero at its own
  // price, with BuyHero as the confirmation's action, and this call charges nothing.
  if (!HeroOwned()) {
    const bool inGold = myHeroStats->crystals < 1;
    if (PopUpManager* popups = PopUpManager::hasInstance() ? PopUpManager::instance() : nullptr) {
      popups->ShowConfirmationPurchasePopUp(inGold ? myHeroStats->gold : myHeroStats->crystals, inGold,
                                            ConfirmationAction(gameObject(), "BuyHero", "", Strings::MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE.str()));
    }
    return;
  }
  Profile* profile = Profile::instance();
  if (!profile) return;
  bool paid = false;
  {
    Profile::SaveScope commit;
    paid = profile->ChargeCurrency(tmpSkinAtt->isGold, tmpSkinAtt->price, true, tmpSkinAtt->skinID);
    // The skin's ID is the save key as well as the label passed with the charge.
    if (paid) profile->Save(tmpSkinAtt->skinID, 1, true);
  }
  if (!paid) return Message(tmpSkinAtt->isGold ? Strings::GOLD_NOTENOUGH : Strings::CRYSTALS_NOTENOUGH);
  RefreshNetworkedPurse();
  Write(skinPrice, "");
  Show(skinBuyBtn, false);
  RefreshPurse();
}

void HeroStatsPopUp::Dismiss() {
  if (heroImage) heroImage->SetTexturePath("");
  gameObject()->SetActive(false);
}
