#pragma once

#include <optional>

// Who this device is in a networked match.
enum class NetworkRole { Client, Server, Neither };

// The networked mode's role query. The game ships without a transport: every device is a client
// and never the server, so the server's steps of the networked components never run in play. Not
// the engine's Engine::Network, which tells how the device reaches the network; a file that sees
// both names that one in full.
class Network {
 public:
  static NetworkRole role();
  static bool isServer() { return role() == NetworkRole::Server; }
  static bool isClient() { return role() == NetworkRole::Client; }
  // Stands in for the shipped answer until cleared (tests of the server's steps and of a device
  // that is neither); the network folder's reset list clears it.
  static void OverrideRole(std::optional<NetworkRole> role);

 private:
  static inline std::optional<NetworkRole> override_;
};
