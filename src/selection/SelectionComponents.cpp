/*
 * Binds names to the C++ types and handlers of the hero and item selection screens. One function
 * makes a Register call for each component type, and the types with handlers chain Method calls
 * that pair a string with a member pointer. The code only fills the registry it is given; it
 * creates no component and keeps no state of its own.
 */
#include "selection/SelectionComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "selection/HeroModelAltar.h"
#include "selection/HeroModelSkin.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGCharacterSkinSelectionUI.h"
#include "selection/NGHeroSelectionIcon.h"
#include "selection/NGItemSelectionIcon.h"
#include "selection/NGItemSelectionUI.h"

void RegisterSelectionComponents(Engine::ComponentRegistry& registry) {
  // The compiler checks the member pointer but not the string beside it. Renaming a handler in C++
  // forces an edit to the pointer only; the string must stay as it is for whatever looks the
  // handler up by name.
  registry.Register<NGCharacterSelectionUI>("NGCharacterSelectionUI")
      .Method("Back", &NGCharacterSelectionUI::Back)
      .Method("DeselectHero", &NGCharacterSelectionUI::DeselectHero)
      .Method("OnHeroSlot", &NGCharacterSelectionUI::OnHeroSlot)
      .Method("HeroLevelUp", &NGCharacterSelectionUI::HeroLevelUp)
      .Method("PurchaseHero", &NGCharacterSelectionUI::PurchaseHero)
      .Method("MoreCardsButton", &NGCharacterSelectionUI::MoreCardsButton)
      .Method("HideLevelUpFX", &NGCharacterSelectionUI::HideLevelUpFX)
      .Method("HeroSkins", &NGCharacterSelectionUI::HeroSkins)
      .Method("StatsInfo", &NGCharacterSelectionUI::StatsInfo)
      .Method("HeroVideo", &NGCharacterSelectionUI::HeroVideo)
      .Method("Skill1Info", &NGCharacterSelectionUI::Skill1Info)
      .Method("Skill2Info", &NGCharacterSelectionUI::Skill2Info)
      .Method("Skill3Info", &NGCharacterSelectionUI::Skill3Info)
      .Method("Skill14Info", &NGCharacterSelectionUI::Skill14Info)
      .Method("HideSkillInfo", &NGCharacterSelectionUI::HideSkillInfo);
  // The slot handlers carry a fixed index because an entry here names a method and gives no
  // argument: SlotClick3 calls SlotClick(2), Unequip01 calls UnequipItem(0). The indexed methods
  // are private, so this free function could not take their address. A larger kSlots needs new
  // wrappers and new entries.
  registry.Register<NGItemSelectionUI>("NGItemSelectionUI")
      .Method("Back", &NGItemSelectionUI::Back)
      .Method("DisplayItemUI", &NGItemSelectionUI::DisplayItemUI)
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
  // This type and the next are registered by type name alone, with no handler entries.
  registry.Register<HeroModelAltar>("HeroModelAltar");
  registry.Register<HeroModelSkin>("HeroModelSkin");
  registry.Register<NGCharacterSkinSelectionUI>("NGCharacterSkinSelectionUI")
      .Method("FocusSkin1", &NGCharacterSkinSelectionUI::FocusSkin1)
      .Method("FocusSkin2", &NGCharacterSkinSelectionUI::FocusSkin2)
      .Method("FocusSkin3", &NGCharacterSkinSelectionUI::FocusSkin3)
      .Method("FocusSkin4", &NGCharacterSkinSelectionUI::FocusSkin4)
      .Method("FocusSkin5", &NGCharacterSkinSelectionUI::FocusSkin5)
      .Method("FocusSkin6", &NGCharacterSkinSelectionUI::FocusSkin6)
      .Method("SelectSkinWidget", &NGCharacterSkinSelectionUI::SelectSkinWidget)
      .Method("PurchaseSkin", &NGCharacterSkinSelectionUI::PurchaseSkin)
      .Method("RentSkin", &NGCharacterSkinSelectionUI::RentSkin)
      .Method("RentSkinByAd", &NGCharacterSkinSelectionUI::RentSkinByAd);
  registry.Register<NGHeroSelectionIcon>("NGHeroSelectionIcon").Method("Click", &NGHeroSelectionIcon::Click);
}
