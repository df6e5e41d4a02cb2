/*
 * Leads the player through the menu in tours, one at a time, with progress kept as flags in the
 * Profile. Menu and chest events reach the trigger methods, which test the flags in a fixed order
 * and start the first tour that fits. Clicks on the mask or the anywhere trigger go to NextPass,
 * which counts the passes and calls the step of the running tour. The steps share one marker, one
 * mask and two popups, so each has to clear what it put up. SetShowingTutorial marks a tour as
 * running and holds the map scroller meanwhile.
 */
#include "tutorial/InterfaceTutorial.h"

#include <cmath>
#include <string>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/ScreenEdges.h"
#include "core/UIPopup.h"
#include "config/Constants.h"
#include "economy/ChestUI.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "selection/AbsWidgetPanel.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGCharacterSkinSelectionUI.h"
#include "selection/SelectionHooks.h"
#include "services/PlayEvents.h"
#include "tutorial/MenuTourServices.h"

namespace {

constexpr const char* kLogContext = "InterfaceTutorial";

// Accepts a null object and leaves one alone that is already in the wanted state.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

Engine::GameObject* ObjectOf(const Engine::Component* component) {
  return component ? component->gameObject() : nullptr;
}

}  // namespace

// The functions capture nothing and look the instance up at each call, so they can outlive this
// object and answer false when there is none.
SelectionTourServices InterfaceTutorial::SelectionTour() {
  return SelectionTourServices{
      .showingTutorial = [] { return hasInstance() && instance()->showingTutorial(); },
      .showingHeroLesson =
          [] { return hasInstance() && instance()->showingTutorial() && instance()->curType() == TutorialType::Heroes; },
  };
}

// None and a number outside the enum both give "None", so the log calls can pass any value.
const char* InterfaceTutorial::TypeName(TutorialType type) {
  switch (type) {
    case TutorialType::Chest: return "Chest";
    case TutorialType::Maps: return "Maps";
    case TutorialType::Heroes: return "Heroes";
    case TutorialType::FreeChest: return "FreeChest";
    case TutorialType::Item: return "Item";
    case TutorialType::Ranged: return "Ranged";
    case TutorialType::Skins: return "Skins";
    case TutorialType::ArenaPVP: return "ArenaPVP";
    case TutorialType::Synergy: return "Synergy";
    case TutorialType::UpgradeHeroes: return "UpgradeHeroes";
    case TutorialType::None: break;
  }
  return "None";
}

void InterfaceTutorial::Reflect(Engine::Reflector& r) {
  r.Field("m_tutorialPopup", m_tutorialPopup);
  r.Field("m_tutorialPopupLabel", m_tutorialPopupLabel);
  r.Field("m_tutorialPopupShade", m_tutorialPopupShade);
  r.Field("m_tutorialPopupShadeLabel", m_tutorialPopupShadeLabel);
  r.Field("m_interfaceHighLights", m_interfaceHighLights);
  r.Field("m_anywhereTrigger", m_anywhereTrigger);
  r.Field("m_maskTrigger", m_maskTrigger);
  r.Field("m_mask", m_mask);
  r.Field("m_skinsTourButton", m_skinsTourButton);
  r.Field("m_freeItemAutoId", m_freeItemAutoId);
}

// ---- profile flags

int InterfaceTutorial::Flag(const std::string& key) {
  const Profile* profile = Profile::instance();
  // Without a profile each flag reads as 0, which the tests for 1 take as not done, and the two
  // savers below do nothing.
  return profile ? profile->RestoreInt(key) : 0;
}

void InterfaceTutorial::SaveFlag(const std::string& key, int value) {
  if (Profile* profile = Profile::instance()) profile->Save(key, value, true);
}

// Differs from SaveFlag in the fixed 1 and the false last argument; Complete picks between them
// through addToFlag.
void InterfaceTutorial::AddToFlag(const std::string& key) {
  if (Profile* profile = Profile::instance()) profile->Save(key, 1, false);
}

// The enum's number is what gets reported, so reordering TutorialType would change the meaning of
// the reported steps.
void InterfaceTutorial::ReportStep(TutorialType type) { PlayEvents::IncrementTutorialEvent(static_cast<int>(type)); }

