#pragma once

#include "platform/engine/Behaviour.h"

// The networked items that show nothing of their own on a device yet: the components exist so that
// the networked item objects can carry them.
class NetItemAreaBuffAndHealthOverTime : public Engine::Behaviour {};
class NetItemConcussionBomb : public Engine::Behaviour {};
class NetItemEarthquake : public Engine::Behaviour {};
class NetItemHealthAndBuff : public Engine::Behaviour {};
class NetItemHealthOverTime : public Engine::Behaviour {};
class NetItemHeroBuff : public Engine::Behaviour {};
class NetItemHeroBuffPassive : public Engine::Behaviour {};
class NetItemTeleport : public Engine::Behaviour {};
