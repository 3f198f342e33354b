#pragma once
// The path adaptor table: holds the 26 adaptor templates, registers them with the pool when the scene
// starts, and answers which one or two adaptor pieces join a lower tile's end to an upper tile's start.
// One per scene, reached through TileAdaptor::ta.
#include <array>
#include <cstddef>

#include "engine/Component.h"
#include "engine/SingleInstance.h"
#include "track/Adaptor.h"
#include "track/PathConnection.h"

class GameObject;

// At most two items, lower piece first; kept inline so choosing adaptors allocates nothing.
template <class T>
class PieceList {
  public:
    constexpr PieceList() = default;
    constexpr PieceList(T first) : items_{first}, count_(1) {}
    constexpr PieceList(T first, T second) : items_{first, second}, count_(2) {}
    void Add(T item) { items_[count_++] = item; }
    constexpr size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr T operator[](size_t i) const { return items_[i]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

  private:
    std::array<T, 2> items_{};
    size_t count_ = 0;
};

using AdaptorKinds = PieceList<Adaptor>;
using AdaptorObjects = PieceList<GameObject*>;

class TileAdaptor : public Component {
  public:
    // The one adaptor table: set when it wakes, cleared when it is destroyed (engine/SingleInstance.h).
    static SingleInstance<TileAdaptor> ta;

    // The templates, one per adaptor kind, in the order of the kinds; set by the scene builder.
    GameObject* thinToRight = nullptr;
    GameObject* thinToThinRight = nullptr;
    GameObject* centerToThinRight = nullptr;
    GameObject* centerToRight = nullptr;
    GameObject* thinToThick = nullptr;
    GameObject* thinToCenter = nullptr;
    GameObject* centerToThick = nullptr;
    GameObject* thinToLeft = nullptr;
    GameObject* thinToThinLeft = nullptr;
    GameObject* centerToThinLeft = nullptr;
    GameObject* centerToLeft = nullptr;
    GameObject* thickToThin = nullptr;
    GameObject* centerToThin = nullptr;
    GameObject* thickToCenter = nullptr;
    GameObject* leftToThin = nullptr;
    GameObject* thinLeftToThin = nullptr;
    GameObject* thinLeftToCenter = nullptr;
    GameObject* leftToCenter = nullptr;
    GameObject* rightToThin = nullptr;
    GameObject* thinRightToThin = nullptr;
    GameObject* thinRightToCenter = nullptr;
    GameObject* rightToCenter = nullptr;
    GameObject* rightToThinRight = nullptr;
    GameObject* thinRightToRight = nullptr;
    GameObject* leftToThinLeft = nullptr;
    GameObject* thinLeftToLeft = nullptr;

    // What is answered when no adaptor is needed.
    static constexpr AdaptorObjects empty{};

    GameObject*& Template(Adaptor kind);

    // Fresh hand-outs from the pool for the pieces between `from` and `to`, lower piece first.
    AdaptorObjects GetAdaptor(PathConnection from, PathConnection to);

    // The choice itself, without touching the pool.
    static AdaptorKinds AdaptorsFor(PathConnection from, PathConnection to);
    static AdaptorKinds GetFromLeftAdaptors(PathConnection to);
    static AdaptorKinds GetFromThickAdaptors(PathConnection to);
    static AdaptorKinds GetFromRightAdaptors(PathConnection to);
    static AdaptorKinds GetFromThinLeftAdaptors(PathConnection to);
    static AdaptorKinds GetFromThinAdaptors(PathConnection to);
    static AdaptorKinds GetFromThinRightAdaptors(PathConnection to);
    static Adaptor GetFromCenterToAdaptor(PathConnection to);

  protected:
    void Awake() override;
    void OnDestroy() override;
};
