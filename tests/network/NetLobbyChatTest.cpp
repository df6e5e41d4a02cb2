// The small pieces of the networked interface: the chat entry lines, the ping marker and the
// account-database demo panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetFixtures.h"
#include "network/ChatClient.h"
#include "network/ChatServer.h"
#include "network/DatabaseGUI.h"
#include "network/PingObject.h"
#include "platform/debuggui/GuiPanels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/MeshRenderer.h"

namespace NetTest {
namespace {

// Typed characters arrive as Text events of their own, apart from the key events that Key builds.
// A test can therefore put an Enter and some text into one frame or into separate ones.
Engine::InputEvent Typed(const std::string& text) {
  Engine::InputEvent event;
  event.type = Engine::InputEvent::Type::Text;
  event.text = text;
  return event;
}

Engine::InputEvent Key(Engine::KeyCode key, bool down) {
  Engine::InputEvent event;
  event.type = down ? Engine::InputEvent::Type::KeyDown : Engine::InputEvent::Type::KeyUp;
  event.key = key;
  return event;
}

// The tests create the component they need on a bare object and drive it through queued key and
// text events, elapsed time or, for the database panel, a scripted GUI pass. Press and Type spend
// whole frames, so what they cause can be checked right after they return.
class NetLobbyChatTest : public NetworkFixture {
 protected:
  // One frame per press, as a player types.
  void Press(Engine::KeyCode key) {
    // Down and up are queued in separate frames, so the key is seen held for a frame before it is
    // released.
    QueueFrame({Key(key, true)});
    QueueFrame({Key(key, false)});
    Frames(2);
  }
  void Type(const std::string& text) {
    QueueFrame({Typed(text)});
    Frames(1);
  }
};

TEST_F(NetLobbyChatTest, OnTheClientEnterOpensTheLineAndEnterClosesItKeepingWhatWasTyped) {
  auto* chat = Engine::GameObject::Create("Chat")->AddComponent<ChatClient>();
  // Backspace on an empty, closed line must leave it empty rather than remove a character that is
  // not there.
  Press(Engine::KeyCode::Backspace);
  EXPECT_EQ(chat->input, "");
  Type("x");
  EXPECT_EQ(chat->input, "") << "closed: typing goes nowhere";
  Press(Engine::KeyCode::Return);
  EXPECT_TRUE(ChatClient::isEnabled);
  Type("h");
  Type("i");
  Press(Engine::KeyCode::Return);
  EXPECT_EQ(chat->input, "hi");
  EXPECT_FALSE(ChatClient::isEnabled);
  const bool cursor = chat->showCursor;
  // 0.55 s spans one half-second blink but not two, so the flag must have flipped. After a full
  // second it could be back at its old value.
  Seconds(0.55f);
  EXPECT_NE(chat->showCursor, cursor) << "the cursor blinks every half second";
}

TEST_F(NetLobbyChatTest, OnTheServerTheLineIsOpenOnlyWithinTheFrameOfItsEnter) {
  auto* chat = Engine::GameObject::Create("Chat")->AddComponent<ChatServer>();
  Press(Engine::KeyCode::Return);
  EXPECT_FALSE(ChatServer::isEnabled);
  Type("h");
  EXPECT_EQ(chat->input, "");
  // Enter and the text share one frame here, in contrast to the separate frames above. The line
  // still has to be closed once that frame is over.
  QueueFrame({Key(Engine::KeyCode::Return, true), Typed("ok")});
  Frames(1);
  EXPECT_FALSE(ChatServer::isEnabled);
}

TEST_F(NetLobbyChatTest, ASecondPingRestartsTheHideTimerWithItsOwnDuration) {
  auto* ping = Engine::GameObject::Create("Ping")->AddComponent<PingObject>();
  auto* marker = Engine::GameObject::Create("Marker", ping->transform());
  marker->AddComponent<Engine::MeshRenderer>();
  auto* ring = Engine::GameObject::Create("Ring", ping->transform());
  ring->AddComponent<Engine::MeshRenderer>();
  ring->transform()->SetLocalScale({5, 5, 5});
  // Both targets are assigned before the first frame runs. In that frame the ping takes their
  // renderers, hides the marker and brings the ring's scale from 5 to 1.
  ping->target_3D = marker->transform();
  ping->target_mini_map = ring->transform();
  Frames(1);
  EXPECT_FALSE(ping->target_3D_renderer->enabled());
  EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 1);

