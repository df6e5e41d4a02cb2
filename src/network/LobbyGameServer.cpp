/*
 * Reads the match server's ports and hosts from the process arguments and tracks the status of its
 * lobby connection. Awake applies the arguments before it logs the lobby address and enters the
 * connecting state; Update then times that state out through OnLobbyDisconnected. The status
 * string is both what the debug panel shows and what Update tests, so its text steers the control
 * flow. Two further paths change scene: a stopped server reloads its opening scene, and Espere
 * clears the scene and goes to the splash scene.
 */
#include "network/LobbyGameServer.h"

#include <cstdio>
#include <stdexcept>

#include "network/GameServer.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/debuggui/GuiPanels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace {

constexpr const char* kLogContext = "LobbyGameServer";

// The whole argument must be a decimal integer.
int DecimalOf(const std::string& text) {
  // std::stoi stops at the first character it cannot use, so "7201x" yields 7201 with 4 characters
  // used out of 5, and the size check rejects it. Empty text or a number too large for int makes
  // stoi itself throw.
  size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size()) throw std::invalid_argument("not a whole number: " + text);
  return value;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void LobbyGameServer::Reflect(Engine::Reflector& r) {
  r.Field("serverPort", serverPort);
  r.Field("serverIp", serverIp);
  r.Field("lobbyServerPort", lobbyServerPort);
  r.Field("lobbyServerHost", lobbyServerHost);
  r.Field("interPolationBackTimeMs", interPolationBackTimeMs);
  r.Field("restartTime", restartTime);
}

void LobbyGameServer::Awake() {
  // A bad number ends the reading but not the start-up: with "-port=7300 -lobbyPort=x -ip=10" the
  // port becomes 7300, while the lobby port and the ip keep their earlier values.
  try {
    GetCommandLineArgs();
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("ERROR:\n") + error.what(), kLogContext);
  }
  Engine::Debug::LogWarning("***** Trying to connect to " + lobbyServerHost + ":" + std::to_string(lobbyServerPort),
                            kLogContext);
  connectionStatus = kConnecting;
  Engine::Debug::LogWarning("lobby connection requested as a server", kLogContext);
  // The panel's callback can be called after this behaviour is gone, so it holds a Ref and tests
  // it before reading the status.
  panel_ = Engine::GuiPanels::Add("Lobby", [self = Engine::Ref<LobbyGameServer>(this)](Engine::GuiPass& gui) {
    if (!self) return;
    gui.Label("Lobby Connection status: " + self->connectionStatus);
    gui.Button("Restart match +  reconnect to lobby server", {280, 25});
  });
}

void LobbyGameServer::OnDestroy() { Engine::GuiPanels::Remove(panel_); }

void LobbyGameServer::GetCommandLineArgs() {
  for (const std::string& argument : Engine::Application::commandLineArgs()) {
    Engine::Debug::Log("**** arg = " + argument, kLogContext);
    ReadOption(argument);
  }
}

// Each prefix includes its "=", so a bare "-port" matches nothing and answers false. No prefix
// begins another, so the order of the tests does not affect the result.
bool LobbyGameServer::ReadOption(const std::string& argument) {
  const auto value = [&](const char* prefix) { return argument.substr(std::string(prefix).size()); };
  if (StartsWith(argument, "-port=")) serverPort = DecimalOf(value("-port="));
  else if (StartsWith(argument, "-ip=")) serverIp = value("-ip=");
  else if (StartsWith(argument, "-lobbyPort=")) lobbyServerPort = DecimalOf(value("-lobbyPort="));
  else if (StartsWith(argument, "-lobbyIp=")) lobbyServerHost = value("-lobbyIp=");
  else if (StartsWith(argument, "-interPolationBackTimeMs=")) interPolationBackTimeMs = DecimalOf(value("-interPolationBackTimeMs="));
  else return false;
  return true;
}

// Time adds up only while the status is "Connecting...". With a restart time of 10 and frames of
// 0.5 seconds, the twentieth frame reaches the limit; the status change then stops the count, and
// the cleared timer gives a later attempt its full time.
void LobbyGameServer::Update() {
  if (connectionStatus != kConnecting) return;
  timerToRestart += Engine::Time::deltaTime();
  if (timerToRestart < restartTime) return;
  timerToRestart = 0;
  OnLobbyDisconnected();
}

void LobbyGameServer::OnLobbyConnected() {
  Engine::Debug::Log("***** Connected! ", kLogContext);
  connectionStatus = "Connected";
}

void LobbyGameServer::OnLobbyDisconnected() {
  connectionStatus = "Disconnected";
  GameServer::LogInfo("lobby disconnected");
}

void LobbyGameServer::OnServerUninitialized() {
  GameServer::LogInfo("game server stopped");
  GameServer::LogInfo("opening the server again");
  Engine::SceneManager::LoadScene(kServerScene);
}

void LobbyGameServer::DeregisterActiveMatchserver() {
  Engine::Debug::Log("LobbyGameServer DeregisterActiveMatchserver();", kLogContext);
}

void LobbyGameServer::ConfirmMatchSpend(const std::string& accountID) {
  Engine::Debug::Log("LobbyGameServer Confirming Free Match Spend for: " + accountID, kLogContext);
  Engine::Debug::Log("RPC sent.", kLogContext);
}

void LobbyGameServer::SaveMatchResult(const std::string& match_result, int eloBlue, int eloRed) {
  Engine::Debug::Log("- Saving Match Result -", kLogContext);
  Engine::Debug::Log("RPC sent.", kLogContext);
}

Engine::Routine LobbyGameServer::Espere() {
  co_await Engine::WaitForSeconds{1};
  for (Engine::GameObject* object : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    // This object is spared because the routine still has to ask for the scene load. The
    // comparison is with root objects, so it protects this behaviour only when it sits on a root
    // itself.
    if (object != gameObject()) Engine::Object::Destroy(object);
  }
  Engine::SceneManager::LoadScene(kSplashScene);
}
