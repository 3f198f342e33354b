#pragma once
// Names the kind of a hazard object on a tile ("mover", "clueDots", "cocodemon", "octopus", "kamikaze",
// "trigger", "claw", "rotator", "obstacle") for the run report, and says where it is now.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class HazardMarker : public Component {
  public:
    explicit HazardMarker(std::string kind_ = "", Transform* shown_ = nullptr)
        : kind(std::move(kind_)), shown(shown_) {}

    std::string kind;
    Transform* shown = nullptr;  // the moving picture when it is not the object itself (the rocket)

    // World position: a clue dot group's is the middle of its dots, a rocket's that of its picture.
    Vector3 Position() const;
};
