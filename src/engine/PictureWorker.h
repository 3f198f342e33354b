#pragma once
// Draws pictures on a thread of its own while the caller goes on building: Later returns at once a texture
// of the given size whose texels are those `draw` makes, and reading them waits until it has made them.
#include <functional>
#include <memory>
#include <string>

#include "engine/Texture.h"

class PictureWorker {
  public:
    // `draw` makes a texture of exactly this size and format; it runs on the worker thread, so it may read
    // only what nobody changes meanwhile: its own captures, and pictures asked for before it (they are drawn
    // in the order asked). Called on the worker thread itself (from inside a `draw`), it draws at once.
    static std::shared_ptr<Texture> Later(int width, int height, std::string name, TextureFormat format,
                                          std::function<std::shared_ptr<Texture>()> draw);
    // The usual case: a see-through RGBA picture of this size that `paint` paints, drawn on the worker.
    static std::shared_ptr<Texture> Painted(int width, int height, std::string name,
                                            std::function<void(Texture&)> paint);
    // Draws everything asked for so far and ends the thread; the next Later starts a new one.
    static void Finish();
};
