/*
 * Declares the registry through which named timers are created, looked up, switched on and off,
 * and saved. Timers and groups are each held twice, in a map keyed by string and in an array, so
 * code that adds or removes one has to keep both containers in step. Time comes from a replaceable
 * feeder object, which starts out as the server clock.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/DateTime.h"
#include "core/GameTimer.h"
#include "core/GameTimerGroup.h"
#include "core/GameTimerTypes.h"
#include "core/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Vantiry::Game {

// Owns the named timers, updates them by group on its feeder's clock and tells after each
// update. Kept across scenes.
class GameTimerManager : public Singleton<GameTimerManager> {
 public:
  using IGameTimerDateTime = Game::IGameTimerDateTime;
  using IGameTimer = Game::IGameTimer;
  using GameTimerGroup = Game::GameTimerGroup;
  using GameTimerDateTimeServerU = Game::GameTimerDateTimeServerU;

  static constexpr size_t kMaxTimers = 255;
  static constexpr size_t kMaxGroups = 255;

  void Awake() override;

  void CreateTimer(const std::string& group, const std::string& id, TimeSpan interval, float updateInterval,
                   int maxValue, GameTimerOptions options);
  // With five arguments, the type of the second one decides the overload: a TimeSpan there means
  // no group was named, a string means the first argument is the group.
  void CreateTimer(const std::string& id, TimeSpan interval, int maxValue, GameTimerOptions options);
  void CreateTimer(const std::string& id, TimeSpan interval, float updateInterval, int maxValue,
                   GameTimerOptions options);
  void CreateTimer(const std::string& group, const std::string& id, TimeSpan interval, int maxValue,
                   GameTimerOptions options);

  // Enables the timer, so that whoever reads it also makes it update. Null for an unknown id.
  GameTimer* GetTimer(const std::string& id);
  // Goes through GetTimer, so indexing is not a passive look: it enables the timer too, and the
  // result must be checked for null.
  GameTimer* operator[](const std::string& id) { return GetTimer(id); }
  void EnableTimer(const std::string& id);
  void DisableTimer(const std::string& id);
  void SaveDataAll();

  // The feeder pointer is dereferenced unchecked, so it must never be null. Don't keep the
  // reference across SetDateTimeFeeder, since the old feeder may be destroyed once it is replaced.
  const IGameTimerDateTime& dateTimeFeeder() const { return *m_dateTimeFeeder; }
  void SetDateTimeFeeder(std::shared_ptr<IGameTimerDateTime> feeder);
  float defaultTimersUpdateInterval() const { return m_defaultTimersUpdateInterval; }
  void SetDefaultTimersUpdateInterval(float seconds) { m_defaultTimersUpdateInterval = seconds; }
  size_t timerCount() const { return m_timerArray.size(); }

  // The id of the timer just updated.
  std::function<void(const std::string&)> onTimerUpdate;

 private:
  GameTimer* FindTimer(const std::string& id, bool logMissing) const;
  GameTimerGroup* FindOrCreateGroup(const std::string& name, float updateInterval);
  Engine::Routine UpdateTimers();
  std::string LogPrefix() const;

  float m_defaultTimersUpdateInterval = 0.9f;
  std::unordered_map<std::string, Engine::Ref<GameTimer>> m_timers;
  std::vector<Engine::Ref<GameTimer>> m_timerArray;
  std::unordered_map<std::string, Engine::Ref<GameTimerGroup>> m_groups;
  std::vector<Engine::Ref<GameTimerGroup>> m_groupArray;
  std::shared_ptr<IGameTimerDateTime> m_dateTimeFeeder = std::make_shared<GameTimerDateTimeServerU>();
};

}  // namespace Vantiry::Game
