#pragma once

#include <functional>

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Engine {
class GameObject;
class Reflector;
}

// How a skill is aimed and how it acts, for a match skill and its networked twin alike.
struct SkillKinds {
  enum class typePosition {
    Rotation = 0, Opponent = 1, HeroLocal = 2, HeroStay = 3, Local = 4, WaveOpponent = 5, WaveRotation = 6,
    WaveLocal = 7
  };
  enum class typeSkill { Start = 0, Stay = 1 };

  // Aimed at once, at the hero: nothing to aim.
  static bool IsInstantCast(typePosition type) {
    return type == typePosition::HeroLocal || type == typePosition::HeroStay;
  }
  // The reach of a skill without a custom range: 4 for the types aimed at a unit or a point, else
  // the far edge of the aiming box (half its depth past its centre).
  static float DefaultRange(typePosition type, const Engine::Transform* aim);
  // One frame of a travelling skill object that is moving: one aimed by rotation or at a point goes
  // forward at `speed` until its travel time passes `duration` (then the timer restarts); any
  // other stops once it follows nobody. Whether it still moves.
  static bool TravelWave(typePosition type, Engine::Transform& area, float speed, float duration, float& timer,
                         bool following);
  // Where the area feedback rests under the skill: at the aiming box, a rotation's pulled back by
  // half the box so that it starts at the hero.
  static Engine::Vector3 RestingFeedbackPosition(typePosition type, const Engine::Transform& aim);
};

// The three aiming feedback objects of a skill (the area at the aim, the range circle round the
// hero, the line from the hero) and how a use shows and hides them. Each template is copied once,
// at the first start; the copies rest under the skill object while hidden and hang under the hero
// while shown.
class SkillFeedbackObjects : public SkillKinds {
 public:
  static constexpr const char* START_FEEDBACK = "StartFeedback";
  static constexpr const char* UPDATE_FEEDBACK = "UpdateFeedback";

  Engine::Ref<Engine::Transform> feedbackArea, feedbackRange, feedbackLine;
  Engine::Ref<Engine::GameObject> feedbackEffect, feedbackEffectLine, feedbackRangeEffect;
  Engine::Vector3 effectPosition;
  // The area or the line follows the touch.
  bool showFeedback = false;
  bool touchStart = false;

 protected:
  // The visible part of a feedback object, as its own feedback component names it; false when the
  // object carries no such component.
  using VisiblePart = std::function<bool(Engine::Transform& feedback, Engine::GameObject*& part)>;
  // The visible part as a feedback component of type `Feedback` names it.
  template <typename Feedback>
  static VisiblePart PartOf() {
    return [](Engine::Transform& feedback, Engine::GameObject*& part) {
      const auto* marker = feedback.GetComponent<Feedback>();
      if (marker) part = marker->GetEffect();
      return marker != nullptr;
    };
  }
  // The three feedback templates, as the editor names them.
  void ReflectFeedbackObjects(Engine::Reflector& r);
  // The start of a skill: copies the templates the first time, hides their visible parts, scales
  // the range to the skill's reach and the area to the aiming box (not for an opponent marker),
  // and tells the area and the line to start.
  void StartFeedbackObjects(Engine::Transform& skillObject, typePosition type, float skillRange,
                            const Engine::Transform* aim, const VisiblePart& visiblePart);
  // What a use shows for its position type; `withWaves` false shows nothing for the travelling types.
  void ShowFeedbackFor(typePosition type, bool limitedWaveRange, Engine::Transform* hero, bool withWaves);
  void ShowRotationFeedback(Engine::Transform* hero);
  void ShowLocalFeedback();
  void ShowLineFeedback(Engine::Transform* hero);
  void ShowRangeFeedback(Engine::Transform* hero);
  void HideFeedbackObjects(Engine::Transform& skillObject);
  // The area feedback marks the sides of a hero on `heroLayer`.
  void TellAreaTheHeroLayer(int heroLayer);
  void ScaleRangeFeedback(float skillRange);
  void ScaleAreaFeedback(const Engine::Transform* aim);

 private:
  Engine::Transform* CopyOnce(Engine::Ref<Engine::Transform>& feedbackTemplate);
  bool feedbackInstanced_ = false;
};

// The end of a use, for every kind of skill: no anticipation, the aiming object and the area reset,
// no target, both side lists empty, the feedback hidden. The slot and the skill script are left.
template <typename Skill>
void ResetSkillUse(Skill& skill) {
  skill.didStartAnticipation = skill.didFinishAnticipation = false;
  if (skill.skillPosition) skill.skillPosition->ResetScript();
  if (skill.skillTargets) skill.skillTargets->ResetScript();
  skill.target = nullptr;
  skill.redTeam->clear();
  skill.blueTeam->clear();
  skill.HideFeedback();
}
