#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"

namespace Engine {

struct PlayfieldCounts {
  int heroesPerSide = 5;
  int minionsPerSide = 30;
  int towersPerSide = 3;  // plus one Nexus per side
};

// A match-like scene made only of procedural shapes: a lit ground with three lanes and a river,
// blue towers and Nexus on the left, red on the right, heroes and minion waves of both sides,
// a range ring, tower shots, particles, health bars and a small HUD on the GUI camera. Drawn by
// the renderer's tests and its frame-time benchmark.
class TestPlayfield {
 public:
  using Counts = PlayfieldCounts;
  enum class View { Overview, MatchCamera };

  explicit TestPlayfield(Counts counts = Counts());
  ~TestPlayfield();
  TestPlayfield(const TestPlayfield&) = delete;
  TestPlayfield& operator=(const TestPlayfield&) = delete;

  // Replaces the frame's contents with the scene at `time` seconds, for a screen of `screenSize`.
  void Build(RenderFrame& frame, float time, Vector2Int screenSize);
  void SetView(View view) { view_ = view; }
  void SetNight(bool night) { night_ = night; }
  RenderCamera WorldCamera(Vector2Int screenSize) const;

 private:
  struct Art;
  struct Unit;
  struct Structure;

  void PlaceUnits();
  void AddGround(RenderFrame& frame) const;
  void AddScenery(RenderFrame& frame) const;
  void AddStructures(RenderFrame& frame, float time);
  void AddUnits(RenderFrame& frame, float time);
  void AddEffects(RenderFrame& frame, float time);
  void AddHud(RenderFrame& frame, const RenderCamera& world, Vector2Int screenSize);
  Vector3 UnitPosition(const Unit& unit, float time) const;

  Counts counts_;
  View view_ = View::Overview;
  bool night_ = false;
  std::unique_ptr<Art> art_;
  std::vector<Unit> units_;
  std::vector<Structure> structures_;
  std::vector<Vector3> trees_;
  // Storage the frame's spans point into; rebuilt by every Build.
  std::vector<std::vector<Particle>> particleSystems_;
  std::vector<std::vector<Vector3>> linePoints_;
  std::vector<Vector3> unitPositions_;
};

// Renders one frame of the test playfield and presents it; false when the renderer draws nothing.
bool RenderTestPlayfield(Renderer& renderer, float time = 1.0f,
                         TestPlayfield::View view = TestPlayfield::View::Overview, bool night = false);

}  // namespace Engine
