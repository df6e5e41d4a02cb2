#pragma once

// The one-time migrations of old saves, numbered steps whose next number is kept under
// "OnceOldUserSplash". A step that no longer applies keeps its number and does nothing.
class OldUserMigrations {
 public:
  static constexpr const char* kNextStepKey = "OnceOldUserSplash";
  static constexpr const char* kControlSchemePopupKey = "controlSchemePopup";
  static constexpr int kStepCount = 9;

  // Runs every step from the stored number on; needs the live profile.
  static void Run();
  // The store holds a play-time record: the player has played a match before.
  static bool PlayedBefore();

 private:
  static void RunStep(int step);
};
