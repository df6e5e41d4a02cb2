// The local player's HUD of a networked unit: its labels and slot buttons, the camera follow, the
// orbs and the match fee.
#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/SmoothFollow.h"
#include "localization/Strings.h"
#include "menus/Options.h"
#include "menus/PauseCharacterStats.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetText.h"
#include "network/Network.h"
#include "platform/animation/Animation.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UITexture.h"

namespace {

constexpr const char* kLogContext = "NetAttributesController";
// The share of the remaining distance that the camera target covers per second of frame time. A
// 0.02 s frame closes 2.5 * 0.02 = 0.05 of the gap.
constexpr float kFollowRate = 2.5f;
// A hero at this x or beyond counts as out of play, and the camera target stays where it is.
constexpr float kOutOfPlayX = 1000;

void SetFill(const Engine::Ref<Engine::UIProgressBar>& bar, float fill) {
  if (bar) bar->SetValue(fill);
}

// A zero whole gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float Share(float part, float whole) { return whole != 0 ? part / whole : 0.0f; }

}  // namespace

// The gate of every HUD refresh: without it, other units running the same code would write their
// values into the one HUD on screen.
bool NetAttributesController::LocalHud() const { return isPlayer && Network::isClient(); }

// Looks the widgets up by scene name, with slot i named i + 1, so index 0 is "_PlayerSlot1". Any
// lookup may come back null, which is why the refresh methods test each widget before they use it.
void NetAttributesController::FindLocalPlayerHud() {
  for (int i = 0; i < 3; ++i) {
    const std::string slot = "_PlayerSlot" + std::to_string(i + 1);
    heroIcons[i] = sceneObjects_.Find(slot + "/HeroIcon");
    heroIconsMaterial[i] = heroIcons[i] ? heroIcons[i]->GetComponent<Engine::UITexture>() : nullptr;
    levelSprite[i] = sceneObjects_.FindComponent<Engine::SpriteText>(slot + "/BackgroundLevel/HeroLevel");
    Engine::Transform* up = levelSprite[i] ? levelSprite[i]->transform()->parent() : nullptr;
    levelSpriteParent[i] = up ? up->gameObject() : nullptr;
  }
  nameSprite = sceneObjects_.FindComponent<Engine::SpriteText>("HeroHUDName");
  hpText = sceneObjects_.FindComponent<Engine::SpriteText>("HeroHUDHP");
  xpText = sceneObjects_.FindComponent<Engine::SpriteText>("HeroHUDXP");
  hpBar = sceneObjects_.FindComponent<Engine::UIProgressBar>("HPBar");
  xpBar = sceneObjects_.FindComponent<Engine::UIProgressBar>("XPBar");
  orbsText = sceneObjects_.FindComponent<Engine::SpriteText>("OrbLabel/Text");
  FillHudSlot(0);
}

void NetAttributesController::FillHudSlot(int slot) {
  // The slot indexes fixed-size arrays, so a number outside them is dropped before any access.
  if (slot < 0 || slot >= static_cast<int>(heroIcons.size())) return;
  if (heroStats) PauseCharacterStats::ShowIcon(heroIconsMaterial[slot], heroStats->heroIconsMaterial, Constants::UV_HERO_ICON);
  if (levelSprite[slot]) levelSprite[slot]->SetText(Strings::HUD_LV.str() + std::to_string(levelCurrent));
}

void NetAttributesController::RefreshHPLabel() {
  if (!LocalHud()) return;
  // The buff counts towards the maximum in both label and bar: 300 points with hpMax 500 and a
  // buff of 100 read "300/600" and fill half the bar.
  const int maximum = hpMax + hpMaxBuff;
  if (hpText) hpText->SetText(std::to_string(hpCurrent) + "/" + std::to_string(maximum));
  SetFill(hpBar, Share(static_cast<float>(hpCurrent), static_cast<float>(maximum)));
}

void NetAttributesController::RefreshXPLabel() {
  if (!LocalHud()) return;
  // The label cuts both values to whole numbers while the bar uses them as they are: 49.9 of 100
  // reads "49/100" and fills 0.499.
  if (xpText) xpText->SetText(std::to_string(static_cast<int>(xpCurrent)) + "/" + std::to_string(static_cast<int>(xpNextLevel)));
  SetFill(xpBar, Share(xpCurrent, xpNextLevel));
}

void NetAttributesController::RefreshOrbLabel() {
  if (LocalHud() && orbsText) orbsText->SetText(NetText::Float(currOrbs));
}

