// The brain's reactions to what its sensor reports, decided against the chance score: a high
// score means the hero's side is the stronger one around it.
#include "ai/Brain.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"
#include "units/GameRandom.h"
#include "units/SkillController.h"

namespace {

constexpr float kIgnoreEnemyBeyond = 4.5f;
constexpr float kLowHealthFraction = 0.6f;
constexpr float kFollowHeroWithin = 3;
constexpr float kFollowMinionBesideHeroWithin = 1.5f;
constexpr float kTowerFallBackMargin = 2;

bool Tagged(const Engine::GameObject* object, std::initializer_list<const char*> tags) {
  if (!object) return false;
  for (const char* tag : tags) {
    if (object->CompareTag(tag)) return true;
  }
  return false;
}

}  // namespace

// With the defaults of 4 and -4, a score of 5 is Strong, 0 is Even and -5 is Weak. A score exactly
// on a threshold falls in no band, and the minion and hero reactions then do nothing.
Brain::Band Brain::ScoreBand() const {
  if (chanceCalculation > chanceAssassinate) return Band::Strong;
  if (chanceCalculation > chanceFlee && chanceCalculation < chanceAssassinate) return Band::Even;
  if (chanceCalculation < chanceFlee) return Band::Weak;
  return Band::None;
}

// One slot drawn from the list; true when it was handed to the skill controller, which may still
// refuse it: the reaction ends either way. The skill is aimed where `enemy` stands now (every
// band, not only those that engage), so a cast never goes to an earlier enemy's place.
bool Brain::TrySkill(const std::vector<int>& slots, RangeTest test, Engine::GameObject* enemy) {
  if (slots.empty()) return false;
  skillSelector = GameRandom::Range(0, static_cast<int>(slots.size()));
  const int slot = slots[skillSelector];
  const AttributesController* self = unit();
  SkillController* skills = skillController.get();
  if (!self || !skills || !self->GetCanUseSkill(slot)) return false;
  // A slot beyond the recorded ranges counts as range 0, so it passes AtMost only at distance 0
  // and never passes Below.
  const float range = slot < static_cast<int>(skillRanges.size()) ? skillRanges[slot] : 0;
  const float distance = DistanceTo(enemy);
  if (test == RangeTest::AtMost && distance > range) return false;
  if (test == RangeTest::Below && distance >= range) return false;
  if (enemy) targetPos = enemy->transform()->position();
  skills->UseSkill(slot);
  return true;
}

// The opponent must be set before this is called, because SetChase refuses without one. Either
// order may still be refused by the hero's state or flags.
void Brain::Engage(Engine::GameObject* enemy) {
  const AttributesController* self = unit();
  if (!self) return;
  if (DistanceTo(enemy) <= self->attackRange) SetAttack();
  else SetChase();
}

// The even band decides once: the engagement is marked before it is made.
void Brain::EngageAsAttacker(Engine::GameObject* enemy) {
  if (isAttacking) return;
  isAttacking = true;
  Engage(enemy);
}

void Brain::FallBack() {
  const AttributesController* self = unit();
  // The marker goes to the hero's current waypoint first, so that it already has a place to run to
  // when the flee event is sent.
  if (self) MoveMarkerTo(SideWaypoint(self->laneWayPoint));
  SetFlee();
}

bool Brain::BeginReaction() {
  // A hero that is casting or stunned decides nothing, so no new order cuts into the skill.
  if (StateIs(STATE_SKILL_ANTECIPATION, STATE_SKILL, STATE_STUN)) return false;
  // The upper bound is left out, as the slot draw in TrySkill also relies on, so this gives 1, 2,
  // 3 or 4. It overwrites the score's error term, which chanceCalculation already contains, and
  // the reactions below use it as their dice roll.
  error = static_cast<float>(GameRandom::Range(1, 5));
  tmpHP = GetPercentualHP();
  return true;
}

void Brain::EnemyTowerBehavior(Engine::GameObject* enemy) {
  if (!BeginReaction()) return;
  // Towers use no bands, only one lower limit: with chanceFlee at -4 the hero holds out down to
  // -6, so at -5 it engages a tower but falls back from a minion.
  if (chanceCalculation > chanceFlee - kTowerFallBackMargin) {
    SetOpponent(enemy);
    targetPos = enemy->transform()->position();
    if (!isAttacking) Engage(enemy);
  } else {
    FallBack();
  }
}

void Brain::EnemyMinionBehavior(Engine::GameObject* enemy) {
  if (!BeginReaction()) return;
  switch (ScoreBand()) {
    case Band::Strong:
      SetOpponent(enemy);
      targetPos = enemy->transform()->position();
      // Under 60 percent health a draw of 3 or 4 tries to heal and a draw of 1 tries a frequent
      // skill. If nothing was cast, the hero goes on to engage.
      if (tmpHP < kLowHealthFraction && error > 2 && TrySkill(HealingSkills, RangeTest::None, enemy)) return;
      if (error == 1 && TrySkill(FrequentSkills, RangeTest::AtMost, enemy)) return;
      if (!isAttacking) Engage(enemy);
      return;
    case Band::Even:
      SetOpponent(enemy);
      if (tmpHP < kLowHealthFraction && error > 2 && TrySkill(HealingSkills, RangeTest::None, enemy)) return;
      // On a 1 the reaction ends here whether or not the skill was cast; the hero reaction below
      // goes on to engage when its skill fails.
      if (error == 1) {
        TrySkill(FrequentSkills, RangeTest::AtMost, enemy);
        return;
      }
      EngageAsAttacker(enemy);
      return;
    case Band::Weak:
      FallBack();
      return;
    case Band::None:
      return;
  }
}

