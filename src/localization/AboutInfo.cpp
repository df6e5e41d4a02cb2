/*
 * Answers the version queries, two of them through replaceable callbacks held in function-local
 * statics. The setters swap a callback, and the getters call it afresh on each query.
 */
#include "localization/AboutInfo.h"

#include <utility>

#include "platform/base/Application.h"

namespace {

AboutInfo::Source& StagesVersionSource() {
  static AboutInfo::Source source;
  return source;
}

AboutInfo::Source& GameRevisionSource() {
  static AboutInfo::Source source;
  return source;
}

// An empty std::function throws when called, so an unset source must be tested first.
std::string Read(const AboutInfo::Source& source) { return source ? source() : std::string(); }

}  // namespace

std::string AboutInfo::ApplicationVersion() { return Engine::Application::version(); }
std::string AboutInfo::StagesVersion() { return Read(StagesVersionSource()); }
std::string AboutInfo::GameRevision() { return Read(GameRevisionSource()); }

void AboutInfo::SetStagesVersionSource(Source source) { StagesVersionSource() = std::move(source); }
void AboutInfo::SetGameRevisionSource(Source source) { GameRevisionSource() = std::move(source); }
