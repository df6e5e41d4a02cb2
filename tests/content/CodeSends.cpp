/*
 * Finds calls by name in a source tree by matching its text with regular expressions, without
 * parsing C++. ReadCodeSends goes over the files twice: the first pass gathers name constants and
 * subclass links, the second extracts the calls, since a call can use a constant or have a
 * subclass that a later file declares. Both passes work on text whose comments are blanked at
 * equal length, so an offset there still gives the line in the file. A name the text does not
 * settle drops the call, while an argument it does not settle leaves the kind empty.
 */
#include "CodeSends.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Engine::MessageArgKind;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// text, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Comments become spaces, newlines kept, so that offsets and line numbers stay; strings stay.
std::string WithoutComments(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '"' || out[i] == '\'') {
      const char quote = out[i];
      // Stopping at the newline keeps a lone quote, such as the one in 1'000, from swallowing the
      // lines below it.
      for (++i; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
        if (out[i] == '\\') ++i;
      }
    } else if (out.compare(i, 2, "//") == 0) {
      for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      const size_t end = out.find("*/", i + 2);
      // A comment that is never closed runs to the end of the text.
      const size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i) {
        if (out[i] != '\n') out[i] = ' ';
      }
      // The loop ended just past the comment; stepping back lets the outer ++i land on that
      // character instead of skipping it.
      --i;
    }
  }
  return out;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

int LineAt(const std::string& text, size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The arguments of the call whose '(' is at `open`, split at the commas outside brackets and strings.
std::vector<std::string> Arguments(const std::string& text, size_t open) {
  std::vector<std::string> arguments;
  std::string current;
  int depth = 0;
  for (size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      const size_t start = i;
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\') ++i;
      }
      // The string is copied whole, quotes included, so commas and brackets inside it neither
      // split nor nest.
      current += text.substr(start, i - start + 1);
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      // A closing bracket at depth 0 is the call's own, so `("Hit", Max(1, 2))` ends there with
      // two arguments: `"Hit"` and `Max(1, 2)`.
      if (depth == 0) break;
      --depth;
    }
    if (c == ',' && depth == 0) {
      arguments.push_back(Trim(current));
      current.clear();
      continue;
    }
    current += c;
  }
  // Empty brackets give an empty list, which ReadFile skips; once a comma was seen, even a blank
  // last argument counts.
  if (!Trim(current).empty() || !arguments.empty()) arguments.push_back(Trim(current));
  return arguments;
}

// The names an expression can hold: its string literals, when it picks among them (a literal, or
// `flag ? "A" : "B"`); none when it builds a name (`prefix + "Name"`), which the code computes.
std::vector<std::string> Literals(const std::string& expression) {
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  // The literals are cut out before the search, so a plus inside a string does not count as
  // building a name.
  if (std::regex_replace(expression, literal, "").find('+') != std::string::npos) return {};
  std::vector<std::string> found;
  for (std::sregex_iterator it(expression.begin(), expression.end(), literal), end; it != end; ++it) found.push_back((*it)[1]);
  return found;
}

