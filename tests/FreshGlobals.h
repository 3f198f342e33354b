#pragma once
// Every class-wide instance and state back at its start around a test: as a fixture's first member (or
// first base) it resets before the fixture's other members are built and again after they are gone, so
// that a member which sets a single instance while it is built keeps it.
#include "engine/SingleInstance.h"

struct FreshGlobals {
    FreshGlobals() { ResetGlobals(); }
    ~FreshGlobals() { ResetGlobals(); }
    FreshGlobals(const FreshGlobals&) = delete;
    FreshGlobals& operator=(const FreshGlobals&) = delete;
};
