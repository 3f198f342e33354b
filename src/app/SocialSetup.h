#pragma once
// The program's side of the social features: the desktop invite-link and games services over the data
// folder and the launch's challenge link, and the report members of friend challenges (challenge, userId,
// nickname, lastLink).
#include "app/AppOptions.h"

class Report;

// Before the scene is built: the data folder is set by then.
void InstallSocialServices(const AppOptions& options);
void AddSocialReport(Report& report);
