#include "scenes/kit/ShiftScenePictures.h"

#include "platform/render/RenderWorld.h"
#include "scenes/kit/PictureCanvas.h"
#include "scenes/kit/ShiftSceneLayout.h"

namespace forecourt {
namespace {

constexpr int kIconSize = 64;

std::string Register(const TexturePtr& texture) { return RegisterPicture(texture)->name; }

const Color kIconGrey{0.75f, 0.78f, 0.82f};
const Color kIconBlue{0.36f, 0.62f, 0.95f};
const Color kIconTeal{0.25f, 0.80f, 0.80f};

// An empty bay: a dashed square waiting for a car.
TexturePtr WaitCarIcon() {
    Canvas canvas("pump_wait_car", kIconSize);
    for (int i = 0; i < 4; ++i) {
        const float a = 10.0f + 12.0f * static_cast<float>(i);
        canvas.Rect(a, 8, a + 7, 12, kIconGrey);
        canvas.Rect(a, 52, a + 7, 56, kIconGrey);
        canvas.Rect(8, a, 12, a + 7, kIconGrey);
        canvas.Rect(52, a, 56, a + 7, kIconGrey);
    }
    return canvas.texture();
}

// A clipboard: the order to take.
TexturePtr TakeOrderIcon() {
    Canvas canvas("pump_take_order", kIconSize);
    canvas.Rect(14, 10, 50, 58, shift_layout::kMoney);
    canvas.Rect(24, 6, 40, 14, kIconGrey);
    for (int line = 0; line < 3; ++line) {
        const float y = 24.0f + 10.0f * static_cast<float>(line);
        canvas.Rect(20, y, 44, y + 4, shift_layout::kPumpScreen);
    }
    return canvas.texture();
}

// A nozzle pointing down-right: the hose goes in.
TexturePtr HoseInIcon() {
    Canvas canvas("pump_hose_in", kIconSize);
    canvas.Rect(10, 18, 38, 34, kIconBlue);
    canvas.Stroke(36, 22, 56, 40, 7, kIconBlue);
    canvas.Stroke(18, 34, 24, 50, 6, kIconBlue);
    canvas.Triangle(44, 50, 58, 50, 51, 60, kIconBlue);
    return canvas.texture();
}

// A coin: the order waits at the cash desk.
TexturePtr PayIcon() {
    Canvas canvas("pump_pay", kIconSize);
    canvas.Disc(32, 32, 25, shift_layout::kMoney);
    canvas.Ring(32, 32, 19, 15, shift_layout::kPanel);
    canvas.Rect(30, 20, 34, 44, shift_layout::kPanel);
    return canvas.texture();
}

// A drop: fuel flows.
TexturePtr FillingIcon() {
    Canvas canvas("pump_filling", kIconSize);
    canvas.Disc(32, 40, 16, kIconTeal);
    canvas.Triangle(32, 6, 17, 34, 47, 34, kIconTeal);
    return canvas.texture();
}

// A tick: full, take the hose out.
TexturePtr HoseOutIcon() {
    Canvas canvas("pump_hose_out", kIconSize);
    canvas.Stroke(12, 34, 26, 48, 9, shift_layout::kSuccess);
    canvas.Stroke(26, 48, 52, 16, 9, shift_layout::kSuccess);
    return canvas.texture();
}

// The face of an attendant's button: a figure on the shift screen's panel colour with a badge
// that says by its shape whether it works (a tick) or is switched off (a bar across).
TexturePtr BotButtonFace(const char* name, bool working) {
    Canvas canvas(name, kIconSize, shift_layout::kPanel);
    const Color figure = working ? Color::White() : kIconGrey;
    canvas.Disc(26, 18, 9, figure);
    canvas.Rect(15, 29, 37, 46, figure);
    canvas.Rect(17, 46, 24, 58, figure);
    canvas.Rect(28, 46, 35, 58, figure);
    canvas.Rect(15, 9, 37, 12, shift_layout::kHat);  // the cap
    if (working) {
        canvas.Disc(48, 44, 13, shift_layout::kSuccess);
        canvas.Stroke(42, 44, 47, 50, 4, Color::White());
        canvas.Stroke(47, 50, 55, 38, 4, Color::White());
    } else {
        canvas.Disc(48, 44, 13, shift_layout::kDeny);
        canvas.Rect(40, 41, 56, 47, Color::White());
    }
    return canvas.texture();
}

}  // namespace

std::vector<std::string> ShiftScenePictures::RegisterBotIcons() {
    return {Register(BotButtonFace("bot_working", true)), Register(BotButtonFace("bot_switched_off", false))};
}

std::vector<std::string> ShiftScenePictures::RegisterStateIcons() {
    // In the order of the pump states.
    return {Register(WaitCarIcon()), Register(TakeOrderIcon()), Register(HoseInIcon()),
            Register(PayIcon()),     Register(FillingIcon()),   Register(HoseOutIcon())};
}

std::string ShiftScenePictures::RegisterCoin() {
    Canvas canvas("wallet_coin", kIconSize);
    canvas.Disc(32, 32, 28, shift_layout::kMoney);
    canvas.Ring(32, 32, 22, 18, Color{0.85f, 0.58f, 0.0f});
    return Register(canvas.texture());
}

std::string ShiftScenePictures::RegisterGuidanceArrow() {
    Canvas canvas("guidance_arrow", kIconSize);
    // A dark rim round the amber, so it reads over sky and asphalt alike.
    canvas.Triangle(62, 32, 14, 4, 14, 60, shift_layout::kPumpScreen);
    canvas.Rect(0, 22, 20, 42, shift_layout::kPumpScreen);
    canvas.Triangle(57, 32, 18, 10, 18, 54, shift_layout::kMoney);
    canvas.Rect(4, 26, 22, 38, shift_layout::kMoney);
    return Register(canvas.texture());
}

TexturePtr ShiftScenePictures::MakePlayerRing() {
    Canvas canvas("player_ring", 128);
    canvas.Ring(64, 64, 44, 34, shift_layout::kMoney);
    // The wedge toward +z of the player's space, which is the picture's bottom edge on a plane.
    canvas.Triangle(64, 124, 44, 84, 84, 84, shift_layout::kMoney);
    return canvas.texture();
}

TexturePtr ShiftScenePictures::MakeLogo() {
    Canvas canvas("station_logo", 128, shift_layout::kStation);
    canvas.Ring(64, 64, 58, 50, Color::White());
    canvas.Disc(64, 76, 24, Color::White());
    canvas.Triangle(64, 22, 42, 66, 86, 66, Color::White());
    return canvas.texture();
}

TexturePtr ShiftScenePictures::MakeAsphalt() {
    constexpr int size = 64;
    TexturePtr texture = Texture::Create("asphalt", size, size, Color::White());
    texture->PaintLater([](Texture& picture) {
        // A fixed speckle: grit that stays put, whatever the seed of the game.
        unsigned state = 12345u;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                state = state * 1664525u + 1013904223u;
                const float shade = 0.86f + 0.14f * static_cast<float>(state >> 24) / 255.0f;
                picture.SetPixel(x, y, Color{shade, shade, shade});
            }
        }
    });
    return texture;
}

