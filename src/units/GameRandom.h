#pragma once

// The game's one entry to random numbers, over the engine's global generator (never seeded here).
class GameRandom {
 public:
  // Both ends can come out.
  static float Range(float min, float max);
  // min up to max, max excluded; min when the range is empty.
  static int Range(int min, int max);
};
