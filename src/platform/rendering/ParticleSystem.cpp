#include "platform/rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

// Longer steps are cut so that a long Simulate moves particles as frames would.
constexpr float kMaxStep = 1.0f / 30;
// Steps whose motion may wait: a few seconds of frames, after which the particles move through
// them anyway, so that the list stays short where nobody ever looks.
constexpr size_t kMaxWaitingSteps = 240;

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
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 7;
  randomState_ ^= randomState_ << 17;
  return static_cast<float>(randomState_ >> 40) / static_cast<float>(1ull << 24);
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
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
  particles_.clear();
  waiting_.clear();
}

void ParticleSystem::Emit(int count) {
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

float ParticleSystem::Spread(float variation) {
  return variation <= 0 ? 1.0f : 1 + variation * (2 * NextRandom() - 1);
}

float ParticleSystem::ObjectScale() {
  if (!scaleWithObject) return 1;
  const Vector3 scale = transform()->lossyScale();
  return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Transform* t = transform();
  const float scale = ObjectScale();
  // A direction within spreadAngle of the object's up: a random point on a spherical cap.
  const float spread = Mathf::Clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  const float cosTheta = 1 - NextRandom() * (1 - std::cos(spread));
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = NextRandom() * 2 * Mathf::PI;
  const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
  Vector3 offset = local * (shapeRadius * NextRandom());
  Vector3 outward;
  if (shape != EmitterShape::Cone) {
    const float around = NextRandom() * 2 * Mathf::PI;
    outward = {std::cos(around), 0, std::sin(around)};
    const float distance = shape == EmitterShape::Ring ? shapeRadius : shapeRadius * std::sqrt(NextRandom());
    offset = outward * distance;
  }
  const Vector3 velocity = (local * (startSpeed * Spread(speedVariation)) + outward * radialSpeed) * scale;
  Live particle;
  // In the emitter's own frame the offset is kept unturned and unscaled; in the world it is placed.
  particle.position = localSpace ? offset * scale : t->position() + t->rotation() * (offset * scale);
  particle.velocity = localSpace ? velocity : t->rotation() * velocity;
  particle.lifetime = std::max(startLifetime * Spread(lifetimeVariation), 1e-3f);
  particle.rotation = NextRandom() * 360;
  particle.spin = rotationSpeed * (NextRandom() < 0.5f ? -1 : 1);
  particle.size = Spread(sizeVariation);
  particle.movedUpTo = static_cast<uint32_t>(waiting_.size());
  particles_.push_back(particle);
}

void ParticleSystem::CatchUp() {
  for (Live& p : particles_) {
    for (size_t i = p.movedUpTo; i < waiting_.size(); ++i) {
      const WaitingStep& step = waiting_[i];
      p.velocity = (p.velocity + step.gravity * step.seconds) * step.keep;
      p.position = p.position + p.velocity * step.seconds;
      p.rotation += p.spin * step.seconds;
    }
    p.movedUpTo = 0;
  }
  waiting_.clear();
}

void ParticleSystem::Step(float seconds) {
  const float keep = drag > 0 ? std::max(0.0f, 1 - drag * seconds) : 1.0f;
  if (!particles_.empty()) waiting_.push_back({seconds, keep, gravity});
  // Aged and the spent ones dropped in one pass, the living keeping their order.
  auto kept = particles_.begin();
  for (auto at = particles_.begin(); at != particles_.end(); ++at) {
    at->age += seconds;
    if (at->age >= at->lifetime) continue;
    if (kept != at) *kept = *at;
    ++kept;
  }
  particles_.erase(kept, particles_.end());
  if (particles_.empty()) waiting_.clear();
  else if (waiting_.size() >= kMaxWaitingSteps) CatchUp();
  if (!playing_ || !emitting_) return;

  if (!burstDone_) {
    burstDone_ = true;
    Emit(burstCount);
  }
  emitCarry_ += emissionRate * seconds;
  const int due = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(due);
  Emit(due);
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
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  RenderComponent::OnEnable();
  if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Update() {
  if (paused_) return;
  if (!playing_ && particles_.empty()) return;
  const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Step(dt);
  if (!emitting_ && particles_.empty()) playing_ = false;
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
