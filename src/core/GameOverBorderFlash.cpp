#include "core/GameOverBorderFlash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureWorker.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Time.h"

namespace {
// A small picture stretched over the screen: 9:16 like the screen, so the border is even on all sides.
constexpr int BORDER_W = 180, BORDER_H = 320;
// Depth of the glow, in texels of that picture: a tenth of the screen's width.
constexpr float BORDER_DEPTH = 18.0f;
}  // namespace

void GameOverBorderFlash::Awake() {
    if (gameOverPanel) {
        img = gameOverPanel->GetComponent<Image>();
        gameOverPanel->SetActive(false);
    }
}

void GameOverBorderFlash::GameOver() {
    runtTime = 0;
    if (gameOverPanel) gameOverPanel->SetActive(true);
}

void GameOverBorderFlash::Update() {
    if (!gameOverPanel || !gameOverPanel->activeSelf()) return;
    runtTime += Time::deltaTime();
    if (runtTime > duration) {
        gameOverPanel->SetActive(false);
        return;
    }
    if (img) img->color = Color(1, 0, 0, std::max(0.0f, std::sin(runtTime * speedFactor)));
}

std::shared_ptr<Sprite> GameOverBorderFlash::BorderSprite() {
    // Drawn on the picture worker: it is first shown at a crash.
    return Sprite::Create(
        PictureWorker::Later(BORDER_W, BORDER_H, "GameOverBorder", TextureFormat::Rgba32, [] {
            auto tex = std::make_shared<Texture>(BORDER_W, BORDER_H, "GameOverBorder");
            std::vector<Color32>& texels = tex->data();
            for (int y = 0; y < BORDER_H; ++y)
                for (int x = 0; x < BORDER_W; ++x) {
                    const float edge =
                        static_cast<float>(std::min({x, y, BORDER_W - 1 - x, BORDER_H - 1 - y})) + 0.5f;
                    const float t = std::clamp(1.0f - edge / BORDER_DEPTH, 0.0f, 1.0f);
                    texels[static_cast<size_t>(y * BORDER_W + x)] = {
                        255, 255, 255, static_cast<std::uint8_t>(t * t * 255.0f + 0.5f)};
                }
            tex->MarkChanged();
            return tex;
        }));
}

GameObject* GameOverBorderFlash::CreatePanel(Scene& scene, Transform* canvas) {
    GameObject* panel = scene.CreateObject("GameOverBorder", canvas);
    panel->SetActive(false);
    auto* image = panel->AddComponent<Image>();
    image->sprite = BorderSprite();
    image->fill = UiFill::Parent;
    image->raycastTarget = false;  // presses go through to the game under it
    image->color = Color(1, 0, 0, 0);
    return panel;
}

GameOverBorderFlash* GameOverBorderFlash::Create(Scene& scene, Transform* canvas) {
    GameObject* host = scene.CreateObject("GameOverBorderFlash");
    host->SetActive(false);
    auto* flash = host->AddComponent<GameOverBorderFlash>();
    flash->gameOverPanel = CreatePanel(scene, canvas);
    host->SetActive(true);
    return flash;
}
