// The 3D pass drawn for real into a camera's target and read back: shapes in their material
// colour under the light, the background around them, fog towards its colour, a texture on a
// surface. Needs a display with OpenGL 3.3; the e2e stage runs it under Xvfb, elsewhere it is
// skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "frontend/GameWindow.h"
#include "frontend/GlSceneRenderer.h"
#include "frontend/MultisampleTarget.h"
#include "frontend/TextCache.h"
#include "frontend/TextureCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"
#include "platform/render/RenderTexture.h"
#include "support/EngineFixture.h"

namespace forecourt::testing {
namespace {

class GlRenderTest : public EngineFixture {
protected:
    // One window for all the cases: opening and closing the display for each one now and then
    // finds the X server busy under a loaded machine.
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        window_ = new GameWindow;
        if (!window_->Open("render test", 160, 120, false, windowError_)) {
            delete window_;
            window_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        if (!window_) GTEST_SKIP() << windowError_;
        std::string error;
        textures_ = std::make_unique<TextureCache>();
        texts_ = std::make_unique<TextCache>();
        renderer_ = std::make_unique<GlSceneRenderer>(*textures_, *texts_);
        ASSERT_TRUE(renderer_->Init(error)) << error;
        engine().System<RenderWorld>().SetRenderer(renderer_.get());
        engine().System<RenderWorld>().fog.enabled = false;

        GameObject& eye = GameObject::Create("Eye");
        camera_ = &eye.AddComponent<Camera>();
        camera_->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
        camera_->targetTexture = RenderTexture::Create(64, 48);
        GameObject& box = GameObject::Create("Box");
        box.transform().SetPosition({0, 0, 5});
        auto& renderer = box.AddComponent<MeshRenderer>();
        renderer.sharedMaterial = Material::Create("red", Color(1, 0, 0, 1));
        material_ = renderer.sharedMaterial;
    }
    void TearDown() override {
        if (renderer_) engine().System<RenderWorld>().SetRenderer(nullptr);
    }

    Color Pixel(int x, int y) {
        const Image picture = camera_->targetTexture->ReadPixels(0, 0, 64, 48);
        return picture.GetPixel(x, y);
    }

