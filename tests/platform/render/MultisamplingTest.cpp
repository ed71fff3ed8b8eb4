// Which sample count the 3D view gets: the setting when it is one of the offered ones, else the
// renderer's default; and the options screen's steps through the offered ones.
#include <gtest/gtest.h>

#include "platform/render/Multisampling.h"
#include "platform/services/SettingsStore.h"

namespace forecourt {
namespace {

TEST(MultisamplingTest, DefaultIsOffOnSoftwareRenderersAndFourOnAGpu) {
    struct Case {
        const char* renderer;
        int expected;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0},
        {"softpipe", 0},
        {"Mesa swrast", 0},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", 4},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4},
        {"", 4},  // an unknown renderer is taken for a GPU: a player with one expects smooth edges
    };
    for (const Case& c : cases) EXPECT_EQ(Multisampling::DefaultFor(c.renderer), c.expected) << c.renderer;
}

TEST(MultisamplingTest, SettingWinsOnlyWithAnOfferedValue) {
    struct Case {
        int stored;
        int expected;  // on llvmpipe, whose default is 0
    };
    const Case cases[] = {{0, 0}, {2, 2}, {4, 4}, {3, 0}, {8, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SettingsStore settings;
        settings.SetInt(Multisampling::kSettingKey, c.stored);
        EXPECT_EQ(Multisampling::Chosen(settings, Multisampling::DefaultFor("llvmpipe")), c.expected) << c.stored;
    }
    SettingsStore gpu;
    EXPECT_EQ(Multisampling::Chosen(gpu, 4), 4) << "unset";
    gpu.SetString(Multisampling::kSettingKey, "4x");
    EXPECT_EQ(Multisampling::Chosen(gpu, 4), 4) << "a text value reads as unset";
    gpu.SetInt(Multisampling::kSettingKey, 0);
    EXPECT_EQ(Multisampling::Chosen(gpu, 4), 0);
}

TEST(MultisamplingTest, StepsGoThroughTheOfferedValuesAndStopAtTheEnds) {
    struct Case {
        int from;
        int direction;
        int expected;
    };
    const Case cases[] = {{0, +1, 2}, {2, +1, 4}, {4, +1, 4}, {4, -1, 2}, {2, -1, 0}, {0, -1, 0}, {3, +1, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(Multisampling::Stepped(c.from, c.direction), c.expected) << c.from << " by " << c.direction;
}

}  // namespace
}  // namespace forecourt
