#pragma once
// Easing curves for tweens: each maps the played fraction of a tween (0 … 1) to the fraction of the
// change applied. Every curve starts at 0; every one but an even-count flash ends at 1.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, Flash };

// The easing of a tween nobody set one on. Sequences start linear instead.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// A flash made of this many half-waves: 2 rises from 0 to 1 by the middle and falls back to 0.
inline constexpr int DEFAULT_FLASHES = 2;

// The eased fraction at fraction t (clamped to [0, 1]).
// Flash with n half-waves is (1 - cos(n·π·t)) / 2: alternately an in-out sine rise to 1 and fall to
// 0, so an odd count ends at 1 (the end value) and an even count ends at 0 (back at the start value).
float Evaluate(Ease ease, float t, int flashes = DEFAULT_FLASHES);
