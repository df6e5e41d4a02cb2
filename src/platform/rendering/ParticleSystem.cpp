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

void ParticleSystem::Clear() { particles_.clear(); }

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

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Transform* t = transform();
  // A direction within spreadAngle of the object's up: a random point on a spherical cap.
  const float spread = Mathf::Clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  const float cosTheta = 1 - NextRandom() * (1 - std::cos(spread));
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = NextRandom() * 2 * Mathf::PI;
  const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
  const Vector3 direction = t->rotation() * local;
  Live particle;
  particle.position = t->position() + direction * (shapeRadius * NextRandom());
  particle.velocity = direction * startSpeed;
  particle.lifetime = std::max(startLifetime, 1e-3f);
  particle.rotation = NextRandom() * 360;
  particles_.push_back(particle);
}

void ParticleSystem::Step(float seconds) {
  for (Live& p : particles_) {
    p.age += seconds;
    p.velocity = p.velocity + gravity * seconds;
    p.position = p.position + p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Live& p) { return p.age >= p.lifetime; });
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

Bounds ParticleSystem::bounds() {
  if (particles_.empty()) return Bounds(transform()->position(), Vector3::zero());
  Bounds box(particles_.front().position, Vector3::zero());
  for (const Live& p : particles_) box.Encapsulate(p.position);
  const float pad = std::max(startSize, endSize);
  box.size = box.size + Vector3(pad, pad, pad);
  return box;
}

void ParticleSystem::AppendTo(RenderFrame& frame) {
  drawn_.clear();
  for (const Live& p : particles_) {
    const float life = Mathf::Clamp01(p.age / p.lifetime);
    drawn_.push_back({p.position, Mathf::Lerp(startSize, endSize, life), Color::Lerp(startColor, endColor, life),
                      p.rotation});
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
}

}  // namespace Engine
