/*
 * Shows match tips as text, a ring around a control or a pointer towards a tower, and remembers in
 * the profile which were seen. Awake removes the object when the match wants no tips; otherwise
 * StartRoutine prepares the hero's sensor and the ring, waits out the loading overlay and offers
 * at most one opening tip. Later tips come from match events such as damage or a level-up. Tips
 * that pause also set a bool, which Click or OnHeroChanged tests to know what to end. Update feeds
 * taps to Click once clickDelay has run out.
 */
#include "tutorial/PosTutorialManager.h"

#include <cmath>

#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "control/AloneChecker.h"
#include "control/InGameTextBox.h"
#include "control/InputController.h"
#include "core/DebugU.h"
#include "items/ItemManager.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "tutorial/TutorialHooks.h"
#include "units/AttributesController.h"
#include "config/HeroStats.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kLogContext = "PosTutorialManager";
// Profile keys. The tip flags count as done only at exactly 1; the last two keys hold how often a
// warning's text was shown.
constexpr const char* kPlayedEarlyMaps = "posTutorial";
constexpr const char* kSelectHero = "selectHeroTutorial";
constexpr const char* kOpenShop = "openShop";
constexpr const char* kAdsToBuff = "adsToBuff";
constexpr const char* kAdsToBuffShowing = "adsToBuffShowing";
constexpr const char* kPotion = "posTutoPotion";
constexpr const char* kTowerCount = "posTutoTowerTargetedCount";
constexpr const char* kAloneCount = "posAloneShownCount";
constexpr int kRangedHeroId = 2;
constexpr int kRingMargin = 8;
// A fraction of hpMax, compared with hpCurrent / hpMax in OnReceiveDamage.
constexpr float kLowHealth = 0.42f;
constexpr float kSensorRadius = 3;
constexpr float kStartDelay = 0.84f;

// Without a profile this gives 0, which callers read as "not seen yet", so tips still show but
// Store keeps nothing.
int Stored(const char* key) {
  Profile* profile = Profile::instance();
  return profile ? profile->RestoreInt(key) : 0;
}

void Store(const char* key, int value) {
  if (Profile* profile = Profile::instance()) profile->Save(key, value, true);
}

// Accepts null and skips the call when the object is already in the wanted state.
void SetActive(Engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

Engine::UIWidget* WidgetOf(const char* name) {
  Engine::GameObject* object = Engine::GameObject::Find(name);
  return object ? object->GetComponentInChildren<Engine::UIWidget>() : nullptr;
}

AttributesController* PlayerHero() {
  InputController* input = InputController::instance();
  return input ? input->firstHero() : nullptr;
}

}  // namespace

// Arena matches are decided by id and mode alone, without the saved flags. Elsewhere one
// unfinished flag is enough: with three at 1 and kAdsToBuff at 0 the component stays, even on a
// map where that tip cannot show.
bool PosTutorialManager::WantedInThisMatch() {
  if (MapInfoLoader::isArenaMatch) return MapInfoLoader::id == -2 && !MapInfoLoader::isArenaPVPMatch;
  if (MapInfoLoader::id < 1) return false;
  const bool allDone = Stored(kPlayedEarlyMaps) == 1 && Stored(kSelectHero) == 1 && Stored(kOpenShop) == 1 &&
                       Stored(kAdsToBuff) == 1;
  return !allDone;
}

void PosTutorialManager::Reflect(Engine::Reflector& r) {
  r.Field("directionPointer", directionPointer);
  r.Field("interfaceHighlight", interfaceHighlight);
  r.Field("playerSlot2", playerSlot2);
  r.Field("playerSlot2Icon", playerSlot2Icon);
  r.Field("shopButton", shopButton);
  r.Field("offset", offset);
}

