// The state hash that pins a deterministic run: it follows what a component keeps, not only the
// objects' tree, and the same state hashes the same.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/StateHasher.h"
#include "platform/core/Template.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class StateHashTest : public testing::EngineFixture {};

struct Counter : Component {
    int value = 0;
    void HashState(StateHasher& hash) const override { hash.Plain(value); }
};

TEST_F(StateHashTest, TheHashSeesEachComponentsOwnStateAndForgetsADestroyedOne) {
    GameObject& object = GameObject::Create("counter");
    Counter& counter = object.AddComponent<Counter>();
    const std::uint64_t atZero = engine().StateHash();
    counter.value = 1;
    const std::uint64_t atOne = engine().StateHash();
    EXPECT_NE(atOne, atZero) << "a change that moves no object still moves the hash";
    counter.value = 0;
    EXPECT_EQ(engine().StateHash(), atZero);

    counter.value = 1;
    Destroy(counter);
    Step();
    EXPECT_NE(engine().StateHash(), atOne) << "a destroyed component's state is gone from the hash";
}

}  // namespace
}  // namespace forecourt
