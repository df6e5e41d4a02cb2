/*
 * Fills up to four hero places in a row and turns a press on one into a pick or a stats popup.
 * SetTemplate stores a place's records and links them back to the row, so that code holding a
 * record can reach its icon. SelectHero begins a press, and Update follows it each frame until a
 * hold, a scroll or a release ends it. The bought, free and unavailable flags decide what a tap
 * does; the lock and black screen only display them.
 */
#include "network/MultiplayerHeroIconTemplate.h"

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "menus/HeroStatsPopUp.h"
#include "menus/PauseCharacterStats.h"
#include "network/MultiplayerSetupMatch.h"
#include "network/OlderDepth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITexture.h"

namespace {

template <typename T>
T* FindComponent(const char* objectName) {
  Engine::GameObject* object = Engine::GameObject::Find(objectName);
  return object ? object->GetComponent<T>() : nullptr;
}

// The record's own playable flag is enough; otherwise the profile must hold exactly 1 under the
// hero's name plus the unlock suffix. Without a profile, only the flag counts.
bool Owned(const HeroStats& hero) {
  const Profile* profile = Profile::instance();
  return hero.playable || (profile && profile->RestoreInt(hero.sName + SaveKey::HERO_UNLOCKED) == 1);
}

}  // namespace

void MultiplayerHeroIconTemplate::Reflect(Engine::Reflector& r) {
  r.Field("button", button);
  r.Field("icon", icon);
  r.Field("blackScreen", blackScreen);
  r.Field("locked", locked);
  r.Field("explanationMark", explanationMark);
}

void MultiplayerHeroIconTemplate::SetTemplate(const HeroStatsPtr& heroStats, const HeroStatsPtr& singlePlayerStats, int index) {
  if (!ValidPlace(index) || !heroStats) return;
  heroStatsPopup = FindComponent<HeroStatsPopUp>("HeroStatsPopUp");
  multiplayerSetupMatch = FindComponent<MultiplayerSetupMatch>("MultiplayerSetupMatch");
  didTouch = false;
  // Either record can lead back to this row and place, which is how a purchase or a freed hero
  // updates the right icon. The single-player record may be null and is then skipped.
  for (const HeroStatsPtr& record : {heroStats, singlePlayerStats}) {
    if (!record) continue;
    record->myIconTemplate = this;
    record->myIconTemplateIndex = index;
  }
  myHeroStats[index] = heroStats;
  mySingleHeroStats[index] = singlePlayerStats;
  if (Owned(*heroStats)) {
    OlderDepth::Hide(At(locked, index));
    boughtHero[index] = true;
  }
  OlderDepth::Hide(At(blackScreen, index));
  // In the beta each hero set up here becomes free to pick, whether owned or not.
  if (Constants::MULTIPLAYER_BETA) SetFreeHero(index);
}

void MultiplayerHeroIconTemplate::SetFreeHero(int index) {
  if (!ValidPlace(index)) return;
  OlderDepth::Hide(At(locked, index));
  // The mark takes the lock's x and y but a depth of its own, -1. A row lacking either element
  // still gets the free flag below.
  if (Engine::Transform* mark = At(explanationMark, index); mark && At(locked, index)) {
    const Engine::Vector3 lock = At(locked, index)->localPosition();
    mark->SetLocalPosition({lock.x, lock.y, -1});
  }
  freeHero[index] = true;
}

void MultiplayerHeroIconTemplate::BoughtHero(int index) {
  if (!ValidPlace(index)) return;
  OlderDepth::Hide(At(locked, index));
  boughtHero[index] = true;
}

void MultiplayerHeroIconTemplate::SetIcons() {
  for (int i = 0; i < kPlaces; ++i) {
    if (At(icon, i) && myHeroStats[i]) PauseCharacterStats::ShowIcon(icon[i], myHeroStats[i]->heroIconsMaterial, Constants::UV_HERO_ICON);
  }
}