void PosTutorialManager::Awake() {
  if (Vantiry::DebugU::enabled()) {
    Engine::Debug::Log(std::string("isArena?") + (MapInfoLoader::isArenaMatch ? "True" : "False") +
                           " id:" + std::to_string(MapInfoLoader::id),
                       kLogContext);
  }
  if (!WantedInThisMatch()) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  // A refused registration leaves the highlights untouched, since they may be in use by the
  // instance that holds the singleton.
  if (!InitSinglenton(false)) return;
  HideHighlights();
}

void PosTutorialManager::Start() { StartCoroutine(StartRoutine()); }

// The order matters: the sensor needs a hero to hang on, and the ring must be found before any
// tip, because HighlightInterfaceObject does nothing without it.
Engine::Routine PosTutorialManager::StartRoutine() {
  while (!InputController::instance() || !InputController::instance()->hero) co_await Engine::NextFrame{};
  // A child of the hero at local zero, so the trigger sphere follows the hero without any code per
  // frame.
  Engine::GameObject* sensor = Engine::GameObject::Create("Sensor", InputController::instance()->hero->transform());
  sensor->transform()->SetLocalPosition(Engine::Vector3{});
  sensor->AddComponent<AloneChecker>();
  auto* sphere = sensor->AddComponent<Engine::SphereCollider>();
  sphere->radius = kSensorRadius;
  sphere->isTrigger = true;
  sensor->SetLayer(Engine::LayerMask::NameToLayer("AI"));
  // Read once here; ShowWarning then counts on the members and writes each new value back.
  m_towerTargetedCount = static_cast<uint8_t>(Stored(kTowerCount));
  m_aloneShownCount = static_cast<uint8_t>(Stored(kAloneCount));
  if (Engine::GameObject* panel = Engine::GameObject::Find("UI Root/TutorialPanel")) {
    if (Engine::Transform* ring = panel->transform()->Find("TutorialHighlight")) {
      tutorialHighlight = ring->GetComponent<Engine::UISprite>();
      ring->gameObject()->SetActive(false);
    }
  }
  while (TutorialHooks::match().loadingShown()) co_await Engine::WaitForFixedUpdate{};
  co_await Engine::WaitForSeconds{kStartDelay};
  // Only a tip that showed starts the tap delay; otherwise taps are taken at once.
  if (ShowStartTip()) clickDelay = CLICK_DELAY;
}

// The first case that fits wins and the rest wait for another match. A hero with kRangedHeroId
// therefore hides the hero change, shop and buff tips. Returns whether a tip was shown.
bool PosTutorialManager::ShowStartTip() {
  AttributesController* hero = PlayerHero();
  InputController* input = InputController::instance();
  // This case does not consult the save, unlike the three below.
  if (hero && hero->heroStats && hero->heroStats->AutoID == kRangedHeroId) {
    ShowPopUp(Strings::TUTO_LESSON_HERO_RANGED.str());
    rangedShown = true;
    Pause(true);
    LogHint("ranged");
    return true;
  }
  // Needs a second hero to switch to. The flag is stored in OnHeroChanged, so a player who never
  // switches sees the tip again.
  if (input && input->myHeroes.size() >= 2 && Stored(kSelectHero) != 1) {
    ShowPopUp(Strings::TUTO_LESSON_CHANGEHERO.str());
    // The HUD is made when the match starts: without scene references the second portrait stands in.
    HighlightInterfaceObject(playerSlot2 ? playerSlot2.get() : WidgetOf("Portrait1"), false, 0, true,
                             playerSlot2Icon.get());
    changeHero = true;
    Pause(true);
    LogHint("changeHero");
    return true;
  }
  // Only a ring, with no text and no pause, so play goes on until OnShopOpen stores the flag and
  // hides it.
  if (!MapInfoLoader::isArenaMatch && MapInfoLoader::id == 1 && Stored(kOpenShop) != 1) {
    HighlightInterfaceObject(shopButton ? shopButton.get() : WidgetOf("BtnStore"), false, -45, true);
    LogHint("shop");
    return true;
  }
  Engine::GameObject* buffs = Engine::GameObject::Find("AdsToBuffs");
  if (!MapInfoLoader::isArenaMatch && MapInfoLoader::id >= 2 && Stored(kAdsToBuff) != 1 && buffs) {
    ShowPopUp(Strings::ADS_TO_BUFF_TUTORIAL.str());
    Engine::Transform* button = buffs->transform()->Find("BtnAttackBuff");
    HighlightInterfaceObject(button ? button->GetComponent<Engine::UIWidget>() : nullptr, false, -45, true);
    // Stored on showing, not on use, so this tip appears once even if the button is ignored or was
    // not found.
    Store(kAdsToBuff, 1);
    Store(kAdsToBuffShowing, 1);
    LogHint("adsToBuff");
    return true;
  }
  return false;
}

