#pragma once

#include <string>

// Where the feedback form goes: the hosted form's address, its two field names and the game's store
// page, from content/settings/feedback.json. A form address is accepted only over https, or plain
// http to 127.0.0.1 (a local test server); anything else is logged and leaves the form unset, and
// without a form the game never asks for feedback.
struct FeedbackSettings {
  static constexpr const char* kFile = "settings/feedback.json";

  std::string formAddress;
  std::string ratingField = "entry.975739526";
  std::string summaryField = "entry.1847150678";
  std::string storePage;

  bool hasForm() const { return !formAddress.empty(); }

  // The settings in use: the file's, read on first use, unless Use gave others.
  static const FeedbackSettings& current();
  static void Use(FeedbackSettings settings);
  static void Reload();
  // Whether the feedback form may be posted to this address.
  static bool AcceptedFormAddress(const std::string& address);
};
