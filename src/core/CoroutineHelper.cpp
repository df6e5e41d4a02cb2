/*
 * Runs tagged routines on per-tag host objects while a wrapper on the shared helper waits for each
 * to end. StartCoroutine makes sure the host exists, then starts Run, which starts the real
 * routine on that host and calls onFinish afterwards. The tag map links the calls, and the host's
 * stop counter tells the wrapper why its wait ended.
 */
#include "core/CoroutineHelper.h"

#include "core/ActionExtensions.h"
#include "core/DebugU.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Vantiry {

void CoroutineHelper::TagHost::OnEnable() {
  CoroutineHelper* helper = CoroutineHelper::instance();
  if (transform()->parent() != helper->transform()) transform()->SetParent(helper->transform(), false);
}

CoroutineHelper::TagHost* CoroutineHelper::HostOf(const std::string& tag) {
  CoroutineHelper* helper = instance();
  const auto it = helper->m_coroutinesTags.find(tag);
  return it == helper->m_coroutinesTags.end() ? nullptr : it->second.get();
}

CoroutineHelper::TagHost* CoroutineHelper::FindOrCreateHost(const std::string& tag) {
  // An entry can outlive its host object; its reference then tests false and a new host replaces
  // it.
  if (const auto it = m_coroutinesTags.find(tag); it != m_coroutinesTags.end() && it->second) return it->second.get();
  Engine::GameObject* object = Engine::GameObject::Create(tag);
  TagHost* host = object->AddComponent<TagHost>();
  m_coroutinesTags[tag] = host;
  return host;
}

void CoroutineHelper::StartCoroutine(Engine::Routine routine, const std::string& tag, std::function<void()> onFinish) {
  if (tag.empty()) return;
  CoroutineHelper* helper = instance();
  helper->FindOrCreateHost(tag);
  // The wrapper runs on the helper, not on the host, so stopping or destroying the host does not
  // end the wrapper itself.
  helper->Engine::Behaviour::StartCoroutine(helper->Run(tag, std::move(routine), std::move(onFinish)));
}

void CoroutineHelper::StartCoroutine(Engine::Routine routine, const std::string& tag, bool clearOnFinish) {
  std::function<void()> onFinish;
  // Copies the tag, because the caller's string may be gone when the routine ends.
  if (clearOnFinish) onFinish = [tag] { instance()->ClearTag(tag); };
  StartCoroutine(std::move(routine), tag, std::move(onFinish));
}

void CoroutineHelper::StopCoroutine(const std::string& tag) {
  if (TagHost* host = HostOf(tag)) {
    // Counted before the stop, so a wrapper that wakes during it already sees the change.
    ++host->stops;
    host->StopAllCoroutines();
    return;
  }
  if (DebugU::enabled()) {
    DebugU::LogWarning(Internal::ObjectExtensions::GetObjectClassLogPrefix(*instance(), EnclosingType::Brackets) +
                       " helper[" + tag + "] wasn't found.");
  }
}

void CoroutineHelper::ClearTag(const std::string& tag) {
  const auto it = m_coroutinesTags.find(tag);
  if (it == m_coroutinesTags.end()) return;
  if (TagHost* host = it->second.get()) Engine::Object::DestroyImmediate(host->gameObject());
  m_coroutinesTags.erase(it);
}

// The tag, routine and callback are taken by value because the coroutine outlives the call that
// started it.
Engine::Routine CoroutineHelper::Run(std::string tag, Engine::Routine routine, std::function<void()> onFinish) {
  Engine::Ref<TagHost> host = HostOf(tag);
  if (!host) co_return;
  const int stopsBefore = host->stops;
  const Engine::Coroutine started = host->StartCoroutine(std::move(routine));
  co_await started;
  // With stops at 2 before the wait and 3 after it, onFinish is skipped; a destroyed host makes
  // the first test fail.
  if (host && host->stops == stopsBefore) ActionExtensions::Fire(onFinish);
}

}  // namespace Vantiry
