#include "platform/rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/base/Quaternion.h"
#include "platform/base/SameBits.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

// Longer steps are cut so that a long Simulate moves particles as frames would.
constexpr float kMaxStep = 1.0f / 30;
// Runs of steps whose motion may wait, after which the particles move through them anyway, so
// that the list stays short where nobody ever looks and frames are not all alike; and steps, so
// that a particle that lives long never has a long way to catch up.
constexpr size_t kMaxWaitingRuns = 240;
constexpr uint32_t kMaxWaitingSteps = 1u << 16;
// A lifetime longer than this many steps is aged step by step: its table would be long.
constexpr size_t kMaxTabledSteps = 1u << 14;
// The steps counted since the table started start again from 0 well before they wrap round.
constexpr uint32_t kMaxTableSteps = 1u << 30;

// The value at `life` (0 to 1) of keys spread evenly over a particle's life.
template <typename T, typename Lerp>
T AlongKeys(const std::vector<T>& keys, float life, Lerp lerp) {
  if (keys.size() == 1) return keys.front();
  const float at = life * static_cast<float>(keys.size() - 1);
  const size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
  return lerp(keys[i], keys[i + 1], at - static_cast<float>(i));
}

}  // namespace

float ParticleSystem::NextRandom() {
  if (randomState_ == 0)
    randomState_ = (0x9E3779B97F4A7C15ull ^ (uint64_t(randomSeed) * 0xBF58476D1CE4E5B9ull)) | 1;
  return NextRandom(randomState_);
}

float ParticleSystem::NextRandom(uint64_t& state) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Play() {
  if (!playing_) {
    time_ = 0;
    emitCarry_ = 0;
    burstDone_ = false;
  }
  playing_ = true;
  paused_ = false;
  emitting_ = true;
  Wake();
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  if (clear) Clear();
  Wake();  // one paused keeps its particles, which run out from now on
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
  particles_.clear();
  tabled_ = gone_ = 0;
  goingBy_.clear();
  waiting_.clear();
  waitingSteps_ = 0;
  anyUnplaced_ = false;
}

void ParticleSystem::Emit(int count) {
  EmitSome(count);
  if (living() > 0) Wake();  // the new ones age even while it is stopped
}

void ParticleSystem::EmitSome(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds, bool restart) {
  if (restart) {
    Clear();
    playing_ = false;
    Play();
  } else if (!playing_) {
    Play();
  }
  for (float left = std::max(seconds, 0.0f); left > 0; left -= kMaxStep) Step(std::min(left, kMaxStep));
  paused_ = true;
}

float ParticleSystem::Spread(float variation, uint64_t& state) {
  return variation <= 0 ? 1.0f : 1 + variation * (2 * NextRandom(state) - 1);
}

float ParticleSystem::ObjectScale() {
  if (!scaleWithObject) return 1;
  const Vector3 scale = transform()->lossyScale();
  return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

ParticleSystem::EmitterInputs ParticleSystem::InputsNow() const {
  return {static_cast<uint32_t>(shape), shapeRadius,   spreadAngle,       startSpeed,
          speedVariation,             radialSpeed,   startLifetime,     lifetimeVariation,
          rotationSpeed,              sizeVariation, localSpace ? 1u : 0u};
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(living()) >= maxParticles) return;
  const EmitterInputs inputs = InputsNow();
  if (anyUnplaced_ && !SameBits(inputs, unplacedInputs_)) PlaceAll();
  unplacedInputs_ = inputs;
  Live particle;
  particle.size = ObjectScale();
  if (!localSpace) {
    const Transform* t = transform();
    particle.position = t->position();
    const Quaternion turn = t->rotation();
    particle.velocity = {turn.x, turn.y, turn.z};
    particle.rotation = turn.w;
  }
  NextRandom();  // seeded on first use
  particle.randomAtBirth = randomState_;
  // The draws Place makes before and after the lifetime's, skipped here.
  const int before = 2 + (shape == EmitterShape::Ring ? 1 : 0) + (shape == EmitterShape::Disc ? 2 : 0) +
                     (speedVariation > 0 ? 1 : 0);
  for (int i = 0; i < before; ++i) NextRandom(randomState_);
  particle.lifetime = std::max(startLifetime * Spread(lifetimeVariation, randomState_), 1e-3f);
  const int after = 2 + (sizeVariation > 0 ? 1 : 0);
  for (int i = 0; i < after; ++i) NextRandom(randomState_);
  particle.movedUpTo = waitingSteps_;
  Table(particle);
  particles_.push_back(particle);
  anyUnplaced_ = true;
}

