#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

// A screen's own request for a rewarded video shown without a direct callback. Such a video is
// announced to every listener, so each screen pays only what it asked for: a video answers the
// request once, and only under one of the request's placements.
class VideoRequest {
 public:
  using Placements = std::initializer_list<std::string_view>;

  // Listens to watched videos while the screen is enabled.
  void Subscribe(std::function<void()> onWatched);
  void Unsubscribe();
  // Asks for the video of `placement`; the answer comes through the subscription.
  void Ask(const char* placement);
  // True, and the request answered, when the video just watched was asked for here under one of
  // `placements`; `unnamed` also takes a video shown without a placement name.
  bool Take(Placements placements, bool unnamed = false);
  bool asked() const { return asked_; }

 private:
  bool asked_ = false;
  int subscription_ = -1;
};
