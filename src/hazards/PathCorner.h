#pragma once
// Marks one corner of a monster path; the path stores here how far along its route the corner lies.
#include "engine/Component.h"

class PathCorner : public Component {
  public:
    float startAtOffset = 0;  // distance from the first corner along the route; 0 for the first corner
};
