// What the bootstrap offers the running match: the banner, the ends of the match and the hooks
// through which the clock and the structures reach it.
#include <algorithm>

#include "ai/AiHooks.h"
#include "ai/Nexus.h"
#include "flow/AIStats.h"
#include "flow/MatchSceneServices.h"
#include "flow/SceneInitializer.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/SpriteText.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace {

// Keeps the order and the length of the team: an empty Ref becomes a null entry and is not left
// out, so indexes still match the slots and readers must test each pointer.
std::vector<Engine::GameObject*> Objects(const std::vector<Engine::Ref<Engine::GameObject>>& heroes) {
  std::vector<Engine::GameObject*> objects;
  for (const auto& hero : heroes) objects.push_back(hero.get());
  return objects;
}

}  // namespace

// Hands the match's hooks to the scene services, the AI and the HUD. The lambdas hold a Ref and
// test it, so a hook called after this object is gone answers with an empty list, zero or false,
// or does nothing.
void SceneInitializer::InstallMatchServices() {
  Engine::Ref<SceneInitializer> self = this;
  MatchSceneServices services;
  services.blueHeroes = [self] { return self ? Objects(self->Heroes01) : std::vector<Engine::GameObject*>{}; };
  services.redHeroes = [self] { return self ? Objects(self->Heroes02) : std::vector<Engine::GameObject*>{}; };
  // Stays false while the clock's end is still flying to the base, unlike the hook of the same
  // name in flow, which asks ending().
  services.matchOver = [self] { return self && self->matchOver; };
  services.totalHeroesLevel = [self] { return self ? self->totalHeroesLevel : 0.0f; };
  services.minionsArenaLevel = [self] { return self ? self->minionsArenaLevel : 0; };
  services.showMessage = [self](const std::string& text, Engine::Color colour, float seconds, float scale) {
    if (self) self->ShowMessage(text, colour, seconds, scale);
  };
  services.onTimeOver = [self] {
    if (self) self->OnTimeOver();
  };
  services.onSurvive = [self] {
    if (self) self->OnSurvive();
  };
  // False also stands for a missing initializer, which the clock cannot tell from a tie.
  services.onSourceTimeOver = [self] { return self && self->OnSourceTimeOver(); };
  MatchScene::Install(std::move(services));

  MatchFlowServices flow;
  // A base that falls while the clock's end is flying to the other one is not a second end.
  flow.matchOver = [self] { return self && self->ending(); };
  flow.onDestroyNexus = [self](int layer) {
    if (self) self->OnDestroyNexus(self->FallenBaseLayer(layer));
  };
  flow.nexusDestroyedInTimedSource = [self](Engine::GameObject* base, bool blueBase) {
    if (!self || !self->aiStats) return;
    // The side is inverted for the badge: a fallen blue base passes false here and then sets
    // playerNexusDestroyed.
    self->aiStats->BadgeEarnEffect(base, 5, !blueBase);
    (blueBase ? self->aiStats->playerNexusDestroyed : self->aiStats->enemyNexusDestroyed) = true;
  };
  flow.maxMinionWaypoint = [self](int lane, int layer) {
    return self && self->aiStats ? self->aiStats->GetMaxMinonWaypoint(lane, layer) : 0;
  };
  flow.minionSpawned = [self](AttributesController& minion, bool blue, int lane) {
    // Lane 1 goes to the lists of lane A and every other number to those of lane B.
    if (!self || !self->aiStats) return;
    AIStats& stats = *self->aiStats;
    (lane == 1 ? (blue ? stats.blueMinionsInLaneA : stats.redMinionsInLaneA)
               : (blue ? stats.blueMinionsInLaneB : stats.redMinionsInLaneB))
        .emplace_back(&minion);
  };
  flow.oneMinuteRemaining = [self] { return self && self->aiStats && self->aiStats->oneMinuteRemaining; };
  AiHooks::Install(std::move(flow));

  // The present HUD services are taken, one entry is replaced and the whole is installed again, so
  // the entries set elsewhere are kept.
  HudServices hud = UnitServices::hud();
  hud.showMessage = [self](const std::string& text) {
    if (self) self->ShowMessage(text);
  };
  UnitServices::Install(std::move(hud));
}

// A base is on the dead layer by the time its fall ends (its death report moved it there): the
// side is then that of the base on the dead layer.
int SceneInitializer::FallenBaseLayer(int layer) const {
  const int blue = Engine::LayerMask::NameToLayer("BlueStructures"), red = Engine::LayerMask::NameToLayer("RedStructures");
  if (layer == blue || layer == red) return layer;
  const auto onLayer = [layer](const Engine::Ref<Nexus>& base) { return base && base->gameObject()->layer() == layer; };
  const bool blueFell = onLayer(Nexus01), redFell = onLayer(Nexus02);
  // Exactly one base on the given layer names the side. With both or neither there the layer goes
  // back unchanged, and OnDestroyNexus then matches neither side, so only the objectives that
  // ignore the layer can end the match.
  if (blueFell != redFell) return blueFell ? blue : red;
  return layer;
}

// The plain form: white, three seconds, at the label's own size.
void SceneInitializer::ShowMessage(const std::string& text) { ShowMessage(text, {1, 1, 1, 1}, 3, 1); }

void SceneInitializer::ShowMessage(const std::string& text, Engine::Color colour, float seconds, float scale) {
  if (!feedbackMessagesLabel) return;
  Engine::Transform* label = feedbackMessagesLabel->transform();
  // The label's scale is remembered once, before the first change. Two messages at scale 1.5 are
  // then both 1.5 times the original, where scaling the current value would make the second 2.25.
  if (!originalMessageScale) originalMessageScale = label->localScale();
  // Stops a fade still running from the last message, which Update would otherwise go on applying
  // to this one.
  hideMessage = false;
  messageColor = colour;
  feedbackMessagesLabel->SetColor(colour);
  label->SetLocalScale(*originalMessageScale * scale);
  messageAlpha = 1;
  feedbackMessagesLabel->SetText(Engine::CaseMapping::Upper(text));
  // Invoked by name: the overload without arguments only raises the flag, and Update does the
  // fading.
  Invoke("HideMessage", seconds);
}

void SceneInitializer::HideMessage() { hideMessage = true; }

// With true the text vanishes at once. hideMessage is still raised, so the next Update sets the
// transparent colour and then clears the flag.
void SceneInitializer::HideMessage(bool hideImmediately) {
  hideMessage = true;
  if (!hideImmediately) return;
  messageAlpha = 0;
  if (feedbackMessagesLabel) feedbackMessagesLabel->SetText("");
}

void SceneInitializer::Update() {
  if (!hideMessage) return;
  // The share of the remaining alpha lost in this frame. At 0.02 s it is 0.04, taking alpha from 1
  // to 0.96. The upper bound matters after a long frame: 0.6 s would give 1.2 and push alpha below
  // zero.
  const float step = std::min(1.0f, std::max(0.0f, 2 * Engine::Time::smoothDeltaTime()));
  messageAlpha -= messageAlpha * step;
  // Taking a share of what is left approaches zero without reaching it, so a small rest is cut
  // off. Only then is the flag below cleared and the work per frame stopped.
  if (messageAlpha < 0.004f) messageAlpha = 0;
  if (feedbackMessagesLabel) {
    Engine::Color colour = messageColor;
    colour.a = messageAlpha;
    feedbackMessagesLabel->SetColor(colour);
  }
  if (messageAlpha <= 0) hideMessage = false;
}
