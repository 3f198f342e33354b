#pragma once
// Marks a path segment inside a tile (a child tagged "PATH") and carries the segment's extent along the
// track.
#include "engine/Component.h"
#include "track/PathConnection.h"

class LineTileProp : public Component {
  public:
    LineTileProp() = default;
    explicit LineTileProp(float h) : height(h) {}

    float height = TrackGeometry::SEGMENT_HEIGHT;
};
