/*
 * Runs the match clock, the time-based growth of the red side and the starting levels of the
 * structures. OnStartMatch picks the clock's start and direction by objective; SubTimer then ticks
 * once a second and hands over to CountdownTick or SurvivalTick, which show the warnings and call
 * the match-end services. SetLevels runs shortly after the start and fills the tower lists and
 * nexus references, which the growth in Update and the streak buff rely on.
 */
#include "flow/AIStats.h"

#include <algorithm>
#include <cstdio>

#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "flow/BtnStoreGlowEffect.h"
#include "config/LiveProfile.h"
#include "flow/MatchSceneServices.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITweener.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/IndependentBuffApplier.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kLogContext = "AIStats";
using Objective = MapInfoLoader::PrimaryObjective;

const Engine::Color kWarningColor = Engine::Color::FromBytes(255, 235, 4);
constexpr float kCountdownScale = 1.42f;
constexpr float kWarningScale = 1.21f;
constexpr float kTimeBuffScale = 1.1f;
constexpr int kWarningSeconds = 30;
constexpr int kLastMinuteSeconds = 60;
// An exclusive bound: the countdown banners start at 10, the same second at which TimerColor
// begins its fade to red.
constexpr int kCountdownBelow = 11;
constexpr int kExtraTimeSeconds = 30;

// The tutorial and tryHero modes count as trophy modes and so show the trophy stats, although
// OnStartMatch starts no clock for them.
bool TrophyMode() {
  const Objective mode = MapInfoLoader::primaryObjective;
  return mode == Objective::timedSource || mode == Objective::tutorial || mode == Objective::tryHero;
}

void ShowBanner(const std::string& text, Engine::Color colour, float seconds, float scale) {
  MatchScene::services().showMessage(text, colour, seconds, scale);
}

void ApplyBuff(IndependentBuffApplier* buff, const AIStats::UnitList& units) {
  for (const AIStats::Unit& unit : units) {
    if (unit) buff->ApplyEffectBuffAgent(unit->gameObject(), -1);
  }
}

}  // namespace

void AIStats::Reflect(Engine::Reflector& r) {
  r.Field("timeBuff", timeBuff);
  r.Field("streakBuff", streakBuff);
  r.Field("tweenScales", tweenScales);
  r.Field("badgeEffectBlue", badgeEffectBlue);
  r.Field("badgeEffectRed", badgeEffectRed);
  r.Field("uiCamera", uiCamera);
  r.Field("xpPerMinion", xpPerMinion);
  r.Field("goldPerMinion", goldPerMinion);
  r.Field("xpPerTower", xpPerTower);
  r.Field("goldPerTower", goldPerTower);
  r.Field("xpPerHero", xpPerHero);
  r.Field("goldPerHero", goldPerHero);
  r.Field("premiumBonusXp", premiumBonusXp);
  r.Field("goldDominance", goldDominance);
  r.Field("goldInvincibility", goldInvincibility);
  r.Field("goldKillingSpree", goldKillingSpree);
  r.Field("goldSpeedrun", goldSpeedrun);
  r.Field("crystalBonus", crystalBonus);
  r.Field("timerLabel", timerLabel);
  r.Field("redCounterLabel", redCounterLabel);
  r.Field("blueCounterLabel", blueCounterLabel);
  r.Field("timedSourceStats", timedSourceStats);
  r.Field("redVictoryEffect", redVictoryEffect);
  r.Field("blueVictoryEffect", blueVictoryEffect);
  r.Field("timeSound", timeSound);
  r.Field("badgeFx", badgeFx);
  r.Field("glowEffect", glowEffect);
}

void AIStats::Start() {
  FindAnalytics();
  if (blueCounterLabel) blueCounterLabel->SetText("0");
  if (redCounterLabel) redCounterLabel->SetText("0");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  mortoLayer = Engine::LayerMask::NameToLayer("Morto");
  redStructuresLayer = Engine::LayerMask::NameToLayer("RedStructures");
  blueStructuresLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  gameCamera = Engine::Camera::main();
  CollectBadges(badgeEffectBlue, badgeTextBlue, badgeFXBlue);
  CollectBadges(badgeEffectRed, badgeTextRed, badgeFXRed);
}

// Builds the text and effect lists in step with the badges. A missing badge or effect still adds
// an empty entry, so one index means the same badge in each list. badgeHomes_ is not cleared here
// because the blue and the red call both append to it.
void AIStats::CollectBadges(const std::vector<Engine::Ref<Engine::GameObject>>& badges,
                            std::vector<Engine::Ref<Engine::SpriteText>>& texts,
                            std::vector<Engine::Ref<Engine::GameObject>>& effects) {
  texts.clear();
  effects.clear();
  for (const auto& badge : badges) {
    Engine::Transform* fx = badge ? badge->transform()->Find("unlocked_fx") : nullptr;
    texts.emplace_back(badge ? badge->GetComponentInChildren<Engine::SpriteText>(true) : nullptr);
    effects.emplace_back(fx ? fx->gameObject() : nullptr);
    badgeHomes_.push_back({badge, badge ? badge->transform()->position() : Engine::Vector3{}});
  }
}

