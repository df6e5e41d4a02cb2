/*
 * Passes the start of advertising straight on to AdsManager, without state.
 */
#include "flow/AdsServiceHost.h"

#include "services/AdsManager.h"

void AdsServiceHost::StartAdvertising() { AdsManager::Init(); }
