#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/movement/NavigationAgent.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class NavigationAgentTest : public testing::EngineFixture {
protected:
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
    Step(200, 0.02);
    EXPECT_TRUE(agent.reachedEndOfPath());
    EXPECT_NEAR(agent.transform().position().z, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace forecourt