  ping->ShowPing({1, 0, 1});
  // The second ping comes at 3 s and the check at 5 s, past the 4 s of the first, so a timer left
  // over from the first would have hidden the marker by then.
  Seconds(3);
  ping->ShowPingStructure({2, 0, 2});
  Seconds(2);
  EXPECT_TRUE(ping->showing) << "the first ping's 4 s no longer hide it";
  EXPECT_TRUE(ping->target_3D_renderer->enabled());
  // This ends 12.5 s after the second ping, by which time its own duration must have run out.
  Seconds(10.5f);
  EXPECT_FALSE(ping->showing);
  EXPECT_FALSE(ping->target_mini_map_renderer->enabled());
}

// Records the panel's elements and presses the buttons named.
class PressingPass final : public Engine::GuiPass {
 public:
  // An empty rating means that the field is left alone: TextField then hands back the text the
  // panel passed in.
  explicit PressingPass(std::vector<std::string> presses, std::string rating = "")
      : presses_(std::move(presses)), rating_(std::move(rating)) {}
  void Label(const std::string& text, Engine::Color) override { labels.push_back(text); }
  // A named button reports its press only while the pass is enabled. This is how a button drawn
  // after SetEnabled(false) stays without effect, and a button that is not named is never pressed.
  bool Button(const std::string& text, Engine::Vector2) override {
    for (const std::string& press : presses_)
      if (press == text) return enabled_;
    return false;
  }
  // Only the field with the id "eloRating" is overwritten. Any other field echoes its text, so the
  // panel's other values survive the pass.
  std::string TextField(const std::string& id, const std::string& text, float) override {
    return id == "eloRating" && !rating_.empty() ? rating_ : text;
  }
  int Toolbar(const std::string&, int selected, const std::vector<std::string>&) override { return selected; }
  void Space(float) override {}
  void FlexibleSpace() override {}
  void BeginRow() override {}
  void EndRow() override {}
  void SetEnabled(bool enabled) override { enabled_ = enabled; }

  std::vector<std::string> labels;

 private:
  std::vector<std::string> presses_;
  std::string rating_;
  bool enabled_ = true;
};

TEST_F(NetLobbyChatTest, TheDatabasePanelReportsItsRequestsAndKeepsARatingThatIsNoNumber) {
  auto* panel = Engine::GameObject::Create("Database")->AddComponent<DatabaseGUI>();
  Frames(1);
  // 36 characters are the 32 hexadecimal digits of the id and the 4 hyphens between its groups.
  EXPECT_EQ(panel->internalAccountID.size(), 36u) << "a unique id in its text form";
  // "7x" begins with a digit but is not a number as a whole. The rating must stay at 45 and not
  // become 7, and the save request goes out all the same.
  PressingPass write({"Write to database"}, "7x");
  panel->OnGUI_Database(write);
  EXPECT_EQ(panel->displayHudMessage, "SaveAccount RPC sent to server");
  EXPECT_EQ(panel->eloRating, 45);
  PressingPass refresh({"Get/Refresh Account list"}, "60");
  panel->OnGUI_Database(refresh);
  EXPECT_EQ(panel->eloRating, 60);
  EXPECT_FALSE(panel->enableRefreshListButton);
  // The message is cleared so that an ignored press can be told from one that writes the same text
  // again.
  panel->displayHudMessage.clear();
  PressingPass again({"Get/Refresh Account list"});
  panel->OnGUI_Database(again);
  EXPECT_EQ(panel->displayHudMessage, "") << "drawn disabled after the first request";
  panel->internalAccountIDs = {"a", "b"};
  // The pass answers yes to each button labelled "Delete", and the list of two accounts has to be
  // empty after a single drawing.
  PressingPass remove({"Delete"});
  panel->OnGUI_Database(remove);
  EXPECT_TRUE(panel->internalAccountIDs.empty());
  EXPECT_EQ(panel->displayHudMessage, "DeleteAccount RPC sent to server");
}

}  // namespace
}  // namespace NetTest
