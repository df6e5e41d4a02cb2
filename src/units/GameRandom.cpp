/*
 * Forwards draws to the engine, guarding the integer form against empty ranges.
 */
#include "units/GameRandom.h"

#include "platform/base/Random.h"

float GameRandom::Range(float min, float max) { return Engine::Random::Range(min, max); }

int GameRandom::Range(int min, int max) { return max <= min ? min : Engine::Random::Range(min, max); }
