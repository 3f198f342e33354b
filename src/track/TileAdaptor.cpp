/*
 * Chooses the one or two adaptor pieces that lead the path from one connection to another and
 * fetches them from the pool. Awake publishes this table in ta and registers each template with
 * the Cache under its adaptor's name. GetAdaptor later asks the Cache for the same names, so it
 * depends on that registration. The choice itself is made by static functions that use neither the
 * templates nor the pool; where they answer with two pieces, the first ends in the connection the
 * second starts from.
 */
#include "track/TileAdaptor.h"

#include "core/Cache.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "track/TileProp.h"

SingleInstance<TileAdaptor> TileAdaptor::ta{"adaptor table"};

namespace {
using P = PathConnection;
using A = Adaptor;

// Indexed by the Adaptor's value, so the order must follow its enumerators; two swapped entries
// would register each template under the other's name. The member pointers let loops treat the
// separate fields as one array.
constexpr std::array<GameObject * TileAdaptor::*, ADAPTOR_COUNT> FIELDS = {
    &TileAdaptor::thinToRight,      &TileAdaptor::thinToThinRight,  &TileAdaptor::centerToThinRight,
    &TileAdaptor::centerToRight,    &TileAdaptor::thinToThick,      &TileAdaptor::thinToCenter,
    &TileAdaptor::centerToThick,    &TileAdaptor::thinToLeft,       &TileAdaptor::thinToThinLeft,
    &TileAdaptor::centerToThinLeft, &TileAdaptor::centerToLeft,     &TileAdaptor::thickToThin,
    &TileAdaptor::centerToThin,     &TileAdaptor::thickToCenter,    &TileAdaptor::leftToThin,
    &TileAdaptor::thinLeftToThin,   &TileAdaptor::thinLeftToCenter, &TileAdaptor::leftToCenter,
    &TileAdaptor::rightToThin,      &TileAdaptor::thinRightToThin,  &TileAdaptor::thinRightToCenter,
    &TileAdaptor::rightToCenter,    &TileAdaptor::rightToThinRight, &TileAdaptor::thinRightToRight,
    &TileAdaptor::leftToThinLeft,   &TileAdaptor::thinLeftToLeft};

// From LEFT, RIGHT and THICK: the direct piece if there is one, otherwise through the centre.
AdaptorKinds DirectOrThroughCenter(std::optional<Adaptor> direct, Adaptor toCenter, P to) {
    // RIGHT to THICK has no direct piece, for example, and becomes RIGHT_TO_CENTER, then
    // CENTER_TO_THICK. `toCenter` has to end at CENTER, because the second piece starts there.
    if (direct) return {*direct};
    return {toCenter, TileAdaptor::GetFromCenterToAdaptor(to)};
}
}  // namespace

// Answers a reference, so a caller can set the field through it as well as read it. The index is
// not checked: `kind` must be one of the enumerators.
GameObject*& TileAdaptor::Template(Adaptor kind) { return this->*FIELDS[static_cast<size_t>(kind)]; }

void TileAdaptor::Awake() {
    ta.Set(this);
    for (int i = 0; i < ADAPTOR_COUNT; ++i) {
        GameObject* t = Template(static_cast<Adaptor>(i));
        // Passed over quietly here; the second loop logs the missing template.
        if (!t) continue;
        if (auto* tile = t->GetComponent<TileProp>()) tile->adaptorTag = AdaptorName(static_cast<Adaptor>(i));
    }
    for (int i = 0; i < ADAPTOR_COUNT; ++i) {
        auto kind = static_cast<Adaptor>(i);
        if (!Template(kind)) {
            Debug::LogError(std::string("TileAdaptor: no template for ") + AdaptorName(kind));
            continue;
        }
        // The pool has to exist before this component wakes, or nothing is registered.
        if (Cache::c) Cache::c->AddOriginal(AdaptorName(kind), Template(kind));
    }
}

void TileAdaptor::OnDestroy() { ta.Clear(this); }

AdaptorObjects TileAdaptor::GetAdaptor(PathConnection from, PathConnection to) {
    AdaptorKinds kinds = AdaptorsFor(from, to);
    // An empty answer stands for equal connections as well as for a missing pool; the caller
    // cannot tell them apart.
    if (kinds.empty() || !Cache::c) return empty;
    AdaptorObjects out;
    for (Adaptor kind : kinds) {
        GameObject* o = Cache::c->GetObject(AdaptorName(kind));
        // A piece the pool does not supply is left out, so the answer can be shorter than the list
        // of kinds.
        if (!o) continue;
        // Copies are built afresh from the template's builder, so the tag written into the template on
        // creation is written into every piece as well.
        if (auto* tile = o->GetComponent<TileProp>()) tile->adaptorTag = AdaptorName(kind);
        out.Add(o);
    }
    return out;
}

