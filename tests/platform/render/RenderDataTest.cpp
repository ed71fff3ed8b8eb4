/*
 * Checks what a renderer would read from the engine: the lists of live renderers and texts, camera
 * targets, fog, textures, sprites and particle counts. Tests on the engine fixture share one
 * RenderWorld, whose lists follow components as they are switched on, switched off or destroyed,
 * with no engine step in between. The TextureTest cases need no engine, because a texture holds
 * its own queue of paintings and runs it on first access. Particle tests move time in two ways:
 * fixture steps, which obey the game's time scale, and Simulate, which advances a system directly
 * by the seconds given.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldText.h"
#include "platform/services/Resources.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

class RenderDataTest : public testing::EngineFixture {
protected:
    RenderWorld& world() { return engine().System<RenderWorld>(); }
};

TEST_F(RenderDataTest, RendererSeesOnlyLiveRenderersAndSharedMaterialsChangeEverywhere) {
    const MaterialPtr hats = Material::Create("hats", Color(1, 0, 0));
    GameObject& first = GameObject::Create("hat 1");
    auto& firstHat = first.AddComponent<MeshRenderer>();
    firstHat.sharedMaterial = hats;
    GameObject& second = GameObject::Create("hat 2");
    auto& secondHat = second.AddComponent<MeshRenderer>();
    secondHat.sharedMaterial = hats;
    second.AddComponent<WorldText>().text = "Gas Station";
    ASSERT_EQ(world().meshRenderers().size(), 2u);
    ASSERT_EQ(world().texts().size(), 1u);

    // Both renderers hold the same material pointer, so one write to the colour shows through each
    // of them.
    hats->color = Color(0, 0, 1);
    for (const MeshRenderer* renderer : world().meshRenderers()) EXPECT_EQ(renderer->sharedMaterial->color, Color(0, 0, 1));

    firstHat.SetEnabled(false);
    EXPECT_EQ(world().meshRenderers(), std::vector<MeshRenderer*>{&secondHat});
    // Deactivating the object takes its mesh renderer and its text out together; the first hat is
    // already off, so both lists end up empty.
    second.SetActive(false);
    EXPECT_TRUE(world().meshRenderers().empty());
    EXPECT_TRUE(world().texts().empty());
    // Brought back first so that the destruction below has a listed renderer to remove; on an
    // inactive object the empty list would prove nothing.
    second.SetActive(true);
    DestroyImmediate(second);
    EXPECT_TRUE(world().meshRenderers().empty());
    firstHat.SetEnabled(true);
    EXPECT_EQ(world().meshRenderers(), std::vector<MeshRenderer*>{&firstHat});
}

// The lists are drawn in the order things joined: one that leaves from anywhere in the list,
// first or last, and comes back joins at the end, once however often it is switched on.
TEST_F(RenderDataTest, RenderersStayInTheOrderTheyJoinedAcrossLeavingAndComingBack) {
    std::vector<MeshRenderer*> made;
    for (int i = 0; i < 5; ++i) made.push_back(&GameObject::Create("part " + std::to_string(i)).AddComponent<MeshRenderer>());
    // Leaves from the middle, the end and the front in turn: 0 1 2 3 4 shrinks to 2 3.
    made[1]->SetEnabled(false);
    made[4]->gameObject().SetActive(false);
    made[0]->SetEnabled(false);
    EXPECT_EQ(world().meshRenderers(), (std::vector<MeshRenderer*>{made[2], made[3]}));
    made[4]->gameObject().SetActive(true);
    made[1]->SetEnabled(true);
    // Switching on what is already on must not list it twice.
    made[1]->SetEnabled(true);
    made[0]->SetEnabled(true);
    // The order of return was 4, 1, 0, so those follow the two that never left.
    EXPECT_EQ(world().meshRenderers(), (std::vector<MeshRenderer*>{made[2], made[3], made[4], made[1], made[0]}));
    DestroyImmediate(made[3]->gameObject());
    DestroyImmediate(made[0]->gameObject());
    EXPECT_EQ(world().meshRenderers(), (std::vector<MeshRenderer*>{made[2], made[4], made[1]}));
}

// Paints every pixel of the target one colour, as a stand-in for the front end's renderer.
class PaintingRenderer final : public SceneRenderer {
public:
    void RenderCamera(const Camera& camera, RenderTexture& target) override {
        seenAspect = camera.aspect;
        target.Clear(Color(1, 0, 0));
    }
    // Copied from the camera during the call, so the test can check it after rendering.
    float seenAspect = 0.0f;
};

TEST_F(RenderDataTest, CameraRendersIntoATargetThatReadsBackAtItsSize) {
    GameObject& eye = GameObject::Create("camera");
    eye.tag = Camera::kMainCameraTag;
    auto& camera = eye.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    camera.targetTexture = RenderTexture::Create(64, 40);
    camera.aspect = 64.0f / 40.0f;

    // No renderer is set yet, and the target still has to read back at full size with all bytes
    // zero.
    camera.Render();  // headless: blank
    const Image blank = camera.targetTexture->ReadPixels(0, 0, 64, 40);
    EXPECT_EQ(blank.width(), 64);
    EXPECT_EQ(blank.height(), 40);
    EXPECT_TRUE(std::all_of(blank.pixels().begin(), blank.pixels().end(), [](std::uint8_t b) { return b == 0; }));

    PaintingRenderer painter;
    world().SetRenderer(&painter);
    camera.Render();
    // The world holds a plain pointer to a local object, so it is detached before the painter goes
    // out of scope.
    world().SetRenderer(nullptr);
    EXPECT_FLOAT_EQ(painter.seenAspect, 1.6f);
    // A rectangle hanging over the edge reads black where there is no picture.
    const Image corner = camera.targetTexture->ReadPixels(60, 36, 8, 8);
    EXPECT_EQ(corner.GetPixel(0, 0), Color(1, 0, 0));
    // The read starts at (60, 36) in a 64 by 40 target, so 4 columns and 4 rows lie inside. Corner
    // pixel (3, 3) is the target's last one, (63, 39), and (4, 4) is the first past both edges.
    EXPECT_EQ(corner.GetPixel(3, 3), Color(1, 0, 0));
    EXPECT_EQ(corner.GetPixel(4, 4), Color(0, 0, 0));

    // Changing the tag alone is enough to stop the camera being the main one; the component itself
    // stays enabled.
    eye.tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderDataTest, FogDensityStaysAtZeroOrAbove) {
    RenderSettings::SetFogColor(Color(0.2f, 0.3f, 0.4f));
    RenderSettings::SetFogDensity(0.03f);
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.03f);
    RenderSettings::SetFogDensity(-1.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.0f);
    // NaN compares false with everything, so a plain "less than zero" test would let it through;
    // it has to end as zero too.
    RenderSettings::SetFogDensity(std::nanf(""));
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.0f);
}

TEST(TextureTest, RowsArePaintedClippedToThePictureAndCountAsAChange) {
    const TexturePtr texture = Texture::Create("rows", 5, 3, Color::Clear());
    const Color paint(1.0f, 0.5f, 0.0f, 1.0f);
    const std::uint32_t before = texture->revision();
    // Both ends of the span are painted: -4 to 2 is cut to columns 0, 1 and 2, and 3 to 99 below
    // to columns 3 and 4.
    texture->SetRow(1, -4, 2, paint);  // hangs over the left edge
    texture->SetRow(2, 3, 99, paint);  // and over the right
    EXPECT_NE(texture->revision(), before) << "a renderer must upload it again";
    const std::uint32_t painted = texture->revision();
    // In turn: a row above the picture, a row below it (valid rows are 0 to 2), and a span whose
    // start lies past its end.
    for (const auto& [y, x0, x1] : {std::tuple{-1, 0, 4}, std::tuple{3, 0, 4}, std::tuple{0, 3, 1}}) texture->SetRow(y, x0, x1, paint);
    EXPECT_EQ(texture->revision(), painted) << "rows outside the picture or given backwards paint nothing";
    const char* expected[] = {".....", "###..", "...##"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(texture->GetPixel(x, y).a > 0.5f, expected[y][x] == '#') << x << "," << y;
    // 0.5 * 255 is 127.5, which is stored as 128, so the colour read back is not quite the one
    // passed in.
    EXPECT_EQ(texture->GetPixel(1, 1), Color(1.0f, 128 / 255.0f, 0.0f, 1.0f)) << "rounded to bytes as SetPixel does";
}

TEST(TextureTest, PaintingWaitsForTheFirstAccessAndKeepsItsOrder) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
    // Each access that must see the painted picture, on a fresh one with two paintings queued,
    // and the colour of the third pixel after it (a write lands after the queued paintings).
    struct Access {
        const char* what;
        std::function<void(Texture&)> access;
        Color third;
    };
    const Access accesses[] = {
        {"pixels", [](Texture& t) { (void)t.pixels(); }, red},
        {"GetPixel", [](Texture& t) { (void)t.GetPixel(0, 0); }, red},
        {"revision", [](Texture& t) { (void)t.revision(); }, red},
        {"SetPixel", [&](Texture& t) { t.SetPixel(2, 0, green); }, green},
        {"SetRow", [&](Texture& t) { t.SetRow(0, 2, 2, green); }, green},
    };
    for (const auto& [what, access, third] : accesses) {
        const TexturePtr texture = Texture::Create("queued", 3, 1, Color::Clear());
        int ran = 0;
        // The painting captures locals by reference, so it has to run before this round of the
        // loop ends; the access below sees to that.
        texture->PaintLater([&](Texture& t) {
            ++ran;
            t.SetRow(0, 0, 2, red);
        });
        // Overwrites the middle pixel of the red row, so running the two in the wrong order would
        // leave it red.
        texture->PaintLater([&](Texture& t) {
            ++ran;
            t.SetPixel(1, 0, blue);
        });
        EXPECT_EQ(ran, 0) << what;
        EXPECT_FALSE(texture->pixelsMade()) << what;
        access(*texture);
        EXPECT_EQ(ran, 2) << what;
        EXPECT_TRUE(texture->pixelsMade()) << what;
        EXPECT_EQ(texture->GetPixel(0, 0), red) << what << ": the first painting";
        EXPECT_EQ(texture->GetPixel(1, 0), blue) << what << ": the second, over the first";
        EXPECT_EQ(texture->GetPixel(2, 0), third) << what;
        // The three reads above are accesses as well, and must not run the queue again.
        EXPECT_EQ(ran, 2) << what << ": each painting runs once";
    }
    // Once made, a painting runs at once; a picture loaded from a file has nothing to wait for.
    const TexturePtr made = Texture::Create("made", 2, 1, Color::Clear());
    (void)made->pixels();
    made->PaintLater([&](Texture& t) { t.SetPixel(0, 0, red); });
    EXPECT_EQ(made->GetPixel(0, 0), red);
    const auto loaded = std::make_shared<Texture>("file", 4, 4, "picture.png");
    EXPECT_TRUE(loaded->pixelsMade());
    EXPECT_TRUE(loaded->pixels().empty()) << "the front end reads a loaded picture's file";
}

class ParticleSystemTest : public RenderDataTest {
protected:
    // Ten births a second with a one second life: until the first particle dies, the count is ten
    // times the seconds simulated.
    ParticleSystem& Effect(GameObject* parent = nullptr) {
        GameObject& object = parent ? GameObject::Create("child effect", *parent) : GameObject::Create("effect");
        auto& system = object.AddComponent<ParticleSystem>();
        system.emissionRate = 10.0f;
        system.startLifetime = 1.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, AdvancesWithGameTimeAndStandsStillAtTimeScaleZero) {
    ParticleSystem& system = Effect();
    Step(1);  // start
    StepSeconds(0.5, 0.05);
    // Half a second at ten a second gives five; the margin of one allows for a birth that falls on
    // the edge of a step.
    EXPECT_NEAR(system.particleCount(), 5, 1);
    Time::SetTimeScale(0.0f);
    const int frozen = system.particleCount();
    // Two seconds is twice a particle's life, so if time did move, births and deaths would both
    // have had room to show.
    StepSeconds(2.0, 0.05);
    EXPECT_EQ(system.particleCount(), frozen);
}

TEST_F(ParticleSystemTest, SimulateMovesChildrenOnlyWhenAskedAndRestartsOnlyWhenAsked) {
    ParticleSystem& parent = Effect();
    ParticleSystem& child = Effect(&parent.gameObject());
    parent.Simulate(0.5f, true, true);
    EXPECT_EQ(parent.particleCount(), 5);
    EXPECT_EQ(child.particleCount(), 5);
    // The flags are "with children" and "restart", in that order. Here the parent goes on from 0.5
    // s to 0.8 s and the child stays at 0.5 s.
    parent.Simulate(0.3f, false, false);
    EXPECT_EQ(parent.particleCount(), 8);
    EXPECT_EQ(child.particleCount(), 5);
    EXPECT_NEAR(parent.time(), 0.8f, 1e-5f);
    // Restarting drops the old particles: 0.2 s from zero gives 2 in each system, where carrying
    // on would have given the child 7.
    parent.Simulate(0.2f, true, true);
    EXPECT_EQ(parent.particleCount(), 2);
    EXPECT_EQ(child.particleCount(), 2);
}

TEST_F(ParticleSystemTest, OneCycleWithoutLoopStopsOnceTheLastParticleDies) {
    ParticleSystem& system = Effect();
    system.loop = false;
    system.duration = 1.05f;  // ten births, at 0.1 s, 0.2 s, ... 1.0 s
    // Stops halfway between the ninth birth and the tenth, so rounding can't change the count.
    system.Simulate(0.95f, false, true);
    EXPECT_TRUE(system.isEmitting());
    EXPECT_EQ(system.particleCount(), 9);
    system.Simulate(0.5f, false, false);
    EXPECT_FALSE(system.isEmitting());
    // Emission ended at 1.05 s, but the system counts as playing while particles are still alive.
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 6);  // born after 0.45 s, younger than their 1 s life
    // Now at 2.45 s; the last particle, born at 1.0 s, died at 2.0 s.
    system.Simulate(1.0f, false, false);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(RenderDataTest, TexturesLoadByNameWithTheirSizeAndBadPicturesAreLeftOut) {
    // The root is set through static calls, not on an object the test owns, so the old one is kept
    // and put back by the last line.
    const auto previousRoot = Resources::Root();
    const auto folder = dataDir().path() / "assets" / "Textures";
    std::filesystem::create_directories(folder);
    Resources::SetRoot(dataDir().path() / "assets");
    // Width and height differ, so a loader that swapped them would be caught.
    Image image(5, 3);
    const auto png = image.EncodePng();
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before Load reads it.
    std::ofstream(folder / "logo.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    std::ofstream(folder / "broken.png", std::ios::binary) << "not a picture at all, really";

    const TexturePtr logo = Texture::Load("Textures", "logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 5);
    EXPECT_EQ(logo->height(), 3);
    // A broken picture gives null just as a missing one does, but also leaves a warning that names
    // the file.
    EXPECT_EQ(Texture::Load("Textures", "broken"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "broken.png: header: not a PNG file"));
    EXPECT_EQ(Texture::Load("Textures", "missing"), nullptr);

    world().AddTexture(logo);
    world().AddSprite(Sprite::Create("logo", logo));
    EXPECT_EQ(world().FindTexture("logo"), logo);
    // The sprite was created without a size of its own and takes its width from the texture.
    EXPECT_EQ(world().FindSprite("logo")->width, 5);
    EXPECT_EQ(world().FindSprite("nothing"), nullptr);
    Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace forecourt