// ---- the clock

void AIStats::OnStartMatch() {
  // Scheduled ahead of the switch because the tutorial and tryHero cases return early and still
  // need their levels.
  Invoke("SetLevels", 0.1f);
  if (timedSourceStats) timedSourceStats->SetActive(TrophyMode());
  switch (MapInfoLoader::primaryObjective) {
    case Objective::tutorial:
    case Objective::tryHero:
      matchTimer = 0;
      timeCount = 0;
      if (timerLabel) timerLabel->gameObject()->SetActive(false);
      return;
    case Objective::timedSource:
    case Objective::survival:
    case Objective::timeAttack:
      // timeCount is the step added at each tick: -1 counts down from the stage's match time, 1
      // counts up from zero.
      timeCount = -1;
      matchTimer = MapInfoLoader::matchTime;
      break;
    case Objective::source:
      matchTimer = 0;
      timeCount = 1;
      break;
  }
  // There is no delay before the first tick, and that tick already takes its step, so a match of
  // 180 seconds first shows 02:59.
  InvokeRepeating("SubTimer", 0, 1);
}

// White while counting up or above 30 seconds, and yellow from 30 down to 11. From 10 on the green
// part shrinks with the time left: 10 gives 255, 5 gives 127, and 0 or less gives pure red.
Engine::Color AIStats::TimerColor(int timer, int count) {
  if (count > 0 || timer > kWarningSeconds) return Engine::Color::white();
  if (timer >= kCountdownBelow) return Engine::Color::FromBytes(255, 255, 0);
  const float t = std::clamp(static_cast<float>(timer) / 10.0f, 0.0f, 1.0f);
  return Engine::Color::FromBytes(255, static_cast<std::uint8_t>(255.0f * t), 0);
}

std::string AIStats::TimerText(int seconds) {
  // The parts of a time span: below zero both parts are negative and keep their sign.
  auto twoDigits = [](int part) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%02d", part < 0 ? "-" : "", part < 0 ? -part : part);
    return std::string(text);
  };
  // Minutes wrap after an hour, so 3661 gives "@01:01". Below zero, -65 gives "@-01:-05".
  return "@" + twoDigits((seconds / 60) % 60) + ":" + twoDigits(seconds % 60);
}

void AIStats::SubTimer() {
  matchTimer += timeCount;
  const Engine::Color colour = TimerColor(matchTimer, timeCount);
  const Objective mode = MapInfoLoader::primaryObjective;
  // The source objective takes neither branch: its clock counts up and ends nothing.
  if (mode == Objective::timeAttack || TrophyMode()) {
    CountdownTick(colour);
  } else if (mode == Objective::survival) {
    SurvivalTick();
  }
  // Written after the mode's handler, so extra time granted in this tick shows at once as 00:30.
  if (timerLabel) {
    timerLabel->SetColor(colour);
    timerLabel->SetText(TimerText(matchTimer));
  }
}

// Handles one tick of the timeAttack and trophy clocks. While time is left it shows at most one
// notice per tick, with the final countdown going first. The time-over calls further down are
// reached only at zero with the match still running, so a match decided earlier is not ended again
// from here.
void AIStats::CountdownTick(Engine::Color colour) {
  const bool matchOver = MatchScene::services().matchOver();
  if (matchTimer > 0 || matchOver) {
    if (TrophyMode() && matchTimer < kCountdownBelow) {
      ShowBanner(std::to_string(matchTimer), colour, 1, kCountdownScale);
      if (AudioManager::instance) AudioManager::instance->Play(AudioManager::LoadClip(timeSound));
    } else if (matchTimer <= kWarningSeconds && !bOutOfAttackWarn) {
      ShowTimeWarning();
    } else if (TrophyMode() && matchTimer <= kLastMinuteSeconds && !oneMinuteRemaining) {
      // Usually this comes at 60, well before the 30-second warning. In a match that starts with
      // 25 seconds the warning takes the tick at 24 and the buff follows at 23.
      GiveLastMinute();
    }
    return;
  }
  if (MapInfoLoader::primaryObjective == Objective::timeAttack) {
    if (!MatchScene::services().onTimeOver) Engine::Debug::LogError("time is over but no match end is installed", kLogContext);
    MatchScene::services().onTimeOver();
    // Stops the ticks, or the next one would report the time-over again.
    CancelInvoke("SubTimer");
    return;
  }
  EndTrophyTime();
}

