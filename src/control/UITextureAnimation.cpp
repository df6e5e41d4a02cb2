/*
 * Turns elapsed real time into tile steps: Update banks the time in mDelta and spends it one frame
 * length at a time, so a slow update steps through several tiles and the remainder carries over.
 * Start has to run before a tile is shown, since it finds the widget and works out the tile size.
 */
#include "control/UITextureAnimation.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/ui/UITexture.h"

void UITextureAnimation::Reflect(Engine::Reflector& r) {
  r.Field("mFPS", mFPS);
  r.Field("mXTiles", mXTiles);
  r.Field("mYTiles", mYTiles);
  r.Field("mTotalFrames", mTotalFrames);
  r.Field("mLoop", mLoop);
  r.Field("mSnap", mSnap);
  r.Field("mActive", mActive);
}

void UITextureAnimation::Start() {
  mTexture = GetComponent<Engine::UITexture>();
  mTextureSize = {1.0f / static_cast<float>(std::max(mXTiles, 1)), 1.0f / static_cast<float>(std::max(mYTiles, 1))};
}

void UITextureAnimation::Update() {
  if (!mActive || mTotalFrames < 2 || mFPS <= 0) return;
  // Caps a long stall at one second, so at 30 FPS the loop below runs about 30 times at most.
  mDelta += std::min(Engine::Time::unscaledDeltaTime(), 1.0f);
  const float frame = 1.0f / static_cast<float>(mFPS);
  while (frame < mDelta) {
    mDelta -= frame;
    if (++mIndex >= mTotalFrames) {
      mIndex = 0;
      mActive = mLoop;
      // Without looping play ends here, the last frame still shown.
      if (!mActive) return;
    }
    ShowFrame();
  }
}

void UITextureAnimation::ShowFrame() {
  if (!mTexture) return;
  const int xTiles = std::max(mXTiles, 1);
  // With 4 x 2 tiles, index 5 is column 1, row 1: x = 0.25 and y = 1 - 0.5 - 0.5 = 0, as UV y
  // counts up from the bottom.
  mTexture->uvRect = {mTextureSize.x * static_cast<float>(mIndex % xTiles),
                      1 - mTextureSize.y - mTextureSize.y * static_cast<float>(mIndex / xTiles), mTextureSize.x,
                      mTextureSize.y};
  if (mSnap) mTexture->MakePixelPerfect();
}

void UITextureAnimation::ResetToBeginning() {
  mActive = true;
  mIndex = 0;
  if (mTexture && mTotalFrames > 0) ShowFrame();
}
