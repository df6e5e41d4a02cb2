/*
 * Fills the hook groups of the loading flow, the hero catalogue and the menus with lambdas that
 * reach the networked objects. The lambdas capture nothing and look up the overlay or lobby screen
 * when they are called, so installing may come before either exists. Each one checks its target
 * first and does nothing, or returns false, when there is none.
 */
#include "network/NetworkRegistration.h"

#include "config/HeroSelectionTemplate.h"
#include "flow/FlowHooks.h"
#include "menus/MenusHooks.h"
#include "network/KeepOnSceneMultiplayer.h"
#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerPurchaseTemplate.h"
#include "network/MultiplayerSetupMatch.h"
#include "platform/engine/GameObject.h"

namespace {

void InstallLoadingServices() {
  FlowHooks::Install(NetworkedLoadingServices{
      [](const std::string& level) {
        KeepOnSceneMultiplayer* overlay = KeepOnSceneMultiplayer::instance.get();
        // False tells the loading flow that no networked overlay took the step.
        if (!overlay) return false;
        overlay->BringIn(level);
        return true;
      },
      [] {
        KeepOnSceneMultiplayer* overlay = KeepOnSceneMultiplayer::instance.get();
        if (!overlay) return false;
        // Destroys the overlay's whole game object, not just this component.
        Engine::Object::Destroy(overlay->gameObject());
        return true;
      }});
}

// Finds the screen by its object name, so renaming that object in the scene breaks the lookup. The
// result is null without the object, and the hooks that receive it test for that.
Engine::Ref<MultiplayerSetupMatch> FindLobbyScreen() {
  Engine::GameObject* screen = Engine::GameObject::Find("MultiplayerSetupMatch");
  return screen ? screen->GetComponent<MultiplayerSetupMatch>() : nullptr;
}

void InstallCatalogueServices() {
  HeroSelectionTemplate::Install(NetworkedCatalogueServices{
      &FindLobbyScreen,
      [](const Engine::Ref<MultiplayerSetupMatch>& screen, const HeroStatsPtr& record, const HeroStatsPtr& copy) {
        if (screen) screen->AddHeroStatsToList(record, copy);
      },
      [](const Engine::Ref<MultiplayerSetupMatch>& screen) {
        if (screen) screen->CreateList();
      }});
}

void InstallMenuServices() {
  MenusHooks::Install(NetworkedMenuServices{
      &FindLobbyScreen,
      [](const Engine::Ref<MultiplayerSetupMatch>& screen) {
        if (screen) screen->UpdateGold();
      },
      [](const HeroStats& hero) {
        // The index tells the hero's icon template which of its entries was bought; a hero without
        // a template is skipped.
        if (hero.myIconTemplate) hero.myIconTemplate->BoughtHero(hero.myIconTemplateIndex);
      },
      [](const HeroStats& hero) {
        if (hero.cardHeroMultiplayerTemplate) hero.cardHeroMultiplayerTemplate->RemoveFromList();
      }});
}

}  // namespace

void InstallNetworkServices() {
  InstallLoadingServices();
  InstallCatalogueServices();
  InstallMenuServices();
}