void PosTutorialManager::Update() {
  if (showingDirection && directionPointer) {
    Engine::Transform* pointer = directionPointer->transform();
    // Aims at the target's x and z but at the pointer's own height, which keeps the arrow level
    // however tall the tower is.
    pointer->LookAt(Engine::Vector3{directionTarget.x, pointer->position().y, directionTarget.z});
  }
  // Taps count on real time, so a paused tip still takes one.
  if (clickDelay > 0) {
    // The frame that uses up the delay still returns, so a tap can count from the next frame on.
    clickDelay -= Engine::Time::unscaledDeltaTime();
    return;
  }
  InputController* input = InputController::instance();
  if (input && input->TouchStart()) Click();
}

void PosTutorialManager::OnDisable() {
  // Leaving map 2 sets the first of the four flags that WantedInThisMatch checks, whichever tips
  // were shown there.
  if (!MapInfoLoader::isArenaMatch && MapInfoLoader::id == 2 && Profile::instance()) Store(kPlayedEarlyMaps, 1);
}

// Ends the paused tip a tap belongs to, one per tap, with low health tested first. A bool alone is
// not enough: the match must be paused too, so later taps during play do nothing. changeHero has
// no branch, because only a real hero change ends that tip.
void PosTutorialManager::Click() {
  if (TutorialHooks::match().menuPaused()) return;
  const bool paused = UnitServices::matchPause().paused();
  if (m_lowHealth && paused) {
    if (ItemManager* items = ItemManager::instance()) {
      // Tops the first slot up before using it, so the lesson does not cost the last potion: a
      // quantity of 1 becomes 3 and then one use is made, while 2 or more stays as it is.
      if (!items->itemQuantity.empty() && items->itemQuantity[0] <= 1) items->itemQuantity[0] = 3;
      if (AttributesController* hero = PlayerHero()) items->UseItem(0, hero->gameObject(), true);
    }
    Pause(false);
    ClosePopUp();
    HideHighlights();
    m_lowHealth = false;
  } else if (m_levelUp && paused) {
    ClosePopUp();
    HideHighlights();
    m_levelUp = false;
    // The menu opens at the end of the frame, after the Pause(false) below; opened right here,
    // that call would come after it and could release the menu's own hold.
    StartCoroutine(OpenPauseAtFrameEnd());
    Pause(false);
  } else if ((m_towerTargeted || m_alone || rangedShown) && paused) {
    // Only lets the match run on. For the two warnings, text, ring and pointer stay until
    // ShowWarning is called with false.
    Pause(false);
  }
}

Engine::Routine PosTutorialManager::OpenPauseAtFrameEnd() {
  co_await Engine::WaitForEndOfFrame{};
  TutorialHooks::match().openPauseMenu();
}

void PosTutorialManager::OnLevelUp(int level) {
  // Levels other than 2 are ignored, so this is the lesson of the first level-up.
  if (level == 2) StartCoroutine(LevelUpRoutine());
}

Engine::Routine PosTutorialManager::LevelUpRoutine() {
  co_await Engine::WaitForSeconds{1};
  m_levelUp = true;
  HighlightInterfaceObject(WidgetOf("PauseButton"), false, -115, true);
  ShowPopUp(Strings::TUTO_LESSON_FIRSTLEVELUP.str());
  Pause(true);
  clickDelay = CLICK_DELAY;
  LogHint("levelUp");
}