// Players from before the per-tour flags had one step counter; its old values map onto the flags once.
void InterfaceTutorial::MigrateOldStep() {
  const int step = Flag(SaveKey::TUTORIAL_MENU_STEP);
  if (step > OLD_LAST_STEP) return;
  // The tests build on each other: a counter of 6 sets Maps, Heroes and Ranged but not Skins,
  // while 0 sets nothing.
  if (step >= 3) SaveFlag(SaveKey::TUTORIAL_MENU_MAPS, 1);
  if (step >= 5) SaveFlag(SaveKey::TUTORIAL_MENU_HEROES, 1);
  if (step >= 6) SaveFlag(SaveKey::TUTORIAL_MENU_RANGED, 1);
  if (step >= 9) SaveFlag(SaveKey::TUTORIAL_MENU_SKINS, 1);
  if (step == OLD_LAST_STEP) SaveFlag(SaveKey::TUTORIAL_MENU_ITEM, 1);
  // Moves the counter past the old range, so the check at the top returns from now on. It is
  // written last: if the work is interrupted, the flags are simply set again next time.
  SaveFlag(SaveKey::TUTORIAL_MENU_STEP, OLD_LAST_STEP + 1);
}

bool InterfaceTutorial::AllToursDone() {
  return Flag(SaveKey::TUTORIAL_MENU_CHEST) <= 2 && Flag(SaveKey::TUTORIAL_MENU_MAPS) == 1 &&
         Flag(SaveKey::TUTORIAL_MENU_FREECHEST) == 1 && Flag(SaveKey::TUTORIAL_MENU_ARENAPVP) == 1 &&
         Flag(SaveKey::TUTORIAL_MENU_HEROES) == 1 && Flag(SaveKey::TUTORIAL_UPGRADEHOROES) <= 1;
}

// ---- life cycle

void InterfaceTutorial::Start() {
  // Everything a tour can show is put away first, whatever state the scene was saved in.
  HideHighlight();
  if (m_mask) SetActive(Engine::Ref<Engine::GameObject>(m_mask->gameObject()), false);
  ToggleAnywhereClick(false);
  DismissPopup();
  // Has to run before AllToursDone, which reads flags that this may set.
  MigrateOldStep();
  ShowSkinsTourButton();
  if (AllToursDone()) {
    Engine::Debug::Log("Menu tour: every tour done, removed", kLogContext);
    Engine::Object::Destroy(gameObject());
    return;
  }
  m_started = true;
  if (m_anywhereTrigger) Engine::EventDelegate::Add(m_anywhereTrigger->onClick, [this] { OnClickAnywhere(); });
  if (m_maskTrigger) Engine::EventDelegate::Add(m_maskTrigger->onClick, [this] { OnMaskClick(); });
  // The set-up flow may come up after this scene's objects were enabled.
  if (!m_mapSelectionId) OnEnable();
}

void InterfaceTutorial::OnEnable() {
  // A non-zero m_mapSelectionId doubles as the sign of being subscribed. Both the engine and Start
  // may call this method, and the check keeps the handlers from being added twice.
  if (m_mapSelectionId || !MenuTourHooks::menus().setUpExists()) return;
  const MenuTourEvents events = MenuTourHooks::menus().events();
  // Either all three menu events are subscribed or none, so that the one id can stand for them all
  // in OnDisable.
  if (!events.onMapSelection || !events.onMapRoutineFinish || !events.onHeroSelection) return;
  m_mapSelectionId = events.onMapSelection->Add([this] { OnMapSelection(); });
  m_mapRoutineId = events.onMapRoutineFinish->Add([this] { OnMapRoutineFinish(); });
  m_heroSelectionId = events.onHeroSelection->Add([this] { OnHeroSelection(); });
  if (ChestUI* chests = ChestUI::instance()) m_chestReceivedId = chests->onChestReceived.Add([this](uint8_t slot) { OnChestReceived(slot); });
}

