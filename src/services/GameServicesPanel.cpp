#include "services/GameServicesPanel.h"

#include <algorithm>

#include "core/GameServices.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UILabel.h"
#include "services/ServicesSettings.h"

namespace {

constexpr const char* kLogContext = "GameServicesPanel";

using Vantiry::Game::GameServices;

std::string Join(std::vector<std::string>::const_iterator from, std::vector<std::string>::const_iterator to) {
  std::string text;
  for (auto it = from; it != to; ++it) text += (text.empty() ? "" : "\n") + *it;
  return text;
}

}  // namespace

void GameServicesPanel::Install() { GameServices::SetScreens({&ShowAchievements, &ShowLeaderboards}); }

std::vector<std::string> GameServicesPanel::AchievementLines() {
  std::vector<std::string> lines;
  for (const auto& [name, id] : ServicesSettings::current().achievements)
    lines.push_back(name + "  " + (GameServices::AchievementUnlocked(id) ? "[00FF00]unlocked[-]" : "[808080]locked[-]"));
  return lines;
}

std::vector<std::string> GameServicesPanel::LeaderboardLines(const std::string& leaderboard) {
  std::vector<std::string> lines;
  for (const auto& [name, id] : ServicesSettings::current().leaderboards) {
    if (!leaderboard.empty() && id != leaderboard) continue;
    const auto best = GameServices::LeaderboardBest(id);
    lines.push_back(name + "  " + (best ? "[FFD24A]" + std::to_string(*best) + "[-]" : std::string("[808080]-[-]")));
  }
  return lines;
}

void GameServicesPanel::ShowAchievements() {
  const std::vector<std::string> lines = AchievementLines();
  const auto unlocked = std::count_if(lines.begin(), lines.end(),
                                      [](const std::string& line) { return line.find("unlocked") != std::string::npos; });
  Engine::Debug::Log("achievements: " + std::to_string(unlocked) + " of " + std::to_string(lines.size()) + " unlocked",
                     kLogContext);
  Open("Achievements", lines);
}

void GameServicesPanel::ShowLeaderboards(const std::string& leaderboard) {
  Engine::Debug::Log("leaderboards" + (leaderboard.empty() ? std::string() : " " + leaderboard), kLogContext);
  Open("Leaderboards", LeaderboardLines(leaderboard));
}

void GameServicesPanel::Open(const std::string& heading, const std::vector<std::string>& lines) {
  if (GameServicesPanel* open = Engine::GameObject::FindObjectOfType<GameServicesPanel>())
    Engine::Object::DestroyImmediate(open->gameObject());
  const auto panelTemplate = Engine::Resources::LoadTemplate(kTemplate);
  Engine::GameObject* object = panelTemplate ? Engine::Object::Instantiate(panelTemplate.get()) : nullptr;
  GameServicesPanel* panel = object ? object->GetComponent<GameServicesPanel>() : nullptr;
  if (!panel) {
    Engine::Debug::LogError(std::string("the panel template ") + kTemplate + " is missing; nothing drawn", kLogContext);
    return;
  }
  panel->Fill(heading, lines);
}

void GameServicesPanel::Fill(const std::string& heading, const std::vector<std::string>& lines) {
  if (title) title->SetText(heading);
  const auto split = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), kLinesPerColumn));
  if (leftColumn) leftColumn->SetText(Join(lines.begin(), split));
  if (rightColumn) rightColumn->SetText(Join(split, lines.end()));
}

void GameServicesPanel::Reflect(Engine::Reflector& r) {
  r.Field("title", title);
  r.Field("leftColumn", leftColumn);
  r.Field("rightColumn", rightColumn);
}

void GameServicesPanel::Close() { Engine::Object::Destroy(gameObject()); }
