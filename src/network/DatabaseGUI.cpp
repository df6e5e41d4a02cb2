/*
 * Draws an account form in immediate mode: each pass hands the fields to the widgets and stores
 * what they return, so the fields are the form's whole state. The buttons below the status label
 * change its text after it was drawn, so a new message shows from the next pass on. Start gives
 * the account key its first random value.
 */
#include "network/DatabaseGUI.h"

#include <cstdio>
#include <random>

#include "platform/base/Color.h"
#include "platform/debuggui/GuiPanels.h"

namespace {

// A random (version 4) unique id in its usual text form.
std::string NewGuid() {
  std::random_device device;
  // The cast binds before the shift, so the first draw is widened to 64 bits and fills the seed's
  // upper half.
  std::mt19937_64 random(static_cast<uint64_t>(device()) << 32 | device());
  // Bits 12 to 15 become the version digit, so the third group starts with 4: 0xA7C3 turns into
  // 0x47C3.
  const uint64_t high = (random() & ~0xF000ULL) | 0x4000ULL;
  // The top two bits become binary 10, the variant mark: a fourth group of 0xF123 turns into
  // 0xB123.
  const uint64_t low = (random() & ~(0xC000ULL << 48)) | (0x8000ULL << 48);
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>(high >> 16 & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return text;
}

}  // namespace

void DatabaseGUI::generateNewGUID() { internalAccountID = NewGuid(); }

void DatabaseGUI::OnGUI_Database(Engine::GuiPass& gui) {
  gui.Space(20);
  gui.Label("Database write demo for Bucket = acccount");
  gui.Space(10);
  gui.BeginRow();
  gui.Label("Database key: ");
  internalAccountID = gui.TextField("internalAccountID", internalAccountID, 100);
  gui.Label("(internal accountID)");
  if (gui.Button("New GUID", {120, 25})) generateNewGUID();
  gui.FlexibleSpace();
  gui.EndRow();
  gui.Space(10);
  gui.BeginRow();
  gui.Label("account id: ");
  accountID = gui.TextField("accountID", accountID, 120);
  gui.FlexibleSpace();
  gui.EndRow();
  gui.BeginRow();
  gui.Label("Account type: ");
  selectedAccountType = gui.Toolbar("accountType", selectedAccountType, accountTypeStrings);
  gui.FlexibleSpace();
  gui.EndRow();
  gui.BeginRow();
  gui.Label("ELO rating: ");
  const std::string rating = gui.TextField("eloRating", std::to_string(eloRating), 120);
  try {
    size_t used = 0;
    const int value = std::stoi(rating, &used);
    // The whole text must be a number: "45x" parses as 45 but uses 2 of 3 characters, so the
    // rating stays.
    if (used == rating.size()) eloRating = value;
  } catch (const std::exception&) {
    // not a whole number: the rating stays
  }
  gui.FlexibleSpace();
  gui.EndRow();
  gui.Label(displayHudMessage, {0, 1, 0, 1});
  gui.Space(10);
  if (gui.Button("Write to database", {120, 25})) displayHudMessage = "SaveAccount RPC sent to server";
  gui.Space(10);
  gui.SetEnabled(enableRefreshListButton);
  if (gui.Button("Get/Refresh Account list", {210, 25})) {
    enableRefreshListButton = false;
    displayHudMessage = "Get Account list RPC sent to server";
  }
  // Switches input back on, or the account rows below would be disabled along with the refresh
  // button.
  gui.SetEnabled(true);
  const std::vector<std::string> ids = internalAccountIDs;  // a delete empties the list
  for (const std::string& id : ids) {
    gui.BeginRow();
    gui.Label(id + " ");
    if (gui.Button("Read/Edit", {0, 25})) displayHudMessage = "LoadAccount RPC sent to server";
    gui.Space(10);
    if (gui.Button("Delete", {0, 25})) {
      displayHudMessage = "DeleteAccount RPC sent to server";
      // Empties the whole list, not just this row; the remaining rows are still drawn in this
      // pass, from the copy.
      internalAccountIDs.clear();
      enableRefreshListButton = false;
    }
    gui.FlexibleSpace();
    gui.EndRow();
  }
}