void InterfaceTutorial::OnDisable() {
  if (!m_mapSelectionId) return;
  // With the set-up gone there is no event to remove a handler from.
  if (MenuTourHooks::menus().setUpExists()) {
    const MenuTourEvents events = MenuTourHooks::menus().events();
    if (events.onMapSelection) events.onMapSelection->Remove(m_mapSelectionId);
    if (events.onMapRoutineFinish) events.onMapRoutineFinish->Remove(m_mapRoutineId);
    if (events.onHeroSelection) events.onHeroSelection->Remove(m_heroSelectionId);
    if (ChestUI* chests = ChestUI::instance()) {
      chests->onChestReceived.Remove(m_chestReceivedId);
      if (m_chestReadyId) chests->onChestSlotReady.Remove(m_chestReadyId);
    }
  }
  // Cleared in either case, so that the next OnEnable subscribes afresh.
  m_mapSelectionId = m_mapRoutineId = m_heroSelectionId = m_chestReceivedId = m_chestReadyId = 0;
}

// The marker and the mask are placed once and do not follow their target, so the map must not
// scroll beneath them. Ending a tour also forgets its type; code that still needs it has to read
// it before this call.
void InterfaceTutorial::SetShowingTutorial(bool value) {
  m_showingTutorial = value;
  if (Engine::Behaviour* scroller = MenuTourHooks::menus().mapScroller()) scroller->SetEnabled(!value);
  if (!value) m_currType = TutorialType::None;
}

// Sets the type and the pass alone. NextPass ignores clicks until SetShowingTutorial(true) has
// been called as well.
void InterfaceTutorial::Begin(TutorialType type) {
  m_currType = type;
  m_currPass = 0;
  Engine::Debug::Log(std::string("Menu tour: ") + TypeName(type) + " started", kLogContext);
}

// Stores the tour's flag, reports its step and leaves nothing on screen.
void InterfaceTutorial::Complete(TutorialType type, const std::string& flagKey, bool addToFlag) {
  // The tour still counts as running after this; the caller has to end it with
  // SetShowingTutorial(false).
  ReportStep(type);
  HideHighlight();
  ToggleMaskClick();
  addToFlag ? AddToFlag(flagKey) : SaveFlag(flagKey, 1);
  Engine::Debug::Log(std::string("Menu tour: ") + TypeName(type) + " done", kLogContext);
}

bool InterfaceTutorial::chestScreenShown() {
  const ChestUI* chests = ChestUI::instance();
  return chests && chests->inScreen();
}

// The set-up's notices show the hero a finished stage unlocked and then drop the key.
bool InterfaceTutorial::unlockedHeroNoticeDue() {
  const Profile* profile = Profile::instance();
  return profile && profile->HasKey(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED);
}

NGCharacterSelectionUI* InterfaceTutorial::heroScreen() {
  // Null when no panel is open or the current one is of another kind, so callers must check the
  // result.
  return dynamic_cast<NGCharacterSelectionUI*>(AbsWidgetPanel::current());
}

// ---- triggers

void InterfaceTutorial::OnMapSelection() {
  // An event that comes at a bad moment is dropped, not queued; the next map selection tries
  // again.
  if (m_showingTutorial || ChestUI::inAnimation() || Vantiry::UIPopup::inScreen()) return;
  const bool prematchesDone = Profile::instance() && Profile::instance()->prematchCount() >= Constants::PREMATCH_AMOUNT;
  // The free chest goes first but needs the prematches played and the Heroes tour done. With too
  // few prematches, a chest flag of 3 and a Maps flag of 0, the map tour starts.
  if (prematchesDone && Flag(SaveKey::TUTORIAL_MENU_FREECHEST) != 1 && Flag(SaveKey::TUTORIAL_MENU_HEROES) == 1) {
    StartFreeChestTutorial();
  } else if (Flag(SaveKey::TUTORIAL_MENU_CHEST) <= 2) {
    StartChestTutorial();
  } else if (Flag(SaveKey::TUTORIAL_MENU_MAPS) != 1) {
    StartMapTutorial();
  }
}

void InterfaceTutorial::OnHeroSelection() {
  if (!m_tutorialShow || m_showingTutorial) return;
  // Used up even when neither tour below fits, so coming back to the hero screen starts nothing
  // until it is set again.
  m_tutorialShow = false;
  if (Flag(SaveKey::TUTORIAL_MENU_HEROES) != 1) {
    StartHeroesTutorial();
  } else if (Flag(SaveKey::TUTORIAL_UPGRADEHOROES) <= 1) {
    ShowUpgradeHeroesTutorial();
  }
}

