#pragma once
// Turns the track content into scene templates: rasterises every line mask once (the copies of a tile share
// its mask; they are drawn on worker threads, and a mask's texels wait for them at first use) and registers a
// builder per tile and adaptor that assembles the object: its coin slots, its "PATH" segments, the line (the
// mask as sprite mask and, drawn, as sprite) and its single-item slots.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Texture.h"
#include "track/TileContent.h"

class GameObject;
class Scene;

class TileLibrary {
  public:
    static constexpr const char* ADAPTOR_TAG = "ADAPTOR";  // engine tag all adaptors share
    static constexpr const char* LINE = "LINE";            // name of the child carrying the line mask
    static constexpr const char* TRACK_LAYER = "Track";    // sorting layer of the drawn line

    // Starts rasterising the masks, spread over a few threads (they are independent of each other), and
    // returns at once: the mask sprites exist, with their sizes, and their texels wait for the threads.
    explicit TileLibrary(TileContent content);
    ~TileLibrary();  // waits for the rasterising threads
    TileLibrary(const TileLibrary&) = delete;
    TileLibrary& operator=(const TileLibrary&) = delete;

    const TileContent& content() const { return content_; }
    // Called for every line object a template builds, while it is still switched off: the game adds its
    // line detector here (the track itself does not know the player).
    std::function<void(GameObject& line)> decorateLine;
    // Called for every tile and adaptor a template builds, after its line and slots and before its tile
    // component: the game adds the tile's hazards here.
    std::function<void(Scene& scene, GameObject& tile)> decorateTile;
    // The mask sprite of a tile or adaptor; nullptr for an unknown tag.
    std::shared_ptr<Sprite> MaskOf(std::string_view tag) const;

    // Registers a scene template named after each tile and adaptor; the templates keep the library alive.
    static void RegisterTemplates(Scene& scene, const std::shared_ptr<const TileLibrary>& library);
    // Builds one object; tiles carry their tag as engine tag, adaptors ADAPTOR_TAG.
    GameObject* Build(Scene& scene, const TileLayout& layout) const;

  private:
    TileContent content_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> masks_;
    std::thread drawing_;  // rasterises every mask, then sets the masks' texels ready
};
