/*
 * Installing the outside services comes down to one call of GameServicesPanel::Install.
 */
#include "services/ServicesRegistration.h"

#include "services/GameServicesPanel.h"

void InstallOutsideServices() { GameServicesPanel::Install(); }
