// The server process's lobby link: its options from the process's arguments, its status panel
// and restart timer; and the colour helper of the game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetFixtures.h"
#include "network/GameServer.h"
#include "network/LobbyGameServer.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/debuggui/GuiPanels.h"
#include "platform/engine/GameObject.h"

namespace NetTest {
namespace {

// Records what a panel draws and presses nothing.
class RecordingPass final : public Engine::GuiPass {
 public:
  void Label(const std::string& text, Engine::Color) override { drawn.push_back(text); }
  // The brackets tell a button from a label in the record. Returning false means "not pressed", so
  // drawing the panel cannot start the restart behind its button.
  bool Button(const std::string& text, Engine::Vector2 size) override {
    drawn.push_back("[" + text + "]");
    buttonSize = size;
    return false;
  }
  // Fields and toolbars give back what they were given, so a drawing pass changes no value.
  std::string TextField(const std::string&, const std::string& text, float) override { return text; }
  int Toolbar(const std::string&, int selected, const std::vector<std::string>&) override { return selected; }
  void Space(float) override {}
  void FlexibleSpace() override {}
  void BeginRow() override {}
  void EndRow() override {}
  void SetEnabled(bool) override {}

  std::vector<std::string> drawn;
  Engine::Vector2 buttonSize{};
};

class NetGameServerLobbyTest : public NetworkFixture {
 protected:
  LobbyGameServer* Start(std::vector<std::string> arguments) {
    // The arguments must be in place before the component is added, since it reads them while
    // being added: the tests check the ports without running a frame.
    Engine::Application::SetCommandLineArgs(std::move(arguments));
    return Engine::GameObject::Create("LobbyGameServer")->AddComponent<LobbyGameServer>();
  }
};

TEST_F(NetGameServerLobbyTest, ThePortsAreReadInEitherOrderAndABadNumberStopsTheReading) {
  // The second order also has an unknown argument between the ports, which must be passed over
  // without ending the reading.
  for (const auto& arguments : {std::vector<std::string>{"-lobbyPort=7000", "-port=7300"},
                                std::vector<std::string>{"-port=7300", "-other", "-lobbyPort=7000"}}) {
    // Opened before Start, because the messages checked below are logged during it.
    Engine::LogCapture log;
    LobbyGameServer* server = Start(arguments);
    EXPECT_EQ(server->lobbyServerPort, 7000);
    EXPECT_EQ(server->serverPort, 7300);
    EXPECT_TRUE(log.Contains("**** arg = -port=7300"));
    EXPECT_TRUE(log.Contains("***** Trying to connect to 127.0.0.1:7000"));
    Engine::Object::DestroyImmediate(server->gameObject());
  }
  Engine::LogCapture log;
  // The port before the bad number is kept, the lobby port stays at its default of 7183, and the
  // address after it is not reached. "70x0" is refused as a whole, not read as 70.
  LobbyGameServer* server = Start({"-port=7300", "-lobbyPort=70x0", "-ip=10.0.0.2"});
  EXPECT_EQ(server->serverPort, 7300);
  EXPECT_EQ(server->lobbyServerPort, 7183);
  EXPECT_EQ(server->serverIp, "127.0.0.1") << "the reading stopped at the bad number";
  EXPECT_TRUE(log.Contains("ERROR:\n"));
  EXPECT_EQ(server->connectionStatus, LobbyGameServer::kConnecting);
}

TEST_F(NetGameServerLobbyTest, TheStatusPanelShowsConnectingUntilTheRestartTimeThenDisconnected) {
  LobbyGameServer* server = Start({});
  ASSERT_EQ(Engine::GuiPanels::count(), 1u);
  RecordingPass pass;
  // Draws every registered panel into the recorder. The count of 1 above makes sure that the texts
  // come from this server alone.
  Engine::GuiPanels::DrawAll([&](const std::string&, const Engine::GuiPanels::Draw& draw) { draw(pass); });
  ASSERT_EQ(pass.drawn.size(), 2u);
  EXPECT_EQ(pass.drawn[0], "Lobby Connection status: Connecting...");
  EXPECT_EQ(pass.drawn[1], "[Restart match +  reconnect to lobby server]");
  EXPECT_EQ(pass.buttonSize.x, 280);
  EXPECT_EQ(pass.buttonSize.y, 25);
  // 700 frames are about 11.7 seconds. That is an upper limit for the wait, which ends as soon as
  // the status changes.
  ASSERT_TRUE(FramesUntil([&] { return server->connectionStatus == "Disconnected"; }, 700));
  Engine::LogCapture log;
  // Called directly, as no lobby answers in the test. A late connection must still replace
  // "Disconnected".
  server->OnLobbyConnected();
  EXPECT_EQ(server->connectionStatus, "Connected");
  EXPECT_TRUE(log.Contains("***** Connected! "));
  Engine::Object::DestroyImmediate(server->gameObject());
  // The panel must leave the registry with its object, or later drawing would call into a
  // destroyed server.
  EXPECT_EQ(Engine::GuiPanels::count(), 0u);
}

TEST(NetGameServerColourTest, HueSectorsGiveThePrimaryColoursAndAFullTurnIsRedAgain) {
  // The hue is in degrees with sectors of 60, so 360 would open a seventh sector and has to wrap
  // round to red. With no saturation the hue does not matter: 200 at value 0.5 is plain grey.
  const struct {
    float h, s, v;
    Engine::Color expected;
  } cases[] = {{0, 1, 1, {1, 0, 0}}, {120, 1, 1, {0, 1, 0}}, {240, 1, 1, {0, 0, 1}},
               {360, 1, 1, {1, 0, 0}}, {200, 0, 0.5f, {0.5f, 0.5f, 0.5f}}, {300, 1, 1, {1, 0, 1}}};
  for (const auto& c : cases) {
    const Engine::Color colour = GameServer::HSVToRGB(c.h, c.s, c.v);
    EXPECT_FLOAT_EQ(colour.r, c.expected.r) << c.h;
    EXPECT_FLOAT_EQ(colour.g, c.expected.g) << c.h;
    EXPECT_FLOAT_EQ(colour.b, c.expected.b) << c.h;
    EXPECT_EQ(colour.a, 1) << c.h;
  }
}

}  // namespace
}  // namespace NetTest
