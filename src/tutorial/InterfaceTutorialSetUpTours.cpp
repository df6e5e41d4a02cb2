/*
 * Runs four tours over the set-up menus, each as a start method, coroutines that wait for screens
 * to settle, and a pass method that acts on the masked clicks. The click lands on the mask, so
 * each pass does the control's work itself through MenuTourHooks::menus() or the selection
 * screens, then marks the next control. m_currPass names the pass the next click runs, and a
 * routine may move it on to skip one. The last pass hides the tour and stores its flag; the item
 * tour then leads straight into the ranged-hero tour.
 */
#include <string>

#include "config/ArenaPVPConfig.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWidget.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGCharacterSkinSelectionUI.h"
#include "selection/NGItemSelectionUI.h"
#include "tutorial/InterfaceTutorial.h"
#include "tutorial/MenuTourServices.h"

// The arena-ladder, item, ranged-hero and skins tours.

namespace {

constexpr const char* kLogContext = "InterfaceTutorial";
constexpr float kSettleSeconds = 0.5f;
constexpr float kArenaHoleWidthScale = 1.2f;
constexpr int kFreeItemPurchases = 3;
constexpr int8_t kRangedHeroId = 2;

// A null object gives null, which Shown and HoleAndMarker both accept, so callers can pass the
// result on unchecked.
const Engine::UIWidget* WidgetOf(const Engine::GameObject* object) {
  return object ? object->GetComponent<Engine::UIWidget>() : nullptr;
}

// Activity is tested through the parents, so a widget that is active itself but lies in a hidden
// panel does not count as shown.
bool Shown(const Engine::UIWidget* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

}  // namespace

void InterfaceTutorial::HoleAndMarker(const Engine::UIWidget* target, bool left, float zRotation) {
  // A null target leaves the previous hole and marker in place. A caller that needs them gone has
  // to hide them first.
  if (!target) return;
  ToggleMaskClick(target, target->width(), target->height());
  HighlightInterfaceObject(target, left, zRotation);
}

// ---- arena-ladder tour

void InterfaceTutorial::OnMapRoutineFinish() {
  // Nothing is queued here: if a tour, a chest animation or a popup is in the way, the ladder tour
  // has to wait for a later call.
  if (m_showingTutorial || ChestUI::inAnimation() || Vantiry::UIPopup::inScreen()) return;
  if (Flag(SaveKey::TUTORIAL_MENU_ARENAPVP) == 1 || !Constants::HasGameMode(Constants::GameModes::ARENA_PVP)) return;
  // Without a loaded config the level comes from a default-constructed one. The comparison below
  // includes the level itself, so a threshold of 5 starts the tour at 5 unlocked levels.
  const int unlockedAt = Constants::arenaPVPConfig ? Constants::arenaPVPConfig->unlockedAt : RemoteConfig::ArenaPVPConfig{}.unlockedAt;
  if (MapInformation::unlockedCampainingLevels() >= unlockedAt) StartArenaPVPTutorial();
}

// The main menu's ladder button, ringed at its label; the campaign entry that starts the tour opens
// the stage panel over the main menu, and there the hub's ladder tab is the control on screen.
void InterfaceTutorial::StartArenaPVPTutorial() {
  const MenuTourServices& menus = MenuTourHooks::menus();
  const Engine::UIWidget* button = menus.arenaButton();
  const Engine::UIWidget* tab = menus.arenaTab();
  // Checked before Begin, so a refused start changes no tour state. When both controls are
  // visible, the main menu's button is preferred to the tab.
  if (!Shown(button) && !Shown(tab)) {
    Engine::Debug::LogWarning("Menu tour: ArenaPVP not started, neither the ladder button nor its tab is on screen", kLogContext);
    return;
  }
  Begin(TutorialType::ArenaPVP);
  if (Shown(button)) {
    const Engine::UIWidget* label = Shown(menus.arenaLabel()) ? menus.arenaLabel() : button;
    HighlightInterfaceObject(label, false, 0);
    // The hole is placed on the label but sized from the button, with the width scaled and cut to
    // a whole number: a button 201 wide gives 241.2, so 241. The height is the button's own.
    ToggleMaskClick(label, static_cast<int>(static_cast<float>(button->width()) * kArenaHoleWidthScale), button->height());
  } else {
    HoleAndMarker(tab, false, 0);
  }
  SetShowingTutorial(true);
}

void InterfaceTutorial::MarkRulesButton() { HoleAndMarker(MenuTourHooks::menus().rulesButton(), true, 0); }

Engine::Routine InterfaceTutorial::ArenaOpenRoutine() {
  ToggleNoClick();
  co_await Engine::WaitForSecondsRealtime{kSettleSeconds};
  // With the hero screen open, the next click runs pass 1, which presses Next. Without it that
  // pass has nothing to do, so the counter goes from 1 to 2 and the click on the rules button runs
  // pass 2.
  if (heroScreen() && heroScreen()->inScreen()) {
    TargetNextButton(0);
  } else {
    ++m_currPass;
    MarkRulesButton();
  }
}

Engine::Routine InterfaceTutorial::ArenaRulesRoutine() {
  // The hole goes where the middle opponent's card lies once the opponents are drawn.
  co_await Engine::WaitWhile{[] { return MenuTourHooks::menus().arenaRulesShown() || MenuTourHooks::menus().arenaDrawing(); }};
  co_await Engine::NextFrame{};
  // Looked up after the waits, since the opponents are drawn during them. With no button found,
  // HoleAndMarker gets null and the mask stays away.
  Engine::UIButton* opponent = MenuTourHooks::menus().middleOpponentButton();
  HoleAndMarker(opponent ? WidgetOf(opponent->gameObject()) : nullptr, false, 0);
}

void InterfaceTutorial::ArenaPVPPass(int pass) {
  const MenuTourServices& menus = MenuTourHooks::menus();
  switch (pass) {
    case 0:
      HideHighlight();
      menus.openArena();
      StartCoroutine(ArenaOpenRoutine());
      return;
    case 1:
      menus.next();
      if (!heroScreen() || !heroScreen()->inScreen()) return;
      m_currPass = 1;
      MarkRulesButton();
      return;
    case 2:
      // The rules have to be showing before ArenaRulesRoutine starts: its wait lasts while they
      // are shown or opponents are drawn, and would otherwise end at once.
      menus.showArenaRules();
      // The mask is lifted here so that the player can tap the rules window; the routine puts it
      // back over the opponent's card.
      ToggleMaskClick();
      HideHighlight();
      StartCoroutine(ArenaRulesRoutine());
      return;
    case 3: {
      // As a click on the middle opponent would.
      if (Engine::UIButton* opponent = menus.middleOpponentButton()) Engine::EventDelegate::Execute(opponent->onClick);
      SetShowingTutorial(false);
      Complete(TutorialType::ArenaPVP, SaveKey::TUTORIAL_MENU_ARENAPVP, false);
      return;
    }
    default: return;
  }
}

// ---- item tour

NGItemSelectionUI* InterfaceTutorial::itemScreen() { return MenuTourHooks::menus().itemScreen(); }

// A control may start it more than once; once done (or while another tour shows) it stays quiet,
// else every start would hand out the free items again.
void InterfaceTutorial::StartItemTutorial() {
  if (m_showingTutorial || Flag(SaveKey::TUTORIAL_MENU_ITEM) == 1) return;
  NGItemSelectionUI* items = itemScreen();
  const Engine::UIWidget* plus = items ? WidgetOf(items->m_plusIcon.get()) : nullptr;
  // The plus icon is the first control to press, so the tour does not begin unless it is visible,
  // and no state has been changed by then.
  if (!plus || !plus->gameObject()->activeInHierarchy()) {
    Engine::Debug::LogWarning("Menu tour: Item not started, the item screen shows no plus icon", kLogContext);
    return;
  }
  SetShowingTutorial(true);
  Begin(TutorialType::Item);
  HideHighlight();
  DisplayPopup(Strings::TUTO_INTERFACE_ITEMNEW1.str(), false);
  HoleAndMarker(plus, false, 0);
}

Engine::Routine InterfaceTutorial::ItemListRoutine() {
  NGItemSelectionUI* items = itemScreen();
  if (!items) co_return;
  // The item panel is its list.
  if (!items->inScreen()) items->Display(true);
  HideHighlight();
  const Engine::UIWidget* buy = items->m_buyButton.empty() ? nullptr : WidgetOf(items->m_buyButton[0].get());
  // The hole opens over the first buy button straight away, while the marker follows after the
  // item is selected and the screen has settled.
  if (buy) ToggleMaskClick(buy, buy->width(), buy->height());
  co_await Engine::NextFrame{};
  // The screen is fetched again after each wait, because a pointer taken before it may no longer
  // be valid.
  items = itemScreen();
  if (items) items->SelectItem(items->FindItem(m_freeItemAutoId));
  co_await Engine::WaitForSeconds{kSettleSeconds};
  items = itemScreen();
  buy = items && !items->m_buyButton.empty() ? WidgetOf(items->m_buyButton[0].get()) : nullptr;
  HoleAndMarker(buy, false, 0);
}

void InterfaceTutorial::ItemPass(int pass) {
  NGItemSelectionUI* items = itemScreen();
  switch (pass) {
    case 0: StartCoroutine(ItemListRoutine()); return;
    case 1:
      // FreeNextCharge covers one charge, so it is called before each of the 3 purchases and not
      // once for all. Without the item screen the loop does not run, but the back button is still
      // marked.
      for (int purchase = 0; purchase < kFreeItemPurchases && items; ++purchase) {
        if (Profile* profile = Profile::instance()) profile->FreeNextCharge();
        items->PurchaseItem();
      }
      HoleAndMarker(MenuTourHooks::menus().backButton(), false, 0);
      return;
    case 2:
      HideHighlight();
      ToggleMaskClick();
      DismissPopup();
      if (items) {
        items->Back();
        items->Back();
      }
      SetShowingTutorial(false);
      Complete(TutorialType::Item, SaveKey::TUTORIAL_MENU_ITEM, false);
      // Comes last because RangedRoutine turns the showing state on again; clearing that state
      // after this call could hide the new tour.
      StartSoulTutorial();
      return;
    default: return;
  }
}

// ---- ranged-hero tour

void InterfaceTutorial::StartSoulTutorial() { StartCoroutine(RangedRoutine()); }

// Clicks stay blocked until the hero is selected and half a second has passed. Then the text
// appears and the Next button is marked for the tour's single pass.
Engine::Routine InterfaceTutorial::RangedRoutine() {
  SetShowingTutorial(true);
  HideHighlight();
  Begin(TutorialType::Ranged);
  ToggleNoClick();
  co_await Engine::WaitForEndOfFrame{};
  if (NGCharacterSelectionUI* heroes = heroScreen()) heroes->SelectHero(kRangedHeroId);
  co_await Engine::WaitForSeconds{kSettleSeconds};
  DisplayPopup(Strings::TUTO_INTERFACE_HERO_RANGED.str(), false);
  TargetNextButton(45);
}

void InterfaceTutorial::RangedPass(int pass) {
  if (pass != 0) return;
  Complete(TutorialType::Ranged, SaveKey::TUTORIAL_MENU_RANGED, false);
  MenuTourHooks::menus().next();
  // Cleared after next(), so that starts which test m_showingTutorial stay quiet while the menu
  // moves on.
  SetShowingTutorial(false);
}

// ---- skins tour

void InterfaceTutorial::StartSkinsTutorial() {
  if (m_showingTutorial || Flag(SaveKey::TUTORIAL_MENU_SKINS) == 1) return;
  const Engine::UIWidget* button = MenuTourHooks::menus().skinsButton();
  // activeSelf also accepts a button whose parent panel is still hidden. That is enough here,
  // since SkinsRoutine calls next() before it marks the button.
  if (button && button->gameObject()->activeSelf()) StartCoroutine(SkinsRoutine());
}

void InterfaceTutorial::ShowSkinsTourButton() {
  if (m_skinsTourButton) m_skinsTourButton->SetActive(Flag(SaveKey::TUTORIAL_MENU_SKINS) != 1);
}

const Engine::UIWidget* InterfaceTutorial::SecondSkinFrame() {
  const NGCharacterSelectionUI* heroes = heroScreen();
  const NGCharacterSkinSelectionUI* skins = heroes ? heroes->skinUI() : nullptr;
  // Index 1 is the second card, so a hero with fewer than two skin entries gives null. The pointer
  // belongs to the skin screen: ask again after a wait instead of keeping it.
  return skins && skins->m_skinsUI.size() > 1 ? skins->m_skinsUI[1].frame.get() : nullptr;
}

Engine::Routine InterfaceTutorial::SkinsRoutine() {
  SetShowingTutorial(true);
  Begin(TutorialType::Skins);
  ToggleNoClick();
  co_await Engine::WaitForEndOfFrame{};
  MenuTourHooks::menus().next();
  co_await Engine::WaitForSeconds{kSettleSeconds};
  DisplayPopup(Strings::TUTO_INTERFACE_SKIN1.str(), false);
  HoleAndMarker(MenuTourHooks::menus().skinsButton(), true, 45);
}

Engine::Routine InterfaceTutorial::SkinCardRoutine() {
  if (NGCharacterSelectionUI* heroes = heroScreen()) heroes->HeroSkins();
  HideHighlight();
  const Engine::UIWidget* frame = SecondSkinFrame();
  // As in the item tour, the hole opens at once and the marker follows after the pause, with the
  // frame looked up afresh.
  if (frame) ToggleMaskClick(frame, frame->width(), frame->height());
  co_await Engine::WaitForSeconds{kSettleSeconds};
  DisplayPopup(Strings::TUTO_INTERFACE_SKIN2.str(), false);
  HoleAndMarker(SecondSkinFrame(), false, 0);
}

void InterfaceTutorial::SkinsPass(int pass) {
  NGCharacterSelectionUI* heroes = heroScreen();
  NGCharacterSkinSelectionUI* skins = heroes ? heroes->skinUI() : nullptr;
  switch (pass) {
    case 0: StartCoroutine(SkinCardRoutine()); return;
    case 1:
      DisplayPopup(Strings::TUTO_INTERFACE_SKIN1.str(), false);
      if (skins) skins->FocusSkin2();
      TargetNextButton(0);
      return;
    case 2:
      if (skins) {
        // Granted just when there is a skin screen to buy from; otherwise the free charge would
        // stay unused and go to a later purchase.
        if (Profile* profile = Profile::instance()) profile->FreeNextCharge();
        skins->PurchaseSkin();
      }
      HideHighlight();
      ToggleMaskClick();
      DismissPopup();
      if (heroes) heroes->Back();
      SetShowingTutorial(false);
      Complete(TutorialType::Skins, SaveKey::TUTORIAL_MENU_SKINS, false);
      // Has to follow Complete, because it reads the flag stored there; called earlier, it would
      // leave the button showing.
      ShowSkinsTourButton();
      return;
    default: return;
  }
}
