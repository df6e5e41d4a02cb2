#pragma once

#include "platform/engine/Behaviour.h"

// Marks of the networked skill objects for the editor: no fields, nothing looks them up.
class NetClaimLifeWrapper : public Engine::Behaviour {};
class NetDevourMindWrapper : public Engine::Behaviour {};
class NetEagleFlightWrapper : public Engine::Behaviour {};
class NetFlameOfHopeWrapper : public Engine::Behaviour {};
class NetGhostWrapper : public Engine::Behaviour {};
class NetHiveMindWrapper : public Engine::Behaviour {};
class NetHornetNestWrapper : public Engine::Behaviour {};
class NetLayOnHandsWrapper : public Engine::Behaviour {};
class NetPillbugWrapper : public Engine::Behaviour {};
class NetPoisonBoltWrapper : public Engine::Behaviour {};
class NetSummoningWrapper : public Engine::Behaviour {};
// A hero model's receiver of animation events in the networked mode; it receives none yet.
class NetAnimationSkillEvent : public Engine::Behaviour {};