// Named constants that hold a method name: `constexpr const char* START_FEEDBACK = "StartFeedback";`.
void ReadNameConstants(const std::string& text, std::map<std::string, std::set<std::string>>& constants) {
  static const std::regex constant(R"re(\b(?:constexpr|const)\b[^;=(){}]*?\b(\w+)\s*=\s*"([^"\\]*)"\s*;)re");
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Cheap substring tests spare most lines the regular expression. They also require exactly one
    // space between `=` and the quote.
    if (line.find("const") == std::string::npos || line.find("= \"") == std::string::npos) continue;
    std::smatch match;
    // Files may give one constant name different values; the set keeps them all, so that ReadFile
    // can tell an ambiguous name.
    if (std::regex_search(line, match, constant)) constants[match[1]].insert(match[2]);
  }
}

// Each class's direct subclasses, from the class heads "class Name : public Base<...>, ... {".
void ReadSubclasses(const std::string& text, std::map<std::string, std::set<std::string>>& subclasses) {
  static const std::regex head(R"((?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;()]*)\{)");
  // Reduces each base to its bare name, without access, namespace or template arguments: `public
  // Engine::Behaviour` becomes `Behaviour`. The links are therefore keyed by unqualified class
  // names.
  static const std::regex base(R"((?:public|protected|private)?\s*(?:[\w]+::)*(\w+)\s*(?:<[^,]*>)?\s*(?:,|$))");
  if (text.find(" : public") == std::string::npos) return;
  for (std::sregex_iterator it(text.begin(), text.end(), head), end; it != end; ++it) {
    const std::string bases = (*it)[2];
    for (std::sregex_iterator b(bases.begin(), bases.end(), base), bend; b != bend; ++b) {
      if (!(*b)[1].str().empty()) subclasses[(*b)[1]].insert((*it)[1]);
    }
  }
}

// Depth first; `out` doubles as the list of visited classes, so a class reached by two paths is
// added once and a cycle ends. The caller puts `cls` itself in.
void AddDescendants(const std::string& cls, const std::map<std::string, std::set<std::string>>& subclasses,
                    std::vector<std::string>& out) {
  // `cls` may refer to an element of `out`, as it does in the call from ReadCodeSends. It must not
  // be read after this lookup, because push_back can move the elements.
  const auto found = subclasses.find(cls);
  if (found == subclasses.end()) return;
  for (const std::string& child : found->second) {
    if (std::find(out.begin(), out.end(), child) != out.end()) continue;
    out.push_back(child);
    AddDescendants(child, subclasses, out);
  }
}

std::optional<MessageArgKind> KindOfType(std::string type, const std::string& pointers) {
  if (type.rfind("const ", 0) == 0) type = Trim(type.substr(6));
  // Tested before the plain types, since what a pointer points to matters only for `char`: `const
  // char*` is a text, `int*` an object. A reference mark changes nothing.
  if (pointers.find('*') != std::string::npos) return type == "char" ? MessageArgKind::Text : MessageArgKind::Object;
  if (type.rfind("Engine::Ref<", 0) == 0 || type.rfind("Ref<", 0) == 0) return MessageArgKind::Object;
  static const std::set<std::string> ints = {"int", "int8_t", "uint8_t", "int16_t", "uint16_t", "int32_t", "uint32_t",
                                             "short", "unsigned", "long"};
  if (ints.count(type)) return MessageArgKind::Int;
  if (type == "float" || type == "double") return MessageArgKind::Float;
  if (type == "bool") return MessageArgKind::Bool;
  if (type == "std::string" || type == "std::string_view") return MessageArgKind::Text;
  if (type == "Engine::Vector3" || type == "Vector3") return MessageArgKind::Vector3;
  if (type == "Engine::Vector2" || type == "Vector2") return MessageArgKind::Vector2;
  return std::nullopt;
}

// The declared type of `name` as the code before `before` (and the file's header) declares it.
std::optional<MessageArgKind> KindOfName(const std::string& name, const std::string& code, const std::string& header) {
  // Words that can stand before a name as a type would, as in `return speed;`. `auto` does
  // declare, but does not show the type.
  static const std::set<std::string> notTypes = {"return", "else", "case", "new", "delete", "throw", "co_return",
                                                 "co_await", "co_yield", "goto", "auto"};
  // `name` enters the pattern unescaped, so it must hold word characters only, which
  // KindOfArgument's `leadingName` ensures. The last alternative accepts the colon of a
  // range-based for but not `::`.
  const std::regex declaration("(?:^|[\\s(,])((?:const\\s+)?[A-Za-z_][\\w:]*(?:<[^;(){}]*>)?)\\s*([*&]*)\\s*\\b" +
                               name + "\\b\\s*(?:=|;|,|\\)|\\{|\\[|:[^:])");
  for (const std::string* text : {&code, &header}) {
    std::optional<MessageArgKind> kind;
    bool seen = false;
    for (std::sregex_iterator it(text->begin(), text->end(), declaration), end; it != end; ++it) {
      const std::string type = (*it)[1];
      if (notTypes.count(type)) continue;
      seen = true;
      // Later matches overwrite earlier ones. As `code` ends at the call, the declaration nearest
      // above it wins.
      kind = KindOfType(type, (*it)[2]);
    }
    // `seen` is kept apart from `kind`: a declaration of an unlisted type in the code ends the
    // search with an empty kind, and a member of the same name in the header is not taken in its
    // place.
    if (seen) return kind;
  }
  return std::nullopt;
}

// The kind of a sent argument, as far as the code shows it.
std::optional<MessageArgKind> KindOfArgument(const std::string& argument, const std::string& code,
                                             const std::string& header) {
  static const std::regex integer(R"(^-?\d+$)");
  static const std::regex real(R"(^-?(\d+\.\d*|\.\d+|\d+)f?$)");
  // A name, alone or with one arithmetic step, takes the kind of its left operand: `speed * 2` is
  // looked up as `speed`. `speed * 1.5f` does not match because of the dot, and its kind stays
  // empty.
  static const std::regex leadingName(R"(^(\w+)(\s*[-+*/%]\s*\w+)?$)");
  if (argument.empty() || argument == "{}") return MessageArgKind::None;
  if (argument == "true" || argument == "false") return MessageArgKind::Bool;
  // Whole numbers go first, because `real` matches them too: `3` is Int, `3.0` and `3f` are Float.
  if (std::regex_match(argument, integer)) return MessageArgKind::Int;
  if (std::regex_match(argument, real)) return MessageArgKind::Float;
  if (argument.front() == '"' || argument.rfind("std::string(", 0) == 0) return MessageArgKind::Text;
  if (argument.find("MessageArg::Record(") != std::string::npos) return MessageArgKind::Record;
  const auto endsWith = [&](const std::string& tail) {
    return argument.size() >= tail.size() && argument.compare(argument.size() - tail.size(), tail.size(), tail) == 0;
  };
  // These endings are judged by the accessor's name alone, whatever object stands before it.
  if (endsWith(".get()") || endsWith("transform()") || endsWith("gameObject()")) return MessageArgKind::Object;
  if (endsWith("layer()")) return MessageArgKind::Int;
  std::smatch match;
  if (std::regex_match(argument, match, leadingName)) return KindOfName(match[1], code, header);
  return std::nullopt;
}

// The class whose member function holds `offset`: the nearest line above that starts a definition
// "Class::Function(" at its first column, or a class declared at the first column (a header's
// inline members).
std::string EnclosingClass(const std::string& code, size_t offset) {
  static const std::regex member(R"(\b(\w+)::~?\w+\s*\()");
  static const std::regex declared(R"(^(?:class|struct)\s+(\w+))");
  // Starts at the last newline up to the offset, so the line of the call itself is not examined.
  size_t end = code.rfind('\n', offset);
  while (end != std::string::npos && end > 0) {
    const size_t start = code.rfind('\n', end - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    const std::string line = code.substr(from, end - from);
    std::smatch match;
    // Relies on the layout: bodies are indented, so a line with text in its first column is a
    // candidate for a definition or a class head.
    if (!line.empty() && !std::isspace(static_cast<unsigned char>(line[0])) && line[0] != '#' && line[0] != '}') {
      if (std::regex_search(line, match, declared)) return match[1];
      // The name directly before the function is taken: `void Game::Brain::Take() {` gives
      // `Brain`.
      if (std::regex_search(line, match, member)) return match[1];
    }
    if (start == std::string::npos) break;
    end = start;
  }
  return {};
}

// Tells options in second place from an argument, so that `SendMessage("Hit", kOptional)` counts
// as carrying nothing.
bool IsOptions(const std::string& argument) {
  return argument.rfind("Engine::SendMessageOptions::", 0) == 0 || argument.rfind("SendMessageOptions::", 0) == 0 ||
         argument == "kOptional";
}

void ReadFile(const fs::path& path, const std::string& shown, const std::map<std::string, std::set<std::string>>& constants,
              std::vector<CodeSend>& sends) {
  static const std::regex call(R"(\b(SendMessageUpwards|SendMessage|BroadcastMessage|InvokeRepeating|Invoke)\s*\()");
  const std::string code = WithoutComments(ReadText(path));
  if (code.find("Message") == std::string::npos && code.find("Invoke") == std::string::npos) return;
  fs::path headerPath = path;
  headerPath.replace_extension(".h");
  const std::string header = path.extension() == ".cpp" && fs::exists(headerPath) ? WithoutComments(ReadText(headerPath)) : "";
  for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
    const size_t at = static_cast<size_t>(it->position(0));
    const std::string name = (*it)[1];
    // The match ends with the bracket, so its last character is the `(` that Arguments expects.
    const std::vector<std::string> arguments = Arguments(code, at + static_cast<size_t>(it->length(0)) - 1);
    if (arguments.empty()) continue;
    std::vector<std::string> methods = Literals(arguments[0]);
    if (methods.empty()) {
      // The whole first argument must be the constant's name, and a constant with several values
      // across the files is not used.
      if (auto constant = constants.find(arguments[0]); constant != constants.end() && constant->second.size() == 1)
        methods.push_back(*constant->second.begin());
    }
    if (methods.empty()) continue;  // a name the code computes
    CodeSend send;
    send.where = shown + ":" + std::to_string(LineAt(code, at));
    send.call = name;
    send.delayed = name == "Invoke" || name == "InvokeRepeating";
    if (send.delayed) {
      // Another object's delayed call, or an event's Invoke, is not this kind of call.
      const std::string before = code.substr(at >= 6 ? at - 6 : 0, at >= 6 ? 6 : at);
      const bool onOther = (before.size() >= 1 && before.back() == '.') || (before.size() >= 2 && before.substr(before.size() - 2) == "->");
      if (onOther && before.find("this->") == std::string::npos) continue;
      if (arguments.size() < 2) continue;
      // Only the enclosing class for now, or an empty name if none is found; ReadCodeSends adds
      // the derived ones.
      send.senderClasses = {EnclosingClass(code, at)};
      send.kind = MessageArgKind::None;
    } else {
      send.argument = arguments.size() > 1 && !IsOptions(arguments[1]) ? arguments[1] : std::string();
      // Only the text before the call is passed, which KindOfName needs to pick the nearest
      // declaration above.
      send.kind = KindOfArgument(send.argument, code.substr(0, at), header);
    }
    // One entry for each possible name: `flag ? "A" : "B"` gives two that share the place and the
    // argument.
    for (const std::string& method : methods) {
      send.method = method;
      sends.push_back(send);
    }
  }
}

}  // namespace

