#pragma once
// A test double of the reminders' platform: keeps every call it receives, in order, and answers the launch
// question with `launched`.
#include <string>
#include <vector>

#include "notifications/LrnPlatform.h"

class RecordingLrnPlatform : public ILrnPlatformSpecifics {
  public:
    bool WasLaunchedByNotification() override {
        calls.push_back("WasLaunchedByNotification");
        return launched;
    }
    void Reschedule(const LrnNotificationConfiguration& configuration) override {
        calls.push_back("Reschedule");
        rescheduled.push_back(configuration);
    }
    void Unschedule(int count) override {
        calls.push_back("Unschedule");
        unscheduled.push_back(count);
    }

    bool launched = false;
    std::vector<std::string> calls;
    std::vector<LrnNotificationConfiguration> rescheduled;
    std::vector<int> unscheduled;
};
