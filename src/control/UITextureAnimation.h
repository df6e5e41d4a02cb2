#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UITexture;
}

// A flip-book on a texture widget: moves its UV rectangle over a sheet of `mXTiles` x `mYTiles`
// tiles, left to right and then down (row 0 on top), on real time so a paused game keeps it going.
class UITextureAnimation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  void Play() { mActive = true; }
  void Pause() { mActive = false; }
  void ResetToBeginning();

  int totalFrames() const { return mTotalFrames; }
  int framesPerSecond() const { return mFPS; }
  void SetFramesPerSecond(int fps) { mFPS = fps; }
  bool loop() const { return mLoop; }
  void SetLoop(bool loop) { mLoop = loop; }
  bool isPlaying() const { return mActive; }

  int mFPS = 30;
  int mXTiles = 1;
  int mYTiles = 1;
  int mTotalFrames = 1;
  bool mLoop = true;
  bool mSnap = true;
  Engine::Ref<Engine::UITexture> mTexture;
  float mDelta = 0;
  int mIndex = 0;
  bool mActive = true;
  Engine::Vector2 mTextureSize{1, 1};

 private:
  void ShowFrame();
};
