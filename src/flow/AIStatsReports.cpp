// What the match statistics report outside the match: kill achievements and analytics pairs.
#include "flow/AIStats.h"

void AIStats::FindAnalytics() {}

void AIStats::ReportKillAchievements(KillKind, int) {}

void AIStats::ReportBlitz() {}

void AIStats::SendLevelUpAnalytics(const AttributesController&) {}

void AIStats::SendWinAnalytics() {}