void AIStats::ShowTimeWarning() {
  // The flag is shared with the survival mode and stays set, so extra time, which starts over at
  // 30, does not repeat a warning already shown.
  bOutOfAttackWarn = true;
  ShowBanner(Strings::EVENT_FEEDBACK_TIME_RUNNING_OUT.str(), kWarningColor, 3, kWarningScale);
}

void AIStats::GiveLastMinute() {
  // Set before the buff is checked, so a missing buff is logged once and not at every tick.
  oneMinuteRemaining = true;
  ShowBanner(Strings::MULTIPLAYER_TIME_BUFF.str(), kWarningColor, 5, kTimeBuffScale);
  if (!timeBuff) {
    Engine::Debug::LogWarning("no last-minute buff set; the units keep their damage", kLogContext);
    return;
  }
  // Only the heroes and minions listed at this moment are buffed here; towers are left out.
  ApplyBuff(timeBuff.get(), redHeroes);
  ApplyBuff(timeBuff.get(), redMinions);
  ApplyBuff(timeBuff.get(), blueHeroes);
  ApplyBuff(timeBuff.get(), blueMinions);
}

void AIStats::EndTrophyTime() {
  if (!MatchScene::services().onSourceTimeOver) {
    Engine::Debug::LogError("time is over but no match end is installed; the clock goes on", kLogContext);
  }
  // The service's answer decides what follows. False means play goes on: the clock is set to 30
  // and keeps ticking, and the question is asked again when those seconds run out. True lets the
  // victory effect play and stops the clock.
  if (!MatchScene::services().onSourceTimeOver()) {
    ShowBanner(Strings::MULTIPLAYER_EXTRA_TIME.str(), kWarningColor, 3, kWarningScale);
    matchTimer = kExtraTimeSeconds;
    return;
  }
  // The blue effect needs strictly more trophies, so 3 against 3 picks the red one.
  Engine::GameObject* effect = GetBlueTrophies() > GetRedTrophies() ? blueVictoryEffect.get() : redVictoryEffect.get();
  if (effect) {
    effect->SetActive(true);
    // An effect object without an Activate handler is accepted silently.
    effect->SendMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
  CancelInvoke("SubTimer");
}

void AIStats::SurvivalTick() {
  if (matchTimer < 1 && !MatchScene::services().matchOver()) {
    // The clock stops before onSurvive is called, so surviving is reported once.
    CancelInvoke("SubTimer");
    if (!MatchScene::services().onSurvive) Engine::Debug::LogError("survived but no match end is installed", kLogContext);
    MatchScene::services().onSurvive();
  } else if (matchTimer <= kWarningSeconds && !bOutOfAttackWarn) {
    ShowTimeWarning();
  }
}

// ---- every frame

void AIStats::Update() {
  if (MatchScene::services().matchOver()) return;
  UpdateStoreGlow();
  const float delta = Engine::Time::deltaTime();
  timeMatch += delta;
  // In timedSource matches the red side does not gain levels over time.
  if (MapInfoLoader::primaryObjective == Objective::timedSource) return;
  GrowEnemies(delta);
}

// Sets the store glow's gap to 4 while the controlled unit is on the Morto layer and to 60
// otherwise. Without a controlled unit the last value stays.
void AIStats::UpdateStoreGlow() {
  AttributesController* hero = UnitServices::playerControl().controlledUnit();
  if (!hero || !glowEffect) return;
  const float gap = hero->gameObject()->layer() == mortoLayer ? 4.0f : 60.0f;
  if (glowEffect->gapTime != gap) glowEffect->gapTime = gap;
}

// Each red group has its own accumulator and a period from the stage; a period of 0 or less turns
// its growth off. The remainder is kept: with a period of 30, an accumulated 30.02 raises one
// level and leaves 0.02. A group gains at most one level per frame, so a longer backlog is worked
// off over the next frames.
void AIStats::GrowEnemies(float delta) {
  auto grow = [delta](float& accumulated, int period, auto&& raise) {
    if (period <= 0) return;
    accumulated += delta;
    if (accumulated < static_cast<float>(period)) return;
    raise();
    accumulated -= static_cast<float>(period);
  };
  grow(redSourceLevelUpTime, MapInfoLoader::enemyLevelUpTimeSource, [this] {
    if (redNexus) redNexus->IncreaseLevel();
  });
  grow(redTowerLevelUpTime, MapInfoLoader::enemyLevelUpTimeTower, [this] { IncreaseLevels(redTowers); });
  grow(redMinionLevelUpTime, MapInfoLoader::enemyLevelUpTimeMinion, [this] { IncreaseLevels(redMinions); });
  grow(redHeroesLevelUpTime, MapInfoLoader::enemyLevelUpTimeHeroes, [] {
    for (Engine::GameObject* hero : MatchScene::services().redHeroes()) {
      if (auto* unit = hero ? hero->GetComponent<AttributesController>() : nullptr) unit->IncreaseLevel();
    }
  });
}

void AIStats::IncreaseLevels(const UnitList& units) {
  for (const Unit& unit : units) {
    if (unit) unit->IncreaseLevel();
  }
}

// ---- starting levels

int AIStats::StartingLevel(int stageLevel) {
  // A quick match ignores the stage's level altogether, and the cast drops any fraction of the
  // heroes' total.
  if (MapInfoLoader::isQuickMatch) return static_cast<int>(MatchScene::services().totalHeroesLevel());
  // In an arena a negative stage level means the arena's minion level is used; 0 or more is taken
  // as it stands.
  if (MapInfoLoader::isArenaMatch && stageLevel < 0) return MatchScene::services().minionsArenaLevel();
  return stageLevel;
}

void AIStats::SetLevels() {
  // The lookup is by exact name, so renaming this scene object would leave the structures at their
  // own levels and give the growth step no towers or nexus to raise.
  Engine::GameObject* structures = Engine::GameObject::Find("NEXUS E TORRES");
  if (!structures) {
    Engine::Debug::LogWarning("no \"NEXUS E TORRES\" in the scenes; towers and bases keep their levels", kLogContext);
  } else {
    for (AttributesController* unit : structures->GetComponentsInChildren<AttributesController>(true)) {
      SetStructureLevel(*unit);
    }
  }
  if (MapInfoLoader::isQuickMatch) {
    const int level = static_cast<int>(MatchScene::services().totalHeroesLevel());
    for (Engine::GameObject* hero : MatchScene::services().redHeroes()) {
      if (auto* unit = hero ? hero->GetComponent<AttributesController>() : nullptr) unit->SetLevel(level);
    }
    // Quick matches stop here and get no streak buff.
    return;
  }
  // Has to follow the structure loop, because the buff also goes to the tower lists filled there.
  if (MapInfoLoader::isArenaMatch) ApplyStreakBuff();
}

// Recognises a structure by its exact object name and ignores other units under the same parent.
// Towers are appended to their lists, so a second run over the same objects would list them twice
// and make each growth step count double.
void AIStats::SetStructureLevel(AttributesController& unit) {
  const std::string& name = unit.gameObject()->name();
  if (name == "RedTower") {
    unit.SetLevel(StartingLevel(MapInfoLoader::enemyTowerLevel));
    redTowers.emplace_back(&unit);
  } else if (name == "NexusRed") {
    unit.SetLevel(StartingLevel(MapInfoLoader::enemySourceLevel));
    if (MapInfoLoader::TutorialOrTryHero()) {
      // In the tutorial and tryHero modes the red nexus gets fixed hit points, starting full,
      // whatever level the stage gives it.
      unit.hpMax = kTutorialNexusHp;
      unit.hpCurrent = kTutorialNexusHp;
      unit.RefreshHpMax();
    }
    redNexus = &unit;
  } else if (name == "BlueTower") {
    unit.SetLevel(StartingLevel(MapInfoLoader::towerLevel));
    blueTowers.emplace_back(&unit);
  } else if (name == "NexusBlue") {
    unit.SetLevel(StartingLevel(MapInfoLoader::sourceLevel));
    blueNexus = &unit;
  }
}

// Pads the id to two digits: 3 gives "analyticsArena03Progression" and 12 gives
// "analyticsArena12Progression". ApplyStreakBuff reads saved preferences under this key, so a
// changed format would no longer find the stored values.
std::string AIStats::ArenaProgressionKey(int arenaId) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", arenaId);
  return std::string("analyticsArena") + digits + "Progression";
}

void AIStats::ApplyStreakBuff() {
  // An arena with no stored progression reads as 0, and below PRESTREAK no side is buffed.
  if (Engine::PlayerPrefs::GetInt(ArenaProgressionKey(MapInfoLoader::id), 0) < Constants::PRESTREAK) return;
  const Profile& profile = LiveProfile();
  // The net streak decides who gets help. A player far enough ahead in wins faces buffed red
  // units, and one far enough behind has the blue units buffed. For 1 win and 4 losses d is -3,
  // which helps blue if LOSE_STREAK_TIER_1 is 3 or less. Values between the two limits change
  // nothing.
  const int d = profile.winStreak() - profile.loseStreak();
  const bool red = d >= Constants::WIN_STREAK_TIER_2;
  if (!red && d > -Constants::LOSE_STREAK_TIER_1) return;
  if (!streakBuff) {
    Engine::Debug::LogWarning("no streak buff set; the streak changes nothing", kLogContext);
    return;
  }
  ApplyBuff(streakBuff.get(), red ? redHeroes : blueHeroes);
  ApplyBuff(streakBuff.get(), red ? redMinions : blueMinions);
  ApplyBuff(streakBuff.get(), red ? redTowers : blueTowers);
}
