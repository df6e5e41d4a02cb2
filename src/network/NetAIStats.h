#pragma once

#include "platform/engine/Behaviour.h"

// The statistics of a networked match on the scene object "AIStats", as the networked input and
// units hold it: a reference for the graphs' "statistics" variable. The clock and the counters
// belong to the networked match.
class NetAIStats : public Engine::Behaviour {};
