/*
 * Checks a static slot that holds at most one live instance of a type, in two ways of use. Panel
 * is a component that enters itself in the slot on waking and leaves it on destruction, while its
 * scene owns it. Ledger is a plain class that the slot creates on first use and owns. Both clear
 * the slot by passing their own pointer, so an instance that was refused does not empty it for the
 * holder.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"

namespace {

// A component kept the way every scene-wide instance is: set when it wakes, cleared when it is destroyed.
struct Panel : Component {
    static SingleInstance<Panel> p;
    void Awake() override { p.Set(this); }
    void OnDestroy() override { p.Clear(this); }
};
// The text becomes part of the refusal message, "A second test panel was refused".
SingleInstance<Panel> Panel::p{"test panel"};

// A plain class made on first use, owned by its slot; counts its lives.
struct Ledger {
    static inline int alive = 0;
    static SingleInstance<Ledger> l;
    static Ledger& Get() {
        // Uses new directly because the constructor is private: the lambda sits in a member
        // function and may call it, std::make_unique could not.
        return l.GetOrCreate([] { return std::unique_ptr<Ledger>(new Ledger()); });
    }
    int entries = 0;
    ~Ledger() {
        --alive;
        l.Clear(this);
    }

  private:
    Ledger() { ++alive; }
};
SingleInstance<Ledger> Ledger::l{"test ledger"};

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        // Follows the reset, which would otherwise drop the capture again.
        Debug::Capture();
    }
    void TearDown() override { ResetGlobals(); }
};

TEST_F(SingleInstanceTest, AComponentIsSetWhenItWakesASecondIsRefusedAndDestructionClears) {
    Scene scene;
    GameObject* asleep = scene.CreateObject("Asleep");
    asleep->SetActive(false);
    Panel* sleeper = asleep->AddComponent<Panel>();
    EXPECT_EQ(Panel::p, nullptr) << "a component that never woke is not the instance";

    Panel* first = scene.CreateObject("First")->AddComponent<Panel>();
    EXPECT_EQ(Panel::p, first);
    EXPECT_FALSE(Debug::Contains("second"));

    Panel* second = scene.CreateObject("Second")->AddComponent<Panel>();
    EXPECT_EQ(Panel::p, first) << "the second is refused, the first stays";
    EXPECT_TRUE(Debug::Contains("A second test panel was refused"));

    scene.DestroyImmediate(second->gameObject());
    EXPECT_EQ(Panel::p, first) << "destroying the refused one leaves the slot alone";
    scene.DestroyImmediate(first->gameObject());
    EXPECT_EQ(Panel::p, nullptr);

    asleep->SetActive(true);
    EXPECT_EQ(Panel::p, sleeper) << "with the first gone, the next to wake takes the slot";
}

TEST_F(SingleInstanceTest, APlainClassIsMadeOnFirstUseAndResetGlobalsDestroysIt) {
    EXPECT_EQ(Ledger::l, nullptr);
    Ledger::Get().entries = 3;
    Ledger::Get().entries += 1;
    EXPECT_EQ(Ledger::alive, 1) << "made once";
    // 3 + 1 = 4 shows that both Get calls reached the same object.
    EXPECT_EQ(Ledger::l->entries, 4);

    ResetGlobals();
    EXPECT_EQ(Ledger::alive, 0);
    EXPECT_EQ(Ledger::l, nullptr);
    EXPECT_EQ(Ledger::Get().entries, 0) << "the next use makes a fresh one";
    // Resetting this one slot destroys the ledger it owns, without a global reset.
    Ledger::l.Reset();
    EXPECT_EQ(Ledger::alive, 0);
}

TEST_F(SingleInstanceTest, ResetGlobalsPutsEngineStateBack) {
    Debug::Log("kept while capturing");
    ASSERT_TRUE(Debug::Contains("kept while capturing"));
    ResetGlobals();
    EXPECT_FALSE(Debug::Contains("kept while capturing")) << "the captured log is one of the engine's states";
}

}  // namespace
