/*
 * Computes a refilling counter from a time stamp instead of counting ticks. The visible value is
 * m_value plus m_passedInterval, the units earned since m_lostValueTimeStamp, which OnUpdate
 * recomputes from the clock. Set and Add change the stored part and fire onValueChange, whose
 * first listener, added in Init, does the auto-saving. Init has to run before Add has an effect,
 * and it restores the saved value and stamp through LoadData.
 */
#include "core/GameTimer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/ActionExtensions.h"
#include "core/DebugU.h"
#include "core/GameTimerManager.h"
#include "core/TypeName.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vantiry::Game {
namespace {

// Saturates instead of wrapping; in milliseconds an int reaches about 24.8 days, so longer spans
// count as that.
int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int WholeMilliseconds(TimeSpan span) { return ClampToInt(span.ticks / TimeSpan::kTicksPerMillisecond); }

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string GameTimer::LogPrefix() const { return "[" + TypeName<GameTimer>() + "<" + m_id + ">]"; }

// The manager's clock is looked up on each call, so a feeder replaced later takes effect at once;
// without a manager the server clock serves.
const IGameTimerDateTime& GameTimer::feeder() const {
  static const GameTimerDateTimeServerU fallback;
  if (GameTimerManager* manager = GameTimerManager::instance()) return manager->dateTimeFeeder();
  return fallback;
}

GameTimer* GameTimer::Init(const std::string& id, TimeSpan interval, int maxValue, GameTimerOptions options,
                           DataSaveLocation saveLocation) {
  // A second call keeps the first settings, and it must not get further, or the listener below
  // would be added twice.
  if (m_initialized) {
    if (DebugU::enabled()) DebugU::LogWarning(LogPrefix() + " is already initialized;");
    return this;
  }
  m_id = id;
  m_forceMax = HasOption(options, GameTimerOptions::ForceMax);
  m_onlyOnline = HasOption(options, GameTimerOptions::OnlyOnline);
  m_autoSave = HasOption(options, GameTimerOptions::AutoSaveData);
  m_dynamicSpan = HasOption(options, GameTimerOptions::DynamicInterval);
  m_maxValue = maxValue;
  m_intervalMilliseconds = WholeMilliseconds(interval);
  m_save = saveLocation;
  onValueChange.Add([this](int change) { OnValueChanged(change); });
  // Must follow the assignments above: it builds its keys from m_id and uses m_maxValue and the
  // interval as defaults.
  LoadData();
  m_initialized = true;
  if (DebugU::enabled()) DebugU::Log(LogPrefix() + " initialized;");
  return this;
}

void GameTimer::OnUpdate(const IGameTimerDateTime& clock) {
  // A full timer does no work, and an online-only one waits until the clock is synced.
  if (m_value >= m_maxValue || (m_onlyOnline && !clock.synced())) return;
  const int elapsed = WholeMilliseconds(clock.UtcNow() - m_lostValueTimeStamp);
  if (m_intervalMilliseconds == 0) {
    m_passedInterval = 0;
    m_remainingSpan = TimeSpan::Zero();
  } else {
    // Whole intervals count, measured from the stamp, so repeated calls do not add up. With a
    // 60000 ms interval and 150000 ms elapsed, 2 intervals have passed and 30000 ms remain; a
    // multiplier of 3 turns the 2 into 6 units.
    m_passedInterval = elapsed / m_intervalMilliseconds * m_intervalMultiplier;
    m_remainingSpan = TimeSpan::FromMilliseconds(m_intervalMilliseconds - elapsed % m_intervalMilliseconds);
  }
  if (m_value + m_passedInterval >= m_maxValue) Set(m_maxValue);
  if (DebugU::enabled()) {
    DebugU::Log(LogPrefix() + " : it's been " + TimeSpan::FromMilliseconds(elapsed).ToString() +
                " since value dropped from full (now " + std::to_string(m_value) + "). " +
                std::to_string(m_passedInterval) + " reloads. Left: " + std::to_string(value()) +
                ". next reload:" + m_remainingSpan.ToString() + " s.");
  }
}

void GameTimer::Set(int newValue) {
  const int oldValue = m_value;
  const int oldPassed = m_passedInterval;
  m_value = newValue;
  m_lostValueTimeStamp = feeder().UtcNow();
  m_remainingSpan = TimeSpan::Zero();
  m_passedInterval = 0;
  // Reports how far value() moved, not m_value alone: from 3 stored plus 1 passed, Set(10) gives
  // 10 - 3 - 1 = 6.
  ActionExtensions::Fire(onValueChange, newValue - oldValue - oldPassed);
}

void GameTimer::Add(int amount) {
  if (amount == 0 || !m_initialized) return;
  const IGameTimerDateTime& clock = feeder();
  // Spending from full starts the refill clock.
  if (amount < 0 && m_value == m_maxValue) m_lostValueTimeStamp = clock.UtcNow();
  m_value += amount;
  if (m_value + m_passedInterval >= m_maxValue) {
    // Folds the passed units into the stored value, and they are zeroed below so they do not count
    // twice. With maximum 5, 3 stored, 1 passed and Add(4), ForceMax leaves 5; without it the
    // timer holds 8.
    m_value = m_forceMax ? m_maxValue : m_value + m_passedInterval;
    m_lostValueTimeStamp = clock.UtcNow();
    m_remainingSpan = TimeSpan::Zero();
    m_passedInterval = 0;
  }
  // Refreshes the passed units and remaining time before the event, so listeners read current
  // values.
  OnUpdate(clock);
  ActionExtensions::Fire(onValueChange, amount);
}

void GameTimer::Fill() {
  // Measured against value(), so refills already earned are not granted again; a full timer fires
  // no event.
  if (value() < m_maxValue) Add(m_maxValue - value());
}

void GameTimer::AddSpan(TimeSpan span) {
  // A later stamp means less elapsed time, so the next refill moves away; RemoveSpan does the
  // opposite. The visible value follows at the next OnUpdate. No event fires here, hence the
  // direct save.
  m_lostValueTimeStamp = m_lostValueTimeStamp + span;
  if (m_autoSave) SaveData();
}

void GameTimer::RemoveSpan(TimeSpan span) {
  m_lostValueTimeStamp = m_lostValueTimeStamp - span;
  if (m_autoSave) SaveData();
}

void GameTimer::SetInterval(TimeSpan span) {
  if (!m_dynamicSpan) {
    if (DebugU::enabled()) DebugU::LogError(LogPrefix() + " isn't a dynamic span;");
    return;
  }
  // The stamp stays, so the new length also applies to time already elapsed: 120000 ms are 2
  // intervals of 60000 but 4 of 30000.
  m_intervalMilliseconds = WholeMilliseconds(span);
  if (m_autoSave && m_save == DataSaveLocation::LOCAL) Engine::PlayerPrefs::SetInt(m_id + PP_INTERVAL, m_intervalMilliseconds);
}

void GameTimer::OnValueChanged(int change) {
  if (m_autoSave) SaveData();
  if (DebugU::enabled()) {
    DebugU::Log(LogPrefix() + " value changed: " + std::to_string(m_value - change) + " + " + std::to_string(change) +
                " = " + std::to_string(m_value) + " passed:" + std::to_string(m_passedInterval) +
                " value:" + std::to_string(value()) + " auto saved:" + TrueFalse(m_autoSave));
  }
}

void GameTimer::SaveData() {
  // The passed units are not stored, since the stamp is enough to work them out again after a
  // restart.
  if (m_save != DataSaveLocation::LOCAL) return;
  Engine::PlayerPrefs::SetInt(m_id + PP_VALUE, m_value);
  Engine::PlayerPrefs::SetString(m_id + PP_LOSTSTAMP, m_lostValueTimeStamp.ToIso8601());
  if (m_dynamicSpan) Engine::PlayerPrefs::SetInt(m_id + PP_INTERVAL, m_intervalMilliseconds);
}

void GameTimer::LoadData() {
  if (m_save != DataSaveLocation::LOCAL) return;
  // A new timer starts full.
  m_value = Engine::PlayerPrefs::GetInt(m_id + PP_VALUE, m_maxValue);
  const std::string stampKey = m_id + PP_LOSTSTAMP;
  std::optional<DateTime> stamp;
  if (Engine::PlayerPrefs::HasKey(stampKey)) {
    const std::string text = Engine::PlayerPrefs::GetString(stampKey);
    stamp = DateTime::ParseIso8601(text);
    if (!stamp) {
      Engine::Debug::LogWarning(LogPrefix() + " stored stamp \"" + text + "\" under " + stampKey +
                                " is not an ISO 8601 UTC time; counting from now");
    }
  }
  // A missing or unreadable stamp starts from now, so it grants no refills for the time before.
  m_lostValueTimeStamp = stamp ? *stamp : feeder().UtcNow();
  // For a dynamic timer the saved interval wins over the one given to Init.
  if (m_dynamicSpan) m_intervalMilliseconds = Engine::PlayerPrefs::GetInt(m_id + PP_INTERVAL, m_intervalMilliseconds);
}

std::string GameTimer::remainingSpanFormated() const {
  char text[32];
  std::snprintf(text, sizeof(text), "%02d:%02d:%02d", m_remainingSpan.Hours(), m_remainingSpan.Minutes(),
                m_remainingSpan.Seconds());
  return text;
}

float GameTimer::normalizedRemainingSpan() const {
  // The share of the interval still to wait: 30000 ms left of 60000 gives 0.5.
  return static_cast<float>(m_remainingSpan.TotalMilliseconds()) / static_cast<float>(m_intervalMilliseconds);
}

}  // namespace Vantiry::Game
