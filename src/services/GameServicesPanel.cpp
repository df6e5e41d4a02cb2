/*
 * Builds the text of the achievements and leaderboards screens and puts it on a panel instantiated
 * from a template. Install hands the two Show functions to GameServices, which then decides when
 * they run. Each gathers its lines afresh from the settings and GameServices, then passes them
 * with a heading to Open, which replaces any panel found and lets Fill split the lines over two
 * columns. No list is kept between openings, so an open panel shows the state at the moment it was
 * opened.
 */
#include "services/GameServicesPanel.h"

#include <algorithm>

#include "core/GameServices.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UILabel.h"
#include "services/AchievementTitles.h"
#include "services/ServicesSettings.h"

namespace {

constexpr const char* kLogContext = "GameServicesPanel";

using Vantiry::Game::GameServices;

// Puts a line break before each line once the text is non-empty, so none trails. An empty range
// gives an empty string, which blanks the column it is set on.
std::string Join(std::vector<std::string>::const_iterator from, std::vector<std::string>::const_iterator to) {
  std::string text;
  for (auto it = from; it != to; ++it) text += (text.empty() ? "" : "\n") + *it;
  return text;
}

}  // namespace

void GameServicesPanel::Install() { GameServices::SetScreens({&ShowAchievements, &ShowLeaderboards}); }

// Each achievement by the name a player reads, in the current language, sorted by it; an unlocked
// one in green, a locked one in grey (colour says it, so no word needs a translation).
std::vector<GameServicesPanel::AchievementLine> GameServicesPanel::AchievementLines() {
  std::vector<AchievementLine> lines;
  for (const auto& [name, id] : ServicesSettings::current().achievements)
    lines.push_back({AchievementTitles::Of(name), GameServices::AchievementUnlocked(id)});
  // Plain byte order, not the language's own: capitals sort before lower case, and accented
  // letters in UTF-8 come after all of ASCII.
  std::sort(lines.begin(), lines.end(), [](const AchievementLine& a, const AchievementLine& b) { return a.title < b.title; });
  return lines;
}

std::string GameServicesPanel::AchievementLine::text() const {
  // The closing [-] ends the colour, so it cannot run on into the next line of the same label.
  return (unlocked ? kUnlockedColour : kLockedColour) + title + "[-]";
}

std::vector<std::string> GameServicesPanel::LeaderboardLines(const std::string& leaderboard) {
  std::vector<std::string> lines;
  for (const auto& [name, id] : ServicesSettings::current().leaderboards) {
    // The filter compares the configured id, not the name shown. An empty filter keeps every
    // board; an id that is not configured leaves the list empty and the panel with just its
    // heading.
    if (!leaderboard.empty() && id != leaderboard) continue;
    const auto best = GameServices::LeaderboardBest(id);
    // Tests whether a best score exists, not its value, so a best of 0 shows as 0 and only a board
    // without one gets the grey dash.
    lines.push_back(name + "  " + (best ? "[FFD24A]" + std::to_string(*best) + "[-]" : std::string("[808080]-[-]")));
  }
  return lines;
}

void GameServicesPanel::ShowAchievements() {
  const std::vector<AchievementLine> achievements = AchievementLines();
  // Counted from the same list that is drawn, so heading and lines agree: 3 unlocked among 25
  // gives "3/25".
  const auto unlocked = std::count_if(achievements.begin(), achievements.end(),
                                      [](const AchievementLine& line) { return line.unlocked; });
  const std::string count = std::to_string(unlocked) + "/" + std::to_string(achievements.size());
  Engine::Debug::Log("achievements: " + std::to_string(unlocked) + " of " + std::to_string(achievements.size()) + " unlocked",
                     kLogContext);
  std::vector<std::string> lines;
  for (const AchievementLine& line : achievements) lines.push_back(line.text());
  Open(Strings::MENU_ACHIEVEMENTS.str() + "  " + count, lines);
}

void GameServicesPanel::ShowLeaderboards(const std::string& leaderboard) {
  Engine::Debug::Log("leaderboards" + (leaderboard.empty() ? std::string() : " " + leaderboard), kLogContext);
  Open(Strings::MENU_LEADERBOARDS.str(), LeaderboardLines(leaderboard));
}

void GameServicesPanel::Open(const std::string& heading, const std::vector<std::string>& lines) {
  // The old panel goes at once, before the new one is instantiated, so the search by type cannot
  // meet both on the next opening.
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
  // The minimum keeps the split inside the list. With 25 lines, 20 go left and 5 right; with 12,
  // all go left and the right column is emptied. The right column has no limit of its own: 45
  // lines put 25 there.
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
