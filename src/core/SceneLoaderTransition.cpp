#include "core/SceneLoaderTransition.h"

#include "platform/engine/Reflector.h"

namespace Vantiry {

void SceneLoaderTransition::Reflect(Engine::Reflector& reflector) { reflector.Field("duration", m_duration); }

void SceneLoaderTransition::Play(bool forward, std::function<void()> onFinish) {
  StopAllCoroutines();
  StartCoroutine(PlayRoutine(forward, std::move(onFinish)));
}

Engine::Routine SceneLoaderTransition::PlayRoutine(bool forward, std::function<void()> onFinish) {
  if (forward) {
    co_await ForwardUpdate();
  } else {
    co_await BackwardUpdate();
  }
  // The callback may unload this component's scene: nothing of `this` is touched after it.
  if (onFinish) onFinish();
}

}  // namespace Vantiry
