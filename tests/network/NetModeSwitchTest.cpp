// What the single-player flow does for the networked mode: the loading manager's networked
// entry, its hand-over to the networked overlay and the overlay's end, and the lost connection.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NetFixtures.h"
#include "flow/LoadingManager.h"
#include "network/KeepOnSceneMultiplayer.h"
#include "network/NetAIStats.h"
#include "network/PlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"

namespace NetTest {
namespace {

class NetModeSwitchTest : public NetworkFixture {};

std::vector<std::shared_ptr<PlayerData>> Players(int blue, int red) {
  std::vector<std::shared_ptr<PlayerData>> players;
  for (int i = 0; i < blue; ++i) players.push_back(std::make_shared<PlayerData>("b_||||||_Blue" + std::to_string(i), i, PlayerData::TEAM_COLOR::BLUE, i));
  for (int i = 0; i < red; ++i) players.push_back(std::make_shared<PlayerData>("r_||||||_Red" + std::to_string(i), 3 + i, PlayerData::TEAM_COLOR::RED, i));
  return players;
}

TEST_F(NetModeSwitchTest, TheNetworkedLoadGoesThroughItsOverlayWhichTheMatchStartTakesAway) {
  LoadingManager& loading = LoadingManager::Ensure();
  loading.SetLoadingMultiplayerLevel("NetworkTestMatch", true, Players(3, 1));
  EXPECT_EQ(loading.players.size(), 4u);
  ASSERT_TRUE(FramesUntil([] { return KeepOnSceneMultiplayer::instance.get() != nullptr; }, 600)) << "no networked overlay";
  KeepOnSceneMultiplayer* overlay = KeepOnSceneMultiplayer::instance.get();
  EXPECT_TRUE(overlay->bluePlayers[2]->activeSelf());
  EXPECT_EQ(overlay->bluePlayersName[2]->text(), "Blue2");
  ASSERT_TRUE(FramesUntil([] { return Engine::SceneManager::GetSceneByName("NetworkTestMatch").isLoaded(); }, 600));
  // The game client starts the match, whose start dismisses the loading and with it the overlay.
  ASSERT_TRUE(FramesUntil([] { return !KeepOnSceneMultiplayer::instance; }, 600)) << "the overlay outlived the start";
  EXPECT_TRUE(Engine::GameObject::Find("AIStats")->GetComponent<NetAIStats>()->matchStarted);
}

TEST_F(NetModeSwitchTest, TheLargerTeamPlacesBothListsAtItsPivot) {
  // The networked load asks for the heroes to be shown; the frames that would carry it on do not run.
  LoadingManager& loading = LoadingManager::Ensure();
  loading.SetLoadingMultiplayerLevel("NetworkTestMatch", true, {});
  const std::pair<int, const char*> cases[] = {{1, "Pivot1"}, {2, "Pivot2"}, {3, "Pivot3"}};
  for (const auto& [players, pivot] : cases) {
    loading.players = Players(players, 1);
    auto* object = Engine::GameObject::Create("Overlay");
    object->SetActive(false);
    auto* overlay = object->AddComponent<KeepOnSceneMultiplayer>();
    overlay->teamsGroup = Engine::GameObject::Create("Teams", object->transform())->transform();
    overlay->pivot1 = Engine::GameObject::Create("Pivot1")->transform();
    overlay->pivot2 = Engine::GameObject::Create("Pivot2")->transform();
    overlay->pivot3 = Engine::GameObject::Create("Pivot3")->transform();
    overlay->pivot2->SetPosition({-60, 0, 0});
    overlay->pivot3->SetPosition({-120, 0, 0});
    object->SetActive(true);
    overlay->Adjust();
    const Engine::Transform* expected = players == 3 ? overlay->pivot3.get() : players == 2 ? overlay->pivot2.get() : overlay->pivot1.get();
    EXPECT_EQ(overlay->teamsGroup->position().x, expected->position().x) << pivot;
    Engine::Object::DestroyImmediate(object);
  }
}

TEST_F(NetModeSwitchTest, ALostConnectionsPopupSendsThePlayerBackToTheMenu) {
  LoadingManager& loading = LoadingManager::Ensure();
  loading.gameObject()->SendMessage("OnDisconnectedFromServer");
  EXPECT_EQ(loading.levelToLoad(), "MainMenu_03");
}

}  // namespace
}  // namespace NetTest
