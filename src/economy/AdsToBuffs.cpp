/*
 * Runs the match's buffs from button press to expiry. A press goes through AttackBuff or SpeedBuff
 * to a rewarded video, whose callback calls ApplyBuff; that puts the effects on the player's
 * heroes and starts BuffRoutine, which counts down, takes the effects off and frees the buff for
 * another press. The running flag ties the steps together: it is set before the routine starts and
 * cleared at its end. Index 0 of m_buffs is the attack buff and index 1 the speed buff, so their
 * order matters.
 */
#include "economy/AdsToBuffs.h"

#include <cstdio>

#include "config/MapInfoLoader.h"
#include "config/LiveProfile.h"
#include "control/InputController.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "services/AdsManager.h"
#include "units/AttributesController.h"
#include "units/IndependentBuffApplier.h"
#include "units/SkillEffect.h"
#include "units/TutorialHintServices.h"

namespace {

constexpr const char* kGreen = "[00FF00]";
constexpr const char* kLogContext = "AdsToBuffs";

}  // namespace

void AdsToBuffs::AdsToBuff::Reflect(Engine::Reflector& r) {
  r.Field("id", id);
  r.Field("applier", applier);
  r.Field("labels", labels);
}

const SkillEffect* AdsToBuffs::AdsToBuff::firstEffect() const {
  return applier ? applier->gameObject()->GetComponentInChildren<SkillEffect>(true) : nullptr;
}

float AdsToBuffs::AdsToBuff::value() const {
  const SkillEffect* effect = firstEffect();
  return effect && !effect->effectBuffValue.empty() ? effect->effectBuffValue.front() : 0.0f;
}

// Zero when there is no effect or it lists no duration; BuffRoutine then skips its loop and
// removes the buff at once.
float AdsToBuffs::AdsToBuff::duration() const {
  const SkillEffect* effect = firstEffect();
  return effect && !effect->effectDuration.empty() ? effect->effectDuration.front() : 0.0f;
}

// The button is the caption's parent.
void AdsToBuffs::AdsToBuff::InitBuff(bool active) const {
  if (!labels.empty() && labels[0]) {
    if (Engine::Transform* button = labels[0]->transform()->parent()) button->gameObject()->SetActive(active);
  }
  if (labels.size() > 1 && labels[1]) labels[1]->SetText(ValueCaption(value()));
}

void AdsToBuffs::Reflect(Engine::Reflector& r) { r.Field("m_buffs", m_buffs); }

bool AdsToBuffs::OfferedIn(int stageId, bool ladderMatch) { return stageId >= kFirstBuffStage && !ladderMatch; }

void AdsToBuffs::Awake() {
  if (!InitSinglenton(false)) return;
  SetActive(OfferedIn(MapInfoLoader::id, MapInfoLoader::isArenaPVPMatch));
}

void AdsToBuffs::SetActive(bool active) {
  active_ = active;
  for (const AdsToBuff& buff : m_buffs) buff.InitBuff(active);
}

Engine::GameObject* AdsToBuffs::attackBtn() const {
  if (m_buffs.empty() || m_buffs[0].labels.empty() || !m_buffs[0].labels[0]) return nullptr;
  Engine::Transform* button = m_buffs[0].labels[0]->transform()->parent();
  return button ? button->gameObject() : nullptr;
}

std::string AdsToBuffs::ValueCaption(float value) {
  // The cast truncates, so the small addend keeps a product that rounding left just under a whole
  // number, such as 28.99999, from showing as 28.
  return std::string(kGreen) + "+" + std::to_string(static_cast<int>(value * 100 + 1e-4f)) + "%";
}

std::string AdsToBuffs::Countdown(float seconds) {
  // Fractions are cut and negatives, which the last tick of BuffRoutine can pass, become 0: 59.9
  // gives "00:59" and 3725 gives "01:02:05".
  const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
  char text[32];
  if (whole >= 3600) std::snprintf(text, sizeof text, "%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
  else std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

void AdsToBuffs::AttackBuff() {
  if (!active_ || m_buffs.empty()) return;
  Profile& profile = LiveProfile();
  if (profile.RestoreInt(kFreeBuffPendingKey) != 1) {
    if (m_buffs[0].isAppliable()) AskForVideo(0);
    return;
  }
  // The pending mark is cleared before the buff is applied, so the next press asks for a video.
  profile.Save(kFreeBuffPendingKey, 0, true);
  TutorialHints::hints().onFreeBuffTaken();
  if (m_buffs[0].isAppliable()) ApplyBuff(0);
}

void AdsToBuffs::SpeedBuff() {
  if (!active_ || m_buffs.size() < 2 || !m_buffs[1].isAppliable()) return;
  AskForVideo(1);
}

// A video that ends after its match finds no buffs to apply.
void AdsToBuffs::AskForVideo(int index) {
  // The callback can run long after this call, so it captures a Ref it can test instead of a raw
  // this.
  const Engine::Ref<AdsToBuffs> self(this);
  AdsManager::DisplayRewardVideo(m_buffs[static_cast<size_t>(index)].id, [self, index] {
    if (self) self->ApplyBuff(index);
  }, false);
}

std::vector<Engine::GameObject*> AdsToBuffs::PlayerHeroes() const {
  std::vector<Engine::GameObject*> heroes;
  if (const InputController* input = InputController::instance()) {
    for (const auto& hero : input->myHeroes)
      if (hero) heroes.push_back(hero->gameObject());
  }
  return heroes;
}

void AdsToBuffs::ApplyBuff(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_buffs.size()) return;
  AdsToBuff& buff = m_buffs[static_cast<size_t>(index)];
  // Checked again here because two videos can be requested before either ends; the second callback
  // finds the buff running and does nothing, so the effects are not stacked.
  if (!buff.isAppliable() || !buff.applier) return;
  for (Engine::GameObject* hero : PlayerHeroes()) buff.applier->ApplyEffectBuffAgent(hero, hero->layer());
  buff.running = true;
  Engine::Debug::Log("Buff " + buff.id + " for " + Countdown(buff.duration()), kLogContext);
  StartCoroutine(BuffRoutine(index));
}

// Counted on physics steps, so a paused match holds the buff.
Engine::Routine AdsToBuffs::BuffRoutine(int index) {
  AdsToBuff* buff = &m_buffs[static_cast<size_t>(index)];
  buff->remaining = buff->duration();
  while (buff->remaining > 0) {
    co_await Engine::WaitForFixedUpdate{};
    // Fetched anew after each wait, since a pointer into m_buffs would dangle if the vector were
    // reallocated meanwhile.
    buff = &m_buffs[static_cast<size_t>(index)];
    buff->remaining -= Engine::Time::fixedDeltaTime();
    if (!buff->labels.empty() && buff->labels[0]) buff->labels[0]->SetText(kGreen + Countdown(buff->remaining));
  }
  if (!buff->labels.empty() && buff->labels[0]) buff->labels[0]->SetText("BUFF");
  // The heroes are looked up again instead of being kept across the waits, when their pointers
  // could have gone stale.
  for (Engine::GameObject* hero : PlayerHeroes()) buff->applier->RemoveBuff(hero);
  buff->running = false;
}