void Brain::EnemyHeroBehavior(Engine::GameObject* enemy) {
  if (!BeginReaction()) return;
  switch (ScoreBand()) {
    case Band::Strong:
      SetOpponent(enemy);
      targetPos = enemy->transform()->position();
      // Only a 4 passes this test and the next, so a 4 tries healing when hurt, then an
      // assassination, then a frequent skill. A 3 tries the frequent skill alone, and 1 or 2 goes
      // straight to engaging.
      if (tmpHP < kLowHealthFraction && error > 3 && TrySkill(HealingSkills, RangeTest::None, enemy)) return;
      if (error > 3 && TrySkill(AssassinateSkills, RangeTest::Below, enemy)) return;
      if (error > 2 && TrySkill(FrequentSkills, RangeTest::Below, enemy)) return;
      if (!isAttacking) Engage(enemy);
      return;
    case Band::Even:
      SetOpponent(enemy);
      // In an even fight healing does not wait for the draw: being hurt is enough.
      if (tmpHP < kLowHealthFraction && TrySkill(HealingSkills, RangeTest::None, enemy)) return;
      if (error == 1 && TrySkill(FrequentSkills, RangeTest::Below, enemy)) return;
      EngageAsAttacker(enemy);
      return;
    case Band::Weak:
      FallBack();
      return;
    case Band::None:
      return;
  }
}

// The reaction goes by the reported unit's tag, applied to `enemy` (a kept or current opponent
// may stand in for the reported one).
void Brain::ReactByTag(Engine::GameObject* reported, Engine::GameObject* enemy) {
  if (Tagged(reported, {"Nexus", "Tower"})) EnemyTowerBehavior(enemy);
  else if (Tagged(reported, {"Minion"}) && totalHeroOpponents == 0) EnemyMinionBehavior(enemy);
  else if (Tagged(reported, {"Hero"})) EnemyHeroBehavior(enemy);
}

void Brain::EnemyInRange(Engine::GameObject* enemy) {
  if (returningToAltar || !enemy) return;
  // A kept opponent is handled before the tests for invisibility and distance, so neither makes
  // the hero drop it.
  if (mantainOpponent) {
    Engine::GameObject* kept = myLastOpponent.get();
    if (kept && !onLayer(kept, mortoLayer)) {
      SetOpponent(kept);
      if (!InNamedState(engagingStates_)) return;
      returningToAltar = false;
      LeaveAlly();
      ReactByTag(enemy, kept);
      return;
    }
    // The kept opponent is gone or on the Morto layer: it is forgotten, and the reported enemy is
    // judged below like any other.
    returningToAltar = mantainOpponent = false;
    LeaveAlly();
    myLastOpponent = nullptr;
  }
  const auto* other = AttributesController::Of(enemy);
  if (other && other->isInvisible) return;
  const Engine::BehaviourGraph* behaviour = graph();
  if (DistanceTo(enemy) > kIgnoreEnemyBeyond || !behaviour || !behaviour->activeState()) return;
  // A hero under attack is not switched for another.
  if (enemy->CompareTag("Hero") && enemy != tmpOpponent.get() && InNamedState(attackState_)) return;
  if (InNamedState(castingStates_)) return;
  Engine::GameObject* current = opponent();
  // A hero, tower or nexus already fought is preferred to the reported enemy, while a minion gives
  // way to it. tmpOpponent then remembers the choice for the test above at the next report.
  Engine::GameObject* chosen = Tagged(current, {"Hero", "Tower", "Nexus"}) ? current : enemy;
  tmpOpponent = chosen;
  if (!InNamedState(engagingStates_)) return;
  ReactByTag(chosen, chosen);
}

void Brain::FriendInRange(Engine::GameObject* friendUnit) {
  if (returningToAltar || healingOnAltar || !enabled() || !friendUnit) return;
  tmpHP = GetPercentualHP();
  const auto* other = AttributesController::Of(friendUnit);
  const bool playerHero = friendUnit->CompareTag("Hero") && other && other->isPlayer;
  if (!(friendUnit->CompareTag("Minion") || playerHero) || anyOpponentCounted()) return;
  if (tmpHP < kLowHealthFraction) {
    // A hurt hero tries to heal and does not follow. With no enemy passed in, targetPos keeps its
    // earlier value.
    TrySkill(HealingSkills, RangeTest::None, nullptr);
    return;
  }
  Engine::GameObject* followed = friendMinion();
  const bool followingAHero = followed && followed->CompareTag("Hero");
  // A hero that follows a minion stays with it; one that follows a hero may change to another
  // friend.
  const bool open = InNamedState(openToFriendStates_) ||
                    (InNamedState(followMinionsState_) && followingAHero && followed != friendUnit);
  if (!open) return;
  const float distance = DistanceTo(friendUnit);
  if (friendUnit->CompareTag("Hero") && distance > kFollowHeroWithin) return;
  // A minion replaces the followed hero only when it is within 1.5, so passing minions do not keep
  // pulling the hero away.
  if (followingAHero && friendUnit->CompareTag("Minion") && distance > kFollowMinionBesideHeroWithin) return;
  // Stored before SetFollowMinions, which reads it back. The graph exists here, since an open
  // state was found in it.
  graph()->SetObject("friendMinion", friendUnit);
  const AttributesController* self = unit();
  // The distance test mirrors the one in CheckFollowing; without it the hero would start to follow
  // a friend near home and be idled again at the next step.
  if (hitPointsPercent() > HpToFlee && !returningToAltar && !healingOnAltar && self &&
      DistanceToSpawn(friendUnit->transform()) > baseRadius) {
    SetFollowMinions();
  }
}
