/*
 * Checks how agents plan a path and walk it, on open ground, over a graph of walks and around one
 * another. SetDestination works out the corners at once, so tests read them before any frame runs;
 * a graph and its settings must therefore be in place before that call. Stepping the engine then
 * moves the agent's transform along the corners by speed and scaled game time, and the remaining
 * distance and end-of-path flag are read from the agent. Agents given a radius also keep their
 * centres apart by the sum of the two radii.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/movement/NavigationAgent.h"
#include "platform/movement/NavigationGraph.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class NavigationAgentTest : public testing::EngineFixture {
protected:
    // The object is placed before the agent is added, so the agent starts out where the test wants
    // it. The speed of 2 is what the step counts in the tests are worked out from, unless a test
    // sets another.
    NavigationAgent& Agent(const Vector3& at) {
        GameObject& walker = GameObject::Create("walker");
        walker.transform().SetPosition(at);
        NavigationAgent& agent = walker.AddComponent<NavigationAgent>();
        agent.speed = 2.0f;
        return agent;
    }
};

TEST_F(NavigationAgentTest, WalksStraightOnTheGroundAndReportsTheEndOfItsPath) {
    NavigationAgent& agent = Agent(Vector3(0, 0.5f, 0));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.pathEndPosition(), Vector3(0, 0.5f, 0));
    // Height is left out of the path: the agent keeps its own y of 0.5, and the distance is
    // sqrt(6² + 8²) = 10.
    agent.SetDestination(Vector3(6, 3, 8));  // 10 away on the ground
    EXPECT_EQ(agent.pathEndPosition(), Vector3(6, 0.5f, 8));
    Step(1);  // Start
    Step(150, 0.02);  // 3 s at 2 units/s
    EXPECT_NEAR(agent.remainingDistance(), 4.0f, 0.05f);
    EXPECT_FALSE(agent.reachedEndOfPath());
    const Vector3 midway = agent.transform().position();
    EXPECT_NEAR(midway.x / midway.z, 6.0f / 8.0f, 1e-3f);  // on the straight line
    EXPECT_FLOAT_EQ(midway.y, 0.5f);
    EXPECT_NEAR(agent.transform().forward().x, 0.6f, 1e-3f);  // facing the way it walks

    // Another 3 s would cover 6 units where about 4 are left, so the last step has to be cut short
    // to land exactly on the destination.
    Step(150, 0.02);
    EXPECT_TRUE(agent.reachedEndOfPath());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.transform().position(), Vector3(6, 0.5f, 8));  // no overshoot
    EXPECT_EQ(agent.velocity(), Vector3(0.0f));
}

TEST_F(NavigationAgentTest, StandsStillWhileStoppedOrWhileGameTimeIsStopped) {
    NavigationAgent& agent = Agent(Vector3(0));
    agent.SetDestination(Vector3(10, 0, 0));
    agent.isStopped = true;
    Step(30);
    EXPECT_EQ(agent.transform().position(), Vector3(0.0f));
    EXPECT_TRUE(agent.hasPath());

    agent.isStopped = false;
    // Game time is set back to 1 below, before walking is expected again. The path outlives both
    // kinds of stop, so no new destination is needed.
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(agent.transform().position(), Vector3(0.0f));
    Time::SetTimeScale(1.0f);
    Step(30);
    EXPECT_GT(agent.transform().position().x, 0.5f);
}

TEST_F(NavigationAgentTest, StoppingDistanceEndsThePathShortOfTheDestination) {
    NavigationAgent& agent = Agent(Vector3(0));
    agent.stoppingDistance = 1.0f;
    agent.SetDestination(Vector3(0, 0, 5));
    Step(1);
    // 4 s at speed 2 is enough for 8 units, so the agent is held at 5 - 1 = 4 by its stopping
    // distance and not by lack of time.
    Step(200, 0.02);
    EXPECT_TRUE(agent.reachedEndOfPath());
    EXPECT_NEAR(agent.transform().position().z, 4.0f, 1e-4f);
}

// An L of walks round a yard the agent must not cross: (0,0) -> (0,10) -> (10,10).
class NavigationGraphTest : public NavigationAgentTest {
protected:
    // Walks are pairs of indices into the points. Points 0 and 2 are not joined, so the one way
    // between them is round the corner at point 1. The graph is returned so that a test can adjust
    // it before asking for a path.
    NavigationGraph& Walks() {
        NavigationGraph& graph = GameObject::Create("walks").AddComponent<NavigationGraph>();
        graph.points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
        graph.walks = {{0, 1}, {1, 2}};
        return graph;
    }
};

TEST_F(NavigationGraphTest, TheAgentJoinsTheNearestWalkFollowsItAndLeavesItForItsDestination) {
    Walks();
    NavigationAgent& agent = Agent(Vector3(2, 0, 2));
    // The path is 20 long, and the 6 s stepped below at this speed are enough for 30.
    agent.speed = 5.0f;
    agent.SetDestination(Vector3(9, 0, 11));
    ASSERT_EQ(agent.corners().size(), 4u);
    EXPECT_EQ(agent.corners()[0], Vector3(0, 0, 2));  // onto the walk
    EXPECT_EQ(agent.corners()[1], Vector3(0, 0, 10));  // round the corner
    EXPECT_EQ(agent.corners()[2], Vector3(9, 0, 10));  // off the walk
    EXPECT_EQ(agent.corners()[3], Vector3(9, 0, 11));
    EXPECT_NEAR(agent.remainingDistance(), 2 + 8 + 9 + 1, 1e-3f);
    EXPECT_EQ(agent.pathEndPosition(), Vector3(9, 0, 11));

    Step(1);
    for (int i = 0; i < 300; ++i) {
        Step(1, 0.02);
        // The limits leave out the legs the agent may use: it joins the walk along z = 2, and
        // rounding a corner by up to 0.25 keeps it inside x = 0.3 or beyond z = 9.7.
        const Vector3 p = agent.transform().position();
        // Corners on the way are taken within a quarter metre.
        ASSERT_FALSE(p.x > 0.3f && p.z > 2.01f && p.z < 9.7f) << "cut across the yard at " << p.x << ", " << p.z;
    }
    EXPECT_TRUE(agent.reachedEndOfPath());
    EXPECT_EQ(agent.transform().position(), Vector3(9, 0, 11));
}

TEST_F(NavigationGraphTest, BesideAWalkItHeadsAlongItWithoutSteppingBackOntoItsLine) {
    Walks();
    NavigationAgent& agent = Agent(Vector3(0.5f, 0, 2));
    agent.SetDestination(Vector3(9, 0, 11));
    ASSERT_FALSE(agent.corners().empty());
    // At half a unit from the walk there is no joining corner, unlike the start two units away in
    // the test above.
    EXPECT_EQ(agent.corners()[0], Vector3(0, 0, 10));
}

TEST_F(NavigationGraphTest, ANearbyDestinationIsWalkedToStraight) {
    // The destination is about 1.41 away, inside this radius, so the graph is passed over. The
    // nearest walks are 5 units off and would make a long detour.
    Walks().directRadius = 2.0f;
    NavigationAgent& agent = Agent(Vector3(5, 0, 5));
    agent.SetDestination(Vector3(6, 0, 6));
    ASSERT_EQ(agent.corners().size(), 1u);
    EXPECT_EQ(agent.corners()[0], Vector3(6, 0, 6));
}

TEST_F(NavigationAgentTest, AgentsWithARadiusPassEachOtherHeadOn) {
    NavigationAgent& a = Agent(Vector3(0, 0, 0));
    NavigationAgent& b = Agent(Vector3(0, 0, 10));
    for (NavigationAgent* agent : {&a, &b}) agent->radius = 0.3f;
    a.SetDestination(Vector3(0, 0, 10));
    b.SetDestination(Vector3(0, 0, 0));
    Step(1);
    float closest = 100.0f;
    // The gap is measured after every frame because the agents close at up to 4 units a second and
    // are past each other quickly. 12 s allow 24 units for a path of 10, which leaves time to step
    // aside.
    for (int i = 0; i < 600; ++i) {
        Step(1, 0.02);
        closest = std::min(closest, glm::length(a.transform().position() - b.transform().position()));
    }
    EXPECT_GE(closest, 0.6f);
    EXPECT_NEAR(a.transform().position().z, 10.0f, 0.7f) << "both got through";
    EXPECT_NEAR(b.transform().position().z, 0.0f, 0.7f);
}

TEST_F(NavigationAgentTest, AnAgentWaitsBesideOneStandingOnItsDestination) {
    NavigationAgent& standing = Agent(Vector3(0, 0, 5));
    NavigationAgent& walker = Agent(Vector3(0, 0, 0));
    standing.radius = walker.radius = 0.3f;
    // The destination is taken, so the walker cannot reach it: it has to stop at least 0.3 + 0.3 =
    // 0.6 away, yet still come near. The standing agent has no path and must not move at all.
    walker.SetDestination(Vector3(0, 0, 5));
    Step(1);
    Step(300, 0.02);
    EXPECT_EQ(standing.transform().position(), Vector3(0, 0, 5)) << "not pushed away";
    EXPECT_GE(glm::length(walker.transform().position() - standing.transform().position()), 0.6f);
    EXPECT_LT(glm::length(walker.transform().position() - standing.transform().position()), 1.5f);
}

}  // namespace
}  // namespace forecourt
