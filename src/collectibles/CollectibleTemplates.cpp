/*
 * Teaches the scene how to build each kind of collectible, through one factory per tag.
 * RegisterItem makes a single object with picture and detector; RegisterLetter makes a root with a
 * pickup child and two looks. Both build the root inactive and switch it on last, when its parts
 * are wired. Pictures pass through DrawnOnce, so registering draws nothing and the first object
 * built for a tag starts the drawing.
 */
#include "collectibles/CollectibleTemplates.h"

#include <functional>
#include <memory>

#include "collectibles/CollectibleCharactersController.h"
#include "collectibles/CollectiblePictures.h"
#include "collectibles/PowerUps.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "player/CollectibleColorPerPixelDetection.h"

namespace {

GameObject* Root(Scene& scene, const std::string& tag) {
    GameObject* root = scene.CreateObject(tag);
    // Kept off while the factory adds and connects components, so that the object does not go
    // active half built; the factories switch it on as their last step.
    root->SetActive(false);
    root->tag = tag;
    return root;
}

SpriteRenderer* Picture(GameObject* o, std::shared_ptr<Sprite> sprite, int order) {
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingLayerName = CollectibleTemplates::LAYER;
    renderer->sortingOrder = order;
    return renderer;
}

// A picture drawn when the pool first makes an item of its tag (the first run's tiles, after the loading
// screen) rather than while the program starts; every item of the tag then shares it.
using SpriteSource = std::function<std::shared_ptr<Sprite>()>;
SpriteSource DrawnOnce(SpriteSource draw) {
    // The sprite sits in a shared cell because copying a std::function copies its captures. All
    // copies of the source then see the same cell, and the picture is drawn once however often the
    // factory is copied.
    auto drawn = std::make_shared<std::shared_ptr<Sprite>>();
    return [drawn, draw = std::move(draw)] {
        if (!*drawn) *drawn = draw();
        return *drawn;
    };
}

// A coin, a gem or a power-up: the picture and the detector on one object.
void RegisterItem(Scene& scene, const std::string& tag, SpriteSource draw) {
    // Checked first, so a template that the scene already holds wins over this one.
    if (scene.HasTemplate(tag)) return;
    scene.RegisterTemplate(tag, [tag, sprite = DrawnOnce(std::move(draw))](Scene& s) {
        GameObject* root = Root(s, tag);
        Picture(root, sprite(), 0);
        root->AddComponent<CollectibleColorPerPixelDetection>();
        root->SetActive(true);
        return root;
    });
}

// Builds one look of a letter: a tile object under the root and a text object under the tile. It
// returns the label, from which the caller reaches the tile as the parent of the label's object.
// The letter's text is not set here.
TextLabel* Look(Scene& s, GameObject* root, const char* name, bool collected,
                const std::shared_ptr<Sprite>& tile) {
    GameObject* look = s.CreateObject(name, &root->transform);
    Picture(look, tile, 1);
    GameObject* text = s.CreateObject("Letter", &look->transform);
    auto* label = text->AddComponent<TextLabel>();
    label->size = {CollectiblePictures::LETTER_SIZE, CollectiblePictures::LETTER_SIZE};
    label->fontSize = CollectiblePictures::LETTER_FONT_SIZE;
    label->bold = true;
    label->wrap = false;
    label->color = CollectiblePictures::LetterColor(collected);
    label->sortingLayerName = CollectibleTemplates::LAYER;
    // One above the tile's order of 1, so that the letter is drawn over its tile.
    label->sortingOrder = 2;
    return label;
}

void RegisterLetter(Scene& scene, const std::string& tag) {
    if (scene.HasTemplate(tag)) return;
    // The two sources are made per call, so CHAR and PROG_CHAR each draw and keep their own pair
    // of tiles.
    SpriteSource yesSource = DrawnOnce([] { return CollectiblePictures::LetterTile(true); });
    SpriteSource noSource = DrawnOnce([] { return CollectiblePictures::LetterTile(false); });
    scene.RegisterTemplate(tag, [tag, yesSource, noSource](Scene& s) {
        const std::shared_ptr<Sprite> yesTile = yesSource(), noTile = noSource();
        GameObject* root = Root(s, tag);
        auto* letter = root->AddComponent<CollectibleCharactersController>();
        // The first child: the pickup test, sized by the tile.
        GameObject* detectorObject = s.CreateObject("Pickup", &root->transform);
        // This object has no renderer of its own, so the detector is handed a sprite directly. The
        // collected tile serves for both looks, as the two tiles have the same size. The object is
        // created before the looks to come first among the root's children.
        detectorObject->AddComponent<CollectibleColorPerPixelDetection>()->sprite = yesTile;
        letter->fgTextYes = Look(s, root, "Yes", true, yesTile);
        letter->fgTextNo = Look(s, root, "No", false, noTile);
        // The label's object is the text; its parent is the tile object, which holds the whole
        // look.
        letter->yes = letter->fgTextYes->gameObject()->parent();
        letter->no = letter->fgTextNo->gameObject()->parent();
        letter->SetYesOrNo(true);
        root->SetActive(true);
        return root;
    });
}

}  // namespace

const std::vector<std::string>& CollectibleTemplates::AllTags() {
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> tags = {
        Tags::GEM,   Tags::GOLD_COIN, Tags::CHAR,     Tags::PROG_CHAR,   Tags::SHIELD,     Tags::WINGS,
        Tags::HASTE, Tags::SNAIL,     Tags::SCORE_X2, Tags::SILVER_COIN, Tags::BRONZE_COIN};
    return tags;
}

void CollectibleTemplates::Register(Scene& scene) {
    using Coin = CollectiblePictures::Coin;
    RegisterItem(scene, Tags::GOLD_COIN, [] { return CollectiblePictures::CoinSprite(Coin::GOLD); });
    RegisterItem(scene, Tags::SILVER_COIN, [] { return CollectiblePictures::CoinSprite(Coin::SILVER); });
    RegisterItem(scene, Tags::BRONZE_COIN, [] { return CollectiblePictures::CoinSprite(Coin::BRONZE); });
    RegisterItem(scene, Tags::GEM, [] { return CollectiblePictures::GemSprite(); });
    // The kind is copied into the lambda, since drawing happens long after this loop has ended.
    for (const PowerUp& p : PowerUps::All())
        RegisterItem(scene, p.tag, [kind = p.kind] { return CollectiblePictures::PowerUpSprite(kind); });
    RegisterLetter(scene, Tags::CHAR);
    RegisterLetter(scene, Tags::PROG_CHAR);
}