TexturePtr ShiftScenePictures::MakeCanopyStripes() {
    constexpr int size = 64;
    TexturePtr texture = Texture::Create("canopy_stripes", size, size, Color::White());
    texture->PaintLater([](Texture& picture) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if ((y / 8) % 4 == 0) picture.SetPixel(x, y, Color{0.90f, 0.90f, 0.89f});
    });
    return texture;
}

// A bay on the ground: a faint fill, brightening toward a solid border line at the very edge, so
// the edge reads from afar while the paint ends exactly where the zone does.
TexturePtr ShiftScenePictures::MakeBayPaint(const ZoneBay& bay) {
    constexpr float kPixelsPerMetre = 16.0f;
    const int width = std::max(8, static_cast<int>(std::lround(bay.size.x * kPixelsPerMetre)));
    const int height = std::max(8, static_cast<int>(std::lround(bay.size.z * kPixelsPerMetre)));
    TexturePtr texture = Texture::Create("bay_paint", width, height, Color::Clear());
    texture->PaintLater([bay, width, height](Texture& picture) {
        constexpr float line = 0.12f, soft = 0.7f, fill = 0.3f;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                // The middle of each pixel, in metres of the bay's own space.
                const float x = bay.centre.x + ((static_cast<float>(column) + 0.5f) / static_cast<float>(width) - 0.5f) * bay.size.x;
                const float z = bay.centre.z + ((static_cast<float>(row) + 0.5f) / static_cast<float>(height) - 0.5f) * bay.size.z;
                const float inside = bay.Inside(x, z);
                if (inside < 0.0f) continue;
                const float toward = std::clamp((inside - line) / soft, 0.0f, 1.0f);
                const float alpha = inside < line ? 1.0f : 1.0f - (1.0f - fill) * toward * toward * (3.0f - 2.0f * toward);
                picture.SetPixel(column, row, Color{1.0f, 1.0f, 1.0f, alpha});
            }
        }
    });
    return texture;
}

}  // namespace forecourt
