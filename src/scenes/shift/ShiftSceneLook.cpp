/*
 * Gathers the materials, pictures and sounds of the shift scene into one struct, which the scene
 * builders read through look_. Create makes the materials first, then registers the icons, then
 * loads the sounds, and returns the lot by value. Some materials share a texture, so the order of
 * the lines within it matters.
 */
#include "scenes/shift/ShiftSceneLook.h"

#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "scenes/kit/ShiftScenePictures.h"

namespace forecourt {
namespace {

AudioClipPtr Sound(const char* name) { return shift_scene::LoadSound(name, "Shift"); }

}  // namespace

ShiftSceneLook ShiftSceneLook::Create() {
    using namespace shift_layout;
    ShiftSceneLook look;
    look.asphalt = Material::Create("Asphalt", kAsphalt);
    look.asphalt->mainTexture = ShiftScenePictures::MakeAsphalt();
    look.shade = Material::Create("CanopyShade", kCanopyShade);
    // Shade and road reuse the asphalt's texture and differ in colour only, so the picture is made
    // once and must be set before these lines.
    look.shade->mainTexture = look.asphalt->mainTexture;
    look.road = Material::Create("Road", kRoad);
    look.road->mainTexture = look.asphalt->mainTexture;
    look.kerb = Material::Create("Kerb", kKerb);
    look.verge = Material::Create("Verge", kVerge);
    look.paint = Material::Create("LanePaint", kPaint);
    look.canopy = Material::Create("Canopy", kCanopy);
    look.canopy->mainTexture = ShiftScenePictures::MakeCanopyStripes();
    look.station = Material::Create("StationColour", kStation);
    look.hat = Material::Create("Hat", kHat);
    look.defaultLogo = ShiftScenePictures::MakeLogo();
    look.logo = Material::Create("Logo");
    // defaultLogo keeps its own hold on the picture, so it is still at hand if the material is
    // given another texture.
    look.logo->mainTexture = look.defaultLogo;
    look.steel = Material::Create("Steel", kSteel);
    look.glass = Material::Create("Glass", kGlass);
    look.skin = Material::Create("Skin", kSkin);
    look.pane = Material::Create("Pane", kPane);
    look.interior = Material::Create("Interior", kInterior);
    look.ceiling = Material::Create("CanopyCeiling", kCeiling);
    // Unlit, so the underside of the canopy keeps its colour instead of darkening with the scene's
    // lights.
    look.ceiling->unlit = true;
    look.lamp = Material::Create("CanopyLamp", kLamp);
    look.lamp->unlit = true;
    look.oil = Material::Create("OilStain", kOil);
    look.oil->groundDecal = true;
    look.oil->roundFade = true;
    look.boardFace = Material::Create("PriceBoardFace", kPumpScreen);
    // The array's size sets the count, so kGoods needs a colour for each place; the same goes for
    // kNozzles below.
    for (std::size_t i = 0; i < look.goods.size(); ++i) look.goods[i] = Material::Create("Goods" + std::to_string(i), kGoods[i]);
    look.pumpBody = Material::Create("PumpBody", kPumpBody);
    look.pumpScreen = Material::Create("PumpScreen", kPumpScreen);
    look.hoseRubber = Material::Create("HoseRubber", kHoseRubber);
    for (std::size_t i = 0; i < look.nozzles.size(); ++i)
        look.nozzles[i] = Material::Create("Nozzle" + std::to_string(i), kNozzles[i]);
    // These three signs share their colours with the HUD's Order, Hose in and Hose out buttons;
    // change them together.
    look.orderSign = Material::Create("SignOrder", kMoney);
    look.hoseInSign = Material::Create("SignHoseIn", kAction);
    look.hoseOutSign = Material::Create("SignHoseOut", kSuccess);
    look.kassaSign = Material::Create("SignKassa", Color{1.0f, 1.0f, 1.0f, 0.5f});

    // BuildPumpStatus shows the first of these in each slot, so the order matters and the list
    // must not be empty.
    look.stateIcons = ShiftScenePictures::RegisterStateIcons();
    look.coinIcon = ShiftScenePictures::RegisterCoin();

    look.hoseIn = Sound("hose_in");
    look.hoseOut = Sound("hose_out");
    look.filling = Sound("filling");
    look.fillingEnd = Sound("filling_end");
    look.coin = Sound("coin");
    look.deny = Sound("deny");
    look.shiftOver = Sound("shift_over");
    look.engine = Sound("engine");
    look.door = Sound("door");
    look.fuelCap = Sound("fuel_cap");
    look.tyres = Sound("tyres");
    look.till = Sound("till");
    // Appended in the order written, so the place in steps follows the clip's number, starting
    // from 0.
    for (const char* step : {"step_1", "step_2", "step_3", "step_4"}) look.steps.push_back(Sound(step));
    return look;
}

}  // namespace forecourt
