#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/StaticInstance.h"

namespace Vantiry {
namespace Game {

enum class GVOperationType { GreaterThan = 0, GreaterOrEqual = 1, LesserThan = 2, LesserOrEqual = 3, EqualsTo = 4 };

}  // namespace Game

namespace GameInternal {

// A named integer counter with a group tag. A new counter reads 0 until it is reset or set.
class GVCounter {
 public:
  GVCounter(std::string id, int initialValue, uint16_t groupTag)
      : m_id(std::move(id)), m_initialValue(initialValue), m_groupTag(groupTag) {}

  const std::string& id() const { return m_id; }
  uint16_t groupTag() const { return m_groupTag; }
  int value() const { return m_value; }

  void Add(int v) { m_value += v; }
  void Set(int v) { m_value = v; }
  void Reset() { m_value = m_initialValue; }
  // Only when the tag is 0 or the counter's own.
  void Reset(uint16_t groupTag) {
    if (groupTag == 0 || groupTag == m_groupTag) Reset();
  }
  std::string ToString() const;

 private:
  std::string m_id;
  int m_value = 0;
  int m_initialValue;
  uint16_t m_groupTag;
};

// A condition on a counter: its value compared with a target.
class GVProperty {
 public:
  GVProperty(const GVCounter* counter, Game::GVOperationType operation, int achieveValue)
      : m_achieveOpeation(operation), m_achieveValue(achieveValue), m_counter(counter) {}

  bool achieved() const;
  // value / target, clamped to 0..1.
  float progress() const;

 private:
  Game::GVOperationType m_achieveOpeation;
  int m_achieveValue;
  const GVCounter* m_counter;
};

}  // namespace GameInternal

namespace Game {

// The process-wide registry of counters and of the properties on them. Unknown ids raise
// std::out_of_range; a duplicate property id raises std::invalid_argument.
class GameValues : public StaticInstance<GameValues> {
 public:
  // A saved counter value.
  struct GVValueData {
    GVValueData(std::string id, int value) : i(std::move(id)), v(value) {}
    const std::string& counterId() const { return i; }
    int counterValue() const { return v; }
    std::string i;
    int v;
  };

  static void DefineCounter(const std::string& counterId, int initialValue, uint16_t groupTag);
  static void DefineProperty(const std::string& propertyId, const std::string& counterId, int initialValue,
                             GVOperationType operation, int achieveValue, uint16_t groupTag);
  static const GameInternal::GVProperty& GetPropertie(const std::string& propertyId);
  static std::vector<const GameInternal::GVProperty*> GetProperties(const std::vector<std::string>& propertyIds);
  static bool ContainsCounter(const std::string& counterId);
  static int GetValue(const std::string& counterId);
  static void SetValue(const std::string& counterId, int value);
  static void AddValue(int value, const std::vector<std::string>& countersId);
  static void ResetValues(uint16_t groupTag);
  static void ResetValues(const std::vector<std::string>& countersId);
  static void ResetAllValues();
  static std::vector<GVValueData> GetData();
  static void SetData(const std::vector<GVValueData>* data);
  static std::string ToString();

  // Forgets every counter and property (test fixtures).
  static void Clear();

 private:
  friend class StaticInstance<GameValues>;
  GameValues() = default;
  static GameInternal::GVCounter& Counter(const std::string& counterId);

  // In definition order; counters are boxed so properties can point at them.
  std::vector<std::unique_ptr<GameInternal::GVCounter>> m_counters;
  std::unordered_map<std::string, GameInternal::GVCounter*> m_counterIndex;
  std::vector<std::pair<std::string, std::unique_ptr<GameInternal::GVProperty>>> m_properties;
  std::unordered_map<std::string, GameInternal::GVProperty*> m_propertyIndex;
};

}  // namespace Game
}  // namespace Vantiry
