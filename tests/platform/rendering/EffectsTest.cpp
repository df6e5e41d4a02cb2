#include <algorithm>
#include "RenderingTestSupport.h"

#include "platform/engine/Transform.h"
#include "platform/rendering/EffectParticles.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/rendering/ParticleSystem.h"

namespace RenderingTest {
namespace {

using Engine::Color;
using Engine::LineRenderer;
using Engine::ParticleSystem;
using Engine::Vector3;

class EffectsTest : public RenderingFixture {
 protected:
  ParticleSystem* MakeParticles(bool playOnAwake = false) {
    Engine::GameObject* object = Engine::GameObject::Create("Sparks");
    auto* system = object->AddComponent<ParticleSystem>();  // plays on awake by default
    if (!playOnAwake) system->Stop(true);
    return system;
  }
};

TEST_F(EffectsTest, ParticlesAreEmittedAtTheRateAndLiveTheirLifetime) {
  MakeCamera("World", {0, 0, -10}, "MainCamera");
  ParticleSystem* system = MakeParticles();
  system->emissionRate = 30;
  system->burstCount = 5;
  system->startLifetime = 0.5f;
  system->startSpeed = 0;
  system->startSize = 1;
  system->endSize = 0;
  system->startColor = Color::white();
  system->endColor = Color(1, 1, 1, 0);
  EXPECT_TRUE(system->isStopped());
  system->Play();
  Step(31);  // just over half a second at 60 frames a second: the burst and the first to come have died

  EXPECT_NEAR(system->particleCount(), 15, 1);
  ASSERT_EQ(frame().particles.size(), 1u);
  for (const Engine::Particle& particle : frame().particles[0].particles) {
    EXPECT_LE(particle.size, 1.0f);
    EXPECT_NEAR(particle.size, particle.color.a, 1e-4f);  // both follow the age
  }

  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_GT(system->particleCount(), 0);  // the living ones fade out
  Step(40);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_TRUE(system->isStopped());
  EXPECT_TRUE(frame().particles.empty());
}

TEST_F(EffectsTest, OneShotSystemsEndAndSimulateWorksWhilePaused) {
  EXPECT_TRUE(MakeParticles(true)->isPlaying());
  ParticleSystem* system = MakeParticles();
  system->looping = false;
  system->duration = 0.2f;
  system->emissionRate = 50;
  system->startLifetime = 0.3f;
  system->Simulate(0.1f);
  EXPECT_TRUE(system->isPaused());
  const int afterTenth = system->particleCount();
  EXPECT_NEAR(afterTenth, 5, 1);
  Step(10);
  EXPECT_EQ(system->particleCount(), afterTenth);  // paused: frames do not move it

  system->Simulate(0.1f, false);
  EXPECT_NEAR(system->particleCount(), 10, 1);
  system->Play();
  Step(60);
  EXPECT_TRUE(system->isStopped());
  EXPECT_EQ(system->particleCount(), 0);

  system->maxParticles = 3;
  system->Emit(10);
  EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(EffectsTest, ParticlesStayInTheWorldWhenTheEmitterMoves) {
  ParticleSystem* system = MakeParticles();
  system->startSpeed = 0;
  system->startLifetime = 5;
  system->Emit(1);
  system->transform()->SetPosition({10, 0, 0});
  Step();
  const Engine::Bounds bounds = system->bounds();
  EXPECT_TRUE(bounds.Contains({0, 0, 0}));
  EXPECT_FALSE(bounds.Contains({10, 0, 0}));
}

TEST_F(EffectsTest, LinesGoIntoTheFrameInWorldSpace) {
  MakeCamera("World", {0, 0, -10}, "MainCamera");
  Engine::GameObject* object = Engine::GameObject::Create("Aim");
  object->transform()->SetPosition({1, 2, 3});
  auto* line = object->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(1, {0, 0, 5});
  line->SetPosition(7, {9, 9, 9});  // out of range: ignored
  EXPECT_EQ(line->GetPosition(7), Vector3::zero());
  line->SetWidth(0.3f, 0.1f);
  Step();
  ASSERT_EQ(frame().lines.size(), 1u);
  EXPECT_EQ(frame().lines[0].points[1], Vector3(0, 0, 5));
  EXPECT_FLOAT_EQ(frame().lines[0].startWidth, 0.3f);

  line->useWorldSpace = false;
  Step();
  ASSERT_EQ(frame().lines.size(), 1u);
  EXPECT_EQ(frame().lines[0].points[1], Vector3(1, 2, 8));
  EXPECT_TRUE(line->isVisible());

  line->SetPositionCount(1);
  Step();
  EXPECT_TRUE(frame().lines.empty());
}

// A ring emitter shows an area: its particles start on the circle, pushed outwards, and take the
// colour and size keys over their life; scaled with its object, the circle grows with it.
TEST_F(EffectsTest, RingsShowTheirRadiusAndParticlesFollowTheirKeysOverLife) {
  MakeCamera("World", {0, 10, -10}, "MainCamera");
  ParticleSystem* system = MakeParticles();
  system->shape = Engine::EmitterShape::Ring;
  system->shapeRadius = 2;
  system->startSpeed = 0;
  system->radialSpeed = 1;
  system->startLifetime = 1;
  system->emissionRate = 0;
  system->burstCount = 20;
  system->colorOverLife = {Color::red(), Color::green(), Color(0, 0, 1, 0)};
  system->sizeOverLife = {0.2f, 1.0f};
  system->scaleWithObject = true;
  system->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  system->Play();
  Step(1);
  ASSERT_EQ(frame().particles.size(), 1u);
  for (const Engine::Particle& particle : frame().particles[0].particles) {
    const float radius = Engine::Vector2(particle.position.x, particle.position.z).magnitude();
    EXPECT_NEAR(radius, 3.0f, 1e-3f);  // born on the scaled circle
    EXPECT_NEAR(particle.position.y, 0, 1e-4f);
    EXPECT_GT(particle.color.r, 0.9f);  // the first key, just after birth
  }
  Step(29);  // half-way through life: the middle key, the size half-way
  for (const Engine::Particle& particle : frame().particles[0].particles) {
    EXPECT_GT(particle.color.g, 0.9f);
    EXPECT_NEAR(particle.size, 0.6f, 0.02f);  // their own size, whatever the emitter's scale
    // Pushed outwards at the scaled speed for half a second.
    EXPECT_NEAR(Engine::Vector2(particle.position.x, particle.position.z).magnitude(), 3.75f, 0.05f);
  }
}

// Headless, particles are placed, moved and aged only when somebody looks: a system looked at every
// frame and one first looked at after many frames (past the steps that may wait, the gravity and
// drag changed on the way, the emitter moving and turning while it emits, then frames of unequal
// length, more of them than the runs of steps kept) draw the very same particles.
TEST_F(EffectsTest, ParticlesLookedAtLateAreWhereParticlesLookedAtEveryFrameAre) {
  MakeCamera("World", {0, 0, -20}, "MainCamera");
  ParticleSystem* watched = MakeParticles();
  ParticleSystem* late = MakeParticles();
  for (ParticleSystem* system : {watched, late}) {
    system->emissionRate = 20;
    system->startLifetime = 7;
    system->lifetimeVariation = 0.5f;
    system->rotationSpeed = 90;
    system->gravity = {0, -3, 0};
    system->drag = 0.2f;
    system->shape = Engine::EmitterShape::Disc;
    system->shapeRadius = 0.5f;
    system->radialSpeed = 1;
    system->speedVariation = 0.3f;
    system->sizeVariation = 0.4f;
    system->Play();
  }
  for (int frame = 0; frame < 700; ++frame) {
    if (frame == 150)
      for (ParticleSystem* system : {watched, late}) system->gravity = {1, 0, 0}, system->drag = 0;
    if (frame >= 200 && frame < 260) {
      for (ParticleSystem* system : {watched, late}) {
        system->transform()->SetPosition({2 + 0.05f * static_cast<float>(frame - 200), 0, 0});
        system->transform()->SetEulerAngles({0, static_cast<float>(3 * frame), 10});
      }
    }
    if (frame < 400) Step();
    else loop_->RunFrame(frame % 3 == 0 ? 1.0 / 45 : 1.0 / 60);
    watched->bounds();
    // The game reads how many live and whether one stopped: those hold on every frame.
    ASSERT_EQ(late->particleCount(), watched->particleCount()) << "frame " << frame;
  }
  ASSERT_EQ(frame().particles.size(), 2u);
  const auto& a = frame().particles[0].particles;
  const auto& b = frame().particles[1].particles;
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 50u);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position) << i;
    EXPECT_EQ(a[i].rotation, b[i].rotation) << i;
    EXPECT_EQ(a[i].size, b[i].size) << i;
    EXPECT_EQ(a[i].color, b[i].color) << i;  // as old as each other
  }
}

