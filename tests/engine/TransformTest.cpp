/*
 * Checks how a transform combines its local position, rotation and scale with those of its parent,
 * and how that is undone. Each test builds a small hierarchy in its own scene, sets local values
 * or calls SetPosition or SetParent, and compares the world values with results worked out by
 * hand. Activity inherited from a parent and the refusal of cycles are covered too, as are Euler
 * angles on their own.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, WorldPointUnderRotatedScaledMirroredParent) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->transform.localPosition = {10, 5, 0};
    parent->transform.localRotation = Quaternion::Euler(0, 0, 90);
    parent->transform.localScale = {-2, 3, 1};  // mirrored in x
    GameObject* child = scene.CreateObject("child", &parent->transform);
    child->transform.localPosition = {1, 1, 0};
    // Scaled to (-2, 3), rotated 90 degrees: (x, y) -> (-y, x), so (-2, 3) -> (-3, -2); then moved.
    ExpectNear(child->transform.position(), {7, 3, 0});
    // The inverse must take the world point back to the child's local position, which means
    // undoing the move, then the turn, then the scale.
    ExpectNear(parent->transform.InverseTransformPoint({7, 3, 0}), {1, 1, 0});
    // The child has no scale of its own, so it shows the parent's, with the sign of the mirrored
    // axis kept.
    ExpectNear(child->transform.lossyScale(), {-2, 3, 1});
    EXPECT_NEAR(child->transform.eulerAngles().z, 90, 1e-3);
}

// SetPosition takes a world point and has to find the matching local one. Here (3, 4) less (0,
// -50) is (3, 54); turned back by 30 degrees and divided by 0.5 that is about (59.2, 90.5).
TEST(TransformTest, SetPositionUnderParentLandsAtWorldPoint) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->transform.localPosition = {0, -50, 0};
    parent->transform.localRotation = Quaternion::Euler(0, 0, 30);
    parent->transform.localScale = {0.5f, 0.5f, 1};
    GameObject* child = scene.CreateObject("child", &parent->transform);
    child->transform.SetPosition({3, 4, 0});
    ExpectNear(child->transform.position(), {3, 4, 0});
}

// By default SetParent changes the local values so that the world pose stays. Under a, b needs a
// turn of 10 - 45 = -35 degrees, a scale of 0.5 and the local position (0, 0.707).
TEST(TransformTest, ReparentingKeepsWorldPose) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    a->transform.localPosition = {2, 0, 0};
    a->transform.localRotation = Quaternion::Euler(0, 0, 45);
    a->transform.localScale = {2, 2, 1};
    GameObject* b = scene.CreateObject("b");
    b->transform.localPosition = {1, 1, 0};
    b->transform.localRotation = Quaternion::Euler(0, 0, 10);
    b->transform.SetParent(&a->transform);
    ExpectNear(b->transform.position(), {1, 1, 0});
    EXPECT_NEAR(b->transform.eulerAngles().z, 10, 1e-3);
    ExpectNear(b->transform.lossyScale(), {1, 1, 1});
    EXPECT_EQ(b->transform.parent(), &a->transform);
    EXPECT_EQ(a->transform.childCount(), 1);
    // A null parent makes b a root again, still without moving it.
    b->transform.SetParent(nullptr);
    ExpectNear(b->transform.position(), {1, 1, 0});
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST(TransformTest, ReparentingUnderInactiveParentSwitchesOff) {
    Scene scene;
    GameObject* off = scene.CreateObject("off");
    off->SetActive(false);
    GameObject* b = scene.CreateObject("b");
    b->transform.SetParent(&off->transform, false);
    // b was never switched off itself; the state comes from its new parent.
    EXPECT_FALSE(b->activeInHierarchy());
    off->transform.SetParent(&b->transform);  // would be a cycle: refused
    EXPECT_EQ(off->transform.parent(), nullptr);
}

TEST(TransformTest, EulerRoundTrip) {
    for (float z : {0.f, 45.f, 90.f, 179.f, 270.f, 359.f}) {
        EXPECT_NEAR(Quaternion::Euler(0, 0, z).eulerAngles().z, z, 1e-3) << z;
    }
    // Fixes the direction of a positive turn about z: from the x axis towards the y axis.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
}

}  // namespace
