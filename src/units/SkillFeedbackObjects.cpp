/*
 * Manages the area, range and line markers of a skill from their first copy to their hiding.
 * StartFeedbackObjects must come first, because it replaces the template references with live
 * copies that the other methods then move, scale and switch. Showing usually hangs a marker on the
 * hero, and hiding brings it back under the skill object. The visible parts are toggled directly,
 * while scripts on the area and line markers are told by message.
 */
#include "units/SkillFeedbackObjects.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

// A marker without a script for the message is allowed, so the messages do not demand a receiver.
constexpr Engine::SendMessageOptions kOptional = Engine::SendMessageOptions::DontRequireReceiver;

void SetVisible(const Engine::Ref<Engine::GameObject>& part, bool visible) {
  if (part) part->SetActive(visible);
}

}  // namespace

float SkillKinds::DefaultRange(typePosition type, const Engine::Transform* aim) {
  switch (type) {
    case typePosition::Opponent:
    case typePosition::Local:
    case typePosition::WaveOpponent:
    case typePosition::WaveLocal:
      return 4;
    default:
      // Gives the far end of the aim shape along z: with a length of 6 centred at 3, 0.5 * 6 + 3 =
      // 6. Without an aim shape the range is 0.
      return aim ? 0.5f * aim->localScale().z + aim->localPosition().z : 0.0f;
  }
}

// Moves a wave forward by one frame and returns whether it goes on. The caller keeps the timer
// between frames. Other kinds get their following value back, with area and timer untouched.
bool SkillKinds::TravelWave(typePosition type, Engine::Transform& area, float speed, float duration, float& timer,
                            bool following) {
  if (type != typePosition::WaveRotation && type != typePosition::WaveLocal) return following;
  area.SetPosition(area.position() + area.forward() * (speed * Engine::Time::smoothDeltaTime()));
  timer += Engine::Time::deltaTime();
  // The wave has already moved when the time is checked. With a duration of 1 and frames of 0.4,
  // the timer reads 0.4, 0.8 and 1.2, so the third frame still moves it, then resets the timer and
  // ends the flight.
  if (timer <= duration) return true;
  timer = 0;
  return false;
}

Engine::Vector3 SkillKinds::RestingFeedbackPosition(typePosition type, const Engine::Transform& aim) {
  Engine::Vector3 position = aim.localPosition();
  // A rotating aim rests with its near end as the origin: centred at 3 with a length of 6, z
  // becomes 0.
  if (type == typePosition::Rotation) position.z = aim.localPosition().z - 0.5f * aim.localScale().z;
  return position;
}

void SkillFeedbackObjects::ReflectFeedbackObjects(Engine::Reflector& r) {
  r.Field("feedbackArea", feedbackArea);
  r.Field("feedbackRange", feedbackRange);
  r.Field("feedbackLine", feedbackLine);
}

// Overwrites the reference with the copy, so after the first start the field no longer names the
// template. Later calls return that same copy, and an unset template gives null.
Engine::Transform* SkillFeedbackObjects::CopyOnce(Engine::Ref<Engine::Transform>& feedbackTemplate) {
  if (!feedbackTemplate) return nullptr;
  if (!feedbackInstanced_) {
    Engine::GameObject* copy = Engine::Object::Instantiate(feedbackTemplate->gameObject());
    if (copy) feedbackTemplate = copy->transform();
  }
  return feedbackTemplate.get();
}

void SkillFeedbackObjects::StartFeedbackObjects(Engine::Transform& skillObject, typePosition type, float skillRange,
                                                const Engine::Transform* aim, const VisiblePart& visiblePart) {
  if (Engine::Transform* range = CopyOnce(feedbackRange)) {
    if (range->childCount() > 0) feedbackRangeEffect = range->GetChild(0)->gameObject();
    SetVisible(feedbackRangeEffect, false);
    // The scale is a diameter, hence twice the range: a range of 4 gives 8.
    range->SetLocalScale(Engine::Vector3::one() * (2 * skillRange));
  }
  if (Engine::Transform* area = CopyOnce(feedbackArea)) {
    area->SetParent(&skillObject, false);
    // An opponent marker keeps its own size, since it marks a unit and not the shape of the aim.
    if (type != typePosition::Opponent && aim) area->SetLocalScale(aim->localScale());
    area->SetLocalPosition(effectPosition);
    // The visible part is replaced only when the callback reports one; otherwise the earlier
    // reference stays.
    if (Engine::GameObject* part = nullptr; visiblePart(*area, part)) feedbackEffect = part;
    SetVisible(feedbackEffect, false);
    // Sent after the area has its parent, because SkillFeedback::StartFeedback looks for its Skill
    // there.
    area->gameObject()->SendMessage(START_FEEDBACK, {}, kOptional);
  }
  if (Engine::Transform* line = CopyOnce(feedbackLine)) {
    line->SetParent(&skillObject, false);
    line->SetLocalPosition(Engine::Vector3::zero());
    if (Engine::GameObject* part = nullptr; visiblePart(*line, part)) feedbackEffectLine = part;
    SetVisible(feedbackEffectLine, false);
    line->gameObject()->SendMessage(START_FEEDBACK, {}, kOptional);
  }
  // One flag covers all three markers, so it may be set only after the last copy. Set any earlier,
  // the remaining markers would be used as bare templates.
  feedbackInstanced_ = true;
}

