/*
 * Connects the local player's hero to camera, sound and HUD, and sorts the other heroes into
 * allies and enemies. Awake claims the single instance and finds the scene parts, and Start finds
 * the HUD and hides what is not needed yet. SetObject supplies the hero and SetProxy the others,
 * in either order: the proxies wait in a list, and UpdateProxies sorts them once a hero is there.
 * From SetObject on, UpdateAlliesHUD reschedules itself to keep levels and respawn countdowns
 * current.
 */
#include "network/NetInputController.h"

#include "config/Constants.h"
#include "control/SmoothFollow.h"
#include "control/TouchQueries.h"
#include "core/DebugU.h"
#include "localization/Strings.h"
#include "menus/PauseCharacterStats.h"
#include "network/NetAIStats.h"
#include "network/NetAttributesController.h"
#include "network/NetFSMWrapper.h"
#include "network/PingManager.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UITexture.h"

namespace {

constexpr const char* kLogContext = "NetInputController";
// How far the heroes panel moves along y when it is toggled.
constexpr float kPanelDrop = 17;
constexpr float kPanelSeconds = 1;
constexpr float kAlliesHudSeconds = 1;

void Show(Engine::RenderComponent* renderer, bool shown) {
  if (renderer) renderer->SetEnabled(shown);
}

void ShowAll(Engine::GameObject* object, bool shown) {
  if (!object) return;
  // The search includes inactive children, so parts of a panel that are switched off get the right
  // state as well.
  for (auto* renderer : object->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(shown);
}

std::string LevelText(const NetAttributesController& unit) { return Strings::HUD_LV.str() + std::to_string(unit.levelCurrent); }

}  // namespace

void NetInputController::Reflect(Engine::Reflector& r) {
  r.Field("all", all);
  r.Field("skillMask", skillMask);
  r.Field("movementMask", movementMask);
  r.Field("minDistance", minDistance);
  r.Field("maxDistance", maxDistance);
  r.Field("minHeight", minHeight);
  r.Field("maxHeight", maxHeight);
  r.Field("currentZoom", currentZoom);
  r.Field("DebugZoom", DebugZoom);
  r.Field("heroesPanelArrowUp", heroesPanelArrowUp);
  r.Field("heroesPanelArrowDown", heroesPanelArrowDown);
  r.Field("feedbackNearDeathColor", feedbackNearDeathColor);
  r.Field("feedbackLevelUpColor", feedbackLevelUpColor);
  r.Field("heroCreator", heroCreator);
  r.Field("heroProxy", heroProxy);
}

void NetInputController::Awake() {
  // The first object to wake stays the instance. A later one destroys itself and returns before it
  // touches any shared scene object.
  if (instance) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  if (!cameraGUI) {
    cameraGUI = Engine::Camera::FindByName("GUICamera");
    if (!cameraGUI) sceneObjects_.Find("GUICamera");
  }
  if (!cam) {
    Engine::Camera* main = Engine::Camera::main();
    cam = main ? main->GetComponent<SmoothFollow>() : nullptr;
  }
  netAIStats = sceneObjects_.FindComponent<NetAIStats>("AIStats");
  audioListener = sceneObjects_.Find("AudioListener");
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  blueStructuresLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  redStructuresLayer = Engine::LayerMask::NameToLayer("RedStructures");
  guiLayer = Engine::LayerMask::NameToLayer("GUI");
  feedbackDeathColor = {0, 0, 0, 1};
  curIndexHero = 0;
  setas = sceneObjects_.FindObject("setas");
  // The networked match turns the input on when it starts.
  EnableInputs = false;
}

void NetInputController::Start() {
  // Keeps an object that did not become the instance from searching the HUD and hiding parts that
  // the real one uses.
  if (instance.get() != this) return;
  FindHud();
  obstacleLayer = Engine::LayerMask::NameToLayer("Obstaculo");
  pingManager = Engine::GameObject::FindObjectOfType<PingManager>();
}

void NetInputController::FindHud() {
  for (int i = 0; i < 4; ++i) {
    skillCooldown[i] = sceneObjects_.FindComponent<Engine::UIProgressBar>("Skill0" + std::to_string(i + 1) + "Slot/Cooldown");
    // A full bar is how a ready skill looks, so the slots start as ready.
    if (skillCooldown[i]) skillCooldown[i]->SetValue(1);
  }
  heroesPanel = sceneObjects_.Find("HUDPanel/HeroSlots");
  // Zero stands for "not read yet"; ShowHeroesPanel reads the real position on its first call.
  originalHeroesPanelPosition = Engine::Vector3::zero();
  feedbackDeath = sceneObjects_.FindComponent<Engine::RenderComponent>("FeedbackDeath_Player");
  feedbackNearDeathScreen = sceneObjects_.FindComponent<Engine::RenderComponent>("FeedbackNearDeath_Player");
  Show(feedbackDeath.get(), false);
  Show(feedbackNearDeathScreen.get(), false);
  for (int i = 0; i < 3; ++i) {
    const std::string slot = "_PlayerSlot" + std::to_string(i + 1);
    feedbackNearDeath[i] = sceneObjects_.FindComponent<Engine::RenderComponent>(slot + "/FeedbackNearDeath");
    Show(feedbackNearDeath[i].get(), false);
  }
  // Slots 2 and 3 belong to the allies, so index 0 in the ally lists is "_PlayerSlot2". An entry
  // is added even when its lookup finds nothing, which keeps the four lists the same length and
  // lets one index serve them all.
  for (int n = 2; n <= 3; ++n) {
    const std::string slot = "_PlayerSlot" + std::to_string(n);
    allyLevelLabels.emplace_back(sceneObjects_.FindComponent<Engine::SpriteText>(slot + "/BackgroundLevel/HeroLevel"));
    Engine::GameObject* panel = sceneObjects_.FindObject(slot);
    allyPlayerSlots.emplace_back(panel);
    // Ally panels stay hidden until ShowAlly gives them a hero.
    ShowAll(panel, false);
    allyRespawnTimeLabels.emplace_back(sceneObjects_.FindComponent<Engine::SpriteText>(slot + "/RespawnHero"));
    allyRespawnBlackScreens.emplace_back(sceneObjects_.FindComponent<Engine::RenderComponent>(slot + "/RespawnBlackScreen"));
  }
  myRespawnTimeLabel = sceneObjects_.FindComponent<Engine::SpriteText>("_PlayerSlot1/RespawnHero");
  myRespawnBlackScreen = sceneObjects_.FindComponent<Engine::RenderComponent>("_PlayerSlot1/RespawnBlackScreen");
}

void NetInputController::OnDestroy() {
  skillCooldown.fill(nullptr);
  // Only the owner clears the shared pointer; otherwise a destroyed duplicate would take the live
  // instance away from everyone.
  if (instance.get() == this) instance = nullptr;
}

Engine::Vector2 NetInputController::TouchPosition() { return TouchQueries::Position(tapPos); }
bool NetInputController::TouchStart() const { return TouchQueries::Started(); }
bool NetInputController::TouchEnd() const { return TouchQueries::Ended(); }

Engine::GameObject* NetInputController::heroMarker() const { return heroInfo ? heroInfo->target.get() : nullptr; }

void NetInputController::SetObject(Engine::GameObject* go, NetFSMWrapper* wrapper) {
  myHero = go;
  Wrapper = wrapper;
  // StartHero must run first: it fills heroInfo, from which heroMarker takes its target, and the
  // hero whose layer UpdateProxies compares.
  StartHero();
  if (setas && heroMarker()) {
    Engine::Transform* marker = setas->transform();
    // The marker is moved under the hero's target and its local placement reset, so it sits
    // exactly there whatever its earlier parent or pose.
    marker->SetParent(heroMarker()->transform(), false);
    marker->SetLocalPosition({});
    marker->SetLocalRotation(Engine::Quaternion::identity());
    marker->SetLocalScale(Engine::Vector3::one() * 0.1f);
  }
  // Heroes that registered before the local one was known are sorted now.
  UpdateProxies();
  UpdateAlliesHUD();
}

// A requested start runs once, on the next frame.
void NetInputController::StartHero() {
  heroStarted = false;
  hero = myHero;
  if (!hero) return;
  heroInfo = hero->GetComponent<NetAttributesController>();
  graphFSM = hero->GetComponent<Engine::BehaviourGraph>();
  hero->BroadcastMessage("AwakeCharacter", {}, Engine::SendMessageOptions::DontRequireReceiver);
  if (audioListener) {
    // Sound is heard from the hero: the listener hangs one unit above its origin and moves with
    // it.
    audioListener->SetParent(hero->transform(), false);
    audioListener->SetLocalPosition({0, 1, 0});
    audioListener->SetLocalRotation(Engine::Quaternion::identity());
  }
  // The camera follows the hero's cameraTarget, which NetAttributesController eases along each
  // frame, and not the hero directly.
  if (cam && heroInfo) cam->target = heroInfo->cameraTarget;
}

void NetInputController::SetProxy(NetAttributesController* proxyAttributes) {
  // Stored even while there is no local hero, since the sorting below then returns at once and is
  // repeated from SetObject.
  myProxies.emplace_back(proxyAttributes);
  UpdateProxies();
}

// Heroes on the local hero's side are allies, the first two with HUD slots; a third ally gets no
// slot and is never taken for an enemy.
void NetInputController::UpdateProxies() {
  if (!hero) return;
  // The whole proxy list is walked on each call, so this test is what keeps a hero from being
  // entered twice.
  auto known = [](const std::vector<Engine::Ref<NetAttributesController>>& list, const NetAttributesController* unit) {
    for (const auto& entry : list) {
      if (entry.get() == unit) return true;
    }
    return false;
  };
  for (const auto& proxy : myProxies) {
    NetAttributesController* unit = proxy.get();
    if (!unit) continue;
    // Layers decide the side: a unit on the local hero's layer is an ally, and any other layer
    // makes it an enemy.
    if (unit->gameObject()->layer() == hero->layer()) {
      if (static_cast<int>(myAllies.size()) < kMaxAllies && !known(myAllies, unit)) {
        myAllies.emplace_back(unit);
        // The new ally's slot is its place in the list, so the first gets 0, which is the panel of
        // "_PlayerSlot2".
        ShowAlly(*unit, static_cast<int>(myAllies.size()) - 1);
      }
    } else if (static_cast<int>(myEnemies.size()) < kMaxEnemies && !known(myEnemies, unit)) {
      myEnemies.emplace_back(unit);
    }
  }
}

void NetInputController::ShowAlly(NetAttributesController& ally, int slot) {
  // An ally beyond the panels found gets no display, and the same test keeps the label lookup
  // below within its list.
  if (slot < 0 || slot >= static_cast<int>(allyPlayerSlots.size())) return;
  Engine::GameObject* panel = allyPlayerSlots[slot].get();
  ShowAll(panel, true);
  if (Engine::Transform* icon = panel ? panel->transform()->Find("HeroIcon") : nullptr) {
    if (ally.heroStats) {
      PauseCharacterStats::ShowIcon(icon->GetComponent<Engine::UITexture>(), ally.heroStats->heroIconsMaterial, Constants::UV_HERO_ICON);
    }
  }
  if (Engine::SpriteText* label = allyLevelLabels[slot].get()) label->SetText(LevelText(ally));
}

void NetInputController::ShowRespawn(const NetAttributesController& unit, float seconds, Engine::SpriteText* label,
                                     Engine::RenderComponent* cover) {
  // The countdown needs both a dead unit and a respawn time above zero; otherwise the text is
  // blanked and the cover hidden, which also clears them after a respawn.
  const bool waiting = unit.hpCurrent < 1 && unit.respawnHero > 0;
  // Seconds are rounded to the nearest whole number, so 4.6 shows as 5.
  if (label) label->SetText(waiting ? std::to_string(Engine::Mathf::RoundToInt(seconds)) : "");
  Show(cover, waiting);
}

void NetInputController::UpdateAlliesHUD() {
  // The player's own countdown shows spawnContClient, the time set by SetClientDeadTime, while
  // allies show respawnHero. For both, respawnHero above zero decides whether it is visible.
  if (heroInfo) ShowRespawn(*heroInfo, heroInfo->spawnContClient, myRespawnTimeLabel.get(), myRespawnBlackScreen.get());
  // Bounded by both lists, since there can be fewer allies than slots or more allies than labels.
  for (size_t i = 0; i < myAllies.size() && i < allyLevelLabels.size(); ++i) {
    const NetAttributesController* ally = myAllies[i].get();
    if (!ally) continue;
    if (allyLevelLabels[i]) allyLevelLabels[i]->SetText(LevelText(*ally));
    ShowRespawn(*ally, ally->respawnHero, allyRespawnTimeLabels[i].get(), allyRespawnBlackScreens[i].get());
  }
  // Each run books the next one a second later, so the displayed numbers can lag by up to that
  // long.
  Invoke("UpdateAlliesHUD", kAlliesHudSeconds);
}

void NetInputController::UseSkill(int IndexSkill) {
  if (EnableInputs && Vantiry::DebugU::enabled()) {
    Engine::Debug::Log("NetInputController: UseSkill(" + std::to_string(IndexSkill) + ");", kLogContext);
  }
}

void NetInputController::UseItem(int itemIndex) {
  if (EnableInputs && Vantiry::DebugU::enabled()) {
    Engine::Debug::Log("NetInputController: UseItem(" + std::to_string(itemIndex) + ");", kLogContext);
  }
}

void NetInputController::IncreaseSkillLevel(int IndexSkill) {
  if (EnableInputs && Vantiry::DebugU::enabled() && heroInfo && heroInfo->isPlayer) {
    Engine::Debug::Log("NetInputController: IncreaseSkillLevel(" + std::to_string(IndexSkill) + ");", kLogContext);
  }
}

void NetInputController::SelectPing() {
  // A ping cannot be chosen while the hero's graph is in "Skill Anticipation". Without a graph
  // there is nothing to wait for, and the choice is accepted.
  if (!graphFSM || !graphFSM->IsInState("Skill Anticipation")) pingSelected = true;
}

void NetInputController::ShowPing(Engine::Vector3 position) {
  // The choice is used up even when no ping manager was found, so one selection never leads to two
  // pings.
  pingSelected = false;
  // Without a hero the ping is sent with match index 0.
  if (pingManager) pingManager->ShowPing(position, heroInfo ? heroInfo->matchIndex : 0);
}

void NetInputController::ShowHeroesPanel() {
  if (!heroesPanel) return;
  // The resting position is read before the first move; read later, it could be the lowered one.
  if (originalHeroesPanelPosition == Engine::Vector3::zero()) originalHeroesPanelPosition = heroesPanel->localPosition();
  Show(heroesPanelArrowUp.get(), heroesPanelShowing);
  Show(heroesPanelArrowDown.get(), !heroesPanelShowing);
  // Targets are computed from the stored position and not the current one, so repeated or
  // interrupted toggles do not drift. With a resting y of 40, a showing panel goes to 23 and a
  // hidden one back to 40.
  const Engine::Vector3 to = heroesPanelShowing ? originalHeroesPanelPosition - Engine::Vector3{0, kPanelDrop, 0}
                                                : originalHeroesPanelPosition;
  Engine::TweenPosition::Begin(heroesPanel->gameObject(), kPanelSeconds, to);
  // Flipped last, because the arrows and the target above are chosen from the state before the
  // toggle.
  heroesPanelShowing = !heroesPanelShowing;
}