// Reacts to the crossing of the threshold, not to being below it. With hpMax 1000, going from 430
// to 410 takes health from 0.43 to 0.41 and calls LowHealth; a further hit to 300 does not, as
// lastHealth is already 0.41.
void PosTutorialManager::OnReceiveDamage(int) {
  ItemManager* items = ItemManager::instance();
  AttributesController* hero = PlayerHero();
  // Without a usable item there is nothing to teach. lastHealth stays unchanged on this return, so
  // a drop that happened meanwhile can still count as a crossing once an item is there.
  if (!items || !hero || items->itemsCount() < 1 || items->quantity(0) < 1 || items->isUsingItemIndex(0)) return;
  // The casts keep the fraction; a maximum of zero or less gives 0 instead of a division.
  const float health = hero->hpMax > 0 ? static_cast<float>(hero->hpCurrent) / static_cast<float>(hero->hpMax) : 0;
  if (health < kLowHealth && lastHealth >= kLowHealth) LowHealth();
  lastHealth = health;
}

void PosTutorialManager::LowHealth() {
  if (Stored(kPotion) == 1) return;
  ShowPopUp(Strings::TUTO_LESSON_ITEM.str());
  m_lowHealth = true;
  HighlightInterfaceObject(WidgetOf("ItemSlot01"), false, 0, true);
  Pause(true);
  clickDelay = CLICK_DELAY;
  LogHint("potion");
}

// Acts on changes only, so repeated reports do not use up the count. The results screen blocks a
// new warning but not the end of one, which still has to clear the screen.
void PosTutorialManager::TowerTargeted(bool value) {
  if ((value && TutorialHooks::match().postMatchShown()) || value == m_towerTargeted) return;
  if (ShowWarning(m_towerTargeted, value, m_towerTargetedCount, kTowerCount, Strings::TUTO_LESSON_TOWER_WARN.str(),
                  CLICK_DELAY))
    LogHint("tower");
}

// The tower warning takes precedence: while it is on, reports about being alone are dropped.
void PosTutorialManager::Alone(bool value) {
  if (m_towerTargeted || (value && TutorialHooks::match().postMatchShown()) || value == m_alone) return;
  if (ShowWarning(m_alone, value, m_aloneShownCount, kAloneCount, Strings::TUTO_LESSON_ALONE.str(), kAloneClickDelay))
    LogHint("alone");
}

// The tower and alone tips: the pointer shows the way home; the text only the first three times.
// True when the text showed.
bool PosTutorialManager::ShowWarning(bool& shown, bool value, uint8_t& count, const char* countKey,
                                     const std::string& text, float delay) {
  // A reference to m_towerTargeted or m_alone, set before anything can return, so the caller's
  // check for change holds even when no text shows.
  shown = value;
  if (!value) {
    HideDirection();
    ClosePopUp();
    HideHighlights();
    return false;
  }
  // BlueTower2 is preferred; BlueTower1 is the target once the other is gone.
  Engine::GameObject* tower = Engine::GameObject::Find("BlueTower2");
  if (!tower) tower = Engine::GameObject::Find("BlueTower1");
  // With both home towers gone the tip still shows, only without its pointer.
  if (tower) ShowDirection(tower);
  // Counts of 0, 1 and 2 show the text and are stored as 1, 2 and 3; from then on only the pointer
  // appears and the match is not paused.
  if (count >= kTipRepeats) return false;
  ShowPopUp(text);
  InGameTextBox* box = InGameTextBox::instance();
  HighlightInterfaceObject(box ? box->bottomRightCorner.get() : nullptr, true, 45, false);
  Pause(true);
  clickDelay = delay;
  ++count;
  Store(countKey, count);
  return true;
}

void PosTutorialManager::OnHeroChanged() {
  // Ordinary switches end here; only one made while the tip is up may resume the match.
  if (!changeHero) return;
  changeHero = false;
  Pause(false);
  HideHighlights();
  ClosePopUp();
  // A switch in the arena is not stored, so the tip remains due on the normal maps.
  if (!MapInfoLoader::isArenaMatch) Store(kSelectHero, 1);
}

