#pragma once

#include "platform/engine/LookupStamp.h"

namespace Engine {

// What a holder looked up about one object, asked at every step: found again once the object
// is another or a lookup may have changed (see LookupStamp).
template <typename Key, typename Found>
class KeptLookup {
 public:
  // A copy starts unfound: it belongs to another holder.
  KeptLookup() = default;
  KeptLookup(const KeptLookup&) {}
  KeptLookup& operator=(const KeptLookup&) {
    at_ = LookupStamp();
    return *this;
  }

  // `find(found)` fills in what is found about `key`.
  template <typename Find>
  const Found& For(const Key* key, Find&& find) {
    if (!at_.Holds() || key_ != key) {
      at_.Take();
      key_ = key;
      find(found_);
    }
    return found_;
  }

 private:
  LookupStamp at_;
  const Key* key_ = nullptr;
  Found found_;
};

}  // namespace Engine
