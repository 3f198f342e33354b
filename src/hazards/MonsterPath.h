#pragma once
// A route of corner points (open or closed, straight or smooth) that monsters, obstacles and a chain of
// clue dots travel for ever. Child 0 holds the corners, child 1 the movers, child 2 the clue dots.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class MovingObject;
class PathCorner;

class MonsterPath : public Component {
  public:
    static constexpr const char* CLUE_DOT = "ClueDot";  // the named resource every clue dot is built from

    bool isPathClosed = true;
    bool isPathSmooth = false;
    std::vector<PathCorner*> corners;
    std::vector<MovingObject*> movingObjects;
    bool showClueDots = true;
    float clueDotsDistance = 2;
    std::vector<Vector3> waypoints;
    std::vector<MovingObject*> dots;
    float pathLength = 0;
    float speed = 2;

    // Seconds for one lap; 0 for a route without length or a speed that is not positive.
    float LapTime() const;

    // Authoring steps: they build the clue dots into the template.
    void InitFromEditor();
    void InitCorners();
    void UpdateClueDots();
    void DestroyClueDots();
    std::vector<MovingObject*> CreateClueDots(int count);
    MovingObject* CreateClueDotForOffset(float offset);
    int GetNextWaypointForOffset(float offset) const;
    MovingObject* CreateClueDot(int nextWP, Vector3 pos);

    void InitWayPoints();
    void CalcPathLength();
    void InitClueDots();
    void InitMovingObjects();

  protected:
    void Awake() override;
    void Start() override;

  private:
    Transform* Group(int index) const;
};
