#pragma once
// Input state of one frame: the primary pointer (first finger or the mouse) and keys pressed this frame.
// Positions are screen pixels with the origin at the bottom-left corner, y up, as the camera expects.
#include <bitset>

#include "engine/Math.h"

enum class KeyCode {
    None,
    Escape,  // the back key: Escape on a desktop, Back on Android
    Space,
    Return,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    // clang-format on
    Count
};

class Input {
  public:
    // Queries, as game code asks them. Only button 0 (the primary pointer) exists.
    static bool GetMouseButtonDown(int button) { return button == 0 && s().down; }
    static bool GetMouseButton(int button) { return button == 0 && s().held; }
    static bool GetMouseButtonUp(int button) { return button == 0 && s().up; }
    static Vector3 mousePosition() { return {s().position.x, s().position.y, 0}; }
    static bool GetKeyDown(KeyCode key) { return s().keysDown.test(static_cast<size_t>(key)); }
    static bool GetKey(KeyCode key) { return s().keysHeld.test(static_cast<size_t>(key)); }

    // Feeding, by the backend, scripted runs and tests. A press and its release may share one frame.
    static void PointerDown(Vector2 screen);
    static void PointerMove(Vector2 screen);
    static void PointerUp();
    static void PointerUp(Vector2 screen);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Clears this frame's edges (down, up, keys pressed); held state and position stay.
    static void EndFrame();
    static void Reset() { s() = State{}; }

    // Maps a key name of an input script ("back", "space", "a" … "z", "0" … "9") to its code.
    static KeyCode KeyFromName(const char* name);

  private:
    struct State {
        bool down = false, held = false, up = false;
        Vector2 position;
        std::bitset<static_cast<size_t>(KeyCode::Count)> keysDown, keysHeld;
    };
    static State& s();
};
