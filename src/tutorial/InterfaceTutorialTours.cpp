#include <memory>
#include <string>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "economy/NGFreeChest.h"
#include "platform/base/Log.h"
#include "platform/ui/UIWidget.h"
#include "selection/NGCharacterSelectionUI.h"
#include "tutorial/InterfaceTutorial.h"
#include "tutorial/MenuTourServices.h"

// The map, hero, upgrade and free-chest tours.

namespace {

constexpr const char* kLogContext = "InterfaceTutorial";
constexpr int kEndsOfFrameBeforeTween = 3;

const Engine::UIWidget* WidgetOf(const Engine::Ref<Engine::GameObject>& object) {
  return object ? object->GetComponent<Engine::UIWidget>() : nullptr;
}

}  // namespace

// ---- map tour

void InterfaceTutorial::StartMapTutorial() { StartCoroutine(MapTutorialRoutine()); }

// A new player's first menu also congratulates them on the hero the tutorial unlocked: that popup
// comes first and the tour waits for it to close, else the tour's mask takes the taps beneath it.
Engine::Routine InterfaceTutorial::MapTutorialRoutine() {
  co_await Engine::WaitWhile{[] {
    return ChestUI::inAnimation() || chestScreenShown() || Vantiry::UIPopup::inScreen() || unlockedHeroNoticeDue();
  }};
  HideHighlight();
  Begin(TutorialType::Maps);
  TargetNextButton(45);
  SetShowingTutorial(true);
}

// ---- hero tour

void InterfaceTutorial::StartHeroesTutorial() { StartCoroutine(HeroesTutorialRoutine()); }

// Brings the hero onto the current hero screen and its card forward, then hands over to the passes.
Engine::Routine InterfaceTutorial::SelectOnHeroScreen(uint8_t heroId) {
  ToggleNoClick();
  co_await Engine::WaitForEndOfFrame{};
  if (NGCharacterSelectionUI* heroes = heroScreen()) {
    const int slot = heroes->currentSlot();
    if (heroes->selectedHeroAutoID()[static_cast<size_t>(slot)] != static_cast<int8_t>(heroId))
      heroes->SelectHero(static_cast<int8_t>(heroId));
  }
  for (int frame = 0; frame < kEndsOfFrameBeforeTween; ++frame) co_await Engine::WaitForEndOfFrame{};
  if (NGCharacterSelectionUI* heroes = heroScreen()) heroes->TweenHeroSelectionCard(true);
  co_await Engine::WaitForSeconds{kCardTweenSeconds};
}

Engine::Routine InterfaceTutorial::HeroesTutorialRoutine() {
  SetShowingTutorial(true);
  HideHighlight();
  Begin(TutorialType::Heroes);
  co_await SelectOnHeroScreen(Constants::defaultCharacterId());
  ToggleMaskClick();
  NextPass();
}

void InterfaceTutorial::HeroesPass(int pass) {
  NGCharacterSelectionUI* heroes = heroScreen();
  switch (pass) {
    case 0: {
      DismissPopup();
      const int8_t first = heroes ? heroes->selectedHeroAutoID()[0] : -1;
      const HeroStatsPtr hero = first >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(first)) : nullptr;
      // A hero past level 1, or one without the cards of its next level, goes straight to Next: the
      // lesson never ends in a shortage popup.
      if (hero && (hero->levelCurrent > 1 || hero->cardsCurrent() < hero->cardsNextLevelAmount())) {
        m_currPass = 2;
        TargetNextButton(0);
        return;
      }
      if (heroes) HighlightInterfaceObject(WidgetOf(heroes->m_levelUpButton), true, 45);
      ToggleMaskClick();
      ToggleAnywhereClick(true);
      return;
    }
    case 1: {
      if (heroes) {
        // The lesson's level-up is the tour's gift.
        if (Profile* profile = Profile::instance()) profile->FreeNextCharge();
        heroes->HeroLevelUp();
      }
      const HeroStatsPtr starting = HeroSelectionTemplate::GetHeroStats(Constants::defaultCharacterId());
      if (starting) SaveFlag(starting->sName + SaveKey::HERO_SKILL_LEVEL_PREFIX + "1", 1);
      TargetNextButton(0);
      return;
    }
    case 2:
      MenuTourHooks::menus().next();
      TargetNextButton(0);
      // Next refused on the hero screen (no hero chosen yet): the same pass again.
      if (heroScreen() && heroScreen()->inScreen()) m_currPass = 2;
      return;
    case 3:
      SetShowingTutorial(false);
      Complete(TutorialType::Heroes, SaveKey::TUTORIAL_MENU_HEROES, false);
      MenuTourHooks::menus().next();
      return;
    default: return;
  }
}

