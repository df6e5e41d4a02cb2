#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/EnumNames.h"
#include "platform/rendering/RenderComponent.h"

namespace Engine {

enum class EmitterShape { Cone, Ring, Disc };

// Camera-facing particles emitted from its object: a rate per second and a burst at the start of
// each cycle, each particle living `startLifetime` seconds while it moves, falls by `gravity`, is
// slowed by `drag`, grows from startSize to endSize and fades from startColor to endColor (or
// through the evenly spaced keys of `colorOverLife` and `sizeOverLife` when they are given). The
// `*Variation` fields spread a particle's lifetime, speed and size by up to that fraction either
// way. A cone emits from the object within `spreadAngle` of its up, from a sphere of `shapeRadius`;
// a ring from the circle of `shapeRadius` around its up axis, a disc from inside it, both pushed out
// by `radialSpeed` too (shockwaves, auras that show an area). Particles live in world space, so
// they stay behind a moving emitter, unless `localSpace` carries them with it; `scaleWithObject`
// multiplies the emitter's radius and the speeds by the object's scale, so an effect scaled to an
// area fills it with particles of their own size. Drawn in one batch; without a material they glow additively.
// Paused, or stopped with no particles left, it leaves the frame passes till it plays or emits.
class ParticleSystem : public RenderComponent {
 public:
  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 1;
  float startSpeed = 2;
  float startSize = 0.5f;
  float endSize = 0.5f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float emissionRate = 10;  // per second
  int burstCount = 0;       // at the start of every cycle
  int maxParticles = 1000;
  float shapeRadius = 0;    // emitted from a sphere of this radius around the object
  float spreadAngle = 25;   // degrees around the object's up; 180 emits every way
  Vector3 gravity;          // world units per second squared
  bool useUnscaledTime = false;
  uint32_t randomSeed = 1;
  EmitterShape shape = EmitterShape::Cone;
  float radialSpeed = 0;    // outwards from the axis, for rings and discs
  float drag = 0;           // the fraction of speed lost per second
  float lifetimeVariation = 0;
  float speedVariation = 0;
  float sizeVariation = 0;
  float rotationSpeed = 0;  // degrees per second, either way at random
  std::vector<Color> colorOverLife;
  std::vector<float> sizeOverLife;
  bool localSpace = false;
  bool scaleWithObject = false;

  void Play();
  // Ends emission; the living particles run out their lives (or vanish with `clear`).
  void Stop(bool clear = false);
  void Pause();
  void Clear();
  void Emit(int count);
  // Advances by `seconds` at once, also while paused, and leaves it paused; restart starts over.
  void Simulate(float seconds, bool restart = true);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && living() == 0; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(living()); }
  float time() const { return time_; }

  Bounds bounds() override;
  void AppendTo(RenderFrame& frame) override;
  void OnEnable() override;
  void Update() override;
  void Reflect(Reflector& reflector) override;

 private:
  // Where a particle starts, how fast and turned how is worked out only when somebody looks
  // (headless, nobody does): till then it keeps the random state its emission began with, and in
  // the fields that placing fills in, the emitter as the emission found it (position: its place,
  // velocity and rotation: its turn, size: its scale), so that the living stay small to age.
  struct Live {
    Vector3 position;  // in world space, or the emitter's with localSpace
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float rotation = 0;
    float spin = 0;
    float size = 1;  // its own factor on the size over life
    uint32_t movedUpTo = 0;  // the first of the waiting steps (counted through the runs) not taken yet
    uint64_t randomAtBirth = 0;
    bool placed = false;
    // Aged by the table of equal steps instead of step by step: its age is the table's at the
    // steps taken since `bornAt`, and it goes at the step `goesAt`.
    bool tabled = false;
    uint32_t bornAt = 0;
    uint32_t goesAt = 0;
  };
  // The fields an emission reads, four bytes each, so that a change to any of them is seen.
  struct EmitterInputs {
    uint32_t shape;
    float shapeRadius, spreadAngle, startSpeed, speedVariation, radialSpeed, startLifetime, lifetimeVariation,
        rotationSpeed, sizeVariation;
    uint32_t localSpace;
  };
  // Steps whose motion waits for somebody to look: a particle's age decides when it goes, its
  // place, speed and turn only what is drawn, so headless they are worked out only when asked,
  // and not at all for a particle that goes first. Equal steps in a row are kept as one run.
  struct WaitingStep {
    float seconds;
    float keep;  // what drag leaves of the speed
    Vector3 gravity;
    uint32_t count = 1;  // steps in the run
  };

  void Step(float seconds);
  // Ages the particles not on the table, dropping the spent ones of either kind.
  void AgeUntabled(float seconds);
  // Counts the tabled particles whose step to go has come; drops them once they are many.
  void CountTabledGone();
  // Gives every tabled particle its age and ages it step by step from here on.
  void LeaveTable();
  // Puts a new particle on the table of the steps now being taken, where its lifetime ends on it.
  void Table(Live& particle);
  // Makes room in goingBy_ for a particle going `ahead` steps from now.
  void WidenGoing(uint32_t ahead);
  void DropGone();
  size_t living() const { return particles_.size() - gone_; }
  // Moves every particle through the waiting steps, by the arithmetic of a step taken at once.
  void CatchUp();
  // A step for the particles to take when somebody looks.
  void Wait(float seconds, float keep);
  void EmitOne();
  // Emit without waking: for the steps, taken while it is awake.
  void EmitSome(int count);
  EmitterInputs InputsNow() const;
  // Gives every particle not placed yet its start, as its emission would have.
  void PlaceAll();
  static void Place(Live& particle, const EmitterInputs& inputs);
  float NextRandom();  // [0, 1)
  static float NextRandom(uint64_t& state);
  static float Spread(float variation, uint64_t& state);  // a factor from 1 - variation to 1 + variation
  float ObjectScale();
  Color ColorAt(float life) const;
  float SizeAt(float life) const;

  std::vector<Live> particles_;
  std::vector<WaitingStep> waiting_;
  uint32_t waitingSteps_ = 0;  // in all the runs
  std::vector<Particle> drawn_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool burstDone_ = false;
  float time_ = 0;
  float emitCarry_ = 0;
  uint64_t randomState_ = 0;
  bool anyUnplaced_ = false;
  EmitterInputs unplacedInputs_{};  // what the particles not placed yet were emitted with
  // Frames mostly take steps of one length: what a particle's age comes to after each number of
  // such steps is the same for all, so it is worked out once and a particle's last step found
  // when it is born. Till somebody looks, the tabled particles are not touched again.
  float tableStep_ = 0;  // the length the table is for; 0 when there is none
  std::vector<float> ages_;  // by steps taken: the age they come to, from 0
  uint32_t steps_ = 0;  // steps taken since the table was started
  size_t tabled_ = 0;   // living particles on the table
  size_t gone_ = 0;     // tabled particles spent but still in the list
  // How many of the living tabled particles go at each step to come, by the step's low bits: the
  // slots outnumber the steps any of them is ahead, so no two steps to come share one.
  std::vector<uint32_t> goingBy_;
};

template <>
struct EnumNames<EmitterShape> {
  static constexpr std::pair<std::string_view, EmitterShape> values[] = {
      {"Cone", EmitterShape::Cone}, {"Ring", EmitterShape::Ring}, {"Disc", EmitterShape::Disc}};
};

}  // namespace Engine
