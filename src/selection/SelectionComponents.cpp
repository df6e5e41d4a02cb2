#include "selection/SelectionComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "selection/HeroModelAltar.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGHeroSelectionIcon.h"
#include "selection/NGItemSelectionIcon.h"
#include "selection/NGItemSelectionUI.h"

void RegisterSelectionComponents(Engine::ComponentRegistry& registry) {
  registry.Register<NGCharacterSelectionUI>("NGCharacterSelectionUI")
      .Method("Back", &NGCharacterSelectionUI::Back)
      .Method("DeselectHero", &NGCharacterSelectionUI::DeselectHero)
      .Method("OnHeroSlot", &NGCharacterSelectionUI::OnHeroSlot)
      .Method("HeroLevelUp", &NGCharacterSelectionUI::HeroLevelUp)
      .Method("PurchaseHero", &NGCharacterSelectionUI::PurchaseHero)
      .Method("MoreCardsButton", &NGCharacterSelectionUI::MoreCardsButton)
      .Method("HideLevelUpFX", &NGCharacterSelectionUI::HideLevelUpFX)
      .Method("HeroSkins", &NGCharacterSelectionUI::HeroSkins)
      .Method("HeroVideo", &NGCharacterSelectionUI::HeroVideo)
      .Method("Skill1Info", &NGCharacterSelectionUI::Skill1Info)
      .Method("Skill2Info", &NGCharacterSelectionUI::Skill2Info)
      .Method("Skill3Info", &NGCharacterSelectionUI::Skill3Info)
      .Method("Skill14Info", &NGCharacterSelectionUI::Skill14Info)
      .Method("HideSkillInfo", &NGCharacterSelectionUI::HideSkillInfo);
  registry.Register<NGItemSelectionUI>("NGItemSelectionUI")
      .Method("Back", &NGItemSelectionUI::Back)
      .Method("EquipItem", &NGItemSelectionUI::EquipItem)
      .Method("PurchaseItem", &NGItemSelectionUI::PurchaseItem)
      .Method("FreeItemVideo", &NGItemSelectionUI::FreeItemVideo)
      .Method("SlotClick1", &NGItemSelectionUI::SlotClick1)
      .Method("SlotClick2", &NGItemSelectionUI::SlotClick2)
      .Method("SlotClick3", &NGItemSelectionUI::SlotClick3)
      .Method("Unequip01", &NGItemSelectionUI::Unequip01)
      .Method("Unequip02", &NGItemSelectionUI::Unequip02)
      .Method("Unequip03", &NGItemSelectionUI::Unequip03);
  registry.Register<NGItemSelectionIcon>("NGItemSelectionIcon").Method("Click", &NGItemSelectionIcon::Click);
  registry.Register<HeroModelAltar>("HeroModelAltar");
  registry.Register<NGHeroSelectionIcon>("NGHeroSelectionIcon").Method("Click", &NGHeroSelectionIcon::Click);
}