// The icon's parent is the frame, so destroying the parent takes the icon with it.
void MultiplayerHeroIconTemplate::DestroyFrame(int index) {
  Engine::UITexture* place = At(icon, index);
  if (!place) return;
  if (Engine::Transform* frame = place->transform()->parent()) Engine::Object::DestroyImmediate(frame->gameObject());
}

// A place without a hero keeps its state, so SetAllHeroAvailable passes over unfilled places.
void MultiplayerHeroIconTemplate::SetHeroAvailable(int index) {
  if (!ValidPlace(index) || !myHeroStats[index]) return;
  unavailable[index] = false;
  OlderDepth::Hide(At(blackScreen, index));
}

void MultiplayerHeroIconTemplate::SetHeroUnavailable(int index) {
  if (!ValidPlace(index)) return;
  unavailable[index] = true;
  OlderDepth::At(At(blackScreen, index), 1);
}

void MultiplayerHeroIconTemplate::SetAllHeroAvailable() {
  for (int i = 0; i < kPlaces; ++i) SetHeroAvailable(i);
}

bool MultiplayerHeroIconTemplate::CheckHeroPickup(int index) const {
  if (!ValidPlace(index)) return false;
  return (freeHero[index] || boughtHero[index]) && unavailable[index];
}

// Notes where the list stood when the press began; Update compares against it to tell a drag from
// a tap.
void MultiplayerHeroIconTemplate::SelectHero(int index) {
  if (!ValidPlace(index)) return;
  selectedIndex = index;
  touchTimer = 0;
  didTouch = true;
  intialScrollValue = ListScrollValue();
}

void MultiplayerHeroIconTemplate::StopTouch() {
  didTouch = false;
  touchTimer = 0;
}

// A desktop build: the first mouse button stands for the one finger of a phone.
bool MultiplayerHeroIconTemplate::TouchStart() { return Engine::Input::GetMouseButtonDown(0); }
bool MultiplayerHeroIconTemplate::TouchEnd() { return Engine::Input::GetMouseButtonUp(0); }

// Reads the panel's position along the list's own axis. With a link missing it gives 0 each time,
// so no scroll is noticed and presses work as taps or holds.
float MultiplayerHeroIconTemplate::ListScrollValue() const {
  const Engine::UIScrollList* list =
      multiplayerSetupMatch ? multiplayerSetupMatch->heroIconScrollList.get() : nullptr;
  const Engine::UIPanel* panel = list && list->scrollView() ? list->scrollView()->panel() : nullptr;
  if (!panel) return 0;
  const Engine::Vector3 at = panel->transform()->localPosition();
  return list->horizontal ? at.x : at.y;
}

void MultiplayerHeroIconTemplate::OpenStats(int index) {
  if (heroStatsPopup) heroStatsPopup->BringIn(myHeroStats[index], mySingleHeroStats[index]);
}

void MultiplayerHeroIconTemplate::Update() {
  if (!didTouch) return;
  if (ListScrollValue() != intialScrollValue) StopTouch();
  // A scroll noticed in the frame of the release still counts as a tap: the release is read below.
  const bool released = TouchEnd();
  // The arrays below are indexed without a check, because SelectHero sets didTouch only after
  // validating the index.
  const int index = selectedIndex;
  if (didTouch) {
    touchTimer += Engine::Time::deltaTime();
    // Time adds up over frames: at 0.25 s a frame, the fourth frame reaches 1 s and opens the
    // popup. Clearing didTouch keeps it from opening again and makes the later release do nothing.
    if (touchTimer >= kHoldSeconds) {
      touchTimer = kHoldSeconds;
      OpenStats(index);
      didTouch = false;
      return;
    }
  }
  if (!released) return;
  // A tap on a taken or empty place is ignored, whereas the hold above does not look at
  // unavailable and shows a taken hero's stats too.
  if (!unavailable[index] && myHeroStats[index]) {
    if (boughtHero[index] || freeHero[index]) {
      if (multiplayerSetupMatch) multiplayerSetupMatch->SelectHero(myHeroStats[index]);
    } else {
      OpenStats(index);
    }
  }
  StopTouch();
}
