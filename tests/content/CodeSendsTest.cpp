// The reader of names sent from code, on a small source tree: each form of send it must see, with
// the argument's kind, and the calls that are not sends by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CodeSends.h"

namespace {

namespace fs = std::filesystem;
using Engine::MessageArgKind;

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// reader opens it.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// The path is fixed, so what an earlier, aborted run left is removed first. The directory itself
// is created later, by Write.
fs::path FreshDir() {
  const fs::path dir = fs::temp_directory_path() / "code-sends-test";
  fs::remove_all(dir);
  return dir;
}

// The pointer leads into `sends` and holds only while that vector lives unchanged.
const CodeSend* Find(const std::vector<CodeSend>& sends, const std::string& method) {
  for (const CodeSend& send : sends) {
    if (send.method == method) return &send;
  }
  return nullptr;
}

TEST(CodeSendsTest, ReadsEachFormOfSendWithItsArgumentKindAndLeavesOtherCallsOut) {
  const fs::path src = FreshDir() / "src";
  // The header supplies what the .cpp lacks: the type of `speed_` and the subclass BigBrain.
  Write(src / "skills/Brain.h", "#pragma once\nclass Brain : public Engine::Behaviour {\n  float speed_ = 0;\n};\n"
                                "class BigBrain : public Brain {};\n");
  Write(src / "skills/Brain.cpp",
        "#include \"skills/Brain.h\"\n"
        "constexpr const char* kStop = \"Stop\";\n"
        "void Brain::Take() {\n"
        "  rays_->SendMessage(\"SetMaterial\", Engine::MessageArg::Record(material.get()), kOptional);\n"
        "  hero->BroadcastMessage(\"SetSpeed\", speed_);\n"
        "  SendMessageUpwards(\"Hit\", 3);\n"
        "  SendMessage(kStop);\n"
        "  // SendMessage(\"Commented\");\n"
        "  Invoke(\"Finish\", 1.5f);\n"
        "  onDone.Invoke(\"NotADelayedCall\", 1);\n"
        "  SendMessage(name + \"Computed\");\n"
        "}\n");
  const std::vector<CodeSend> sends = ReadCodeSends(src);

  struct Expected {
    const char* method;
    const char* call;
    MessageArgKind kind;
    int line;
  };
  const std::vector<Expected> expected = {
      {"SetMaterial", "SendMessage", MessageArgKind::Record, 4}, {"SetSpeed", "BroadcastMessage", MessageArgKind::Float, 5},
      {"Hit", "SendMessageUpwards", MessageArgKind::Int, 6},     {"Stop", "SendMessage", MessageArgKind::None, 7},
      {"Finish", "Invoke", MessageArgKind::None, 9},
  };
  for (const Expected& want : expected) {
    const CodeSend* send = Find(sends, want.method);
    // Must be an ASSERT, as the checks below dereference the pointer.
    ASSERT_NE(send, nullptr) << want.method;
    EXPECT_EQ(send->call, want.call) << want.method;
    // An empty kind differs from every value, so a kind left unsettled fails here too.
    EXPECT_EQ(send->kind, want.kind) << want.method;
    EXPECT_EQ(send->where, "src/skills/Brain.cpp:" + std::to_string(want.line)) << want.method;
  }
  // A delayed call runs on the sender's own type, or on a type derived from it.
  const CodeSend* finish = Find(sends, "Finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->delayed);
  EXPECT_EQ(finish->senderClasses, (std::vector<std::string>{"Brain", "BigBrain"}));
  std::string read;
  for (const CodeSend& send : sends) read += " " + send.method;
  // The loop above only finds missing sends; the count catches extra ones, and the message lists
  // the names read.
  EXPECT_EQ(sends.size(), expected.size()) << "a comment, an event's Invoke or a computed name was read as a send:" << read;
  // Removes the whole temporary directory, not just `src`. A failed ASSERT returns before this,
  // and the next FreshDir then clears it.
  fs::remove_all(src.parent_path());
}

}  // namespace
