#include "core/CameraShaker.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

void CameraShaker::ShakeTheCamera() {
    if (IsShaking()) {
        StopCoroutine(running_);
    } else {
        rest_ = transform().position();
    }
    running_ = 0;
    running_ = StartCoroutine(Shake(rest_));
}

bool CameraShaker::IsShaking() const { return running_ != 0 && scene().routines().IsRunning(running_); }

// Runs its first step in the frame of the call, then once a frame after the pan has placed the camera.
Routine CameraShaker::Shake(Vector3 rest) {
    float t = 0;
    while (t < LENGTH) {
        t += Time::deltaTime();
        const float phaseX = 2.0f * Mathf::PI * t / PERIOD_X;
        const float phaseY = 2.0f * Mathf::PI * t / PERIOD_Y;
        transform().SetPosition(
            {rest.x + AMPLITUDE * std::sin(phaseX), rest.y + AMPLITUDE * std::cos(phaseY), rest.z});
        co_await NextFrame();
    }
    transform().SetPosition(rest);
    running_ = 0;
}
