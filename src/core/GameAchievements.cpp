/*
 * Keeps achievements in definition order and finds them by id through a second index. A check
 * walks the list, asks the achievements of the wanted group to test their conditions, and returns
 * those that completed just now. GetData and SetData carry only the achieved flags, so the
 * definitions must be in place before saved flags are applied.
 */
#include "core/GameAchievements.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "core/ActionExtensions.h"

namespace Vantiry::Game {

GAAchievement::GAAchievement(std::string id, std::string name, std::string description, uint16_t groupTag,
                             std::vector<const GameInternal::GVProperty*> properties)
    : GAAchievement(std::move(id), "", std::move(name), std::move(description), groupTag, std::move(properties)) {}

GAAchievement::GAAchievement(std::string id, std::string otherId, std::string name, std::string description,
                             uint16_t groupTag, std::vector<const GameInternal::GVProperty*> properties)
    : m_id(std::move(id)),
      m_otherId(std::move(otherId)),
      m_name(std::move(name)),
      m_description(std::move(description)),
      m_groupTag(groupTag),
      m_properties(std::move(properties)) {}

// Stops at the first condition that does not hold. With no conditions the loop leaves the result
// true, so such an achievement completes on its first check.
bool GAAchievement::CheckAchieved() {
  if (m_achieved) return false;
  bool all = true;
  for (const GameInternal::GVProperty* property : m_properties) {
    if (!property->achieved()) {
      all = false;
      break;
    }
  }
  m_achieved = all;
  return m_achieved;
}

float GAAchievement::GetProgress() const {
  if (m_properties.empty()) return std::numeric_limits<float>::quiet_NaN();
  float sum = 0;
  for (const GameInternal::GVProperty* property : m_properties) sum += property->progress();
  // Conditions at 0.5 and 1.0 give 0.75, which ToString prints as "75.00 %".
  return sum / static_cast<float>(m_properties.size());
}

std::string GAAchievement::ToString() const {
  const float progress = GetProgress();
  char percent[32];
  // Written out by hand because printf may spell this value "nan" or "-nan", depending on the
  // platform.
  if (std::isnan(progress)) {
    std::snprintf(percent, sizeof(percent), "NaN");
  } else {
    std::snprintf(percent, sizeof(percent), "%.2f %%", progress * 100.0f);
  }
  return "(" + m_name + "[id:" + m_id + " " + m_otherId + " a:" + (m_achieved ? "True" : "False") + " p:" + percent +
         "])";
}

void GameAchievements::Add(std::unique_ptr<GAAchievement> achievement) {
  GameAchievements& registry = instance();
  // Tested before anything is stored, so a duplicate leaves the registry as it was.
  if (registry.m_index.contains(achievement->id())) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + achievement->id());
  }
  // The index entry is made first, since the move below empties the pointer. The raw pointer stays
  // valid when the vector grows, because only the owning pointers are moved.
  registry.m_index[achievement->id()] = achievement.get();
  registry.m_achievements.push_back(std::move(achievement));
}

void GameAchievements::DefineAchievement(const std::string& id, const std::string& name, const std::string& description,
                                         uint16_t groupTag, const std::vector<std::string>& properties) {
  Add(std::make_unique<GAAchievement>(id, name, description, groupTag, GameValues::GetProperties(properties)));
}

void GameAchievements::DefineAchievement(const std::string& id, const std::string& otherId, const std::string& name,
                                         const std::string& description, uint16_t groupTag,
                                         const std::vector<std::string>& properties) {
  Add(std::make_unique<GAAchievement>(id, otherId, name, description, groupTag, GameValues::GetProperties(properties)));
}

std::vector<GAAchievement*> GameAchievements::CheckCompleteAchievements() { return CheckCompleteAchievements(0); }

// The check itself marks an achievement as achieved, so a caller that ignores the returned list
// will not be told of it again by the next check.
std::vector<GAAchievement*> GameAchievements::CheckCompleteAchievements(uint16_t groupTag) {
  std::vector<GAAchievement*> completed;
  for (const auto& achievement : instance().m_achievements) {
    if (groupTag != 0 && achievement->groupTag() != groupTag) continue;
    if (achievement->CheckAchieved()) completed.push_back(achievement.get());
  }
  return completed;
}

std::vector<GAAchievement*> GameAchievements::CheckCompleteAchievements(
    uint16_t groupTag, const std::function<void(GAAchievement*)>& onComplete) {
  const auto completed = CheckCompleteAchievements(groupTag);
  // Runs after the walk over the registry has ended, so a callback may define further achievements
  // without disturbing that loop. The pointers stay valid only until Clear.
  for (GAAchievement* achievement : completed) ActionExtensions::Fire(onComplete, achievement);
  return completed;
}

std::vector<GAAchievement*> GameAchievements::GetAchievements() {
  std::vector<GAAchievement*> all;
  for (const auto& achievement : instance().m_achievements) all.push_back(achievement.get());
  return all;
}

// Only the flags are reset. An achievement whose conditions still hold is reported again by the
// next check.
void GameAchievements::ResetAchievements() {
  for (const auto& achievement : instance().m_achievements) achievement->SetAchieved(false);
}

std::vector<GameAchievements::GAAchievementData> GameAchievements::GetData() {
  std::vector<GAAchievementData> data;
  for (const auto& achievement : instance().m_achievements) data.emplace_back(achievement->id(), achievement->achieved());
  return data;
}

// Null changes nothing, and achievements without a record keep their flag.
void GameAchievements::SetData(const std::vector<GAAchievementData>* data) {
  if (!data) return;
  const auto& index = instance().m_index;
  for (const GAAchievementData& record : *data) {
    const auto it = index.find(record.i);
    // Records before the unknown id have already been applied when this is thrown.
    if (it == index.end()) throw std::out_of_range("The given key '" + record.i + "' was not present in the dictionary.");
    it->second->SetAchieved(record.a == 1);
  }
}

std::string GameAchievements::ToString() {
  std::string text = "achievements:[";
  for (const auto& achievement : instance().m_achievements) text += achievement->ToString();
  return text + "]";
}

void GameAchievements::Clear() {
  GameAchievements& registry = instance();
  // The index does not own its entries, so it is emptied before the objects it points to are
  // destroyed.
  registry.m_index.clear();
  registry.m_achievements.clear();
}

}  // namespace Vantiry::Game
