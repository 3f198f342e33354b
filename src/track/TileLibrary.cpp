/*
 * Owns the track content, draws a line mask for each layout and builds the game objects for tiles
 * and adaptors. The constructor creates pending textures and their sprites at once, while a
 * background thread fills in the pixels and then completes the future they share.
 * RegisterTemplates gives the scene one builder per layout, and each builder calls Build, which
 * looks up the mask by tag. The background thread reads content_, so the content must stay
 * unchanged while it runs.
 */
#include "track/TileLibrary.h"

#include <algorithm>
#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

#include "collectibles/CollectibleController.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "track/LineMask.h"
#include "track/LineTileProp.h"
#include "track/TileProp.h"

TileLibrary::TileLibrary(TileContent content) : content_(std::move(content)) {
    std::vector<const TileLayout*> layouts;
    // The pointers lead into the member, not into the constructor's parameter, which is gone by
    // the time the thread may still be drawing.
    for (const auto* list : {&content_.tiles, &content_.adaptors})
        for (const TileLayout& t : *list) layouts.push_back(&t);
    std::promise<void> drawn;
    // One future serves the whole set: it completes once, after the last mask, not texture by
    // texture.
    std::shared_future<void> ready = drawn.get_future().share();
    std::vector<std::shared_ptr<Texture>> textures;
    for (const TileLayout* t : layouts) {
        const LineMaskSize size = LineMask::SizeFor(*t, content_.pixelsPerUnit, content_.maskHalfWidth);
        textures.push_back(
            Texture::Pending(size.width, size.height, LineMask::NameFor(*t), TextureFormat::Alpha8, ready));
        // The sprite needs only the texture and its size, so it can be made before the pixels
        // exist.
        masks_[t->tag] = LineMask::MakeSprite(textures.back(), size);
    }
    drawing_ = std::thread([this, layouts = std::move(layouts), textures = std::move(textures),
                            drawn = std::move(drawn)]() mutable {
        // Two threads at most: the masks are first needed when the first run is set up, after the loading
        // screen, and more threads would take processor time (and the heap's lock) from the start itself.
        const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 2);
        std::mutex failedLock;
        std::exception_ptr failed;
        auto work = [&](size_t first) {
            try {
                // The shares interleave: with two workers, one takes layouts 0, 2, 4 and the other
                // 1, 3, 5. No texture belongs to both, so drawing needs no lock.
                for (size_t i = first; i < layouts.size(); i += workers)
                    textures[i]->Fulfil(std::move(
                        *LineMask::Rasterise(*layouts[i], content_.pixelsPerUnit, content_.maskHalfWidth)));
            } catch (...) {
                std::lock_guard<std::mutex> lock(failedLock);
                // An exception that left a thread's function would end the program. The first one
                // is kept instead and passed on through the promise below.
                if (!failed) failed = std::current_exception();
            }
        };
        std::vector<std::thread> threads;
        // Share 0 is kept for this thread. `started` grows only after a thread has really been
        // created, so on a failure it names the first share still without a worker.
        size_t started = 1;
        try {
            for (; started < workers; ++started) threads.emplace_back(work, started);
        } catch (const std::system_error&) {
            // No more threads: this one draws the shares left.
        }
        for (size_t w = started; w < workers; ++w) work(w);
        work(0);
        // The workers use this function's locals by reference and write the pixels, so they must
        // be finished before the locals go and before the promise is fulfilled.
        for (std::thread& t : threads) t.join();
        if (failed)
            drawn.set_exception(failed);
        else
            drawn.set_value();
    });
}

TileLibrary::~TileLibrary() {
    // The thread uses this object's content, so it must end before the members do. Destroying a
    // std::thread that is still joinable would also terminate the program.
    if (drawing_.joinable()) drawing_.join();
}

std::shared_ptr<Sprite> TileLibrary::MaskOf(std::string_view tag) const {
    auto it = masks_.find(tag);
    return it == masks_.end() ? nullptr : it->second;
}

void TileLibrary::RegisterTemplates(Scene& scene, const std::shared_ptr<const TileLibrary>& library) {
    for (const auto* list : {&library->content_.tiles, &library->content_.adaptors})
        for (const TileLayout& t : *list) {
            const TileLayout* layout = &t;
            // Capturing the shared pointer keeps the library alive as long as the builder exists,
            // and with it the content that `layout` points into.
            scene.RegisterTemplate(t.tag, [library, layout](Scene& s) { return library->Build(s, *layout); });
        }
}

GameObject* TileLibrary::Build(Scene& scene, const TileLayout& layout) const {
    GameObject* root = scene.CreateObject(layout.tag);
    // Stays inactive while its children and components are put together; the last step switches it
    // on.
    root->SetActive(false);
    // Adaptors share one tag, and their own name goes into TileProp::adaptorTag further down. A
    // tile's tag is its own name.
    root->tag = layout.isAdaptor ? ADAPTOR_TAG : layout.tag;

    // The coin slots hang under the first child, where the tile looks for them.
    GameObject* coins = scene.CreateObject("COINS", &root->transform);
    for (Vector2 p : layout.CoinPositions()) {
        GameObject* slot = scene.CreateObject("COIN_SLOT", &coins->transform);
        slot->ReserveChildren(1);  // the pooled coin it holds now and then
        slot->transform.localPosition = {p.x, p.y, 0};
        slot->AddComponent<CollectibleController>();
    }

    // Running lower edge of the next segment: two segments of 5.12 sit at 0 and 5.12.
    float y = 0;
    for (float h : layout.segments) {
        GameObject* segment = scene.CreateObject(Tags::PATH, &root->transform);
        segment->tag = Tags::PATH;
        segment->transform.localPosition = {0, y, 0};
        segment->AddComponent<LineTileProp>(h);
        y += h;
    }

    GameObject* line = scene.CreateObject(LINE, &root->transform);
    std::shared_ptr<Sprite> mask = MaskOf(layout.tag);
    // The same sprite serves as the mask and as the visible line, so both have the same outline.
    line->AddComponent<SpriteMask>()->sprite = mask;
    auto* drawn = line->AddComponent<SpriteRenderer>();
    drawn->sprite = mask;
    drawn->color = content_.lineColor;
    drawn->sortingLayerName = TRACK_LAYER;
    // Optional hook, called after the line's sprite, colour and layer are set, so it can replace
    // them.
    if (decorateLine) decorateLine(*line);

    std::vector<CollectibleController*> slots;
    for (Vector2 p : layout.SlotPositions()) {
        GameObject* slot = scene.CreateObject("COLLECTIBLE_SLOT", &root->transform);
        slot->ReserveChildren(1);  // the pooled item it holds now and then
        slot->transform.localPosition = {p.x, p.y, 0};
        slots.push_back(slot->AddComponent<CollectibleController>());
    }

    if (decorateTile) decorateTile(scene, *root);
    auto* tile = root->AddComponent<TileProp>();
    tile->collectibles = std::move(slots);
    tile->InitCommonCollectibles();
    tile->isAdaptor = layout.isAdaptor;
    tile->startConnection = layout.start;
    tile->endConnection = layout.end;
    if (layout.isAdaptor) tile->adaptorTag = layout.tag;
    root->SetActive(true);
    return root;
}