void InterfaceTutorial::OnChestReceived(uint8_t slot) {
  StopAllCoroutines();
  // A tour whose routine the chest stopped would stay up with nothing to press.
  if (m_showingTutorial) EndEmptyTour();
  const bool prematchesDone = Profile::instance() && Profile::instance()->prematchCount() >= Constants::PREMATCH_AMOUNT;
  // Unlike on the map, the chest flag must also be above 1 here. With the other conditions met, a
  // flag of 2 starts the free chest tour, while 1 starts the chest tour for the slot just filled.
  if (prematchesDone && Flag(SaveKey::TUTORIAL_MENU_FREECHEST) != 1 && Flag(SaveKey::TUTORIAL_MENU_CHEST) > 1 &&
      Flag(SaveKey::TUTORIAL_MENU_HEROES) == 1) {
    StartFreeChestTutorial();
  } else if (Flag(SaveKey::TUTORIAL_MENU_CHEST) <= 2) {
    StartChestTutorial(slot);
  }
}

// ---- clicks

void InterfaceTutorial::OnClickAnywhere() {
  // The anywhere trigger is also active while the mask is up, where it only catches clicks beside
  // the hole. Counting those would move the tour on without the shown control being pressed.
  if (!m_mask || !m_mask->gameObject()->activeSelf()) NextPass();
}

void InterfaceTutorial::OnMaskClick() { NextPass(); }

void InterfaceTutorial::NextPass() {
  if (!m_showingTutorial || !MenuTourHooks::menus().setUpExists()) return;
  const int pass = m_currPass;
  // The counter moves before the step runs, so a step that sets m_currPass itself has the last
  // word. The first click runs pass 0 and leaves 1.
  m_currPass = pass + 1;
  Engine::Debug::Log(std::string("Menu tour: ") + TypeName(m_currType) + " pass " + std::to_string(pass), kLogContext);
  switch (m_currType) {
    case TutorialType::Maps:
      // This tour has a single step; further clicks do nothing.
      if (pass != 0) return;
      ReportStep(TutorialType::Maps);
      HideHighlight();
      ToggleMaskClick();
      // Ended before next() moves the menu on, because the trigger methods return early while a
      // tour is showing.
      SetShowingTutorial(false);
      MenuTourHooks::menus().next();
      SaveFlag(SaveKey::TUTORIAL_MENU_MAPS, 1);
      Engine::Debug::Log("Menu tour: Maps done", kLogContext);
      return;
    case TutorialType::Heroes: return HeroesPass(pass);
    case TutorialType::UpgradeHeroes: return UpgradeHeroesPass(pass);
    case TutorialType::FreeChest:
      if (pass == 0) FreeChestPass();
      return;
    case TutorialType::Chest: return ChestPass(pass);
    case TutorialType::ArenaPVP: return ArenaPVPPass(pass);
    case TutorialType::Item: return ItemPass(pass);
    case TutorialType::Ranged: return RangedPass(pass);
    case TutorialType::Skins: return SkinsPass(pass);
    default: return;
  }
}

// ---- mask, marker and popups

void InterfaceTutorial::ToggleMaskClick(const Engine::UIWidget* target, int width, int height) {
  // Without a target the mask is taken down, so that the player is not held behind a hole that
  // leads nowhere.
  if (!m_mask || !target) return ToggleMaskClick();
  Engine::GameObject* mask = m_mask->gameObject();
  if (!mask->activeSelf()) mask->SetActive(true);
  ToggleAnywhereClick(true);
  Engine::Vector3 at = target->transform()->position();
  m_mask->transform()->SetPosition(at);
  // Taking over the target's world position can also change the depth, so z is set back to 0 in
  // the parent's space.
  Engine::Vector3 local = m_mask->transform()->localPosition();
  local.z = 0;
  m_mask->transform()->SetLocalPosition(local);
  m_mask->SetDimensions(width, height);
}