void NetAttributesController::ChangeUI() {
  if (!LocalHud()) return;
  if (nameSprite) nameSprite->SetText(NetText::Upper(sName));
  RefreshHPLabel();
  RefreshXPLabel();
  NetSkillController* slots = skillController.get();
  // A unit without a skill controller still gets its name, hit points and experience; only the
  // slots below are left alone.
  if (!slots) return;
  using State = NetSkillController::state;
  for (int i = 0; i < kSkillSlots; ++i) {
    if (!skillSlots[i]) continue;
    const bool ready = slots->skillState[i] == State::Ready;
    slots->Grayscale(i, !ready);
    // With the interface hidden the button keeps whatever state it had, since neither branch
    // touches it.
    if (!Options::HideInterface && levelUpButton[i]) levelUpButton[i]->SetActive(slots->CheckLevelUp(i));
    // An unlearned skill is greyed even if its state is Ready, so this has to come after the
    // readiness colouring above. Both bars are emptied, and the continue keeps the fills below
    // from undoing that.
    if (slots->skillLevels[i] < 1) {
      slots->Grayscale(i, true);
      SetFill(cooldownBar[i], 0);
      SetFill(skillLevelBar[i], 0);
      continue;
    }
    SetFill(skillLevelBar[i], Share(static_cast<float>(slots->skillLevels[i]), static_cast<float>(slots->maxSkillLevels[i])));
    // A ready skill shows a full bar. Otherwise the bar is the quotient of the two cooldown
    // values, so 3 against 12 fills 0.25, and a zero cooldownToCast gives an empty bar.
    SetFill(cooldownBar[i], ready ? 1.0f : Share(cooldownSkills[i], cooldownToCast[i]));
  }
  for (int j = 0; j < kItemSlots; ++j) {
    if (!slots->items[j] || slots->itemState[j] == State::Empty) continue;
    const bool ready = slots->itemState[j] == State::Ready;
    slots->ItemGrayscale(j, !ready);
    // The item bar is written only when the item is ready; in other states its last value stays.
    if (ready) SetFill(itemCooldownBar[j], 1);
  }
}

void NetAttributesController::SetOrbs(float Orbs, bool overwrite) {
  // With 10 orbs held, SetOrbs(5, false) makes 15 and SetOrbs(5, true) makes 5. The total changes
  // before the HUD test, so units without a local HUD keep a correct count too.
  currOrbs = overwrite ? Orbs : currOrbs + Orbs;
  Engine::Debug::Log("Set Orbs: " + NetText::Float(Orbs) + " " + (overwrite ? "True" : "False"), kLogContext);
  if (!LocalHud()) return;
  RefreshXPLabel();
  RefreshOrbLabel();
}

void NetAttributesController::BuyItemClient(int indexStoreItem, int price) { waitForShopResponse = true; }

// A free match is taken first; else the price is charged in crystals.
bool NetAttributesController::DecreaseFreeMatchOrCrystal() {
  // False also covers the cases where no fee is attempted, so by itself it does not tell the
  // caller that the player is short of crystals.
  if (!Network::isClient() || Constants::MULTIPLAYER_BETA) return false;
  Profile* profile = Profile::instance();
  if (!profile) {
    Engine::Debug::LogError("no profile to take the match fee from: the match is not paid", kLogContext);
    return false;
  }
  const int free = profile->RestoreInt(SaveKey::MULTIPLAYER_FREE_MATCHS_REMAINING);
  if (free >= 1) {
    // The reduced count is saved before success is reported, so a count of 3 becomes 2 and the
    // crystal price is not even read.
    profile->Save(SaveKey::MULTIPLAYER_FREE_MATCHS_REMAINING, free - 1, true);
    return true;
  }
  const int price = profile->RestoreInt(SaveKey::MULTIPLAYER_CRYSTAL_MATCH_PRICE);
  return profile->ChargeCurrency(false, price, true, "");
}

void NetAttributesController::Update() { CameraFollow(); }

// The camera target trails the hero: ahead of it by the camera's distance while standing, at the
// pivot in front of it while running.
void NetAttributesController::CameraFollow() {
  // A dead hero, with fewer than 1 hit point, leaves the camera target where it was.
  if (!Network::isClient() || !isPlayer || hpCurrent < 1 || !cameraTarget) return;
  const Engine::Vector3 at = transform()->position();
  if (at.x >= kOutOfPlayX) return;
  // The target must have no parent, or a parent's motion would move it on top of the easing below.
  cameraTarget->SetParent(nullptr, true);
  if (PivotOffset) {
    PivotOffset->SetParent(nullptr, true);
    const Engine::Camera* main = Engine::Camera::main();
    const SmoothFollow* follow = main ? main->GetComponent<SmoothFollow>() : nullptr;
    const float d = follow ? follow->distance : 0.0f;
    // The offset grows with the camera's distance beyond 2. At distance 12 the pivot sits 2.5
    // lower in x and 3 lower in z than the hero; with no SmoothFollow, d is 0 and it sits 0.5 and
    // 0.6 higher.
    PivotOffset->SetPosition({at.x - (d - 2) * 0.25f, at.y, at.z - (d - 2) * 0.3f});
  }
  if (PivotCamera) {
    const float heading = transform()->localEulerAngles().y;
    // The pivot's local z depends on the heading: 90 degrees gives 1.5 and 270 gives 2.5. Outside
    // both bands, at 0 or 180 for example, the last position is kept, so the pivot does not flip
    // around the limits.
    if (heading > 30 && heading < 150) PivotCamera->SetLocalPosition({0, 0, 1.5f});
    else if (heading > 210 && heading < 330) PivotCamera->SetLocalPosition({0, 0, 2.5f});
  }
  const auto* clips = characterModel ? characterModel->GetComponent<Engine::Animation>() : nullptr;
  // A unit without a model or an animation component counts as standing.
  Engine::Transform* follow = clips && clips->IsPlaying("run") ? PivotCamera.get() : PivotOffset.get();
  if (!follow) return;
  const Engine::Vector3 goal = follow->position();
  const Engine::Vector3 now = cameraTarget->position();
  if (now == goal) return;
  // The clamp stops a long frame from overshooting: 0.5 s would give 1.25 and is cut to 1, which
  // lands exactly on the goal.
  const float fraction = Engine::Mathf::Clamp01(kFollowRate * Engine::Time::deltaTime());
  cameraTarget->SetPosition(now + (goal - now) * fraction);
}