// ---- upgrade tour

void InterfaceTutorial::ShowUpgradeHeroesTutorial() {
  if (!HeroSelectionTemplate::allHeroes) return;
  for (const HeroStatsPtr& hero : *HeroSelectionTemplate::allHeroes) {
    if (!hero) continue;
    const HeroStatsPtr record = HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(hero->AutoID));
    if (record && record->unlocked() && record->levelCurrent <= 1 && record->cardsCurrent() >= record->cardsNextLevelAmount()) {
      StartCoroutine(UpgradeHeroesRoutine(record));
      return;
    }
  }
}

Engine::Routine InterfaceTutorial::UpgradeHeroesRoutine(std::shared_ptr<HeroStats> hero) {
  SetShowingTutorial(true);
  HideHighlight();
  Begin(TutorialType::UpgradeHeroes);
  co_await SelectOnHeroScreen(static_cast<uint8_t>(hero->AutoID));
  // The level-up the tour shows is paid for by the tour.
  if (Profile* profile = Profile::instance()) profile->AddGold(static_cast<int>(hero->cardsNextLevelGold()), false);
  ToggleMaskClick();
  NextPass();
}

void InterfaceTutorial::UpgradeHeroesPass(int pass) {
  NGCharacterSelectionUI* heroes = heroScreen();
  if (pass == 0) {
    if (heroes) HighlightInterfaceObject(WidgetOf(heroes->m_levelUpButton), true, 45);
    ToggleAnywhereClick(true);
  } else if (pass == 1) {
    ToggleAnywhereClick(false);
    if (heroes) heroes->HeroLevelUp();
    SetShowingTutorial(false);
    Complete(TutorialType::UpgradeHeroes, SaveKey::TUTORIAL_UPGRADEHOROES, true);
  }
}

// ---- free-chest tour

void InterfaceTutorial::StartFreeChestTutorial() {
  if (!ChestUI::clockSynced()) return;
  // Cards still owed to the player are revealed on the chest screen next: under this tour's hole
  // their reveal could not be tapped through, and the free chest could not open over them. The
  // tour waits for the next visit.
  if (!ChestUI::rewardedCards().empty()) {
    Engine::Debug::Log("Menu tour: FreeChest waits for the cards owed to the player", kLogContext);
    return;
  }
  if (chestScreenShown()) {
    if (ChestUI::inAnimation()) return;
    ChestUI::instance()->Display(false);
  }
  const Engine::UIWidget* button = MenuTourHooks::menus().freeChestButton();
  if (!button) return;
  SetShowingTutorial(true);
  Begin(TutorialType::FreeChest);
  HighlightInterfaceObject(button, false, 0);
  ToggleMaskClick(button, button->width(), button->height());
}

void InterfaceTutorial::FreeChestPass() {
  const Engine::UIWidget* button = MenuTourHooks::menus().freeChestButton();
  if (NGFreeChest* chest = button ? button->gameObject()->GetComponent<NGFreeChest>() : nullptr) chest->FreeChest(true);
  SetShowingTutorial(false);
  Complete(TutorialType::FreeChest, SaveKey::TUTORIAL_MENU_FREECHEST, false);
}
