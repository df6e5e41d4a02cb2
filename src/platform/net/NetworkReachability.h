#pragma once

#include <optional>

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// How the device reaches the network. A desktop has no carrier link: any interface that is up,
// other than the loopback one, with an address, counts as the local area network.
class Network {
 public:
  static NetworkReachability reachability();
  // Stands in for the device's answer until cleared (tests of what depends on the link).
  static void OverrideReachability(std::optional<NetworkReachability> value);
};

}  // namespace Engine
