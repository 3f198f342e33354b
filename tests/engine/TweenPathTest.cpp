/*
 * Checks routes through several points, both as a bare PathCurve and as a LocalPath tween moving
 * the fixture's object. The curve is a list of samples with distances along it, so a fraction of
 * the time stands for a fraction of the length rather than for a number of corners. The tween
 * takes the object's current position as the first point, which is why the waypoint lists leave
 * that point out. With linear easing, positions can be predicted from DistanceAtPoint and Length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/TweenFixture.h"
#include "engine/TweenPath.h"

namespace {

using TweenPathTest = TweenFixture;

// Gives the unsigned angle between two directions in degrees. The clamp is needed because rounding
// can push the dot product of two unit vectors just past 1, where acos returns NaN.
float TurnAngle(Vector2 in, Vector2 out) {
    return std::acos(Mathf::Clamp(Vector2::Dot(in.Normalized(), out.Normalized()), -1, 1)) * Mathf::Rad2Deg;
}

TEST_F(TweenPathTest, StraightRouteSpreadsTheTimeByLength) {
    // The sides are 3 and 1 long, 4 together. Fraction 0.875 is therefore 3.5 along the route,
    // half a unit up the second side.
    PathCurve curve({{0, 0}, {3, 0}, {3, 1}}, PathType::Linear);
    EXPECT_FLOAT_EQ(curve.Length(), 4);
    ExpectNear(curve.At(0.5f), {2, 0});
    ExpectNear(curve.At(0.75f), {3, 0});
    ExpectNear(curve.At(0.875f), {3, 0.5f});
    ExpectNear(curve.At(1), {3, 1});

    pos() = {0, 0, -1};
    Tweens::LocalPath(object->transform, {{3, 0, 5}, {3, 1, 5}}, 4)->SetEase(Ease::Linear);
    Run(3, 1);
    ExpectNear(pos(), {3, 0, -1});  // the waypoints' z is not the object's
    Run(1, 0.5f);
    ExpectNear(pos(), {3, 0.5f, -1});
}

TEST_F(TweenPathTest, CatmullRomPassesThroughEveryCornerWhenItsTimeComes) {
    const std::vector<Vector2> corners = {{0, 0}, {2, 1}, {4, -1}, {5, 3}};
    const float duration = 2;
    PathCurve curve(corners, PathType::CatmullRom);
    // Three segments of equal sample count, plus one sample for the very first point.
    EXPECT_EQ(curve.samples().size(), 3u * DEFAULT_PATH_SUBDIVISIONS + 1);

    std::vector<Vector3> waypoints(corners.begin() + 1, corners.end());
    Tweens::LocalPath(object->transform, waypoints, duration, PathType::CatmullRom)->SetEase(Ease::Linear);
    float now = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        // A corner's time is its share of the length: duration times the distance to it, divided
        // by the whole length.
        float at = duration * curve.DistanceAtPoint(i) / curve.Length();
        // Halfway between two corners the curve leaves the straight line between them.
        float half = (now + at) / 2;
        Frame(half - now);
        Vector2 a = corners[i - 1], b = corners[i], p = pos().xy();
        Vector2 chord = (b - a).Normalized();
        // The cross product with a unit vector along the chord is the point's distance from the
        // straight line.
        float offLine = std::fabs(chord.x * (p.y - a.y) - chord.y * (p.x - a.x));
        EXPECT_GT(offLine, 0.05f) << "segment " << i;
        Frame(at - half);
        now = at;
        ExpectNear(pos().xy(), corners[i], 1e-3f);
    }
}

TEST_F(TweenPathTest, TravelsAtConstantSpeedAlongTheCurve) {
    // The corners are unevenly spaced, with a side of 0.5 between two much longer ones. Giving
    // each segment equal time would make the speed jump and fail the check.
    const std::vector<Vector2> corners = {{0, 0}, {1, 3}, {1.5f, 3}, {6, -1}};
    std::vector<Vector3> waypoints(corners.begin() + 1, corners.end());
    Tweens::LocalPath(object->transform, waypoints, 1, PathType::CatmullRom, 8)->SetEase(Ease::Linear);
    float travelled = 0, atHalf = 0;
    Vector2 last = pos().xy();
    for (int i = 1; i <= 256; ++i) {
        Frame(1.0f / 256);
        travelled += Vector2::Distance(last, pos().xy());
        last = pos().xy();
        // After 128 of 256 frames half the time is gone, so half the distance must be covered, to
        // within one percent of the whole.
        if (i == 128) atHalf = travelled;
    }
    EXPECT_NEAR(atHalf, travelled / 2, travelled * 0.01f);
}

TEST_F(TweenPathTest, ClosedRouteIsSmoothWhereItJoins) {
    // A square loop back to the start: by symmetry every corner is reached after a quarter of the time.
    const std::vector<Vector2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    PathCurve curve(square, PathType::CatmullRom);
    const auto& s = curve.samples();
    const size_t corner = DEFAULT_PATH_SUBDIVISIONS;  // the sample at (2, 0)
    float atCorner = TurnAngle(s[corner] - s[corner - 1], s[corner + 1] - s[corner]);
    // Compares the last piece of the curve with the first. If the ends were treated as open, the
    // route would bend differently here than at the other corners.
    float atJoin = TurnAngle(s.back() - s[s.size() - 2], s[1] - s[0]);
    EXPECT_NEAR(atJoin, atCorner, 1e-3f);

    Tweens::LocalPath(object->transform, {{2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4, PathType::CatmullRom)
        ->SetEase(Ease::Linear)
        .SetLoops(-1);
    // Half a second of four is an eighth of the route, the middle of the first side.
    Frame(0.5f);
    ExpectNear(pos().xy(), {1, -0.24f}, 1e-3f);  // the curve swings out between corners
    for (Vector2 expected : {Vector2{2, 0}, Vector2{2, 2}, Vector2{0, 2}, Vector2{0, 0}}) {
        // Half of the first side is already done, so its corner needs another 0.5 s; each later
        // side takes a full second.
        Frame(expected == Vector2{2, 0} ? 0.5f : 1.0f);
        ExpectNear(pos().xy(), expected, 1e-3f);
    }
    SCOPED_TRACE("the next loop starts the route again");
    Frame(1);
    ExpectNear(pos().xy(), {2, 0}, 1e-3f);
}

TEST_F(TweenPathTest, RepeatedPointTakesNoTimeAndAddsNoLoop) {
    PathCurve plain({{0, 0}, {2, 0}, {2, 2}}, PathType::CatmullRom);
    PathCurve repeated({{0, 0}, {2, 0}, {2, 0}, {2, 2}}, PathType::CatmullRom);
    // The doubled point adds no samples and no length, yet it still counts as an index: points 1
    // and 2 lie at the same distance and point 3 is the end.
    EXPECT_EQ(repeated.samples().size(), plain.samples().size());
    EXPECT_FLOAT_EQ(repeated.Length(), plain.Length());
    EXPECT_FLOAT_EQ(repeated.DistanceAtPoint(1), repeated.DistanceAtPoint(2));
    EXPECT_FLOAT_EQ(repeated.DistanceAtPoint(3), repeated.Length());
}

}  // namespace
