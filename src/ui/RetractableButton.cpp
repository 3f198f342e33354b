/*
 * Slides a button along one axis between a closed and an open position. The first Update derives
 * both positions from the edge, the size and the gap; Update then moves towards whichever of the
 * two isClosing() picks, so closing and opening only change flags.
 */
#include "ui/RetractableButton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void RetractableButton::InitPos() {
    laidOut_ = true;
    // Open: `offs` from the edge; closed: just beyond it. Left and bottom buttons close towards negative
    // positions, right buttons towards positive ones (their anchor is the right edge).
    const float open = offs + size * 0.5f;
    // With size 168 and offs 48, open is 132 and closed 96: a left button travels from -96 to 132,
    // a right one from 96 to -132.
    const float closed = size * 0.5f + 12;
    switch (edge) {
        case Edge::Left:
        case Edge::Bottom:
            max = open;
            min = -closed;
            break;
        case Edge::Right:
            max = -open;
            min = closed;
            break;
    }
    SetPosition(min);
}

bool RetractableButton::IsFullyClosed() const {
    // On the right edge min is the larger number, so the comparison turns round.
    return edge == Edge::Right ? Position() >= min : Position() <= min;
}

void RetractableButton::CloseButton() {
    if (hideTheButton) hideTheButton();
    shouldClose = true;
}

void RetractableButton::UncloseButton() {
    // Without a callback the button may always open; a refusal leaves shouldClose as it was.
    if (!tryToShowTheButton || tryToShowTheButton()) shouldClose = false;
}

float RetractableButton::Position() const {
    const Vector3& p = gameObject()->transform.localPosition;
    return isHorizontal() ? p.x : p.y;
}

void RetractableButton::SetPosition(float value) {
    Vector3& p = gameObject()->transform.localPosition;
    (isHorizontal() ? p.x : p.y) = value;
}

void RetractableButton::Update() {
    if (!laidOut_) InitPos();
    const float target = isClosing() ? min : max;
    const float now = Position();
    const float step = speed * Time::deltaTime();
    if (now < target)
        SetPosition(std::min(target, now + step));
    else if (now > target)
        SetPosition(std::max(target, now - step));
}
