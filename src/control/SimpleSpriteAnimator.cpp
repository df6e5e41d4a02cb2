/*
 * Plays a sheet of tiles by moving the texture offset of one material. `Awake` finds the
 * components, and `Start` needs them to choose the material and work out the size of a tile. Each
 * `Update` turns time into a frame in `Advance`, which asks `FinishRun` at each wrap whether to go
 * on, and `ShowFrame` turns the index into an offset. `FixedUpdate` separately keeps a billboard
 * facing the camera.
 */
#include "control/SimpleSpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"

void SimpleSpriteAnimator::Reflect(Engine::Reflector& r) {
  r.Field("uvAnimationTileX", uvAnimationTileX);
  r.Field("uvAnimationTileY", uvAnimationTileY);
  r.Field("setSizeUsingUV", setSizeUsingUV);
  r.Field("setSpriteRegion", setSpriteRegion);
  r.Field("pixelSpriteRegion", pixelSpriteRegion);
  r.Field("framesPerSecond", framesPerSecond);
  r.Field("timesToPlay", timesToPlay);
  r.Field("totalFrames", totalFrames);
  r.Field("isActive", isActive);
  r.Field("isBillboard", isBillboard);
  r.Field("sharedMaterial", sharedMaterial);
  r.Field("playReverse", playReverse);
  r.Field("clampForever", clampForever);
  r.Field("dontPause", dontPause);
  if (r.reading()) Wake();  // a field set from outside may start it
}

void SimpleSpriteAnimator::Awake() {
  thisRenderer = GetComponent<Engine::RenderComponent>();
  thisHolder = transform();
}

void SimpleSpriteAnimator::Start() {
  if (thisRenderer) thisMaterial = sharedMaterial ? thisRenderer->sharedMaterial().get() : thisRenderer->material();
  spriteRegion = {0, 1, 1, 1};
  const Engine::TexturePtr texture = thisMaterial ? thisMaterial->mainTexture() : nullptr;
  if (setSpriteRegion && texture && texture->width() > 0 && texture->height() > 0) {
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // Pixel y counts down from the top while UV y counts up, hence the flip. On a 256x128 texture,
    // the pixel region (64, 32, 128, 64) becomes x 0.25, top edge 0.75, width 0.5 and height 0.5.
    spriteRegion = {pixelSpriteRegion.x / w, 1 - pixelSpriteRegion.y / h, pixelSpriteRegion.width / w,
                    pixelSpriteRegion.height / h};
  }
  size = {spriteRegion.width / static_cast<float>(uvAnimationTileX),
          spriteRegion.height / static_cast<float>(uvAnimationTileY)};
  if (setSizeUsingUV && thisMaterial) thisMaterial->SetMainTextureScale(size);
  if (isBillboard) {
    if (Engine::Camera* camera = Engine::Camera::main()) {
      // The main camera is taken once; if there is none now, `FixedUpdate` never turns the object
      // unless the target is set from outside.
      lookAtTarget = camera->transform();
      thisHolder->LookAt(lookAtTarget.get());
    }
  }
}

float SimpleSpriteAnimator::TimeStep() {
  if (!dontPause) return Engine::Time::deltaTime();
  // Paused, the frame time is 0: the last step taken keeps the flip-book at its speed.
  if (Engine::Time::deltaTime() != 0) lastDeltaTime = Engine::Time::smoothDeltaTime();
  return lastDeltaTime;
}

// Stopped, it has nothing to do until Activate (or a field set from outside) starts it again.
void SimpleSpriteAnimator::Update() {
  if (!isActive) {
    Idle();
    return;
  }
  // Taken before the visibility test, so `lastDeltaTime` stays fresh while unseen. The frame
  // itself does not advance until the renderer is visible.
  const float step = TimeStep();
  if (!thisRenderer || !thisRenderer->isVisible()) return;
  if (Advance(step)) ShowFrame();
}

// Returns whether there is a frame to show. With 15 frames at 10 per second, 14.9 plus a 0.02 s
// step gives 15.1, which wraps to 0.1: frame 0, one run counted. A step longer than a whole run
// still counts as one.
bool SimpleSpriteAnimator::Advance(float step) {
  lastIndex = index;
  if (totalFrames < 1) return true;
  const float frames = static_cast<float>(totalFrames);
  if (!playReverse) {
    indexFloat += step * framesPerSecond;
    index = static_cast<int>(indexFloat);
    if (index < totalFrames) return true;
    indexFloat = std::fmod(indexFloat, frames);
  } else {
    indexFloat -= step * framesPerSecond;
    index = static_cast<int>(indexFloat);
    // Tests the float, since the cast rounds toward zero: -0.1 gives index 0, yet it has already
    // wrapped and becomes 14.9.
    if (indexFloat >= 0) return true;
    // Past frame 0 backward lands on the last frame, so every frame is shown for as long.
    indexFloat = std::fmod(indexFloat, frames) + frames;
  }
  // Adding `frames` to a remainder of zero or just below it can give exactly `totalFrames`; the
  // limit keeps the index on the last tile.
  index = std::min(static_cast<int>(indexFloat), totalFrames - 1);
  ++times;
  return FinishRun();
}

bool SimpleSpriteAnimator::FinishRun() {
  if (timesToPlay <= 0 || times < timesToPlay) return true;
  if (!clampForever) {
    Deactivate();
    return false;
  }
  // Stops without hiding, and returns true so that `ShowFrame` still draws the end frame once.
  isActive = false;
  times = 0;
  index = playReverse ? 0 : totalFrames - 1;
  indexFloat = static_cast<float>(index);
  return true;
}

void SimpleSpriteAnimator::ShowFrame() {
  if (!thisMaterial || uvAnimationTileX < 1) return;
  const int column = index % uvAnimationTileX;
  const int row = index / uvAnimationTileX;
  // The offset names a tile's lower-left corner, hence one more `size.y` below the top edge. On a
  // full 4x2 sheet, index 5 is column 1, row 1: offset (0.25, 0).
  thisMaterial->SetMainTextureOffset({spriteRegion.x + size.x * static_cast<float>(column),
                                      spriteRegion.y - size.y - size.y * static_cast<float>(row)});
}

void SimpleSpriteAnimator::FixedUpdate() {
  if (!isActive) {
    Idle();
    return;
  }
  if (!lookAtTarget || !thisRenderer || !thisRenderer->isVisible()) return;
  thisHolder->LookAt(lookAtTarget.get());
}

void SimpleSpriteAnimator::Activate() {
  Restart(true);
  isActive = true;
  // Inactive updates call `Idle`, so setting `isActive` alone is not enough to resume.
  Wake();
}

void SimpleSpriteAnimator::Deactivate() {
  Restart(false);
  isActive = false;
}

// Resets the counters but not the texture offset; the material keeps its old tile until the next
// `ShowFrame`.
void SimpleSpriteAnimator::Restart(bool shown) {
  indexFloat = 0;
  index = 0;
  lastIndex = 0;
  times = 0;
  if (thisRenderer) thisRenderer->SetEnabled(shown);
}

// Redirects later offsets only: the renderer is not given this material, nor is the tile scale set
// on it. The pointer is not owned, so the material must outlive its use here.
void SimpleSpriteAnimator::SetMaterial(Engine::Material* material) { thisMaterial = material; }
