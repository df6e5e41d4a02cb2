/*
 * Hands the reset registry one named function for each of these menu classes, chained on the
 * reference that Register returns.
 */
#include "menus/MenusResets.h"

#include "menus/ArenaPVPManager.h"
#include "menus/FeedbackSettings.h"
#include "menus/MenusHooks.h"
#include "menus/NGArenaCard.h"
#include "menus/NGMapBasedStageIcon.h"
#include "menus/NGMenuTabItem.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "menus/ToggleArenaPVPMenu.h"

void RegisterMenusResets(Engine::ProcessResets& resets) {
  // Feedback settings are reloaded where other entries clear their state; a menu class that gains
  // static state needs its own entry here to take part in the reset.
  resets.Register("Menus.SetUpMatch", &SetUpMatch::ClearStatics)
      .Register("Menus.Tabs", &NGMenuTabItem::ClearStatics)
      .Register("Menus.ArenaCard", &NGArenaCard::ClearStatics)
      .Register("Menus.StageIcon", &NGMapBasedStageIcon::ClearStatics)
      .Register("Menus.Options", &Options::ClearStatics)
      .Register("Menus.FeedbackSettings", &FeedbackSettings::Reload)
      .Register("Menus.ArenaPVPManager", &ArenaPVPManager::ClearStatics)
      .Register("Menus.ToggleArenaPVPMenu", &ToggleArenaPVPMenu::ClearStatics)
      .Register("Menus.Hooks", &MenusHooks::Clear);
}
