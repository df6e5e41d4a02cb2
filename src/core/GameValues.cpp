/*
 * Implements a registry in which integer counters are changed by id and properties compare those
 * counters with targets. A property stores no result: it reads its counter through a raw pointer
 * each time it is asked, so a change to the counter shows at once. The vectors own the objects and
 * keep definition order, while the maps hold bare pointers into them for lookup. Counters must be
 * defined before their values are read, set or loaded, because an unknown id throws.
 */
#include "core/GameValues.h"

#include <algorithm>
#include <stdexcept>

#include "core/DebugU.h"

namespace Vantiry {
namespace GameInternal {

std::string GVCounter::ToString() const {
  return "counter(" + m_id + ") [v:" + std::to_string(m_value) + "g:" + std::to_string(m_groupTag) + "]";
}

bool GVProperty::achieved() const {
  const int value = m_counter->value();
  switch (m_achieveOpeation) {
    case Game::GVOperationType::GreaterThan: return value > m_achieveValue;
    case Game::GVOperationType::GreaterOrEqual: return value >= m_achieveValue;
    case Game::GVOperationType::LesserThan: return value < m_achieveValue;
    case Game::GVOperationType::LesserOrEqual: return value <= m_achieveValue;
    case Game::GVOperationType::EqualsTo: return value == m_achieveValue;
  }
  // Reached only with a value outside the enumerators, such as one cast from an integer; it counts
  // as not achieved.
  return false;
}

float GVProperty::progress() const {
  // Both sides are cast first, as integer division would turn 3 / 4 into 0 instead of 0.75. A
  // positive value over a target of 0 gives infinity, which ends up as 1.
  const float ratio = static_cast<float>(m_counter->value()) / static_cast<float>(m_achieveValue);
  // A NaN ratio (0 / 0) clamps to 0 as well.
  return ratio > 0.0f ? std::min(ratio, 1.0f) : 0.0f;
}

}  // namespace GameInternal

namespace Game {

GameInternal::GVCounter& GameValues::Counter(const std::string& counterId) {
  const auto& index = instance().m_counterIndex;
  const auto it = index.find(counterId);
  if (it == index.end()) throw std::out_of_range("GValues key[" + counterId + "] was not found;");
  return *it->second;
}

// The first definition wins: a repeated id keeps the existing counter with its value, initial
// value and tag, and the new arguments are ignored.
void GameValues::DefineCounter(const std::string& counterId, int initialValue, uint16_t groupTag) {
  GameValues& values = instance();
  if (values.m_counterIndex.contains(counterId)) {
    if (DebugU::enabled()) {
      DebugU::LogWarning("Unecessary DefineCounter called: Counter[" + counterId + "] is already defines");
    }
    return;
  }
  values.m_counters.push_back(std::make_unique<GameInternal::GVCounter>(counterId, initialValue, groupTag));
  // The pointer stays valid when the vector grows, because growth moves the unique_ptrs and not
  // the counters they own.
  values.m_counterIndex[counterId] = values.m_counters.back().get();
}

void GameValues::DefineProperty(const std::string& propertyId, const std::string& counterId, int initialValue,
                                GVOperationType operation, int achieveValue, uint16_t groupTag) {
  // Several properties may share a counter, in which case this call changes nothing. It also runs
  // before the duplicate check, so a counter it creates remains even if the property is then
  // refused.
  DefineCounter(counterId, initialValue, groupTag);
  GameValues& values = instance();
  if (values.m_propertyIndex.contains(propertyId)) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + propertyId);
  }
  auto property = std::make_unique<GameInternal::GVProperty>(values.m_counterIndex[counterId], operation, achieveValue);
  // The raw pointer has to be taken before the move below, which leaves the local unique_ptr null.
  values.m_propertyIndex[propertyId] = property.get();
  values.m_properties.emplace_back(propertyId, std::move(property));
}

const GameInternal::GVProperty& GameValues::GetPropertie(const std::string& propertyId) {
  const auto& index = instance().m_propertyIndex;
  const auto it = index.find(propertyId);
  if (it == index.end()) throw std::out_of_range("GProperty key[" + propertyId + "] was not found;");
  return *it->second;
}

// Results follow the order of the ids, repeats included. One unknown id throws, so no partial list
// is returned.
std::vector<const GameInternal::GVProperty*> GameValues::GetProperties(const std::vector<std::string>& propertyIds) {
  std::vector<const GameInternal::GVProperty*> found;
  for (const std::string& id : propertyIds) found.push_back(&GetPropertie(id));
  return found;
}

bool GameValues::ContainsCounter(const std::string& counterId) { return instance().m_counterIndex.contains(counterId); }

int GameValues::GetValue(const std::string& counterId) {
  const auto& index = instance().m_counterIndex;
  const auto it = index.find(counterId);
  if (it == index.end()) throw std::out_of_range("GValue key[" + counterId + "] was not found;");
  return it->second->value();
}

void GameValues::SetValue(const std::string& counterId, int value) { Counter(counterId).Set(value); }

// Applied id by id: an id listed twice gets the value twice, and an unknown id throws after the
// counters before it have already changed.
void GameValues::AddValue(int value, const std::vector<std::string>& countersId) {
  for (const std::string& id : countersId) Counter(id).Add(value);
}

void GameValues::ResetValues(uint16_t groupTag) {
  for (const auto& counter : instance().m_counters) counter->Reset(groupTag);
}

void GameValues::ResetValues(const std::vector<std::string>& countersId) {
  for (const std::string& id : countersId) Counter(id).Reset();
}

void GameValues::ResetAllValues() {
  for (const auto& counter : instance().m_counters) counter->Reset();
}

std::vector<GameValues::GVValueData> GameValues::GetData() {
  std::vector<GVValueData> data;
  for (const auto& counter : instance().m_counters) data.emplace_back(counter->id(), counter->value());
  return data;
}

// Null data is ignored, and counters without a record keep their value. A record with an unknown
// id throws, leaving the earlier records applied.
void GameValues::SetData(const std::vector<GVValueData>* data) {
  if (!data) return;
  for (const GVValueData& record : *data) SetValue(record.i, record.v);
}

std::string GameValues::ToString() {
  const GameValues& values = instance();
  std::string text = "properties:[";
  for (size_t i = 0; i < values.m_properties.size(); ++i) {
    text += values.m_properties[i].first;
    text += i + 1 < values.m_properties.size() ? ", " : "]\ncounters:[";
  }
  for (size_t i = 0; i < values.m_counters.size(); ++i) {
    text += values.m_counters[i]->ToString();
    text += i + 1 < values.m_counters.size() ? ", " : "]";
  }
  return text;
}

// Destroys the objects themselves, so references and pointers obtained from GetPropertie or
// GetProperties must not be used afterwards.
void GameValues::Clear() {
  GameValues& values = instance();
  values.m_properties.clear();
  values.m_propertyIndex.clear();
  values.m_counterIndex.clear();
  values.m_counters.clear();
}

}  // namespace Game
}  // namespace Vantiry
