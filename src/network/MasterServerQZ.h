#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Message.h"
#include "platform/engine/Ref.h"

class ServerRCPs;

// The persistent holder of the link to the lobby service: the first one lives across scenes, a
// later one removes itself. The service is absent, so every operation is empty.
class MasterServerQZ : public Engine::Behaviour {
 public:
  static constexpr const char* kNoInstance = "MasterServer null instance;";
  static inline Engine::Ref<MasterServerQZ> m_instance;

  // Raises std::runtime_error(kNoInstance) while there is none.
  static MasterServerQZ& instance();
  static bool connected() { return false; }

  void Awake() override;
  void OnDestroy() override;

  void Init() {}
  void Connect() {}
  void Disconnect() {}
  void DisconnectFromLobbyService() {}
  void JoinMatch() {}
  void UpdatePlayers() {}
  void SendRPCToServer(const std::string& message, const std::vector<Engine::MessageArg>& args) {}
  void SendRPCToNetworkPlayer(const std::string& message, int playerIndex, const std::vector<Engine::MessageArg>& args) {}

  Engine::Ref<ServerRCPs> m_serverRCPs;
};
