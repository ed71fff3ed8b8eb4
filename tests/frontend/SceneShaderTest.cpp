// Which variant of the 3D pass's shader a surface gets.
#include <gtest/gtest.h>

#include <set>

#include "frontend/SceneShader.h"

namespace forecourt {
namespace {

TEST(SceneShaderTest, ASurfaceGetsOnlyWhatItNeeds) {
    const struct {
        bool covers, textured, fog;
        unsigned kind;
    } cases[] = {
        {true, false, false, kSceneOpaque},
        {true, true, false, kSceneOpaque | kSceneTextured},
        {true, false, true, kSceneOpaque | kSceneFogged},
        {true, true, true, kSceneOpaque | kSceneTextured | kSceneFogged},
        // See-through surfaces read the white picture when they have none.
        {false, false, false, kSceneTextured},
        {false, true, true, kSceneTextured | kSceneFogged},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneShaderKind(c.covers, c.textured, c.fog), c.kind) << c.covers << c.textured << c.fog;
}

TEST(SceneShaderTest, EachKindHasItsOwnSource) {
    std::set<std::string> sources;
    for (unsigned kind = 0; kind < kSceneShaderKinds; ++kind) sources.insert(SceneShaderDefines(kind));
    EXPECT_EQ(sources.size(), static_cast<std::size_t>(kSceneShaderKinds));
}

}  // namespace
}  // namespace forecourt
