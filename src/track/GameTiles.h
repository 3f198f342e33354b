#pragma once
// The scrolling track: the tiles of the run, bottom first, stacked end to end under one container that the
// run controller moves down. Appends tiles from the run's tile source with the adaptors their connections
// need, and drops the bottom tile once it is well below the screen. All tiles come from the pool.
#include <memory>
#include <vector>

#include "engine/Math.h"

class Cache;
class Game;
class Scene;
class TileProp;
class Transform;

class GameTiles {
  public:
    // The container is the given one or, without one, the object tagged "TILES".
    GameTiles(Scene& scene, int count, Transform* container = nullptr);

    std::shared_ptr<Game> game;  // the run's tile source
    float distance = 0;          // length of everything appended since the run started
    int initialCount;            // entries the strip keeps ahead

    Vector3 position() const;
    void SetPosition(Vector3 world);
    void SetParent(Transform* container);
    Transform* parent() const { return parent_; }
    const std::vector<TileProp*>& tiles() const { return tiles_; }

    // Appends one tile, with the adaptors before it, while the strip holds fewer than initialCount entries.
    void AddNewTile();
    // Drops the bottom entry once its world y plus twice its height is below 0.
    void RemoveOldTiles();
    void UpdateTiles();
    void CreateInitialLine();
    // Moves every entry by dy along y in the container's coordinates.
    void ShiftTileProps(float dy);
    void ShiftAllTiles(float dy) { ShiftTileProps(dy); }
    // Returns every entry to the pool, last first.
    void DestroyTiles();

  private:
    void Append(TileProp* entry);
    static void ReturnToPool(TileProp* entry);

    Scene& scene_;
    Cache* cache;
    Transform* parent_ = nullptr;
    std::vector<TileProp*> tiles_;
};
