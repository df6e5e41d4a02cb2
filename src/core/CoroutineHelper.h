#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "core/AutoSingleton.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Vantiry {

// Runs routines for code that is not a component, under a text tag. Each tag gets a host
// object of its own under "_CoroutineHelper", kept across scenes, so a tag's routines can be
// stopped together and its host removed.
class CoroutineHelper : public AutoSingleton<CoroutineHelper> {
 public:
  // The host of one tag: a child of the CoroutineHelper object.
  class TagHost : public Engine::Behaviour {
   public:
    void OnEnable() override;
    // Counts StopCoroutine calls, so a waiting wrapper can tell a stop from an end.
    int stops = 0;
  };

  using Engine::Behaviour::StartCoroutine;
  using Engine::Behaviour::StopCoroutine;

  // An empty tag runs nothing. The routine has run its first step when this returns; onFinish
  // runs when it ends on its own (not when it was stopped or its host went away).
  static void StartCoroutine(Engine::Routine routine, const std::string& tag, std::function<void()> onFinish);
  // With clearOnFinish, the end of the routine destroys the tag's host at once, and with it
  // every other routine of the tag.
  static void StartCoroutine(Engine::Routine routine, const std::string& tag, bool clearOnFinish);
  // Stops every routine of the tag; the host stays.
  static void StopCoroutine(const std::string& tag);

  // The tag's host, or null.
  static TagHost* HostOf(const std::string& tag);

 private:
  TagHost* FindOrCreateHost(const std::string& tag);
  void ClearTag(const std::string& tag);
  Engine::Routine Run(std::string tag, Engine::Routine routine, std::function<void()> onFinish);

  std::unordered_map<std::string, Engine::Ref<TagHost>> m_coroutinesTags;
};

}  // namespace Vantiry
