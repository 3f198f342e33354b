#pragma once
// Builds the store dialog: the balance, the two tab buttons, the shop tab's gem packs and the boosts tab
// (the boosts panel, scaled into the window).
class Scene;
class StoreDialogController;
class Transform;

namespace StoreBuilder {

StoreDialogController* Build(Scene& scene, Transform& canvas);

}  // namespace StoreBuilder
