// The libraries the window opens by name when first needed: each must open with every function
// the window calls, or the game would show no text, play silently or leave pictures out, with
// no word of why beyond the log.
#include <gtest/gtest.h>

#include "frontend/LateLibrary.h"

namespace forecourt {
namespace {

TEST(LateLibraryTest, TheFontsTheMixerAndThePictureReaderOpenWithEveryFunction) {
    std::string error;
    const MixerLibrary* mixer = Mixer(error);
    ASSERT_NE(mixer, nullptr) << error;
    for (const void* function : {reinterpret_cast<const void*>(mixer->OpenAudio), reinterpret_cast<const void*>(mixer->CloseAudio),
                                 reinterpret_cast<const void*>(mixer->QuerySpec), reinterpret_cast<const void*>(mixer->HookMusic),
                                 reinterpret_cast<const void*>(mixer->LoadWAV_RW), reinterpret_cast<const void*>(mixer->FreeChunk)})
        EXPECT_NE(function, nullptr);
    const FontLibrary* fonts = Fonts(error);
    ASSERT_NE(fonts, nullptr) << error;
    for (const void* function : {reinterpret_cast<const void*>(fonts->Init), reinterpret_cast<const void*>(fonts->Quit),
                                 reinterpret_cast<const void*>(fonts->OpenFont), reinterpret_cast<const void*>(fonts->CloseFont),
                                 reinterpret_cast<const void*>(fonts->SetFontHinting), reinterpret_cast<const void*>(fonts->SetFontSize),
                                 reinterpret_cast<const void*>(fonts->RenderUTF8_Blended_Wrapped)})
        EXPECT_NE(function, nullptr);
    const ImageLibrary* images = Images(error);
    ASSERT_NE(images, nullptr) << error;
    EXPECT_NE(images->Load, nullptr);
    // Asked again, the same library: opened once.
    EXPECT_EQ(Mixer(error), mixer);
    EXPECT_EQ(Images(error), images);
    EXPECT_EQ(Fonts(error), fonts);
}

}  // namespace
}  // namespace forecourt
