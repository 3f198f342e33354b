#pragma once
// What a tile source asks of a placement strategy: fill each regular tile it hands out, and reset the
// per-run state before the first tile. The strategies themselves belong to the collectibles.
class TileProp;
class TileDTO;

class CollectiblesSetter {
  public:
    virtual ~CollectiblesSetter() = default;
    // Fills a tile just taken from the pool that starts at `distance` along the track.
    virtual void SetTileCollectibles(TileProp& tile, float distance) = 0;
    virtual void NewGame() = 0;
    // Fills a replayed tile from its record entry. Only the challenge strategy reproduces entries; any
    // other strategy leaves the tile as it is.
    virtual void SetTileCollectibles(TileProp&, const TileDTO&) {}
};

// Places nothing.
class EmptyCollectiblesSetter : public CollectiblesSetter {
  public:
    void SetTileCollectibles(TileProp&, float) override {}
    void NewGame() override {}
    using CollectiblesSetter::SetTileCollectibles;
};
