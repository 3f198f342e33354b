/*
 * Checks a scene's frame loop by comparing exact sequences of component hooks. Recorder components
 * append "name.hook" entries to a log owned by the fixture; a test builds a local scene, clears
 * the log of setup entries where they would get in the way, and compares it after Step or a
 * switch. Adding a component to an active object fires Awake and OnEnable at once, whereas Start,
 * Update and LateUpdate come from Step, which also carries out deferred destruction at its end.
 * Other tests cover lookup, templates, references to destroyed objects, and changes made while a
 * frame is running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"

namespace {

// Records every hook that fires, with the object's name.
struct Recorder : Component {
    // The log is only pointed to, so it must outlive the component.
    explicit Recorder(std::vector<std::string>* log) : log(log) {}
    std::vector<std::string>* log;
    void Note(const char* hook) { log->push_back(gameObject()->name + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        Time::SetFixedStep(0.1f);
    }
    void TearDown() override { ResetGlobals(); }
    // Lives in the fixture and so outlasts the scenes, which are locals of the test bodies; hooks
    // fired while a scene is torn down still have somewhere to write.
    std::vector<std::string> log;
};

TEST_F(SceneTest, LifecycleRunsInOrder) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    a->AddComponent<Recorder>(&log);
    // No Step has run yet: both hooks fire inside AddComponent.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log.clear();
    scene.Step(0);
    scene.Step(0);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
    log.clear();
    scene.Destroy(a);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // The doomed object still gets a full Update and LateUpdate in this frame, and only then
    // OnDisable followed by OnDestroy.
    scene.Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, InactiveObjectWakesOnlyWhenSwitchedOn) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    GameObject* child = scene.CreateObject("c", &parent->transform);
    // Has to come before AddComponent: on an object already inactive through its parent, even
    // Awake is held back.
    parent->SetActive(false);
    child->AddComponent<Recorder>(&log);
    scene.Step(0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // Awake and OnEnable fire inside this call; Start waits for the step below.
    parent->SetActive(true);
    scene.Step(0);
    EXPECT_EQ(log,
              (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
    log.clear();
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    log.clear();
    // The child is already inactive through its parent, so clearing its own flag fires no second
    // OnDisable.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(log.empty()) << "a child switched off itself stays off under a parent switched on";
}

TEST_F(SceneTest, DisabledComponentSkipsUpdatesButKeepsObject) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    auto* r = a->AddComponent<Recorder>(&log);
    // Gets Start out of the way, so that the log below would show any hook repeated by enabling
    // again.
    scene.Step(0);
    log.clear();
    r->SetEnabled(false);
    scene.Step(0);
    r->SetEnabled(true);
    // The step in between leaves no entry, and coming back fires OnEnable alone, with neither
    // Awake nor Start again.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* log;
        bool done = false;
        void Update() override {
            // Without this guard each further frame would create another "late" object.
            if (done) return;
            done = true;
            gameObject()->scene()->CreateObject("late")->AddComponent<Recorder>(log);
        }
    };
    Scene scene;
    auto* s = scene.CreateObject("s")->AddComponent<Spawner>();
    // Set after AddComponent, which is early enough because the pointer is first read in Update,
    // during Step.
    s->log = &log;
    scene.Step(0);
    // The newcomer wakes inside the running frame but gets neither Start nor Update in it, nor the
    // LateUpdate still to come in that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    scene.Step(0);
    EXPECT_EQ(log.back(), "late.LateUpdate");
}

TEST_F(SceneTest, FindsByTagAndTypeAmongActiveObjects) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    a->tag = "TILES";
    GameObject* b = scene.CreateObject("b", &a->transform);
    b->tag = "TILES";
    b->AddComponent<Recorder>(&log);
    // Both objects carry the tag; the parent, created first, is the one returned.
    EXPECT_EQ(scene.FindWithTag("TILES"), a);
    EXPECT_EQ(scene.FindGameObjectsWithTag("TILES").size(), 2u);
    EXPECT_NE(scene.FindObjectOfType<Recorder>(), nullptr);
    // Hides b as well, since it is now inactive through its parent. That is why both lookups below
    // come back empty although b itself was not switched off.
    a->SetActive(false);
    EXPECT_EQ(scene.FindWithTag("TILES"), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    // Passing true includes inactive objects in the search.
    EXPECT_NE(scene.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(true), b->GetComponent<Recorder>());
}

TEST_F(SceneTest, TemplatesBuildFreshCopies) {
    Scene scene;
    int built = 0;
    // The builder runs once per Instantiate and counts its runs. It captures built by reference,
    // which is fine while both live in this test.
    scene.RegisterTemplate("Coin", [&](Scene& s) {
        ++built;
        GameObject* root = s.CreateObject("Coin");
        s.CreateObject("Shine", &root->transform);
        return root;
    });
    GameObject* first = scene.Instantiate("Coin");
    // Passing an object runs its template's builder again, hence built == 2, so the copy has the
    // Shine child because the builder makes one.
    GameObject* copy = scene.Instantiate(first);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(copy->templateName(), "Coin");
    EXPECT_EQ(copy->transform.childCount(), 1);
    Debug::Capture();
    // An unknown name yields null and a log message containing that name; capturing has to be on
    // before the call for the message to be found.
    EXPECT_EQ(scene.Instantiate("Nothing"), nullptr);
    EXPECT_TRUE(Debug::Contains("Nothing"));
    Debug::Reset();
}

TEST_F(SceneTest, RefNoticesDestruction) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    ObjectRef ref = a->Ref();
    EXPECT_EQ(ref.get(), a);
    // From here on the raw pointer a dangles, and only the reference may be asked about the
    // object.
    scene.DestroyImmediate(a);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(SceneTest, ObjectDestroyedByAnotherDuringUpdateIsSkipped) {
    struct Killer : Component {
        GameObject* victim = nullptr;
        void Update() override {
            if (victim) gameObject()->scene()->DestroyImmediate(victim);
            // The victim is gone after the first call; clearing the pointer keeps the second Step
            // from destroying freed memory.
            victim = nullptr;
        }
    };
    Scene scene;
    auto* k = scene.CreateObject("k")->AddComponent<Killer>();
    GameObject* v = scene.CreateObject("v");
    v->AddComponent<Recorder>(&log);
    k->victim = v;
    log.clear();
    scene.Step(0);
    // Start appears because the starts run before the first Update of the frame. The killer was
    // created first, so its Update removes v before v's own turn, and neither Update nor
    // LateUpdate follows for v.
    EXPECT_EQ(log, (std::vector<std::string>{"v.Start", "v.OnDisable", "v.OnDestroy"}));
    scene.Step(0);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

// The frame walks only active components; switching objects and components during a frame must still give
// every component the hooks a walk over all of them would: met when its turn comes after the switch, skipped
// when that turn has passed, never twice.
TEST_F(SceneTest, SwitchingDuringAFrameGivesEachComponentItsTurnOnce) {
    // Calls its action in its first Update of the frame under test, after noting the Update.
    struct Switcher : Recorder {
        using Recorder::Recorder;
        std::function<void()> action;
        void Update() override {
            Recorder::Update();
            // The action is moved into a local before the call, so it runs from there and not from
            // the member.
            if (auto a = std::move(action)) a();
            // A moved-from std::function is in an unspecified state, so it is emptied explicitly
            // to keep the action from running again in the next frame.
            action = nullptr;
        }
    };
    struct Case {
        const char* name;
        bool targetStarted;  // the target ran a frame before it was switched off
        // Which object switches ("early" comes before "target" in creation order, "late" after it)
        bool byLate;
        std::function<void(GameObject& target, Recorder& targetComponent)> action;
        // The target is switched off between the warm-up frame and the frame under test, so that
        // the action can switch it on.
        bool targetOffBefore;
        std::vector<std::string> frame;  // the hooks of the frame under test
    };
    const std::vector<Case> cases = {
        {"switched on by an earlier one: its turn is still to come",
         true,
         false,
         [](GameObject& t, Recorder&) { t.SetActive(true); },
         true,
         {"early.Update", "t.OnEnable", "t.Update", "late.Update", "early.LateUpdate", "t.LateUpdate",
          "late.LateUpdate"}},
        {"switched on by a later one: its Update has passed, its LateUpdate has not",
         true,
         true,
         [](GameObject& t, Recorder&) { t.SetActive(true); },
         true,
         {"early.Update", "late.Update", "t.OnEnable", "early.LateUpdate", "t.LateUpdate",
          "late.LateUpdate"}},
        {"switched off by an earlier one",
         true,
         false,
         [](GameObject& t, Recorder&) { t.SetActive(false); },
         false,
         {"early.Update", "t.OnDisable", "late.Update", "early.LateUpdate", "late.LateUpdate"}},
        {"switched off and on again by an earlier one: one Update",
         true,
         false,
         [](GameObject& t, Recorder&) {
             t.SetActive(false);
             t.SetActive(true);
         },
         false,
         {"early.Update", "t.OnDisable", "t.OnEnable", "t.Update", "late.Update", "early.LateUpdate",
          "t.LateUpdate", "late.LateUpdate"}},
        {"its component disabled and enabled again by a later one",
         true,
         true,
         [](GameObject&, Recorder& r) {
             r.SetEnabled(false);
             r.SetEnabled(true);
         },
         false,
         {"early.Update", "t.Update", "late.Update", "t.OnDisable", "t.OnEnable", "early.LateUpdate",
          "t.LateUpdate", "late.LateUpdate"}},
        {"never started, switched on by an earlier one: it starts next frame",
         false,
         false,
         [](GameObject& t, Recorder&) { t.SetActive(true); },
         true,
         {"early.Update", "t.Awake", "t.OnEnable", "late.Update", "early.LateUpdate", "late.LateUpdate"}},
    };
    for (const Case& c : cases) {
        Scene scene;
        // Creation order fixes the order of turns: early, t, late.
        auto* early = scene.CreateObject("early")->AddComponent<Switcher>(&log);
        GameObject* target = scene.CreateObject("t");
        // Switched off before its Recorder is added, so the warm-up frame leaves the component
        // without Awake or Start.
        if (!c.targetStarted) target->SetActive(false);
        auto* targetComponent = target->AddComponent<Recorder>(&log);
        auto* late = scene.CreateObject("late")->AddComponent<Switcher>(&log);
        // The warm-up frame uses up the Start hooks of the active objects, so they stay out of the
        // expected lists.
        scene.Step(0);
        if (c.targetOffBefore) target->SetActive(false);
        Switcher* by = c.byLate ? late : early;
        by->action = [&] { c.action(*target, *targetComponent); };
        // Drops the entries from setup, warm-up and switching off. The log is shared by all cases,
        // so this also removes leftovers of the previous one.
        log.clear();
        scene.Step(0);
        EXPECT_EQ(log, c.frame) << c.name;
        log.clear();
        // A target first switched on in the frame before gets its Start here, ahead of even
        // early.Update, because starts precede all updates.
        scene.Step(0);
        // Whatever happened, the next frame is an ordinary one for all three.
        std::vector<std::string> next =
            c.targetStarted ? std::vector<std::string>{"early.Update",     "t.Update",     "late.Update",
                                                       "early.LateUpdate", "t.LateUpdate", "late.LateUpdate"}
                            : std::vector<std::string>{"t.Start",        "early.Update",     "t.Update",
                                                       "late.Update",    "early.LateUpdate", "t.LateUpdate",
                                                       "late.LateUpdate"};
        // In the case that leaves the target off, its hooks are taken out of the expectation. The
        // first letter is enough to find them, since early and late begin with other letters.
        if (!target->activeSelf()) std::erase_if(next, [](const std::string& h) { return h[0] == 't'; });
        EXPECT_EQ(log, next) << c.name << " (next frame)";
        log.clear();
    }
}

}  // namespace
