#include "network/NetworkResets.h"

#include "network/Network.h"

void RegisterNetworkResets(Engine::ProcessResets& resets) {
  resets.Register("Network.Role", [] { Network::OverrideRole(std::nullopt); });
}
