/*
 * Counts timeLeft down and, once it is negative, either fires through Cocodemon or moves to
 * another point. Awake copies the points that OnEnable and the moves use, and a move sets
 * wasLastAMove so that the next expiry fires.
 */
#include "hazards/CocodemonAI.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "hazards/Cocodemon.h"

void CocodemonAI::Awake() {
    cd = gameObject()->GetComponent<Cocodemon>();
    points.clear();
    for (Transform* t : tpoints) points.push_back(t->localPosition);
    moves.assign(points.size(), nullptr);
    cp = 0;
}

void CocodemonAI::OnEnable() {
    if (!points.empty()) transform().localPosition = points[0];
    cp = 0;
}

void CocodemonAI::Update() {
    timeLeft -= Time::deltaTime();
    if (timeLeft >= 0) return;
    if (points.size() <= 1) {
        Fire();
    } else if (wasLastAMove) {
        wasLastAMove = false;
        Fire();
    } else {
        // Fire and MoveToNextPoint add to this pause: the next decision comes 2.4 to 3.2 s after a
        // volley, or 0.7 to 1.5 s after a move begins.
        timeLeft = Random::Range(MIN_TIME, MAX_TIME);
        if (Random::Value() > 0.5f)
            MoveToNextPoint();
        else
            Fire();
    }
}

void CocodemonAI::Fire() {
    timeLeft += FIRE_REST;
    if (cd) cd->Fire();
}

void CocodemonAI::MoveToNextPoint() {
    const int cm = GetRandomMP();
    cp = cm;
    TweenPtr& move = moves[static_cast<size_t>(cm)];
    if (move)
        move->Restart();
    else
        InitMove(cm);
    move->Play();
    timeLeft += MOVE_TIME;
    wasLastAMove = true;
}

void CocodemonAI::InitMove(int cm) {
    moves[static_cast<size_t>(cm)] =
        Tweens::LocalMove(transform(), points[static_cast<size_t>(cm)], MOVE_TIME);
    moves[static_cast<size_t>(cm)]->SetAutoKill(false);
}

// Needs at least two points, which Update checks: with a single one the loop would never find a
// different index.
int CocodemonAI::GetRandomMP() const {
    const int n = static_cast<int>(points.size());
    if (n == 2) return (cp + 1) % 2;
    int m = cp;
    while (m == cp) m = Random::Range(0, n);
    return m;
}
