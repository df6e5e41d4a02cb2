/*
 * Turns arrays, lists and maps into one-line or multi-line text for debugging, and merges maps.
 * Both dump loops end each item with a comma and leave the braces and the last comma to one shared
 * helper.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "core/ToText.h"

namespace Vantiry {

namespace CollectionDetail {
inline std::string Wrap(std::string body, bool lineBreakedElement) {
  while (!body.empty() && body.back() == ',') body.pop_back();
  // An empty collection gives "{ }" on one line, or the braces on two lines.
  return "{" + body + (lineBreakedElement ? "\n" : " ") + "}";
}
}  // namespace CollectionDetail

// Debug dumps: elements as "[index]text", entries as "{key, value}".
class ArrayExtensions {
 public:
  template <typename Range>
  static std::string ToStringFull(const Range& items, bool lineBreakedElement) {
    std::string body;
    size_t index = 0;
    for (const auto& item : items) {
      // The values 5 and 7 give "{ [0]5, [1]7 }" without line breaks.
      body += lineBreakedElement ? "\n   [" : " [";
      body += std::to_string(index++) + "]" + ToText(item) + ",";
    }
    return CollectionDetail::Wrap(std::move(body), lineBreakedElement);
  }
};

class ListExtensions {
 public:
  template <typename Range>
  static std::string ToStringFull(const Range& items, bool lineBreakedElement) {
    return ArrayExtensions::ToStringFull(items, lineBreakedElement);
  }
};

class DictionaryExtensions {
 public:
  template <typename Map>
  static std::string ToStringFull(const Map& entries, bool lineBreakedElement) {
    std::string body;
    for (const auto& [key, value] : entries) {
      body += lineBreakedElement ? "\n   " : " ";
      // Two entries give "{ {a, 1}, {b, 2} }" on one line; their order is the map's own.
      body += "{" + ToText(key) + ", " + ToText(value) + "},";
    }
    return CollectionDetail::Wrap(std::move(body), lineBreakedElement);
  }

  // A key already in the target stops the merge with std::invalid_argument; the entries added
  // before it stay.
  template <typename Map>
  static void Merge(Map& target, const Map& source) {
    for (const auto& [key, value] : source) {
      // emplace leaves an existing value untouched and reports false, so a clash never overwrites
      // the target.
      if (!target.emplace(key, value).second) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + ToText(key));
      }
    }
  }
};

}  // namespace Vantiry
