#pragma once

#include <string>

#include "MenuFixture.h"
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "selection/NGCharacterSelectionUI.h"

// The menu scene with the quick match's hero panel on screen. Set the profile (Own, Cards,
// gold) before Open: the roster reads it when the panel starts.
class SelectionFixture : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    LiveProfile().SetPrematchCount(Constants::PREMATCH_AMOUNT);
  }

  void Open() {
    EnterMenu();
    setUp().OnPlayNow();
    Frames(3);
    panel_ = hub().charSelectionUI.get();
    ASSERT_NE(panel_, nullptr);
    ASSERT_TRUE(panel_->inScreen());
  }

  // The hero's card up (with its altar) in a one-hero team.
  void ShowHeroCard(int8_t hero) {
    panel_->SetTeamSize(1);
    panel_->OnHeroSlot(0);
    panel_->SelectHero(hero);
    Frames(2);
  }

  static Profile& profile() { return LiveProfile(); }
  static void Own(const std::string& hero, int level) {
    profile().Save(hero + SaveKey::HERO_UNLOCKED, 1, true);
    profile().Save(hero + SaveKey::HERO_CURRENT_LEVEL, level, true);
  }
  static void Cards(uint16_t heroId, int16_t quantity) {
    profile().AddCard(heroId, quantity);
    profile().SaveCardData();
  }
  static int CardsOf(uint16_t heroId) {
    const auto card = profile().GetCard(heroId);
    return card ? card->quantity : 0;
  }
  static int Gold() { return profile().RestoreInt(SaveKey::GOLD); }
  static HeroStatsPtr Hero(uint8_t id) { return HeroSelectionTemplate::GetHeroStats(id); }

  NGCharacterSelectionUI* panel_ = nullptr;
};
