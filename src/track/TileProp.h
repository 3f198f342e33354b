#pragma once
// The component of every tile and path adaptor: the tile's height along the track, the connections its
// path meets its edges with, its collectible slots and what was put into them in this use. Tiles are
// pooled, so every hand-out forgets the previous use; the first time the player passes a regular tile's
// base, the tile appends itself to the current run's challenge record.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "track/PathConnection.h"

class CollectibleController;
class GameObject;

class TileProp : public Component {
  public:
    // The slots. A slot holds at most one pooled collectible as its child.
    std::vector<CollectibleController*> collectibles;  // single-item slots (gem, power-up, daily letter)
    std::vector<CollectibleController*> commonCollectibles;  // coin slots, all filled or all empty
    int selectedColl = 0;                                    // the slot used for this tile's single item
    float TileHeight = 0;        // sum of the "PATH" children's heights, set on creation
    float StartsAtDistance = 0;  // track distance where the tile starts in this run
    bool isAdaptor = false;
    std::string adaptorTag;  // an adaptor's pool tag (adaptors may share one engine tag)
    PathConnection startConnection = PathConnection::CENTER;
    PathConnection endConnection = PathConnection::CENTER;
    bool isTileNotReached = true;
    bool areCoinsEnabled = false;
    std::optional<std::string> selectedCollectible;  // pool tag of the single item; none for a letter

    bool CanHaveCollectables() const { return !collectibles.empty(); }
    // Puts a `tag` object into slot `position`, or into the tile's own slot for a negative position.
    void EnableCollectible(const std::string& tag, int position);
    // Puts a letter showing `c` into the tile's own slot; no tag is remembered for the record.
    void EnableChar(char c);
    void EnableAllCommonCollectibles(const std::string& tag);
    // Appends this tile to the current run's record (regular tiles only) and marks it reached.
    void PlayerEnteredTheTile();
    // Template authoring: the coin slots are the children of the tile's first child (those with a slot).
    void InitCommonCollectibles();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
