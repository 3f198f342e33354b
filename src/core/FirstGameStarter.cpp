/*
 * Sets up the first run at scene start, if a run controller exists.
 */
#include "core/FirstGameStarter.h"

#include "core/Controller.h"

void FirstGameStarter::Start() {
    if (Controller::c) Controller::c->InitFirstGame();
}
