/*
 * Answers from the override when one is set, and otherwise scans the system's interface list anew
 * on each call. The override is a static value without a lock.
 */
#include "platform/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Engine {
namespace {

std::optional<NetworkReachability>& Override() {
  static std::optional<NetworkReachability> value;
  return value;
}

bool AnyLinkUp() {
  ifaddrs* interfaces = nullptr;
  // A failed query counts as no link.
  if (getifaddrs(&interfaces) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
    // getifaddrs may list an interface without an address, and the family could not be read from
    // it.
    if (!entry->ifa_addr) continue;
    const int family = entry->ifa_addr->sa_family;
    const unsigned flags = entry->ifa_flags;
    // IFF_UP says the interface is enabled, IFF_RUNNING that it is operational; both are needed.
    // The loop ends at the first match.
    up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
         !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return up;
}

}  // namespace

NetworkReachability Network::reachability() {
  if (Override()) return *Override();
  return AnyLinkUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Network::OverrideReachability(std::optional<NetworkReachability> value) { Override() = value; }

}  // namespace Engine