// A system with nothing to do (paused, or stopped with none left) sits out the frames: whatever
// gives it something to do again must have it go on at once.
TEST_F(EffectsTest, AnIdleSystemGoesOnOnceGivenSomethingToDo) {
  const struct {
    const char* how;
    void (*start)(ParticleSystem&);  // from playing for a while
    void (*wake)(ParticleSystem&);
    bool emitsAfter;
  } cases[] = {
      {"paused, then stopped: what it holds runs out", [](ParticleSystem& s) { s.Pause(); },
       [](ParticleSystem& s) { s.Stop(); }, false},
      {"paused, then played", [](ParticleSystem& s) { s.Pause(); }, [](ParticleSystem& s) { s.Play(); }, true},
      {"stopped and emptied, then given particles by hand", [](ParticleSystem& s) { s.Stop(true); },
       [](ParticleSystem& s) { s.Emit(5); }, false},
      {"stopped and emptied, then played", [](ParticleSystem& s) { s.Stop(true); },
       [](ParticleSystem& s) { s.Play(); }, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.how);
    ParticleSystem* system = MakeParticles();
    system->emissionRate = 30;
    system->startLifetime = 0.5f;
    system->Play();
    Step(20);
    test.start(*system);
    const int held = system->particleCount();
    Step(10);
    EXPECT_EQ(system->particleCount(), held) << "nothing ages or comes while it has nothing to do";
    test.wake(*system);
    Step(10);
    EXPECT_EQ(system->isEmitting(), test.emitsAfter);
    Step(40);  // past every lifetime
    EXPECT_EQ(system->particleCount() > 0, test.emitsAfter);
    Engine::Object::DestroyImmediate(system->gameObject());
  }
}

