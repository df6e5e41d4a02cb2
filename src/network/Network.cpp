/*
 * Keeps the role answer in one process-wide optional: unset reads as Client, set wins.
 */
#include "network/Network.h"

NetworkRole Network::role() { return override_.value_or(NetworkRole::Client); }

void Network::OverrideRole(std::optional<NetworkRole> role) { override_ = role; }