void SkillFeedbackObjects::ShowFeedbackFor(typePosition type, bool limitedWaveRange, Engine::Transform* hero,
                                           bool withWaves) {
  switch (type) {
    case typePosition::Rotation:
      ShowRotationFeedback(hero);
      break;
    case typePosition::Opponent:
    case typePosition::Local:
      ShowLocalFeedback();
      ShowRangeFeedback(hero);
      break;
    case typePosition::WaveOpponent:
    case typePosition::WaveLocal:
      // Callers that do not want wave markers pass false, and the wave kinds then show nothing.
      if (!withWaves) break;
      ShowLocalFeedback();
      ShowRangeFeedback(hero);
      ShowLineFeedback(hero);
      break;
    case typePosition::WaveRotation:
      if (!withWaves) break;
      // A wave of limited range shows the range circle in place of the rotating area; the line
      // appears in both cases.
      if (limitedWaveRange) ShowRangeFeedback(hero);
      else ShowRotationFeedback(hero);
      ShowLineFeedback(hero);
      break;
    default:
      break;
  }
}

void SkillFeedbackObjects::ShowRotationFeedback(Engine::Transform* hero) {
  if (!feedbackArea || !hero) return;
  // Under the hero, the area follows its movement. Keeping the local values on the change of
  // parent is harmless, as position and rotation are set right after.
  feedbackArea->SetParent(hero, false);
  feedbackArea->SetLocalPosition(effectPosition);
  feedbackArea->SetLocalRotation(Engine::Quaternion::identity());
  SetVisible(feedbackEffect, true);
  feedbackArea->gameObject()->SendMessage("ActivateFeedback", {}, kOptional);
}

void SkillFeedbackObjects::ShowLocalFeedback() {
  // These flags change even when there is no area marker, so a skill without one still counts as
  // showing feedback.
  showFeedback = true;
  touchStart = false;
  if (!feedbackArea) return;
  SetVisible(feedbackEffect, true);
  feedbackArea->gameObject()->SendMessage("ActivateFeedback", {}, kOptional);
}

void SkillFeedbackObjects::ShowLineFeedback(Engine::Transform* hero) {
  if (!feedbackLine || !hero) return;
  feedbackLine->SetParent(hero, false);
  feedbackLine->SetLocalPosition(Engine::Vector3::zero());
  showFeedback = true;
  feedbackLine->gameObject()->SendMessage("ActivateFeedback", {}, kOptional);
}

void SkillFeedbackObjects::ShowRangeFeedback(Engine::Transform* hero) {
  if (!feedbackRange || !hero) return;
  feedbackRange->SetParent(hero, false);
  feedbackRange->SetLocalPosition(Engine::Vector3::zero());
  feedbackRange->SetLocalRotation(Engine::Quaternion::identity());
  SetVisible(feedbackRangeEffect, true);
}

void SkillFeedbackObjects::HideFeedbackObjects(Engine::Transform& skillObject) {
  showFeedback = false;
  if (feedbackArea) {
    // The parent changes before the position is set, because a local position only has meaning
    // relative to the new parent.
    feedbackArea->SetParent(&skillObject, false);
    feedbackArea->SetLocalPosition(effectPosition);
    feedbackArea->SetRotation(Engine::Quaternion::identity());
    SetVisible(feedbackEffect, false);
    feedbackArea->gameObject()->SendMessage("DeactivateFeedback", {}, kOptional);
  }
  if (feedbackRange) {
    feedbackRange->SetParent(&skillObject, false);
    feedbackRange->SetLocalPosition(Engine::Vector3::zero());
    feedbackRange->SetLocalRotation(Engine::Quaternion::identity());
    SetVisible(feedbackRangeEffect, false);
  }
  if (feedbackLine) {
    feedbackLine->SetParent(&skillObject, false);
    feedbackLine->SetLocalPosition(Engine::Vector3::zero());
    feedbackLine->SetRotation(Engine::Quaternion::identity());
    SetVisible(feedbackEffectLine, false);
    feedbackLine->gameObject()->SendMessage("DeactivateFeedback", {}, kOptional);
  }
}

void SkillFeedbackObjects::TellAreaTheHeroLayer(int heroLayer) {
  // Only the area is told; SkillFeedback::UpdateFeedback uses such a layer to work out again which
  // sides get rings.
  if (feedbackArea) feedbackArea->gameObject()->SendMessage(UPDATE_FEEDBACK, heroLayer, kOptional);
}

void SkillFeedbackObjects::ScaleRangeFeedback(float skillRange) {
  // Uses the same doubling as the first setup, so the circle stays true when the range changes
  // later.
  if (feedbackRange) feedbackRange->SetLocalScale(Engine::Vector3::one() * (2 * skillRange));
}

void SkillFeedbackObjects::ScaleAreaFeedback(const Engine::Transform* aim) {
  // The skill's kind is not checked here, so calling this for an opponent marker would resize it
  // too.
  if (feedbackArea && aim) feedbackArea->SetLocalScale(aim->localScale());
}
