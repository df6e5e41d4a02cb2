#include "platform/debuggui/DebugText.h"

#include <algorithm>

namespace Engine {

namespace {
// Kept by design: an item leaves with the display that shows it, as the scenes' reset disables it.
std::vector<DebugText::Item>& Items() {
  static std::vector<DebugText::Item> items;
  return items;
}
}  // namespace

void DebugText::Set(Item item) {
  auto& items = Items();
  const auto found = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == item.id; });
  if (found != items.end())
    *found = std::move(item);
  else
    items.push_back(std::move(item));
}

void DebugText::Remove(const std::string& id) {
  auto& items = Items();
  items.erase(std::remove_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id; }), items.end());
}

const std::vector<DebugText::Item>& DebugText::items() { return Items(); }

}  // namespace Engine