    static inline GameWindow* window_ = nullptr;
    static inline std::string windowError_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<GlSceneRenderer> renderer_;
    Camera* camera_ = nullptr;
    MaterialPtr material_;
};

// The 3D shaders are built when first drawn with; every one of them must build.
TEST_F(GlRenderTest, EveryShaderOfThe3dPassBuilds) {
    std::string error;
    EXPECT_TRUE(renderer_->BuildAllPrograms(error)) << error;
}

TEST_F(GlRenderTest, ACameraDrawsIntoItsTargetAndReadsBack) {
    camera_->Render();
    const Color middle = Pixel(32, 24);
    EXPECT_GT(middle.r, 0.4f);
    EXPECT_LT(middle.g, 0.05f);
    EXPECT_LT(middle.b, 0.05f);
    EXPECT_EQ(Pixel(1, 1), Color(0, 0, 1, 1));  // background, exact
    // The shared material: one change shows at the next render.
    material_->color = Color(0, 1, 0, 1);
    camera_->Render();
    EXPECT_GT(Pixel(32, 24).g, 0.4f);
    EXPECT_LT(Pixel(32, 24).r, 0.05f);
}

TEST_F(GlRenderTest, RowsComeBackTopFirst) {
    // Move the box up out of the middle: it must show in the upper half of the picture.
    GameObject::Find("Box")->transform().SetPosition({0, 1.2f, 5});
    camera_->Render();
    EXPECT_GT(Pixel(32, 10).r, 0.4f);
    EXPECT_EQ(Pixel(32, 40), Color(0, 0, 1, 1));
}

TEST_F(GlRenderTest, FogTurnsDistantThingsToItsColour) {
    FogSettings& fog = engine().System<RenderWorld>().fog;
    fog.enabled = true;
    fog.color = Color(1, 1, 1, 1);
    fog.density = 2.0f;  // e^-9 left of the box's colour at 4.5 units
    camera_->Render();
    const Color middle = Pixel(32, 24);
    EXPECT_GT(middle.g, 0.95f);
    EXPECT_GT(middle.b, 0.95f);
}

TEST_F(GlRenderTest, FogLeavesTheShareOfColourItsDensityGives) {
    camera_->Render();
    const float clear = Pixel(32, 24).r;
    ASSERT_GT(clear, 0.4f);
    FogSettings& fog = engine().System<RenderWorld>().fog;
    fog.enabled = true;
    fog.color = Color(0, 0, 0, 1);
    // The box's face is 4.5 units in front of the eye: e^(-density * 4.5) of its colour is left.
    const struct {
        float density, keep;
    } cases[] = {
        {-std::log(0.9f) / 4.5f, 0.9f}, {-std::log(0.5f) / 4.5f, 0.5f}, {-std::log(0.2f) / 4.5f, 0.2f},
        {-std::log(0.03f) / 4.5f, 0.03f}, {1000.0f, 0.0f},  // far past the smallest float
        {-1.0f, 1.0f},                                     // a negative density takes nothing
    };
    for (const auto& c : cases) {
        fog.density = c.density;
        camera_->Render();
        EXPECT_NEAR(Pixel(32, 24).r, clear * c.keep, 1.5f / 255.0f) << c.density;
    }
    // Fog switched off takes the fogless shaders again.
    fog.density = 1000.0f;
    fog.enabled = false;
    camera_->Render();
    EXPECT_EQ(Pixel(32, 24).r, clear);
}

TEST_F(GlRenderTest, AMaterialTextureTintsTheSurface) {
    material_->color = Color::White();
    material_->mainTexture = Texture::Create("yellow", 2, 2, Color(1, 1, 0, 1));
    camera_->Render();
    const Color middle = Pixel(32, 24);
    EXPECT_GT(middle.r, 0.4f);
    EXPECT_GT(middle.g, 0.4f);
    EXPECT_LT(middle.b, 0.05f);
}

// A picture file is read through SDL2_image, opened only when the first file is drawn.
TEST_F(GlRenderTest, APictureFileTintsTheSurface) {
    Image picture(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) picture.SetPixel(x, y, Color(0, 1, 1, 1));
    const auto file = dataDir() / "cyan.png";
    std::string error;
    ASSERT_TRUE(picture.WritePng(file, error)) << error;
    material_->color = Color::White();
    material_->mainTexture = std::make_shared<Texture>("cyan", 2, 2, file);
    camera_->Render();
    const Color middle = Pixel(32, 24);
    EXPECT_LT(middle.r, 0.05f);
    EXPECT_GT(middle.g, 0.4f);
    EXPECT_GT(middle.b, 0.4f);
}

TEST_F(GlRenderTest, ParticlesAndTextDrawOverTheShapes) {
    GameObject& puff = GameObject::Create("Puff");
    puff.transform().SetPosition({0, 0, 3});
    auto& particles = puff.AddComponent<ParticleSystem>();
    particles.startSize = 2.0f;
    particles.startSpeed = 0.0f;
    particles.startLifetime = 100.0f;
    particles.coneAngle = 0.0f;
    particles.startColor = Color(0, 1, 0, 1);
    particles.Simulate(0.5f);
    ASSERT_GT(particles.particleCount(), 0);
    camera_->Render();
    EXPECT_GT(Pixel(32, 24).g, 0.9f);
    EXPECT_LT(Pixel(32, 24).r, 0.1f);
    particles.Clear();

    GameObject& sign = GameObject::Create("Sign");
    sign.transform().SetPosition({0, 0, 3});
    auto& text = sign.AddComponent<WorldText>();
    text.text = "||||||||";
    text.color = Color(1, 1, 1, 1);
    text.characterSize = 3.0f;
    text.bold = true;
    camera_->Render();
    // The bars of the text show white across the red box.
    int white = 0;
    for (int x = 8; x < 56; ++x) white += Pixel(x, 24).g > 0.8f;
    EXPECT_GT(white, 4);
}

TEST_F(GlRenderTest, InFogTheSkyRunsFromTheFogAtTheHorizonToTheBackgroundOverhead) {
    GameObject& box = *GameObject::Find("Box");
    box.SetActive(false);
    FogSettings& fog = engine().System<RenderWorld>().fog;
    fog.enabled = true;
    fog.color = Color(1, 0, 0, 1);
    camera_->fieldOfView = 90.0f;
    camera_->Render();
    // The eye looks level: the middle row is the horizon, the top row 45 degrees up.
    EXPECT_GT(Pixel(32, 24).r, 0.9f);
    EXPECT_LT(Pixel(32, 24).b, 0.1f);
    EXPECT_GT(Pixel(32, 0).b, 0.9f);
    EXPECT_LT(Pixel(32, 0).r, 0.1f);
    EXPECT_GT(Pixel(32, 25).r, 0.9f);  // just below the horizon it is fog too
    // In between it blends, growing bluer upwards.
    EXPECT_GT(Pixel(32, 12).b, Pixel(32, 20).b + 0.1f);
    // The sky is behind everything: the box still covers it.
    box.SetActive(true);
    material_->color = Color(0, 1, 0, 1);
    fog.density = 0.0f;
    camera_->Render();
    EXPECT_GT(Pixel(32, 24).g, 0.4f);
    EXPECT_LT(Pixel(32, 24).r, 0.05f);
    // Where the box covers the sky it is left out, and only there: a wide box over the horizon
    // still has the sky's fog right beside it and the background colour over it.
    box.transform().SetLocalScale({4.0f, 2.0f, 1.0f});
    camera_->Render();
    EXPECT_GT(Pixel(32, 24).g, 0.4f);
    EXPECT_GT(Pixel(3, 24).r, 0.9f);
    EXPECT_GT(Pixel(60, 24).r, 0.9f);
    EXPECT_GT(Pixel(3, 20).r, 0.15f);
    EXPECT_GT(Pixel(3, 20).b, 0.4f);
    EXPECT_GT(Pixel(32, 0).b, 0.9f);
}

TEST_F(GlRenderTest, AGroundMarkFadesTowardsItsRimAndAnUnlitSurfaceKeepsItsColour) {
    // A black soft disc facing the eye in front of the red box, which fills the view.
    GameObject::Find("Box")->transform().SetLocalScale({20.0f, 20.0f, 1.0f});
    GameObject& mark = GameObject::Create("Mark");
    mark.transform().SetPosition({0, 0, 3});
    mark.transform().SetLocalScale({2.0f, 1.0f, 2.0f});
    mark.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& plane = mark.AddComponent<MeshRenderer>();
    plane.shape = MeshShape::Plane;
    plane.sharedMaterial = Material::Create("shade", Color(0, 0, 0, 1.0f));
    plane.sharedMaterial->groundDecal = true;
    plane.sharedMaterial->roundFade = true;
    camera_->Render();
    const float red = Pixel(1, 24).r;  // beside the disc: the box as it is
    EXPECT_LT(Pixel(32, 24).r, 0.05f);  // the middle: the disc's full colour
    // Its rim fades: a point two thirds of the way out lets some of the box through, not all.
    const float between = Pixel(32 + 10, 24).r;
    EXPECT_GT(between, 0.05f);
    EXPECT_LT(between, red - 0.05f);

    mark.SetActive(false);
    material_->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    camera_->Render();
    const float lit = Pixel(32, 24).r;
    material_->unlit = true;
    camera_->Render();
    EXPECT_NEAR(Pixel(32, 24).r, 0.5f, 1.5f / 255.0f);
    EXPECT_GT(std::abs(lit - 0.5f), 0.03f);  // the light did change it before
}

TEST_F(GlRenderTest, CopiesOfAShapeInOneDrawKeepTheirOwnMaterialsColour) {
    GameObject::Find("Box")->transform().SetPosition({-1.5f, 0, 5});
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition({1.5f, 0, 5});
    other.AddComponent<MeshRenderer>().sharedMaterial = Material::Create("green", Color(0, 1, 0, 1));
    camera_->Render();
    const Color left = Pixel(16, 24), right = Pixel(48, 24);
    EXPECT_GT(left.r, 0.4f);
    EXPECT_LT(left.g, 0.05f);
    EXPECT_GT(right.g, 0.4f);
    EXPECT_LT(right.r, 0.05f);
}

// What is left out as lying outside the view must be wholly outside it: a shape across the
// picture's edge, or a ground reaching behind the eye, still shows its part.
TEST_F(GlRenderTest, ShapesReachingIntoTheViewAreDrawn) {
    const struct {
        const char* what;
        MeshShape shape;
        Vector3 position, scale;
        int x, y;  // a pixel it must cover
    } cases[] = {
        {"box across the left edge", MeshShape::Box, {-3.9f, 0, 5}, {1, 1, 1}, 1, 24},
        {"box across the top edge", MeshShape::Box, {0, 2.9f, 5}, {1, 1, 1}, 32, 1},
        {"ground under and behind the eye", MeshShape::Plane, {0, -1, 0}, {400, 1, 400}, 32, 46},
        {"sphere across the right edge", MeshShape::Sphere, {3.9f, 0, 5}, {1, 1, 1}, 62, 24},
    };
    GameObject::Find("Box")->SetActive(false);
    for (const auto& c : cases) {
        GameObject& thing = GameObject::Create(c.what);
        thing.transform().SetPosition(c.position);
        thing.transform().SetLocalScale(c.scale);
        auto& renderer = thing.AddComponent<MeshRenderer>();
        renderer.shape = c.shape;
        renderer.sharedMaterial = material_;
        camera_->Render();
        EXPECT_GT(Pixel(c.x, c.y).r, 0.2f) << c.what;
        thing.SetActive(false);
    }
}

// An occluder is taken at its word as a solid whole: a shape wholly behind it is left out (here
// the occluder covers nothing drawn, so the background shows where the shape would be), and only
// while it is live; a shape reaching out from behind it is still drawn.
TEST_F(GlRenderTest, AShapeWhollyBehindALiveOccluderIsLeftOut) {
    const struct {
        const char* what;
        bool live;
        Vector3 behind;  // where the red box stands, the occluder being at z 3
        bool drawn;
    } cases[] = {
        {"behind a live occluder", true, {0, 0, 8}, false},
        {"behind a disabled occluder", false, {0, 0, 8}, true},
        {"reaching out past its side", true, {1.5f, 0, 8}, true},
    };
    GameObject& whole = GameObject::Create("Block");
    whole.transform().SetPosition({0, 0, 3});
    Occluder& occluder = whole.AddComponent<Occluder>();
    occluder.size = {1, 1, 1};
    for (const auto& c : cases) {
        GameObject::Find("Box")->transform().SetPosition(c.behind);
        occluder.SetEnabled(c.live);
        camera_->Render();
        const int x = c.behind.x > 0.0f ? 42 : 32;
        EXPECT_EQ(Pixel(x, 24).r > 0.4f, c.drawn) << c.what;
    }
}

// The 3D pass at a share of the window's resolution is stretched over the whole window.
TEST_F(GlRenderTest, ASceneDrawnAtLowerResolutionFillsTheWindow) {
    EXPECT_EQ(ScaledSceneSize(1280, 720, 0.5f).width, 640);
    EXPECT_EQ(ScaledSceneSize(1280, 720, 0.75f).height, 540);
    EXPECT_EQ(ScaledSceneSize(1280, 720, 1.0f).width, 1280);
    EXPECT_EQ(ScaledSceneSize(3, 1, 0.5f).height, 1) << "never less than a pixel";
    EXPECT_EQ(ScaledSceneSize(1280, 720, 0.0f).width, 320) << "a quarter at the least";

    const int width = window_->drawableWidth(), height = window_->drawableHeight();
    MultisampleTarget target;
    for (const float scale : {0.5f, 1.0f}) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const SceneSize drawn = target.Begin(width, height, 0, scale);
        EXPECT_EQ(drawn.width, ScaledSceneSize(width, height, scale).width) << scale;
        glViewport(0, 0, drawn.width, drawn.height);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        target.End();
        GLint bound = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(bound, 0) << "the window's own framebuffer is bound for the UI";
        std::uint8_t corners[4][4];
        const int at[4][2] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
        for (int i = 0; i < 4; ++i) glReadPixels(at[i][0], at[i][1], 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corners[i]);
        for (const auto& pixel : corners) {
            EXPECT_EQ(pixel[0], 255) << scale;
            EXPECT_EQ(pixel[2], 0) << scale;
        }
    }
}

TEST_F(GlRenderTest, BoldAndRegularOfTheSameTextAreSeparateImages) {
    const TextImage* regular = texts_->Get("Forecourt", 32, false);
    const TextImage* bold = texts_->Get("Forecourt", 32, true);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(regular, bold);
    // The bold face's strokes are wider, so the same word takes more room.
    EXPECT_GT(bold->width, regular->width);
    EXPECT_EQ(texts_->Get("Forecourt", 32, false), regular);
}

// Both weights keep one face each, set to the size of the text at hand: every size asked for,
// in any order, and again after its image was freed, must come out at that size.
TEST_F(GlRenderTest, TextComesOutAtTheSizeAskedForWhateverWasDrawnBefore) {
    struct Case {
        int pixelSize;
        bool bold;
    };
    const Case order[] = {{32, false}, {12, false}, {32, true}, {12, true}, {48, false}, {32, false}, {12, true}};
    std::map<std::pair<int, bool>, std::pair<int, int>> first;  // size and weight -> width, height
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : order) {
            const TextImage* image = texts_->Get("Forecourt 24/7", c.pixelSize, c.bold);
            ASSERT_NE(image, nullptr) << c.pixelSize;
            const auto [it, added] = first.try_emplace({c.pixelSize, c.bold}, image->width, image->height);
            EXPECT_EQ(it->second, std::make_pair(image->width, image->height)) << c.pixelSize << (c.bold ? " bold" : "");
        }
        texts_->EndFrame(0);  // frees every image: the second pass rasterises all of them again
    }
    // Larger text, larger image, in each weight.
    EXPECT_LT(first.at({12, false}).second, first.at({32, false}).second);
    EXPECT_LT(first.at({32, false}).second, first.at({48, false}).second);
    EXPECT_LT(first.at({12, true}).first, first.at({32, true}).first);
}