void InterfaceTutorial::ToggleMaskClick() {
  // A mask that is already down leaves the anywhere trigger as it is, so a step waiting for a
  // click anywhere is not disturbed.
  if (!m_mask || !m_mask->gameObject()->activeSelf()) return;
  m_mask->gameObject()->SetActive(false);
  ToggleAnywhereClick(false);
}

void InterfaceTutorial::ToggleAnywhereClick(bool value) {
  if (Engine::GameObject* catcher = ObjectOf(m_anywhereTrigger.get()); catcher && catcher->activeSelf() != value)
    catcher->SetActive(value);
}

// A hole over the first skin card's frame, hidden behind the hero card: every other click is held
// while the tour plays its own steps.
void InterfaceTutorial::ToggleNoClick() {
  const NGCharacterSelectionUI* heroes = heroScreen();
  const NGCharacterSkinSelectionUI* skins = heroes ? heroes->skinUI() : nullptr;
  const Engine::UIWidget* frame = skins && !skins->m_skinsUI.empty() ? skins->m_skinsUI[0].frame.get() : nullptr;
  if (frame) return ToggleMaskClick(frame, frame->width(), frame->height());
  // No skin card to hide the hole behind: the smallest hole where the mask is.
  if (!m_mask) return;
  m_mask->gameObject()->SetActive(true);
  ToggleAnywhereClick(true);
  m_mask->SetDimensions(2, 2);
}

void InterfaceTutorial::HighlightInterfaceObject(const Engine::UIWidget* target, bool left, float zRotation) {
  if (!m_interfaceHighLights || !target) return;
  // Off and on again restarts the marker's animation.
  m_interfaceHighLights->SetActive(false);
  m_interfaceHighLights->SetActive(true);
  Engine::Transform* marker = m_interfaceHighLights->transform();
  marker->SetPosition(target->transform()->position());
  Engine::Vector3 scale = marker->localScale();
  // The absolute value drops the mirroring of the last call: a scale of -1 left over becomes 1
  // again when left is false.
  scale.x = std::fabs(scale.x) * (left ? -1.0f : 1.0f);
  marker->SetLocalScale(scale);
  marker->SetLocalEulerAngles({0, 0, zRotation});
  // A target at a screen edge has no room on that side: a level pointer mirrored towards the edge
  // (Next at the bottom right) would hang off the screen, so it points from the other side.
  if (!MarkerOnScreen()) {
    // Tested after position, scale and rotation are set, since the check measures the marker where
    // it stands. It is mirrored once and not tested again.
    scale.x = -scale.x;
    marker->SetLocalScale(scale);
  }
}

bool InterfaceTutorial::MarkerOnScreen() const {
  const Engine::Vector2 screen{static_cast<float>(Engine::Input::screenWidth()), static_cast<float>(Engine::Input::screenHeight())};
  // Relies on the caller having checked that the marker exists. One part over a side is enough to
  // fail.
  for (const Engine::UIWidget* part : m_interfaceHighLights->GetComponentsInChildren<Engine::UIWidget>()) {
    if (EdgesCrossedBy(*part, screen).sides()) return false;
  }
  return true;
}

void InterfaceTutorial::HideHighlight() { SetActive(m_interfaceHighLights, false); }

void InterfaceTutorial::TargetNextButton(float zRotation) {
  const Engine::UIWidget* next = MenuTourHooks::menus().nextButton();
  if (!next) return;
  HighlightInterfaceObject(next, true, zRotation);
  // The hole gets the button's own size, so the button is what can be pressed.
  ToggleMaskClick(next, next->width(), next->height());
}

void InterfaceTutorial::DisplayPopup(const std::string& text, bool shade) {
  // Each kind has its own label, and showing one does not close the other.
  const Engine::Ref<Engine::GameObject>& popup = shade ? m_tutorialPopupShade : m_tutorialPopup;
  SetActive(popup, true);
  if (Engine::UILabel* label = (shade ? m_tutorialPopupShadeLabel : m_tutorialPopupLabel).get()) label->SetText(text);
}

// Closes both kinds, so a caller need not know which one was shown.
void InterfaceTutorial::DismissPopup() {
  SetActive(m_tutorialPopup, false);
  SetActive(m_tutorialPopupShade, false);
}
