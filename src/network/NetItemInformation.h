#pragma once

#include "platform/engine/Behaviour.h"

// A marker of the networked store's information rows; it has no fields and no behaviour.
class NetItemInformation : public Engine::Behaviour {};
