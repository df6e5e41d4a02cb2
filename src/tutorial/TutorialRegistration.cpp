/*
 * Fills the hook tables of other parts of the game with small callbacks, so that calls can flow
 * from there into the tutorials. The match callbacks look their instance up when they run and not
 * at installation, so the tables can be filled before a match exists.
 */
#include "tutorial/TutorialRegistration.h"

#include "ai/AiHooks.h"
#include "control/AloneChecker.h"
#include "selection/SelectionHooks.h"
#include "tutorial/InterfaceTutorial.h"
#include "tutorial/PosTutorialManager.h"
#include "tutorial/TutorialManager.h"
#include "units/TutorialHintServices.h"

namespace {

// Runs `action` on the match hints, when a match runs them.
template <typename F>
void OnHints(F&& action) {
  if (PosTutorialManager::hasInstance()) action(*PosTutorialManager::instance());
}

}  // namespace

void InstallTutorialServices() {
  AiHooks::Install(TowerNoticeServices{
      [](bool targetingHero) { OnHints([=](PosTutorialManager& hints) { hints.TowerTargeted(targetingHero); }); },
      [] {
        // The director is absent in many matches; the notice then goes nowhere.
        if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->OnTowerDestroyed();
      }});
  TutorialHints::Install(TutorialHintServices{
      [] { return PosTutorialManager::hasInstance() && PosTutorialManager::instance()->changeHero; },
      [] { OnHints([](PosTutorialManager& hints) { hints.OnShopOpen(); }); },
      [] { OnHints([](PosTutorialManager& hints) { hints.OnHeroChanged(); }); },
      [] {
        OnHints([](PosTutorialManager& hints) {
          hints.ClosePopUp();
          hints.HideHighlights();
        });
      }});
  // The first callback tells whether match hints are running. The second uses their instance
  // directly, so it may be called only while the first answers true.
  AloneChecker::Install({[] { return PosTutorialManager::hasInstance(); },
                         [](bool alone) { PosTutorialManager::instance()->Alone(alone); }});
  SelectionHooks::InstallTour(InterfaceTutorial::SelectionTour());
}
