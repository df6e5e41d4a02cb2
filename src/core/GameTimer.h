#pragma once

#include <string>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/GameTimerGroup.h"
#include "core/GameTimerTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Vantiry::Game {

// A persistent counter that refills one unit (times the multiplier) per interval of calendar
// time up to a maximum, counted from a stored stamp, so closing the game does not stop it.
// State is kept in the preference store under id + "_value", "_lostValueStamp" (ISO 8601 UTC)
// and, for dynamic intervals, "_intervalSeconds" (milliseconds).
class GameTimer : public Engine::Behaviour, public IGameTimer, public ILoadAndSaveable {
 public:
  static constexpr const char* PP_VALUE = "_value";
  static constexpr const char* PP_LOSTSTAMP = "_lostValueStamp";
  static constexpr const char* PP_INTERVAL = "_intervalSeconds";

  GameTimer* Init(const std::string& id, TimeSpan interval, int maxValue, GameTimerOptions options,
                  DataSaveLocation saveLocation = DataSaveLocation::LOCAL);

  void Set(int value);
  // Spend with a negative value, grant with a positive one.
  void Add(int value);
  void Fill();
  void AddSpan(TimeSpan span);
  void RemoveSpan(TimeSpan span);
  void SetInterval(TimeSpan span);

  void LoadData() override;
  void SaveData() override;

  GameTimerGroup* group() const override { return m_group.get(); }
  void SetGroup(GameTimerGroup* group) override { m_group = group; }
  // The refill step.
  void OnUpdate(const IGameTimerDateTime& feeder) override;

  const std::string& id() const { return m_id; }
  int value() const { return m_value + m_passedInterval; }
  int maxValue() const { return m_maxValue; }
  int intervalMultiplier() const { return m_intervalMultiplier; }
  void SetIntervalMultiplier(int multiplier) { m_intervalMultiplier = multiplier; }
  int intervalMilliseconds() const { return m_intervalMilliseconds; }
  int intervalSeconds() const { return m_intervalMilliseconds / 1000; }
  TimeSpan remainingSpan() const { return m_remainingSpan; }
  // "hh:mm:ss" with whole days dropped.
  std::string remainingSpanFormated() const;
  DateTime lostValueTimeStamp() const { return m_lostValueTimeStamp; }
  float normalizedValue() const { return static_cast<float>(value()) / static_cast<float>(m_maxValue); }
  float normalizedRemainingSpan() const;
  bool initialized() const { return m_initialized; }

  // Raised by every Set and Add with the change.
  Event<int> onValueChange;

 private:
  const IGameTimerDateTime& feeder() const;
  void OnValueChanged(int change);
  std::string LogPrefix() const;
  std::string StoredStampText() const;

  DataSaveLocation m_save = DataSaveLocation::UNDEFINED;
  std::string m_id;
  bool m_initialized = false;
  bool m_forceMax = false;
  bool m_onlyOnline = false;
  bool m_autoSave = false;
  bool m_dynamicSpan = false;
  int m_maxValue = 0;
  int m_value = 0;
  int m_passedInterval = 0;
  int m_intervalMilliseconds = 0;
  int m_intervalMultiplier = 1;
  TimeSpan m_remainingSpan;
  DateTime m_lostValueTimeStamp;
  Engine::Ref<GameTimerGroup> m_group;
};

}  // namespace Vantiry::Game
