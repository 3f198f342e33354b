/*
 * Keeps the object tree, its components and the frame loop together. Each object is owned by
 * roots_ or by its parent's children_, and Detach and Reparent move that ownership. SyncActive
 * keeps walked_ sorted by order_, and WalkActive calls the components listed there. Destroy only
 * queues; Step flushes the queue through TearDown into graveyard_ and frees it last, when no walk
 * or routine step is running.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Time.h"

Scene* Scene::active_ = nullptr;

Scene::Scene() : previousActive_(active_) { active_ = this; }

Scene::~Scene() {
    // Every hook runs while all objects still exist; only then is anything freed.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->SetActive(false);
    for (Component* c : components_)
        if (!c->destroyed_) {
            // Marked before the hook runs, so type searches made from OnDestroy no longer return
            // this component.
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    routines_.Collect();
    // components_ and walked_ hold plain pointers, so they are emptied before roots_ frees the
    // objects behind them.
    components_.clear();
    walked_.clear();
    roots_.clear();
    systems_.clear();
    if (active_ == this) active_ = previousActive_;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent->gameObject();
        // Taken from the parent at once, so an object created under an inactive parent starts out
        // inactive in the hierarchy.
        raw->activeInHierarchy_ = raw->parent_->activeInHierarchy_;
        raw->parent_->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return raw;
}

// The object must be in its parent's children_ or in roots_, because the search result is used
// directly. The remaining siblings keep their order, and the caller now owns the object: dropping
// the result frees it.
std::unique_ptr<GameObject> Scene::Detach(GameObject* object) {
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    object->parent_ = nullptr;
    return owned;
}

void Scene::Reparent(GameObject* object, GameObject* newParent) {
    std::unique_ptr<GameObject> owned = Detach(object);
    object->parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    // A top-level object has no parent that could switch it off, hence true.
    object->RefreshHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

void Scene::Destroy(GameObject* object) {
    // The flag keeps an object from being queued twice, and the tag and name searches skip it from
    // this moment on.
    if (!object || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    destroyQueue_.push_back(object);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    TearDown(object);
    // Freed only once no frame walk can still hold the components (see ReleaseDestroyed).
    graveyard_.push_back(Detach(object));
    // Inside a Step the release waits for the end of that Step; between frames it happens here, so
    // the caller's pointer is dead on return.
    if (!stepping_) ReleaseDestroyed();
}

void Scene::ReleaseDestroyed() {
    CompactActive();  // a destroyed component's entry goes before the component itself
    // The test reads each component, so it has to run before graveyard_ frees them.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    graveyard_.clear();
}

// counted_ says whether the component should be called, listed_ whether it has an entry in
// walked_. Switching off only marks the entry stale; off and on again before a compaction takes
// staleActive_ from 0 to 1 and back to 0 without moving anything.
void Scene::SyncActive(Component* c) {
    const bool want = c->isActiveAndEnabled();
    if (want == c->counted_) return;
    c->counted_ = want;
    if (!want) {
        ++staleActive_;
        return;
    }
    if (c->listed_) {  // its entry is still in place and counts again
        --staleActive_;
        return;
    }
    // Orders are unique, so there is exactly one place: with entries 2, 5 and 9, a component of
    // order 7 goes in at index 2.
    auto at = std::lower_bound(walked_.begin(), walked_.end(), c->order_,
                               [](const Component* a, std::uint64_t order) { return a->order_ < order; });
    // With walkAt_ at 3, an insertion at index 1 pushes the running component to 4, so walkAt_
    // becomes 4. An insertion at index 4 leaves walkAt_ alone, and the new entry is met next.
    const auto index = static_cast<size_t>(at - walked_.begin());
    walked_.insert(at, c);
    c->listed_ = true;
    // Inserted before the component being called: the walk goes on from that same component.
    if (walking_ && index <= walkAt_) ++walkAt_;
}

void Scene::CompactActive() {
    // Erasing during a walk would shift entries under its index, and some components would be
    // missed.
    if (staleActive_ == 0 || walking_) return;
    std::erase_if(walked_, [](Component* c) {
        if (c->counted_) return false;
        // Without this, switching the component on again would count on an entry that is gone.
        c->listed_ = false;
        return true;
    });
    staleActive_ = 0;
}

template <class F>
void Scene::WalkActive(std::uint64_t limit, F&& f) {
    walking_ = true;
    // Goes by index and reads the size anew each time, because a call may insert into walked_ and
    // move its storage.
    for (size_t i = 0; i < walked_.size(); ++i) {
        Component* c = walked_[i];
        if (c->order_ >= limit) break;  // created during this frame, as is every later entry
        if (!c->counted_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        walkAt_ = i;  // where an insertion during the call lands relative to this one
        f(c);
        // The called component may have been pushed back by insertions; going on from its old
        // index would call it again.
        i = walkAt_;
    }
    walking_ = false;
}

void Scene::TearDown(GameObject* object) {
    object->SetActive(false);
    std::vector<Component*> below = object->GetComponentsInChildren<Component>(true);
    for (Component* c : below) {
        if (c->destroyed_) continue;
        // Set before OnDestroy, so a hook that destroys part of the same tree cannot make the hook
        // run twice.
        c->destroyed_ = true;
        SyncActive(c);
        routines_.StopAll(c);
        if (c->awoken_) c->OnDestroy();
    }
}

void Scene::FlushDestroyed() {
    // Destroying may queue more objects; an object inside an already destroyed tree is skipped.
    while (!destroyQueue_.empty()) {
        // Hooks may call Destroy while the batch is handled; those objects land in the emptied
        // queue and get their own round.
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        // All references are taken before the first destruction, which may already cover a later
        // entry, as when a parent and its child are both queued.
        std::vector<ObjectRef> refs;
        for (GameObject* o : batch) refs.push_back(o->Ref());
        for (ObjectRef& r : refs)
            if (GameObject* o = r.get()) DestroyImmediate(o);
    }
}

void Scene::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    templates_[name] = std::move(builder);
}

GameObject* Scene::Instantiate(const std::string& name, Transform* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Debug::LogError("No template named " + name);
        return nullptr;
    }
    GameObject* root = it->second(*this);
    if (!root) return nullptr;
    root->templateName_ = name;
    if (parent) root->transform.SetParent(parent, false);
    return root;
}

// Builds anew from the template's name, so changes made to the original since it was built are not
// carried over.
GameObject* Scene::Instantiate(const GameObject* original, Transform* parent) {
    if (!original || original->templateName_.empty()) {
        Debug::LogError("Instantiate needs an object built from a registered template");
        return nullptr;
    }
    return Instantiate(original->templateName_, parent);
}

namespace {
// Visits parents before children and siblings in order. It cannot stop early, so the single-result
// searches keep their first match with !found.
template <class F>
void Walk(const std::vector<std::unique_ptr<GameObject>>& list, F&& f) {
    for (auto& o : list) {
        f(o.get());
        Walk(o->children(), f);
    }
}
}  // namespace

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    Walk(roots_, [&](GameObject* o) {
        if (!found && o->activeInHierarchy() && o->tag == tag && !o->pendingDestroy_) found = o;
    });
    return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    Walk(roots_, [&](GameObject* o) {
        if (o->activeInHierarchy() && o->tag == tag && !o->pendingDestroy_) out.push_back(o);
    });
    return out;
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    Walk(roots_, [&](GameObject* o) {
        if (!found && o->activeInHierarchy() && o->name == name && !o->pendingDestroy_) found = o;
    });
    return found;
}

// Inactive objects and those waiting in the destroy queue count too; those in graveyard_ do not.
size_t Scene::ObjectCount() const {
    size_t n = 0;
    Walk(roots_, [&](GameObject*) { ++n; });
    return n;
}

void Scene::Step(float measuredSeconds) {
    Time::BeginFrame(measuredSeconds);
    routines_.BeginFrame();
    stepping_ = true;
    // Components added during this frame start (and update) from the next one. Only active and enabled
    // components are walked; one switched off or on meanwhile is skipped or met as its turn comes.
    const std::uint64_t limit = nextOrder_;
    WalkActive(limit, [](Component* c) {
        if (!c->started_) {
            c->started_ = true;
            c->Start();
        }
    });
    WalkActive(limit, [](Component* c) {
        // A component switched on after the Start pass has not started yet; it waits for the next
        // frame, so Update never comes before Start.
        if (c->started_) c->Update();
    });
    routines_.StepAll(Time::deltaTime());
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Tick(Time::deltaTime());
    WalkActive(limit, [](Component* c) {
        if (c->started_) c->LateUpdate();
    });
    // Runs with stepping_ still true, so the torn down objects stay in graveyard_ until the
    // routines are collected below.
    FlushDestroyed();
    stepping_ = false;
    routines_.Collect();
    if (!graveyard_.empty()) ReleaseDestroyed();
    // Needed for frames in which nothing was destroyed but components were switched off.
    CompactActive();
    Input::EndFrame();
}