std::vector<CodeSend> ReadCodeSends(const fs::path& sourceDir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sourceDir)) {
    const fs::path& path = entry.path();
    if (entry.is_regular_file() && (path.extension() == ".cpp" || path.extension() == ".h")) files.push_back(path);
  }
  // Directory iteration has no specified order; sorting makes the result the same on each run, by
  // path and then by position in the file.
  std::sort(files.begin(), files.end());
  std::map<std::string, std::set<std::string>> constants, subclasses;
  for (const fs::path& file : files) {
    const std::string code = WithoutComments(ReadText(file));
    ReadNameConstants(code, constants);
    ReadSubclasses(code, subclasses);
  }
  std::vector<CodeSend> sends;
  for (const fs::path& file : files) {
    // The prefix is `src` whatever `sourceDir` is called, with forward slashes on every platform.
    const std::string shown = (fs::path("src") / fs::relative(file, sourceDir)).generic_string();
    ReadFile(file, shown, constants, sends);
  }
  for (CodeSend& send : sends) {
    // front() is valid because ReadFile gives each delayed call exactly one class. An empty name
    // has no subclasses, as ReadSubclasses stores no empty base.
    if (send.delayed) AddDescendants(send.senderClasses.front(), subclasses, send.senderClasses);
  }
  return sends;
}

// Returns string literals, which the caller must not free. The question mark answers a value
// outside the listed kinds.
const char* KindName(MessageArgKind kind) {
  switch (kind) {
    case MessageArgKind::None: return "nothing";
    case MessageArgKind::Bool: return "true/false";
    case MessageArgKind::Int: return "a whole number";
    case MessageArgKind::Float: return "a number";
    case MessageArgKind::Text: return "a text";
    case MessageArgKind::Vector2: return "a 2D vector";
    case MessageArgKind::Vector3: return "a 3D vector";
    case MessageArgKind::Object: return "an object";
    case MessageArgKind::Record: return "a record";
  }
  return "?";
}
