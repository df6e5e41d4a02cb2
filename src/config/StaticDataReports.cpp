/*
 * Writes each report to the log and then passes it to AnalyticsController, events as warnings and
 * critical texts as errors.
 */
#include "config/StaticDataReports.h"

#include "platform/base/Log.h"
#include "services/AnalyticsController.h"

void StaticDataReports::Event(const std::string& name, const std::string& source) {
  Engine::Debug::LogWarning("event " + name, source);
  AnalyticsController::SendEvent(name);
}

void StaticDataReports::Critical(const std::string& text, const std::string& source) {
  Engine::Debug::LogError(text, source);
  AnalyticsController::SendCriticalForm(text);
}
