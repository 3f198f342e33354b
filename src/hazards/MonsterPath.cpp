/*
 * Sets movers and clue dots going along a shared route of corners. Awake derives the waypoints,
 * then the length with each corner's distance from the start, and hands the route to the movers;
 * Start then starts the animations with one common lap time. The editor entry rebuilds the route
 * and replaces the dots, whose places depend on those distances.
 */
#include "hazards/MonsterPath.h"

#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "hazards/MovingObject.h"
#include "hazards/PathCorner.h"

// The children are found by position: 0 holds the corners, 1 the movers, 2 the clue dots.
// Reordering them breaks the path; a missing group gives null.
Transform* MonsterPath::Group(int index) const {
    return transform().childCount() > index ? transform().GetChild(index) : nullptr;
}

// Zero means the path cannot be travelled, and Start then animates nothing.
float MonsterPath::LapTime() const { return pathLength > 0 && speed > 0 ? pathLength / speed : 0; }

// The order matters: waypoints and length need the corners, and the movers need the waypoints and
// the corner distances.
void MonsterPath::Awake() {
    if (corners.empty()) InitCorners();
    InitWayPoints();
    CalcPathLength();
    InitClueDots();
    InitMovingObjects();
}

void MonsterPath::Start() {
    const float time = LapTime();
    if (time <= 0) {
        Debug::LogError(gameObject()->name + ": a path without length or speed; its movers stay still");
        return;
    }
    for (MovingObject* m : movingObjects) m->StartAnimDelayed(isPathSmooth, time);
    if (showClueDots)
        for (MovingObject* d : dots) d->StartAnimDelayed(isPathSmooth, time);
}

void MonsterPath::InitCorners() {
    corners.clear();
    if (Transform* group = Group(0))
        for (int i = 0; i < group->childCount(); ++i)
            if (auto* c = group->GetChild(i)->gameObject()->GetComponent<PathCorner>()) corners.push_back(c);
}

// A closed path repeats its first corner at the end, so four corners give five waypoints.
void MonsterPath::InitWayPoints() {
    waypoints.clear();
    for (PathCorner* c : corners) waypoints.push_back(c->transform().localPosition);
    if (isPathClosed && !corners.empty()) waypoints.push_back(waypoints.front());
}

// Stores in each corner its distance along the route. A closed square of side 3 gets 0, 3, 6 and
// 9, and a length of 12 with the closing side.
void MonsterPath::CalcPathLength() {
    pathLength = 0;
    if (corners.empty()) return;
    corners.front()->startAtOffset = 0;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        pathLength += Vector3::Distance(corners[i]->transform().localPosition,
                                        corners[i + 1]->transform().localPosition);
        corners[i + 1]->startAtOffset = pathLength;
    }
    if (isPathClosed)
        pathLength += Vector3::Distance(corners.back()->transform().localPosition,
                                        corners.front()->transform().localPosition);
}

void MonsterPath::InitClueDots() {
    dots.clear();
    if (Transform* group = Group(2))
        for (int i = 0; i < group->childCount(); ++i)
            if (auto* m = group->GetChild(i)->gameObject()->GetComponent<MovingObject>()) dots.push_back(m);
}

void MonsterPath::InitMovingObjects() {
    movingObjects.clear();
    Transform* group = Group(1);
    if (!group) return;
    for (int i = 0; i < group->childCount(); ++i) {
        auto* m = group->GetChild(i)->gameObject()->GetComponent<MovingObject>();
        if (!m) continue;
        movingObjects.push_back(m);
        if (isPathClosed) {
            m->SetWayPoints(waypoints, true, -1);
        } else if (!waypoints.empty()) {
            // On an open path the movers all begin at the first corner and are spread by delay
            // instead of place: a next corner 6 units along at speed 2 means a wait of 3 seconds.
            m->transform().localPosition = waypoints.front();
            const bool known = m->nextPoint >= 0 && m->nextPoint < static_cast<int>(corners.size());
            m->delayTime =
                known && speed > 0 ? corners[static_cast<size_t>(m->nextPoint)]->startAtOffset / speed : 0;
            m->SetWayPoints(waypoints, false, 0);
        }
    }
}

