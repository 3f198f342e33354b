#pragma once
// When the rating prompt may appear: before the first show, some days of real time, more counted launches
// than a threshold and some finished runs; between shows, some days and some runs (or one run).
struct Configuration {
    float DaysBefore = 3;
    int GameLaunchesBefore = 3;  // must be exceeded: the prompt can first come in the fourth start
    int CustomEventsBefore = 3;
    float DaysBetween = 5;
    float CustomEventsBetween = 3;
    bool ShowAfterEachEvent = false;
};