// A second cache (a camera drawing into its target has the window's) ending first leaves the
// first one's faces whole.
TEST_F(GlRenderTest, ACacheEndingFirstLeavesAnotherCachesFacesWhole) {
    ASSERT_NE(texts_->Get("Forecourt", 20, false), nullptr);
    {
        TextCache other;
        ASSERT_NE(other.Get("Forecourt", 20, false), nullptr);
    }
    EXPECT_NE(texts_->Get("Forecourt", 30, false), nullptr);  // the open face, set to a new size
}

// Texts prepared on the helper thread come out as the same images Get rasterises itself, each
// under its own text, size and weight, however the frame then asks for them.
TEST_F(GlRenderTest, PreparedTextsAreTheImagesGetWouldHaveDrawn) {
    const std::vector<TextCache::Request> batch = {
        {"Create brand", 24, true}, {"Stats", 20, false}, {"500", 40, true}, {"Stats", 20, false},  // twice: once drawn
        {"", 20, false},                                                                            // nothing to draw
        {"Harbour Road", 14, false}, {"Play your first shift", 18, false}, {"Harbour Road", 14, true},
    };
    TextCache reference;
    texts_->Get("Stats", 20, false);  // kept already: not drawn again
    texts_->Prepare(batch);
    EXPECT_NE(texts_->Get("Not in the batch", 16, false), nullptr);  // waits for the helper first
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
        const std::string text(it->text);
        const TextImage* prepared = texts_->Get(text, it->pixelSize, it->bold);
        const TextImage* drawn = reference.Get(text, it->pixelSize, it->bold);
        ASSERT_EQ(prepared == nullptr, drawn == nullptr) << text;
        if (!drawn) continue;
        EXPECT_EQ(prepared->width, drawn->width) << text << " " << it->pixelSize;
        EXPECT_EQ(prepared->height, drawn->height) << text << " " << it->pixelSize;
        EXPECT_TRUE(prepared->texture.valid()) << text;
    }
    // A batch left unasked for is finished by the next one, and by the cache's end.
    texts_->Prepare({{"one", 12, false}, {"two", 12, false}, {"three", 12, false}, {"four", 12, false}});
    texts_->Prepare({{"five", 12, false}, {"six", 12, false}, {"seven", 12, false}, {"eight", 12, false}});
    EXPECT_NE(texts_->Get("one", 12, false), nullptr);
}

}  // namespace
}  // namespace forecourt::testing
