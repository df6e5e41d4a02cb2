#pragma once

#include <optional>

#include "network/Network.h"

// Sets the networked role for one scope (a test, or a part of one) and puts the shipped answer
// back when the scope ends, a failing assertion's early return included:
//   ScopedNetworkRole server(NetworkRole::Server);
class ScopedNetworkRole {
 public:
  explicit ScopedNetworkRole(NetworkRole role) { Network::OverrideRole(role); }
  ~ScopedNetworkRole() { Network::OverrideRole(std::nullopt); }
  ScopedNetworkRole(const ScopedNetworkRole&) = delete;
  ScopedNetworkRole& operator=(const ScopedNetworkRole&) = delete;
};
