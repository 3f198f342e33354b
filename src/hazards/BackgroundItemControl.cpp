#include "hazards/BackgroundItemControl.h"

#include <cmath>

#include "core/Controller.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace {
// Below this height (the world's zero line minus 2) an item has left the screen and comes back at the top.
constexpr float WRAP_BELOW = -2.0f;
// A change of the drifting direction by more than this in x or y means the item passed its target.
constexpr float PASSED = 0.1f;
}  // namespace

Vector3 BackgroundItemControl::Position() const { return transform().position(); }
void BackgroundItemControl::SetPosition(Vector3 p) { transform().SetPosition(p); }

void BackgroundItemControl::Initialize() {
    isNotInitialized = false;
    if (const Camera* camera = Camera::main()) {
        minp = camera->ScreenToWorldPoint({0, 0, 0});
        maxp = camera->ScreenToWorldPoint(
            {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0});
    }
    // The second widening measures the area already widened on the left: 25 % of the screen's width beyond
    // the left edge, 31.25 % beyond the right.
    const float w = maxp.x - minp.x;
    minp.x -= 0.25f * w;
    maxp.x += 0.25f * (maxp.x - minp.x);
    const float r1 = Random::Value(), r2 = Random::Value();
    SetPosition({minp.x + r1 * (maxp.x - minp.x), minp.y + r2 * (maxp.y - minp.y), 0});
    randSpeed += Random::Value() * 0.1f - 0.05f;
}

void BackgroundItemControl::NewTarget() {
    const float r1 = Random::Value(), r2 = Random::Value();
    nextPos = {minp.x + r1 * (maxp.x - minp.x), offset + minp.y + r2 * (maxp.y - minp.y), 0};
}

void BackgroundItemControl::Update() {
    if (isNotInitialized) Initialize();

    const Vector3 d = (nextPos - Position()).Normalized();
    SetPosition(Position() + d * (randSpeed * Time::deltaTime()));
    const Vector3 after = (nextPos - Position()).Normalized();
    if (std::fabs(after.x - d.x) > PASSED || std::fabs(after.y - d.y) > PASSED) NewTarget();

    const Controller* run = Controller::c;
    if (run && run->IsMoving) {
        const float s = run->speed * run->speedFactor * Time::smoothDeltaTime() * runFactor;
        offset -= s;
        nextPos.y -= s;
        const Vector3 p = Position();
        SetPosition({p.x, p.y - s, 0});
    }

    if (Position().y < WRAP_BELOW) {
        SetPosition({minp.x + Random::Value() * (maxp.x - minp.x), maxp.y - minp.y, 0});
        offset = 0;
        NewTarget();
    }
}