void ParticleSystem::PlaceAll() {
  if (!anyUnplaced_) return;
  for (Live& p : particles_)
    if (!p.placed) Place(p, unplacedInputs_);
  anyUnplaced_ = false;
}

void ParticleSystem::Place(Live& particle, const EmitterInputs& in) {
  // The state just after the first draw, which was the cone's height.
  uint64_t state = particle.randomAtBirth;
  const float firstDraw = static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
  const float scale = particle.size;
  const Vector3 emitterPosition = particle.position;
  const Quaternion emitterRotation{particle.velocity.x, particle.velocity.y, particle.velocity.z, particle.rotation};
  const EmitterShape shape = static_cast<EmitterShape>(in.shape);
  // A direction within spreadAngle of the object's up: a random point on a spherical cap.
  const float spread = Mathf::Clamp(in.spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  const float cosTheta = 1 - firstDraw * (1 - std::cos(spread));
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = NextRandom(state) * 2 * Mathf::PI;
  const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
  Vector3 offset = local * (in.shapeRadius * NextRandom(state));
  Vector3 outward;
  if (shape != EmitterShape::Cone) {
    const float around = NextRandom(state) * 2 * Mathf::PI;
    outward = {std::cos(around), 0, std::sin(around)};
    const float distance =
        shape == EmitterShape::Ring ? in.shapeRadius : in.shapeRadius * std::sqrt(NextRandom(state));
    offset = outward * distance;
  }
  const Vector3 velocity = (local * (in.startSpeed * Spread(in.speedVariation, state)) + outward * in.radialSpeed) * scale;
  // In the emitter's own frame the offset is kept unturned and unscaled; in the world it is placed.
  const bool localSpace = in.localSpace != 0;
  particle.position = localSpace ? offset * scale : emitterPosition + emitterRotation * (offset * scale);
  particle.velocity = localSpace ? velocity : emitterRotation * velocity;
  Spread(in.lifetimeVariation, state);  // the lifetime's draw, taken at the emission
  particle.rotation = NextRandom(state) * 360;
  particle.spin = in.rotationSpeed * (NextRandom(state) < 0.5f ? -1 : 1);
  particle.size = Spread(in.sizeVariation, state);
  particle.placed = true;
}

void ParticleSystem::CatchUp() {
  LeaveTable();
  PlaceAll();
  for (Live& p : particles_) {
    uint32_t first = 0;  // the run's first step
    for (const WaitingStep& run : waiting_) {
      const uint32_t end = first + run.count;
      for (uint32_t i = std::max(first, p.movedUpTo); i < end; ++i) {
        p.velocity = (p.velocity + run.gravity * run.seconds) * run.keep;
        p.position = p.position + p.velocity * run.seconds;
        p.rotation += p.spin * run.seconds;
      }
      first = end;
    }
    p.movedUpTo = 0;
  }
  waiting_.clear();
  waitingSteps_ = 0;
}

void ParticleSystem::Wait(float seconds, float keep) {
  WaitingStep* last = waiting_.empty() ? nullptr : &waiting_.back();
  if (last && SameBits(last->seconds, seconds) && SameBits(last->keep, keep) && SameBits(last->gravity, gravity))
    ++last->count;
  else
    waiting_.push_back({seconds, keep, gravity});
  ++waitingSteps_;
}

void ParticleSystem::Table(Live& particle) {
  if (!(tableStep_ > 0)) return;
  while (ages_.back() < particle.lifetime && ages_.size() <= kMaxTabledSteps) ages_.push_back(ages_.back() + tableStep_);
  // The first number of steps whose age reaches the lifetime, as `age >= lifetime` finds it.
  const auto last = std::lower_bound(ages_.begin() + 1, ages_.end(), particle.lifetime);
  if (last == ages_.end() || !(*last >= particle.lifetime)) return;  // too long, or a NaN: aged step by step
  particle.tabled = true;
  particle.bornAt = steps_;
  particle.goesAt = steps_ + static_cast<uint32_t>(last - ages_.begin());
  const uint32_t ahead = particle.goesAt - steps_;
  if (ahead >= goingBy_.size()) WidenGoing(ahead);
  ++goingBy_[particle.goesAt & (goingBy_.size() - 1)];
  ++tabled_;
}

void ParticleSystem::LeaveTable() {
  if (tabled_ == 0 && gone_ == 0) return;
  DropGone();
  for (Live& p : particles_) {
    if (!p.tabled) continue;
    p.age = ages_[steps_ - p.bornAt];
    p.tabled = false;
  }
  tabled_ = 0;
  goingBy_.clear();
}

void ParticleSystem::WidenGoing(uint32_t ahead) {
  size_t size = std::max<size_t>(goingBy_.size(), 32);
  while (size <= ahead) size *= 2;
  goingBy_.assign(size, 0);
  // The tabled still to go; those counted gone already are in no slot.
  for (const Live& p : particles_)
    if (p.tabled && p.goesAt > steps_) ++goingBy_[p.goesAt & (size - 1)];
}

void ParticleSystem::DropGone() {
  if (gone_ == 0) return;
  std::erase_if(particles_, [&](const Live& p) { return p.tabled && p.goesAt <= steps_; });
  gone_ = 0;
}

void ParticleSystem::CountTabledGone() {
  // Every step is counted as it is taken, and a particle is tabled to go at a later one: the
  // slot of this step holds exactly those that go now.
  if (tabled_ > 0) {
    uint32_t& going = goingBy_[steps_ & (goingBy_.size() - 1)];
    tabled_ -= going;
    gone_ += going;
    going = 0;
  }
  // Dropped in one pass once they are as many as the living: a few passes for every lifetime.
  if (gone_ > 0 && gone_ >= living()) DropGone();
}

void ParticleSystem::AgeUntabled(float seconds) {
  // Aged and the spent ones dropped in one pass, the living keeping their order.
  auto kept = particles_.begin();
  for (auto at = particles_.begin(); at != particles_.end(); ++at) {
    if (at->tabled) {
      if (at->goesAt <= steps_) continue;  // counted gone already
    } else {
      at->age += seconds;
      if (at->age >= at->lifetime) continue;
    }
    if (kept != at) *kept = *at;
    ++kept;
  }
  particles_.erase(kept, particles_.end());
  gone_ = 0;
}

void ParticleSystem::Step(float seconds) {
  const float keep = drag > 0 ? std::max(0.0f, 1 - drag * seconds) : 1.0f;
  if (living() > 0) Wait(seconds, keep);
  // A step of another length than the table's: the tabled particles go on step by step, and a
  // table for this length starts.
  if (!SameBits(seconds, tableStep_) || steps_ >= kMaxTableSteps) {
    LeaveTable();
    tableStep_ = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    ages_.assign(1, 0.0f);
    steps_ = 0;
  }
  ++steps_;
  CountTabledGone();
  if (particles_.size() > tabled_ + gone_) AgeUntabled(seconds);
  if (living() == 0) {
    particles_.clear(), gone_ = 0;
    waiting_.clear(), waitingSteps_ = 0;
  } else if (waiting_.size() >= kMaxWaitingRuns || waitingSteps_ >= kMaxWaitingSteps) {
    CatchUp();
  }
  if (!playing_ || !emitting_) return;

  if (!burstDone_) {
    burstDone_ = true;
    EmitSome(burstCount);
  }
  emitCarry_ += emissionRate * seconds;
  const int due = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(due);
  EmitSome(due);
  time_ += seconds;
  if (time_ >= duration) {
    if (looping) {
      time_ = std::fmod(time_, std::max(duration, 1e-3f));
      burstDone_ = false;
    } else {
      emitting_ = false;
      time_ = duration;
    }
  }
  // A finished one-shot system stops once its last particle is gone.
  if (!emitting_ && living() == 0) playing_ = false;
}

void ParticleSystem::OnEnable() {
  RenderComponent::OnEnable();
  if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Update() {
  // Paused, or stopped with none left: nothing to do till it plays or is given particles.
  if (paused_ || (!playing_ && living() == 0)) return Idle();
  const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Step(dt);
  if (!emitting_ && living() == 0) playing_ = false;
}

Color ParticleSystem::ColorAt(float life) const {
  if (colorOverLife.empty()) return Color::Lerp(startColor, endColor, life);
  return AlongKeys(colorOverLife, life, [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
}

float ParticleSystem::SizeAt(float life) const {
  if (sizeOverLife.empty()) return Mathf::Lerp(startSize, endSize, life);
  return AlongKeys(sizeOverLife, life, [](float a, float b, float t) { return Mathf::Lerp(a, b, t); });
}

Bounds ParticleSystem::bounds() {
  CatchUp();
  const Vector3 origin = localSpace ? transform()->position() : Vector3::zero();
  if (particles_.empty()) return Bounds(transform()->position(), Vector3::zero());
  Bounds box(origin + particles_.front().position, Vector3::zero());
  float largest = 0;
  for (const Live& p : particles_) {
    box.Encapsulate(origin + p.position);
    largest = std::max(largest, p.size);
  }
  float pad = std::max(startSize, endSize);
  for (const float size : sizeOverLife) pad = std::max(pad, size);
  pad *= largest;
  box.size = box.size + Vector3(pad, pad, pad);
  return box;
}

void ParticleSystem::AppendTo(RenderFrame& frame) {
  CatchUp();
  drawn_.clear();
  Transform* t = transform();
  for (const Live& p : particles_) {
    const float life = Mathf::Clamp01(p.age / p.lifetime);
    const Vector3 position = localSpace ? t->position() + t->rotation() * p.position : p.position;
    drawn_.push_back({position, SizeAt(life) * p.size, ColorAt(life), p.rotation});
  }
  if (drawn_.empty()) return;
  const MaterialPtr material = sharedMaterial();
  frame.particles.push_back({drawn_, material.get(), layer()});
}

void ParticleSystem::Reflect(Reflector& reflector) {
  RenderComponent::Reflect(reflector);
  reflector.Field("duration", duration);
  reflector.Field("looping", looping);
  reflector.Field("playOnAwake", playOnAwake);
  reflector.Field("startLifetime", startLifetime);
  reflector.Field("startSpeed", startSpeed);
  reflector.Field("startSize", startSize);
  reflector.Field("endSize", endSize);
  reflector.Field("startColor", startColor);
  reflector.Field("endColor", endColor);
  reflector.Field("emissionRate", emissionRate);
  reflector.Field("burstCount", burstCount);
  reflector.Field("maxParticles", maxParticles);
  reflector.Field("shapeRadius", shapeRadius);
  reflector.Field("spreadAngle", spreadAngle);
  reflector.Field("gravity", gravity);
  reflector.Field("useUnscaledTime", useUnscaledTime);
  reflector.Field("randomSeed", randomSeed);
  reflector.Field("shape", shape);
  reflector.Field("radialSpeed", radialSpeed);
  reflector.Field("drag", drag);
  reflector.Field("lifetimeVariation", lifetimeVariation);
  reflector.Field("speedVariation", speedVariation);
  reflector.Field("sizeVariation", sizeVariation);
  reflector.Field("rotationSpeed", rotationSpeed);
  reflector.Field("colorOverLife", colorOverLife);
  reflector.Field("sizeOverLife", sizeOverLife);
  reflector.Field("localSpace", localSpace);
  reflector.Field("scaleWithObject", scaleWithObject);
}

}  // namespace Engine
