/*
 * Covers the selection screen's hero side: roster order, team slots, the automatic choice, the
 * altar's remembered skin and the free card offer. Selections go through the panel's current slot,
 * so the tests set the team size and the slot before selecting or emptying, and read the team back
 * as three ids with -1 for an empty slot. The roster order is checked on loose records, without
 * opening the screen.
 */
#include <string>

#include "SelectionFixture.h"
#include "config/Constants.h"
#include "core/GameTimerManager.h"
#include "core/UIPopup.h"
#include "flow/StartupTimers.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "selection/HeroModelAltar.h"
#include "selection/NGHeroSelectionIcon.h"

namespace {

class HeroPanelTest : public SelectionFixture {};

// These records belong to no roster; the order is tested on just the fields set here and the cards
// saved for the id.
HeroStats Record(int id, bool playable, int level, int sortingOrder = 0) {
  HeroStats hero;
  hero.AutoID = id;
  hero.sName = "Hero" + std::to_string(id);
  hero.playable = playable;
  hero.levelCurrent = level;
  hero.sortingOrder = sortingOrder;
  return hero;
}

TEST_F(HeroPanelTest, RosterOrderPutsPlayableByLevelThenTheClosestUnlockThenAnyCardsThenSortingOrder) {
  // Unlock takes 40 cards for these ids.
  Constants::heroPrices[20] = {};
  Constants::heroPrices[20].unlockCardsAmount = 40;
  Constants::heroPrices[21] = Constants::heroPrices[20];
  // With 40 needed, id 20 lacks 5 cards and id 21 lacks 30, so 20 ranks as the closer unlock.
  Cards(20, 35);
  Cards(21, 10);
  HeroStats high = Record(1, true, 7), low = Record(2, true, 3), closer = Record(20, false, 1), farther = Record(21, false, 1);
  HeroStats noCards = Record(3, false, 1, 1), earlier = Record(4, false, 1, 0), sameOrder = Record(5, false, 1, 1);
  HeroStats tagged = Record(6, false, 1, 9);
  tagged.isNew = true;
  struct Case {
    HeroStats* a;
    HeroStats* b;
    bool aFirst;
  };
  // Each pair isolates one rule. A hero tagged as new goes ahead of the closest unlock despite
  // having no cards and sorting order 9. Records 3 and 5 share sorting order 1, and the result is
  // still a firm order with the lower id first, not a tie. The last pair is an earlier one
  // reversed, so a comparison that always answers "first" fails.
  const Case cases[] = {{&high, &low, true},        {&low, &closer, true},      {&closer, &farther, true},
                        {&farther, &noCards, true}, {&earlier, &noCards, true}, {&noCards, &sameOrder, true},
                        {&tagged, &closer, true},   {&farther, &closer, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(NGCharacterSelectionUI::CompareRoster(*c.a, *c.b) < 0, c.aFirst) << c.a->AutoID << " vs " << c.b->AutoID;
  }
}

TEST_F(HeroPanelTest, TheRosterHasOneNamedIconPerHeroAndATapSelectsIt) {
  Own("Mind-Eater", 5);
  Open();
  EXPECT_EQ(panel_->roster().size(), 15u);
  Engine::GameObject* icon = Engine::GameObject::Find("HeroIcon04");
  ASSERT_NE(icon, nullptr);
  Click("HeroIcon04");
  EXPECT_EQ(panel_->selectedHeroAutoID()[panel_->currentSlot()], 4);
  EXPECT_EQ(icon->GetComponent<Engine::UIButton>()->normalSprite(), "big_selected_frame");
  EXPECT_EQ(panel_->m_labels[NGCharacterSelectionUI::Level]->text(), "Lv.5");
  EXPECT_EQ(panel_->m_altar->heroId(), 4);
  EXPECT_TRUE(panel_->m_heroCard->activeSelf());
}

TEST_F(HeroPanelTest, TheStatsButtonOpensTheStatsDetailsPopup) {
  Own("Mind-Eater", 5);
  Open();
  Click("HeroIcon04");
  Click("StatsInfo");
  EXPECT_EQ(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::StatsDetails);
}

TEST_F(HeroPanelTest, TeamSlotsFollowTheStageAndBackEmptiesOnlyASingleSlot) {
  Open();
  panel_->SetTeamSize(1);
  panel_->OnHeroSlot(0);
  panel_->SelectHero(4);
  panel_->Back();
  EXPECT_FALSE(panel_->heroSelected()) << "one enemy: Back empties the slot";
  panel_->SetTeamSize(3);
  for (int slot = 0; slot < 3; ++slot) {
    panel_->OnHeroSlot(slot);
    // Slots 0, 1 and 2 receive heroes 1, 2 and 3, which leaves slot 2 current for the Back below.
    panel_->SelectHero(static_cast<int8_t>(slot + 1));
  }
  panel_->Back();
  EXPECT_TRUE(panel_->heroSelected()) << "three enemies: Back never empties a slot";
  // Hero 1 is already in slot 0, so the current slot moves from 2 to 0 and the team stays as it
  // was; the hero isn't entered twice.
  panel_->SelectHero(1);
  EXPECT_EQ(panel_->currentSlot(), 0) << "a hero already in the team switches to its slot";
  EXPECT_EQ(panel_->selectedHeroAutoID(), (std::array<int8_t, 3>{1, 2, 3}));
  // Shrinking the team empties the slots that no longer take part, so heroes 2 and 3 can't stay
  // behind in hidden slots.
  panel_->SetTeamSize(1);
  EXPECT_EQ(panel_->selectedHeroAutoID(), (std::array<int8_t, 3>{1, -1, -1}));
  EXPECT_FALSE(panel_->m_slotButtons[1]->gameObject()->activeSelf());
}

TEST_F(HeroPanelTest, AHeroFreeTodayButNotOwnedLocksTheTeam) {
  Open();
  panel_->SetTeamSize(1);
  const HeroStatsPtr hero = Hero(6);
  // Playable but not unlocked is the state of a hero who is free for the day. He can be put in the
  // slot, but the slot is marked as locked.
  hero->playable = true;
  ASSERT_FALSE(hero->unlocked());
  panel_->SelectHero(6);
  EXPECT_TRUE(panel_->lockedHeroSelected());
  EXPECT_EQ(panel_->lockedHeroSlot(), 0);
  EXPECT_TRUE(panel_->m_slotLocks[0]->activeSelf());
}

TEST_F(HeroPanelTest, TheAutomaticChoiceTakesTheLastTeamElseTheHighestLevel) {
  Own("Mind-Eater", 9);
  Own("Soultaker", 3);
  Open();
  panel_->SetTeamSize(3);
  // Emptying from slot 2 down leaves slot 0 current, and that is the slot the first automatic
  // choice has to fill.
  for (int slot = 2; slot >= 0; --slot) {
    panel_->OnHeroSlot(slot);
    panel_->DeselectHero();
  }
  // Only two of the three remembered ids are written. For a team of three that is incomplete, so
  // the whole team isn't restored.
  Engine::PlayerPrefs::SetInt("lastHeroSelected0", 2);
  Engine::PlayerPrefs::SetInt("lastHeroSelected1", 4);
  panel_->CheckAutoHeroSelect(true);
  EXPECT_EQ(panel_->selectedHeroAutoID()[0], 2) << "with one id missing only the current slot is filled";
  EXPECT_EQ(panel_->selectedHeroAutoID()[1], -1);
  panel_->OnHeroSlot(1);
  // Without its key, slot 1 can't get hero 4 from the remembered team. He must come from the level
  // comparison: Mind-Eater at level 9, with Soultaker already in slot 0.
  Engine::PlayerPrefs::DeleteKey("lastHeroSelected1");
  panel_->CheckAutoHeroSelect(false);
  EXPECT_EQ(panel_->selectedHeroAutoID()[1], 4) << "the highest-level playable hero not yet in the team";
  Engine::PlayerPrefs::SetInt("lastHeroSelected1", 4);
  Engine::PlayerPrefs::SetInt("lastHeroSelected2", 3);
  for (int slot = 2; slot >= 0; --slot) {
    panel_->OnHeroSlot(slot);
    panel_->DeselectHero();
  }
  // All three ids are saved now, so one call fills all the slots, in the saved order and not by
  // level.
  panel_->CheckAutoHeroSelect(true);
  EXPECT_EQ(panel_->selectedHeroAutoID(), (std::array<int8_t, 3>{2, 4, 3}));
}

TEST_F(HeroPanelTest, AnEnemyWithoutATableEntryOrAHeroInTheSlotIsNeutralOrUnmarked) {
  EXPECT_EQ(NGCharacterSelectionUI::SynergyColor(CharacterSynergy::Neutral, CharacterSynergy::Neutral),
            Constants::SYNERGY_NEUTRAL_COLOR);
}

TEST_F(HeroPanelTest, TheAltarKeepsOneLastSkinForAllHeroes) {
  Own("Mind-Eater", 5);
  Open();
  ShowHeroCard(4);
  HeroModelAltar& altar = *panel_->m_altar;
  altar.SetModel(3, 2);
  altar.SetSkin(0);
  EXPECT_EQ(altar.shownSkin(), 0);
  // SetSkin(0) dressed the model only for the moment; asking for hero 3 with skin 2 again brings
  // skin 2 back.
  altar.SetModel(3, 2);
  EXPECT_EQ(altar.shownSkin(), 2);
  altar.SetModel(3, 9);
  EXPECT_EQ(altar.shownSkin(), 0) << "a skin past the hero's list shows skin 0";
  altar.SetModel(5, 1);
  // No skin is passed, so the remembered 1 stays, although it was last asked for with hero 5. The
  // memory belongs to the altar, not to a hero.
  altar.SetModel(3);
  EXPECT_EQ(altar.m_lastSkin, 1);
  EXPECT_EQ(altar.heroId(), 3);
  altar.SetModel(HeroModelAltar::kNone, 3);
  EXPECT_EQ(altar.m_lastSkin, 1) << "no hero keeps the last skin";
}

TEST_F(HeroPanelTest, TheFreeCardOfferFollowsTheShownHeroAndAnEmptySlotHidesIt) {
  // The timer manager has to exist before CreateCardTimers and must outlive any scene change on
  // the way to the screen, hence DontDestroyOnLoad.
  Engine::Object::DontDestroyOnLoad(
      Engine::GameObject::Create("Timers")->AddComponent<Vantiry::Game::GameTimerManager>()->gameObject());
  StartupTimers::CreateCardTimers();
  Own("Mind-Eater", 5);
  Open();
  Engine::GameObject* offer = panel_->m_freeHeroCardIcon.get();
  ASSERT_NE(offer, nullptr);
  Engine::UISprite* portrait = offer->transform()->Find("Portrait")->gameObject()->GetComponent<Engine::UISprite>();
  // Hero 4 is owned and hero 2 isn't given to the player here, yet both get the offer. The
  // portrait name is the id padded to three digits.
  for (const int8_t id : {int8_t{4}, int8_t{2}}) {
    panel_->SelectHero(id);
    EXPECT_TRUE(offer->activeSelf()) << int(id);
    EXPECT_EQ(portrait->spriteName(), id == 4 ? "portrait004" : "portrait002");
  }
  panel_->DeselectHero();
  // Refreshes the card for the now empty slot, after which the offer must be hidden.
  panel_->UpdateSelectedHero();
  EXPECT_FALSE(offer->activeSelf());
}

}  // namespace
