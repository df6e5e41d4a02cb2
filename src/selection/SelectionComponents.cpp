#include "selection/SelectionComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "selection/HeroModelAltar.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGHeroSelectionIcon.h"
#include "selection/NGItemSelectionUI.h"

void RegisterSelectionComponents(Engine::ComponentRegistry& registry) {
  registry.Register<NGCharacterSelectionUI>("NGCharacterSelectionUI")
      .Method("Back", &NGCharacterSelectionUI::Back)
      .Method("DeselectHero", &NGCharacterSelectionUI::DeselectHero);
  registry.Register<NGItemSelectionUI>("NGItemSelectionUI");
  registry.Register<HeroModelAltar>("HeroModelAltar");
  registry.Register<NGHeroSelectionIcon>("NGHeroSelectionIcon");
}