AdaptorKinds TileAdaptor::AdaptorsFor(PathConnection from, PathConnection to) {
    // The functions below rely on the two connections being different. CENTER to CENTER, for
    // instance, would otherwise fall through to CENTER_TO_THICK.
    if (from == to) return {};
    switch (from) {
        case P::LEFT:
            return GetFromLeftAdaptors(to);
        case P::RIGHT:
            return GetFromRightAdaptors(to);
        case P::THICK:
            return GetFromThickAdaptors(to);
        case P::THIN_LEFT:
            return GetFromThinLeftAdaptors(to);
        case P::THIN:
            return GetFromThinAdaptors(to);
        case P::THIN_RIGHT:
            return GetFromThinRightAdaptors(to);
        default:
            return {GetFromCenterToAdaptor(to)};
    }
}

Adaptor TileAdaptor::GetFromCenterToAdaptor(PathConnection to) {
    switch (to) {
        case P::LEFT:
            return A::CENTER_TO_LEFT;
        case P::RIGHT:
            return A::CENTER_TO_RIGHT;
        case P::THIN_LEFT:
            return A::CENTER_TO_THIN_LEFT;
        case P::THIN:
            return A::CENTER_TO_THIN;
        case P::THIN_RIGHT:
            return A::CENTER_TO_THIN_RIGHT;
        // Meant for THICK. CENTER would land here too, so callers deal with that target before
        // they ask.
        default:
            return A::CENTER_TO_THICK;
    }
}

AdaptorKinds TileAdaptor::GetFromLeftAdaptors(PathConnection to) {
    std::optional<Adaptor> direct;
    if (to == P::CENTER) direct = A::LEFT_TO_CENTER;
    if (to == P::THIN) direct = A::LEFT_TO_THIN;
    if (to == P::THIN_LEFT) direct = A::LEFT_TO_THIN_LEFT;
    // LEFT to RIGHT has no direct piece and gives LEFT_TO_CENTER, then CENTER_TO_RIGHT.
    return DirectOrThroughCenter(direct, A::LEFT_TO_CENTER, to);
}

AdaptorKinds TileAdaptor::GetFromRightAdaptors(PathConnection to) {
    std::optional<Adaptor> direct;
    if (to == P::CENTER) direct = A::RIGHT_TO_CENTER;
    if (to == P::THIN) direct = A::RIGHT_TO_THIN;
    if (to == P::THIN_RIGHT) direct = A::RIGHT_TO_THIN_RIGHT;
    return DirectOrThroughCenter(direct, A::RIGHT_TO_CENTER, to);
}

AdaptorKinds TileAdaptor::GetFromThickAdaptors(PathConnection to) {
    std::optional<Adaptor> direct;
    if (to == P::CENTER) direct = A::THICK_TO_CENTER;
    if (to == P::THIN) direct = A::THICK_TO_THIN;
    return DirectOrThroughCenter(direct, A::THICK_TO_CENTER, to);
}

AdaptorKinds TileAdaptor::GetFromThinLeftAdaptors(PathConnection to) {
    switch (to) {
        case P::CENTER:
            return {A::THIN_LEFT_TO_CENTER};
        case P::THIN:
            return {A::THIN_LEFT_TO_THIN};
        case P::LEFT:
            return {A::THIN_LEFT_TO_LEFT};
        case P::THIN_RIGHT:
            // Joined through THIN rather than CENTER, so the line keeps its thin width of 0.45 at
            // the joint instead of swelling to 0.9 there.
            return {A::THIN_LEFT_TO_THIN, A::THIN_TO_THIN_RIGHT};
        default:
            // RIGHT and THICK are left for this case: to RIGHT the pieces are THIN_LEFT_TO_CENTER,
            // then CENTER_TO_RIGHT.
            return {A::THIN_LEFT_TO_CENTER, GetFromCenterToAdaptor(to)};
    }
}

AdaptorKinds TileAdaptor::GetFromThinRightAdaptors(PathConnection to) {
    switch (to) {
        case P::CENTER:
            return {A::THIN_RIGHT_TO_CENTER};
        case P::THIN:
            return {A::THIN_RIGHT_TO_THIN};
        case P::RIGHT:
            return {A::THIN_RIGHT_TO_RIGHT};
        case P::THIN_LEFT:
            return {A::THIN_RIGHT_TO_THIN, A::THIN_TO_THIN_LEFT};
        default:
            return {A::THIN_RIGHT_TO_CENTER, GetFromCenterToAdaptor(to)};
    }
}

// THIN has a direct piece to each of the other six connections, so one item is enough. The default
// serves CENTER; THIN itself is ruled out earlier, in AdaptorsFor.
AdaptorKinds TileAdaptor::GetFromThinAdaptors(PathConnection to) {
    switch (to) {
        case P::LEFT:
            return {A::THIN_TO_LEFT};
        case P::RIGHT:
            return {A::THIN_TO_RIGHT};
        case P::THICK:
            return {A::THIN_TO_THICK};
        case P::THIN_LEFT:
            return {A::THIN_TO_THIN_LEFT};
        case P::THIN_RIGHT:
            return {A::THIN_TO_THIN_RIGHT};
        default:
            return {A::THIN_TO_CENTER};
    }
}
