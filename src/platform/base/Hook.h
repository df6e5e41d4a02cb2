#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Signature>
class Hook;

// A call into a subsystem that may not exist yet. Until its provider installs it, a hook does
// nothing and answers with a default-made value (false, zero, null, empty), so a caller never
// tests for presence; it tests only where an absent provider needs a fallback of its own.
template <typename R, typename... Args>
class Hook<R(Args...)> {
 public:
  Hook() = default;
  Hook(std::nullptr_t) {}
  template <typename F>
    requires(!std::same_as<std::remove_cvref_t<F>, Hook> && std::is_invocable_r_v<R, F&, Args...>)
  Hook(F&& call) : call_(std::forward<F>(call)) {}

  R operator()(Args... args) const {
    if (call_) return call_(std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<R>) return R{};
  }

  explicit operator bool() const { return static_cast<bool>(call_); }

 private:
  std::function<R(Args...)> call_;
};

}  // namespace Engine
