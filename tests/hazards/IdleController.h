#pragma once
// A run controller on a switched-off central object: it never wakes, so it builds no strip and loads no
// profile, but it is Controller::c and its fields (moving flag, speed, profile, player) are what the test
// sets. The player is an empty object from a "Player" template.
#include "core/Controller.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

struct IdleController {
    explicit IdleController(Scene& scene) {
        GameObject* central = scene.CreateObject("GameController");
        central->tag = Tags::GAME_CONTROLLER;
        central->SetActive(false);
        controller = central->AddComponent<Controller>();
        Controller::c.Set(controller);
    }
    ~IdleController() { Controller::c.Clear(controller); }
    IdleController(const IdleController&) = delete;
    IdleController& operator=(const IdleController&) = delete;

    Transform& AddPlayer(Scene& scene) {
        scene.RegisterTemplate(Tags::PLAYER, [](Scene& s) { return s.CreateObject("Player"); });
        controller->AddPlayer();
        return *controller->PlayerTransform();
    }

    Controller* controller = nullptr;
};
