#pragma once
// The program's side of the reminders: the desktop mediator over the data folder with the launch's reminder
// link, the manager in the game scene with the desktop's settings, and the report members `reminders` and
// `launchedFromNotification`.
class Scene;
struct AppContext;

void AddReminders(Scene& scene, AppContext& context);