void MonsterPath::InitFromEditor() {
    InitCorners();
    InitWayPoints();
    CalcPathLength();
    Debug::Log("Path length: " + std::to_string(pathLength));
    UpdateClueDots();
}

void MonsterPath::UpdateClueDots() {
    DestroyClueDots();
    if (!showClueDots) return;
    // No spacing (or none that is positive) gives no dots rather than a division by zero.
    if (!(clueDotsDistance > 0)) return;
    // Rounds to the nearest whole number, so a length of 12 at spacing 2.5 gives 4.8 and thus 5
    // dots, which then stand 2.4 apart.
    const int count = static_cast<int>(std::nearbyint(pathLength / clueDotsDistance));
    Debug::Log("create: " + std::to_string(count) + " clue dots");
    dots = CreateClueDots(count);
}

void MonsterPath::DestroyClueDots() {
    if (Transform* group = Group(2))
        for (int i = group->childCount() - 1; i >= 0; --i)
            scene().DestroyImmediate(group->GetChild(i)->gameObject());
    dots.clear();
}

std::vector<MovingObject*> MonsterPath::CreateClueDots(int count) {
    std::vector<MovingObject*> out;
    // Divides the length evenly from offset 0. On a closed path the last dot stays one spacing
    // short of the start, so none doubles the first.
    for (int i = 0; i < count; ++i)
        if (MovingObject* d =
                CreateClueDotForOffset(pathLength / static_cast<float>(count) * static_cast<float>(i)))
            out.push_back(d);
    return out;
}

MovingObject* MonsterPath::CreateClueDotForOffset(float offset) {
    if (waypoints.empty()) return nullptr;
    // An open path has its dots wait at the start, each delayed by the time its offset takes to
    // travel.
    if (!isPathClosed) {
        MovingObject* d = CreateClueDot(0, waypoints.front());
        if (d) d->delayTime = speed > 0 ? offset / speed : 0;
        return d;
    }
    // On the square of side 3, offset 7.2 gives waypoint 3; the corner before it lies at 6, so the
    // dot stands 1.2 along that side.
    const int n = GetNextWaypointForOffset(offset);
    const size_t previous = static_cast<size_t>(n - 1);
    const float from = corners[std::min(previous, corners.size() - 1)]->startAtOffset;
    const Vector3 a = waypoints[previous], b = waypoints[static_cast<size_t>(n)];
    const Vector3 along = b - a;
    const float length = along.Magnitude();
    // Two corners in the same place have no direction, so the dot goes on the corner itself rather
    // than dividing by zero.
    const Vector3 pos = length > 0 ? a + along / length * (offset - from) : a;
    return CreateClueDot(n, pos);
}

// The comparison is strict, so an offset exactly on a corner heads for the next one: 3 on that
// square gives 2. Offsets past the last corner head for the repeated first one.
int MonsterPath::GetNextWaypointForOffset(float offset) const {
    for (size_t i = 1; i < corners.size(); ++i)
        if (offset < corners[i]->startAtOffset) return static_cast<int>(i);
    if (waypoints.size() == corners.size()) return 0;
    return static_cast<int>(waypoints.size()) - 1;
}

MovingObject* MonsterPath::CreateClueDot(int nextWP, Vector3 pos) {
    Transform* group = Group(2);
    if (!group) return nullptr;
    GameObject* dot = scene().Instantiate(CLUE_DOT, group);
    if (!dot) return nullptr;
    dot->transform.localPosition = pos;
    auto* m = dot->GetComponent<MovingObject>();
    if (!m) m = dot->AddComponent<MovingObject>();
    m->SetWayPoints(waypoints, isPathClosed, nextWP);
    return m;
}
