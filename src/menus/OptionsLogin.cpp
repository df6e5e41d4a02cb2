// The networked mode's log-in on the options screen: the nickname popup, its keyboard and the
// lobby account id composed from the nickname. The popup shows only with the mode switched on.
#include <algorithm>
#include <random>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/DateTime.h"
#include "localization/Strings.h"
#include "menus/Options.h"
#include "menus/PopUpManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UILabel.h"

namespace {

// Splits an account id in two: the part before the first separator identifies the account, all
// after it is the nickname.
constexpr const char* kNameSeparator = "_||||||_";
constexpr const char* kAccountMark = "_|#|#|#|#|_";
constexpr size_t kNicknameLetters = 10;
constexpr Engine::Vector3 kLoginShown{0, 0, -180};
constexpr Engine::Vector3 kLoginParked{-3000, -3000, -3000};

void Write(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// UTF-8 continuation bytes have the bits 10xxxxxx: 0xA9 & 0xC0 gives 0x80, while the lead byte
// 0xC3 gives 0xC0 and the ASCII 0x41 gives 0x40.
bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The text cut to that many letters, a letter being one UTF-8 sequence.
std::string FirstLetters(const std::string& text, size_t letters) {
  size_t end = 0, count = 0;
  while (end < text.size() && count < letters) {
    // Steps over the first byte of a letter, then over its continuation bytes, so the cut can't
    // split a sequence: "éa" (C3 A9 61) cut to one letter ends at 2.
    ++end;
    while (end < text.size() && Continuation(static_cast<unsigned char>(text[end]))) ++end;
    ++count;
  }
  return text.substr(0, end);
}

// Continuation bytes go first, then the byte that leads them: "aé" (61 C3 A9) becomes "a". An
// empty text stays empty.
void DropLastLetter(std::string& text) {
  while (!text.empty() && Continuation(static_cast<unsigned char>(text.back()))) text.pop_back();
  if (!text.empty()) text.pop_back();
}

std::string StoredAccountId() {
  const Profile* profile = Profile::instance();
  return profile ? profile->RestoreString(SaveKey::MULTIPLAYER_CURRENT_ACCOUNT_ID) : std::string();
}

}  // namespace

void Options::FillLoginCaptions() {
  Write(nicknameTitleText, Strings::MULTIPLAYER_NICKNAME.str());
  Write(nicknameInfoText, Strings::MULTIPLAYER_NICKNAME_INFO.str());
  Write(loginConnectBtnText, Strings::MULTIPLAYER_CONNECT.str());
  Write(loginCancelBtnText, Strings::POPUP_CANCEL.str());
}

void Options::ShowLogin() {
  const std::string stored = StoredAccountId();
  const size_t separator = stored.find(kNameSeparator);
  // Without a separator in the stored id, inputName keeps what it held, so a name typed earlier is
  // still shown.
  if (separator != std::string::npos) inputName = stored.substr(separator + std::string(kNameSeparator).size());
  Write(nicknameFieldText, inputName);
  if (loginPopUp) loginPopUp->SetPosition(kLoginShown);
}

void Options::DismissLogin() {
  keyboard = false;
  if (loginPopUp) loginPopUp->SetPosition(kLoginParked);
}

// A desktop build has no on-screen keyboard: the typed text stands for it, Enter closes it.
void Options::EnterNickname() {
  keyboard = true;
  keyboardText_ = inputName;
  Write(nicknameTitleText, Strings::MULTIPLAYER_NICKNAME.str());
}

void Options::Update() {
  if (keyboard) TypeNickname();
}

void Options::TypeNickname() {
  for (const char letter : Engine::Input::inputString()) {
    // Enter and Backspace also arrive as characters; they are dropped here because the key checks
    // below act on them.
    if (letter != '\n' && letter != '\r' && letter != '\b') keyboardText_ += letter;
  }
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Backspace)) DropLastLetter(keyboardText_);
  const bool done = Engine::Input::GetKeyDown(Engine::KeyCode::Return);
  // keyboardText_ keeps the uncut text and only inputName is limited. After twelve typed letters
  // the field shows ten, and the first two Backspaces change nothing on screen.
  inputName = FirstLetters(keyboardText_, kNicknameLetters);
  Write(nicknameFieldText, inputName);
  if (!done) return;
  keyboard = false;
  // The byte sizes differ only when FirstLetters cut something off. The message then tells the
  // player, and the shortened name remains in use.
  if (keyboardText_.size() > inputName.size() && PopUpManager::hasInstance())
    PopUpManager::instance()->ShowMessage(Strings::MULTIPLAYER_NICKNAME_INVALID.str());
}

std::string Options::ComposeAccountId(const std::string& stored, const std::string& nickname, double secondsSinceStart,
                                      uint32_t randomValue) {
  const size_t separator = stored.find(kNameSeparator);
  // A stored id with both marks keeps its account part and changes only the name:
  // "_|#|#|#|#|_12.50000077_||||||_Bob" with the nickname "Ann" ends in "77_||||||_Ann". Any other
  // stored text, the empty one included, leads to a new id.
  if (stored.find(kAccountMark) != std::string::npos && separator != std::string::npos)
    return stored.substr(0, separator) + kNameSeparator + nickname;
  return std::string(kAccountMark) + std::to_string(secondsSinceStart) + std::to_string(randomValue) + kNameSeparator + nickname;
}

void Options::StartClientMultiplayer() {
  const Vantiry::CivilTime now = Vantiry::DateTime::DeviceUtcNow().UtcCivil();
  std::mt19937 generator(static_cast<uint32_t>(now.day + now.hour + now.minute + now.second + now.millisecond));
  std::uniform_int_distribution<uint32_t> draw(0, 0x7FFFFFFF);
  current_full_account_ID = ComposeAccountId(StoredAccountId(), inputName, Engine::Time::realtimeAsDouble(), draw(generator));
  DismissLogin();
}
