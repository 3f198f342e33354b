#pragma once
// The running program as the game sees it: quitting, opening a web or store address, and the device's
// preferred language. The backend provides the platform side; without one an address is only logged.
#include <functional>
#include <map>
#include <string>

class PlatformServices {
  public:
    virtual ~PlatformServices() = default;
    // False when the address could not be handed to the system.
    virtual bool OpenURL(const std::string& url) = 0;
    // False when the system clipboard did not take the text.
    virtual bool SetClipboardText(const std::string& text) {
        (void)text;
        return false;
    }
};

// Moments the platform may stop or kill the program soon after: the game keeps its progress at each.
enum class AppEvent {
    FocusLost,   // the window lost the focus or was minimised or hidden
    Background,  // the app is going to the background
    Terminate,   // the system is ending the app
    Quit,        // the frame loop has ended normally; the program is about to exit
};

class Application {
  public:
    // Called with every lifecycle event, in the order added; the id removes it again.
    static int AddLifecycleListener(std::function<void(AppEvent)> listener);
    static void RemoveLifecycleListener(int id);
    // By the backend (which has released the pointer first), and by tests.
    static void NotifyLifecycle(AppEvent event);

    // Asks the frame loop to end after the current frame.
    static void Quit() { s().quit = true; }
    static bool quitRequested() { return s().quit; }
    // True when the address was handed to the system (or, without a backend, logged).
    static bool OpenURL(const std::string& url);
    // Puts text on the system clipboard; without a backend it is only kept here. True when it was taken.
    static bool SetClipboardText(const std::string& text);
    // What the game last put on the clipboard (for tests and the report).
    static const std::string& lastClipboardText() { return s().clipboard; }

    // The user's preferred locale as the platform reports it ("de-DE", "en"); "" when unknown.
    static const std::string& systemLocale() { return s().locale; }
    // Its language code in lower case ("de"); "" when unknown.
    static std::string systemLanguageCode();

    // By the backend.
    static void SetPlatform(PlatformServices* platform) { s().platform = platform; }
    static void SetSystemLocale(std::string locale) { s().locale = std::move(locale); }
    static void Reset() { s() = State{}; }

  private:
    struct State {
        bool quit = false;
        std::string locale;
        std::string clipboard;
        PlatformServices* platform = nullptr;
        std::map<int, std::function<void(AppEvent)>> listeners;
        int nextListener = 1;
    };
    static State& s();
};
