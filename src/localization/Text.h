#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// One displayed text of the text store: a shared, immutable string that may be null (a field no table
// has set yet). Copies share the same text object, so a record built from a field keeps the text the
// field held at that moment even after the field is set again.
class Text {
 public:
  Text() = default;
  Text(std::nullptr_t) {}
  Text(const char* text);
  Text(std::string text);
  Text(std::string_view text);

  bool isNull() const { return !value_; }
  // The text, or the empty string for a null text.
  const std::string& str() const;
  const char* c_str() const { return str().c_str(); }
  operator std::string_view() const { return str(); }

  bool IsSameObject(const Text& other) const { return value_ == other.value_; }

  friend bool operator==(const Text& a, const Text& b);
  friend bool operator==(const Text& a, std::string_view b) { return !a.isNull() && *a.value_ == b; }
  friend bool operator==(const Text& a, const char* b) { return a == std::string_view(b); }
  friend bool operator==(const Text& a, const std::string& b) { return a == std::string_view(b); }

 private:
  std::shared_ptr<const std::string> value_;
};

std::ostream& operator<<(std::ostream& out, const Text& text);
