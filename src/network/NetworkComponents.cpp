#include "network/NetworkComponents.h"

void RegisterNetworkComponents(Engine::ComponentRegistry& registry) {}
