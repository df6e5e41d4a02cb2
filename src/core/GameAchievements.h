#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameValues.h"
#include "core/StaticInstance.h"

namespace Vantiry::Game {

// An achievement: a set of counter conditions that must all hold. It reports completion once.
class GAAchievement {
 public:
  GAAchievement(std::string id, std::string name, std::string description, uint16_t groupTag,
                std::vector<const GameInternal::GVProperty*> properties);
  GAAchievement(std::string id, std::string otherId, std::string name, std::string description, uint16_t groupTag,
                std::vector<const GameInternal::GVProperty*> properties);

  const std::string& id() const { return m_id; }
  const std::string& otherId() const { return m_otherId; }
  const std::string& name() const { return m_name; }
  const std::string& description() const { return m_description; }
  uint16_t groupTag() const { return m_groupTag; }
  const std::vector<const GameInternal::GVProperty*>& properties() const { return m_properties; }
  bool achieved() const { return m_achieved; }

  // False when already achieved; otherwise whether every condition holds now (remembered).
  bool CheckAchieved();
  void SetAchieved(bool value) { m_achieved = value; }
  // The mean progress of the conditions; not a number without conditions.
  float GetProgress() const;
  std::string ToString() const;

 private:
  std::string m_id;
  std::string m_otherId;
  std::string m_name;
  std::string m_description;
  uint16_t m_groupTag;
  std::vector<const GameInternal::GVProperty*> m_properties;
  bool m_achieved = false;
};

// The process-wide registry of achievements. Unknown ids raise std::out_of_range, duplicates
// std::invalid_argument.
class GameAchievements : public StaticInstance<GameAchievements> {
 public:
  struct GAAchievementData {
    GAAchievementData(std::string id, bool achieved) : i(std::move(id)), a(achieved ? 1 : 0) {}
    const std::string& achievementId() const { return i; }
    bool achievementAchieved() const { return a == 1; }
    std::string i;
    int a;
  };

  static void DefineAchievement(const std::string& id, const std::string& name, const std::string& description,
                                uint16_t groupTag, const std::vector<std::string>& properties);
  static void DefineAchievement(const std::string& id, const std::string& otherId, const std::string& name,
                                const std::string& description, uint16_t groupTag,
                                const std::vector<std::string>& properties);
  static std::vector<GAAchievement*> CheckCompleteAchievements();
  // Only achievements of the tag (every one for 0) are checked.
  static std::vector<GAAchievement*> CheckCompleteAchievements(uint16_t groupTag);
  static std::vector<GAAchievement*> CheckCompleteAchievements(uint16_t groupTag,
                                                               const std::function<void(GAAchievement*)>& onComplete);
  static std::vector<GAAchievement*> GetAchievements();
  static void ResetAchievements();
  static std::vector<GAAchievementData> GetData();
  static void SetData(const std::vector<GAAchievementData>* data);
  static std::string ToString();

  // Forgets every achievement (test fixtures).
  static void Clear();

 private:
  friend class StaticInstance<GameAchievements>;
  GameAchievements() = default;
  static void Add(std::unique_ptr<GAAchievement> achievement);

  std::vector<std::unique_ptr<GAAchievement>> m_achievements;
  std::unordered_map<std::string, GAAchievement*> m_index;
};

}  // namespace Vantiry::Game
