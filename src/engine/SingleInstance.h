#pragma once
// The one way this code keeps a class-wide instance (Controller::c, Cache::c, CurrencyController::cc() ...)
// and puts all class-wide state back to the start (ResetGlobals, for tests).
//
// The pattern, which every new single instance follows:
//   - the class declares `static SingleInstance<T> name;` under the name its callers use, and its source file
//     defines it: `SingleInstance<T> T::name{"what it is"};` (the text names it in the log);
//   - the instance sets itself when it is created (a component in Awake) with `name.Set(this)`; a second one
//     while the first lives is logged and refused: Set returns false and the slot keeps the first;
//   - it clears the slot when it is destroyed: `name.Clear(this)` in OnDestroy (or the destructor);
//   - a plain class made on first use lets the slot own it: its accessor returns `name.GetOrCreate(make)`;
//     the slot's Reset destroys it, and the next use makes a fresh one;
//   - class-wide state that is not an instance (the settings store, the clock, the text table ...) registers
//     its reset function once, at start-up, with Globals::AtReset in its source file.
// ResetGlobals() empties every slot that was ever set (destroying the instances the slots own) and runs every
// registered reset. Test fixtures call it before they build their scene and after it is gone (tests/
// FreshGlobals.h does both around a fixture's members).
#include <memory>

class Globals {
  public:
    using ResetFunction = void (*)();
    // Adds a reset to ResetGlobals; adding the same function again does nothing. Returns true, so that a
    // source file can register at start-up: `[[maybe_unused]] const bool r = Globals::AtReset(&X::Reset);`.
    static bool AtReset(ResetFunction reset);
    // The error line of a refused second instance.
    static void LogRefused(const char* what);
};

// Every class-wide instance and state back to the start, in the reverse order of registration.
void ResetGlobals();

template <class T>
class SingleInstance {
  public:
    constexpr explicit SingleInstance(const char* what) : what_(what) {}
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance() { Forget(); }

    // The instance, or nullptr. Reads like the plain pointer it replaces: `Controller::c->distance`,
    // `if (Cache::c)`, `Controller* gc = Controller::c`.
    T* get() const { return instance_; }
    operator T*() const { return instance_; }
    T* operator->() const { return instance_; }
    T& operator*() const { return *instance_; }

    // Called by the instance when it is created. False, with an error line, when another instance is
    // already set; setting the same one again is harmless.
    bool Set(T* self) {
        Register();
        if (instance_ && instance_ != self) {
            Globals::LogRefused(what_);
            return false;
        }
        instance_ = self;
        return true;
    }
    // Called by the instance when it is destroyed; another instance's call leaves the slot alone.
    void Clear(const T* self) {
        if (instance_ == self) instance_ = nullptr;
    }

    // For plain classes made on first use: the instance, made by `make` (which returns a
    // std::unique_ptr<T> of an instance that sets itself) when there is none.
    template <class Make>
    T& GetOrCreate(Make make) {
        if (!instance_) {
            std::unique_ptr<T> made = make();
            owned_ = std::move(made);
            Set(owned_.get());  // a constructor that set itself already did this
        }
        return *instance_;
    }

    // Forgets the instance; one the slot owns is destroyed.
    void Reset() { Forget(); }

  private:
    void Register() {
        if (registered_) return;
        registered_ = true;
        resetThis_ = this;
        Globals::AtReset(&ResetSlot);
    }
    static void ResetSlot() {
        if (resetThis_) resetThis_->Forget();
    }
    void Forget() {
        std::unique_ptr<T> owned = std::move(owned_);
        owned.reset();  // its destructor clears instance_ when it is the one
        instance_ = nullptr;
    }

    T* instance_ = nullptr;
    std::unique_ptr<T> owned_;
    bool registered_ = false;
    const char* what_;
    static inline SingleInstance* resetThis_ = nullptr;
};
