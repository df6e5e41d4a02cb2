#pragma once

#include "platform/engine/Behaviour.h"

// Marks the altar of a networked match; how the altar heals there is not settled, so it has no
// fields and does nothing.
class NetAltarRegeneration : public Engine::Behaviour {};
