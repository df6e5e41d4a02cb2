/*
 * Creates named timers inside groups and drives them from one coroutine that runs once per frame.
 * A group collects frame time and becomes due when its updateInterval is reached; its enabled
 * timers then recompute their refills from the shared clock. The maps serve lookups by name, while
 * the arrays give the walking order and the counts for the limits. Groups and timers are
 * components on game objects, so the stored references are tested before use.
 */
#include "core/GameTimerManager.h"

#include "core/ActionExtensions.h"
#include "core/DebugU.h"
#include "core/TypeName.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Vantiry::Game {

std::string GameTimerManager::LogPrefix() const { return "[" + TypeName<GameTimerManager>() + "]"; }

void GameTimerManager::Awake() {
  // A manager that is not the registered instance leaves before the coroutine starts, so it does
  // not drive a second update loop.
  if (hasInstance() && instance() != this) {
    InitSinglenton(true);
    return;
  }
  // Someone may have asked for the instance first; then this one is registered already.
  if (!InitSinglenton(true)) Engine::Object::DontDestroyOnLoad(gameObject());
  m_timers.clear();
  m_timerArray.clear();
  m_groups.clear();
  m_groupArray.clear();
  // Awake installs the default clock, so a custom feeder has to be set after it.
  m_dateTimeFeeder = std::make_shared<GameTimerDateTimeServerU>();
  StartCoroutine(UpdateTimers());
}

void GameTimerManager::SetDateTimeFeeder(std::shared_ptr<IGameTimerDateTime> feeder) {
  // Null is ignored because UpdateTimers dereferences the feeder without a check.
  if (feeder) m_dateTimeFeeder = std::move(feeder);
}

GameTimerGroup* GameTimerManager::FindOrCreateGroup(const std::string& name, float updateInterval) {
  // An existing group is returned as it is, and the updateInterval passed in has no effect on it.
  // If its reference tests false, a new group takes over the name, while the old array slot still
  // counts towards the limit.
  if (const auto it = m_groups.find(name); it != m_groups.end() && it->second) return it->second.get();
  if (m_groupArray.size() >= kMaxGroups) {
    Engine::Debug::LogError(LogPrefix() + " group[" + name + "] refused: at most 255 groups;");
    return nullptr;
  }
  Engine::GameObject* object = Engine::GameObject::Create(name, transform());
  GameTimerGroup* group = object->AddComponent<GameTimerGroup>();
  group->updateInterval = updateInterval;
  m_groups[name] = group;
  m_groupArray.emplace_back(group);
  return group;
}

void GameTimerManager::CreateTimer(const std::string& groupName, const std::string& id, TimeSpan interval,
                                   float updateInterval, int maxValue, GameTimerOptions options) {
  GameTimerGroup* group = FindOrCreateGroup(groupName, updateInterval);
  if (!group) return;
  // The first timer with an id keeps its settings; a repeated request changes nothing on it.
  if (m_timers.contains(id)) {
    if (DebugU::enabled()) DebugU::LogError(LogPrefix() + " timer[" + id + "] already exists;");
    return;
  }
  if (m_timerArray.size() >= kMaxTimers) {
    Engine::Debug::LogError(LogPrefix() + " timer[" + id + "] refused: at most 255 timers;");
    return;
  }
  GameTimer* timer = group->gameObject()->AddComponent<GameTimer>();
  timer->Init(id, interval, maxValue, options, DataSaveLocation::LOCAL);
  timer->SetGroup(group);
  // Timers start disabled, and UpdateTimers skips them until GetTimer or EnableTimer is called for
  // the id.
  timer->SetEnabled(false);
  m_timers[id] = timer;
  m_timerArray.emplace_back(timer);
}

void GameTimerManager::CreateTimer(const std::string& id, TimeSpan interval, int maxValue, GameTimerOptions options) {
  CreateTimer("default", id, interval, m_defaultTimersUpdateInterval, maxValue, options);
}

void GameTimerManager::CreateTimer(const std::string& id, TimeSpan interval, float updateInterval, int maxValue,
                                   GameTimerOptions options) {
  CreateTimer("default", id, interval, updateInterval, maxValue, options);
}

void GameTimerManager::CreateTimer(const std::string& group, const std::string& id, TimeSpan interval, int maxValue,
                                   GameTimerOptions options) {
  CreateTimer(group, id, interval, m_defaultTimersUpdateInterval, maxValue, options);
}

GameTimer* GameTimerManager::FindTimer(const std::string& id, bool logMissing) const {
  const auto it = m_timers.find(id);
  if (it != m_timers.end() && it->second) return it->second.get();
  if (logMissing && DebugU::enabled()) DebugU::LogError(LogPrefix() + " timer[" + id + "] don't exists;");
  return nullptr;
}

GameTimer* GameTimerManager::GetTimer(const std::string& id) {
  GameTimer* timer = FindTimer(id, true);
  // Fetching a timer also switches it on, so a GetTimer call after DisableTimer undoes the
  // disabling.
  if (timer && !timer->enabled()) timer->SetEnabled(true);
  return timer;
}

void GameTimerManager::EnableTimer(const std::string& id) {
  if (GameTimer* timer = FindTimer(id, true)) timer->SetEnabled(true);
}

void GameTimerManager::DisableTimer(const std::string& id) {
  if (GameTimer* timer = FindTimer(id, true)) timer->SetEnabled(false);
}

void GameTimerManager::SaveDataAll() {
  for (const auto& timer : m_timerArray) {
    // Saves timers without the auto-save option too, as well as disabled ones.
    if (timer) timer->SaveData();
  }
}

Engine::Routine GameTimerManager::UpdateTimers() {
  while (true) {
    const float deltaTime = Engine::Time::deltaTime();
    // Time is added before the timers are walked and taken off after, so the timers of a group see
    // the same due state within a frame. With an interval of 0.9 and frames of 0.5, the second
    // frame reaches 1.0, is due, and leaves 0.1.
    for (const auto& group : m_groupArray) {
      if (group) group->UpdateInterval(deltaTime);
    }
    // By index: a listener may create timers while the list is walked.
    for (size_t i = 0; i < m_timerArray.size(); ++i) {
      // The pointer is copied out of its slot, because a timer created by a listener may make the
      // array move its storage.
      GameTimer* timer = m_timerArray[i].get();
      if (!timer || !timer->enabled()) continue;
      GameTimerGroup* group = timer->group();
      if (!group || !group->canUpdate()) continue;
      timer->OnUpdate(*m_dateTimeFeeder);
      ActionExtensions::Fire(onTimerUpdate, timer->id());
    }
    for (size_t i = 0; i < m_groupArray.size(); ++i) {
      if (GameTimerGroup* group = m_groupArray[i].get()) group->ResetInterval();
    }
    // How often this loop gets to a timer affects just how fresh its value is; the refill amount
    // comes from the clock.
    co_await Engine::NextFrame();
  }
}

}  // namespace Vantiry::Game