void PosTutorialManager::OnShopOpen() {
  if (MapInfoLoader::isArenaMatch || MapInfoLoader::id != 1 || Stored(kOpenShop) == 1) return;
  Store(kOpenShop, 1);
  HideHighlights();
}

void PosTutorialManager::ShowPopUp(const std::string& text) {
  if (InGameTextBox* box = InGameTextBox::instance()) box->Show(text, false, 0);
}

void PosTutorialManager::ClosePopUp() {
  if (InGameTextBox* box = InGameTextBox::instance()) box->Hide();
}

void PosTutorialManager::HideHighlights() {
  if (interfaceHighlight && interfaceHighlight->activeSelf()) {
    // Sent before the object is switched off, while it can still react; a missing receiver is
    // accepted.
    interfaceHighlight->SendMessage("Deactivate", {}, Engine::SendMessageOptions::DontRequireReceiver);
    interfaceHighlight->SetActive(false);
  }
  if (tutorialHighlight) SetActive(tutorialHighlight->gameObject(), false);
}

// Moves the one shared ring, so a new target replaces the previous one. Position comes from the
// optional last argument when given, size from the target.
void PosTutorialManager::HighlightInterfaceObject(Engine::UIWidget* target, bool left, float zRotation,
                                                  bool useCircle, Engine::GameObject* at) {
  if (!tutorialHighlight || !target) return;
  Engine::GameObject* ring = tutorialHighlight->gameObject();
  SetActive(ring, true);
  Engine::Transform* place = ring->transform();
  place->SetPosition(at ? at->transform()->position() : target->transform()->position());
  const Engine::Vector3 scale = place->localScale();
  // Taking the absolute value first keeps repeated calls from flipping the ring back: -1 with left
  // set becomes 1, then -1 again.
  place->SetLocalScale(Engine::Vector3{std::fabs(scale.x) * (left ? -1.0f : 1.0f), scale.y, scale.z});
  // The ring is a square frame drawn around the target: turned, it became a diamond twice the
  // button's size over its neighbours. The angle is for a pointer, which the ring is not.
  const Engine::Vector3 euler = place->localEulerAngles();
  place->SetLocalEulerAngles(Engine::Vector3{euler.x, euler.y, useCircle ? 0.0f : zRotation});
  if (useCircle) {
    // The margin is added on both sides, so a 100 wide target gets a ring of 116.
    tutorialHighlight->SetDimensions(target->width() + 2 * kRingMargin, target->height() + 2 * kRingMargin);
    tutorialHighlight->SetFillAmount(1);
  } else {
    tutorialHighlight->SetFillAmount(0);
  }
}

void PosTutorialManager::ShowDirection(Engine::GameObject* target) {
  InputController* input = InputController::instance();
  if (!directionPointer || !target || !input || !input->hero) return;
  showingDirection = true;
  SetActive(directionPointer.get(), true);
  // Taken once, which suits a tower that stands still; Update keeps turning the pointer towards
  // it.
  directionTarget = target->transform()->position();
  directionPointer->transform()->SetParent(input->hero->transform(), false);
  directionPointer->transform()->SetLocalPosition(Engine::Vector3{});
}

void PosTutorialManager::HideDirection() {
  // Cleared before the null check so Update stops turning in either case.
  showingDirection = false;
  if (!directionPointer) return;
  SetActive(directionPointer.get(), false);
  // Back under this object, so the pointer no longer travels with the hero.
  directionPointer->transform()->SetParent(transform(), false);
  directionPointer->transform()->SetLocalPosition(Engine::Vector3{});
}

void PosTutorialManager::Pause(bool paused) const { TutorialHooks::match().pauseTime(paused); }

void PosTutorialManager::LogHint(const char* name) const { Engine::Debug::Log(std::string("Match hint: ") + name, kLogContext); }
