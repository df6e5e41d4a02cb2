/*
 * Ties a watched video to the screen that asked for it: Ask raises a flag, the shared event calls
 * the subscriber, and Take compares the last tag before clearing the flag.
 */
#include "economy/VideoRequest.h"

#include <algorithm>
#include <string>
#include <utility>

#include "services/AdsManager.h"

void VideoRequest::Subscribe(std::function<void()> onWatched) {
  // Subscribing twice leaves one listener, not two.
  Unsubscribe();
  subscription_ = AdsManager::onRewardedWatched().Add(std::move(onWatched));
}

void VideoRequest::Unsubscribe() {
  if (subscription_ >= 0) AdsManager::onRewardedWatched().Remove(subscription_);
  subscription_ = -1;
}

void VideoRequest::Ask(const char* placement) {
  asked_ = true;
  AdsManager::DisplayRewardVideo(placement, nullptr, false);
}

bool VideoRequest::Take(Placements placements, bool unnamed) {
  if (!asked_) return false;
  const std::string& tag = AdsManager::lastTag();
  const bool ours = (unnamed && tag.empty()) || std::find(placements.begin(), placements.end(), tag) != placements.end();
  // A video of another placement leaves the request open.
  if (!ours) return false;
  asked_ = false;
  return true;
}