// Particles of a local emitter go where it goes; those of a world emitter stay behind it.
TEST_F(EffectsTest, LocalParticlesMoveWithTheirEmitter) {
  MakeCamera("World", {0, 0, -20}, "MainCamera");
  ParticleSystem* world = MakeParticles();
  ParticleSystem* local = MakeParticles();
  for (ParticleSystem* system : {world, local}) {
    system->startSpeed = 0;
    system->emissionRate = 0;
    system->burstCount = 1;
    system->startLifetime = 5;
    system->Play();
  }
  local->localSpace = true;
  Step(1);
  for (ParticleSystem* system : {world, local}) system->transform()->SetPosition({3, 0, 0});
  Step(1);
  ASSERT_EQ(frame().particles.size(), 2u);
  std::vector<float> xs;
  for (const auto& item : frame().particles) xs.push_back(item.particles[0].position.x);
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], 0, 1e-4f);
  EXPECT_NEAR(xs[1], 3, 1e-4f);
}

// An effect's particles follow its mesh: however the mesh is shown, the particles play; hidden, they
// stop and run out.
TEST_F(EffectsTest, EffectParticlesPlayWhileTheirEffectIsShown) {
  MakeCamera("World", {0, 0, -10}, "MainCamera");
  Engine::MeshRenderer* effect = MakeBox("Flash", {0, 0, 0});
  effect->SetEnabled(false);
  Engine::GameObject* sparks = Engine::GameObject::Create("Particles");
  sparks->transform()->SetParent(effect->transform(), false);
  auto* system = sparks->AddComponent<ParticleSystem>();
  system->Stop(true);
  system->SetEnabled(false);
  system->emissionRate = 60;
  system->startLifetime = 0.25f;
  sparks->AddComponent<Engine::EffectParticles>();
  Step(5);
  EXPECT_EQ(system->particleCount(), 0) << "a hidden effect shows no particles";
  effect->SetEnabled(true);
  Step(10);
  EXPECT_TRUE(system->enabled());
  EXPECT_TRUE(system->isPlaying());
  EXPECT_GT(system->particleCount(), 3);
  effect->SetEnabled(false);
  Step(2);
  EXPECT_FALSE(system->isEmitting());
  Step(30);
  EXPECT_EQ(system->particleCount(), 0);
  effect->gameObject()->SetActive(false);
  effect->SetEnabled(true);
  Step(5);
  EXPECT_FALSE(system->isPlaying()) << "nor does an effect whose object is off";
  effect->gameObject()->SetActive(true);
  Step(5);
  EXPECT_TRUE(system->isPlaying()) << "switched on with its object, the effect plays again";
}

}  // namespace
}  // namespace RenderingTest
