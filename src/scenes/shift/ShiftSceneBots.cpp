// The automated attendants of the shift: their walkways, one figure per level for each
// attendant, and their on/off buttons on the shift screen.
#include <algorithm>
#include <array>
#include <filesystem>

#include "brand_save/SaveGameFile.h"
#include "brand_save/SaveLoadXML.h"
#include "network/NetworkOfGasStation.h"
#include "platform/core/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/movement/NavigationAgent.h"
#include "platform/movement/NavigationGraph.h"
#include "platform/movement/NavigationObstacle.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/ui/UIButton.h"
#include "platform/services/Log.h"
#include "platform/ui/UISprite.h"
#include "scenes/shift/ShiftSceneBotLayout.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftScenePictures.h"
#include "shift/AttendantWalkPose.h"
#include "shift/BotInfoUI.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/Footsteps.h"
#include "shift/Game3d.h"
#include "shift/ShiftTags.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Empty;
using shift_scene::Label;
using shift_scene::Shape;

namespace {

enum class Headwear { Cap, HardHat, PeakedCap };

// What sets the figure of one level apart: its build, its clothes, what it wears on its head.
struct FigureLook {
    const char* name;
    float width;   // across the shoulders, against the usual build
    float height;
    Color shirt, trousers;
    bool vest;     // a high-visibility vest over the shirt
    bool stripes;  // reflective bands on vest and trousers
    bool tie;
    Headwear headwear;
};

const Color kSkin{0.87f, 0.69f, 0.55f};
const Color kVest{0.86f, 0.93f, 0.12f};
const Color kReflective{0.85f, 0.87f, 0.90f};
const Color kGold{0.95f, 0.74f, 0.15f};

// Level 1 to 5: a slim trainee in grey, a junior in blue, an attendant in a yellow vest, a
// sturdy senior in orange overalls with a hard hat, a broad manager in a dark suit and peaked cap.
const std::array<FigureLook, kBotLevels> kFigures{{
    {"Trainee", 0.85f, 0.95f, {0.72f, 0.74f, 0.76f}, {0.45f, 0.47f, 0.50f}, false, false, false, Headwear::Cap},
    {"Junior", 1.0f, 1.0f, {0.30f, 0.55f, 0.90f}, {0.12f, 0.18f, 0.35f}, false, false, false, Headwear::Cap},
    {"Attendant", 1.0f, 1.0f, {0.95f, 0.95f, 0.95f}, {0.20f, 0.22f, 0.25f}, true, false, false, Headwear::Cap},
    {"Senior", 1.1f, 1.02f, {0.95f, 0.45f, 0.10f}, {0.95f, 0.45f, 0.10f}, false, true, false, Headwear::HardHat},
    {"Manager", 1.22f, 1.06f, {0.12f, 0.13f, 0.16f}, {0.12f, 0.13f, 0.16f}, false, false, true, Headwear::PeakedCap},
}};

struct FigureMaterials {
    MaterialPtr skin, shirt, trousers, vest, reflective, gold, hat;
};

FigureMaterials MaterialsFor(const FigureLook& look, const MaterialPtr& hat) {
    const std::string name = std::string("Attendant") + look.name;
    return {Material::Create("AttendantSkin", kSkin), Material::Create(name + "Shirt", look.shirt),
            Material::Create(name + "Trousers", look.trousers), Material::Create("AttendantVest", kVest),
            Material::Create("AttendantReflective", kReflective), Material::Create("AttendantGold", kGold), hat};
}

// A limb hangs from a pivot at the hip or shoulder so that it swings from there; an arm ends in
// its hand, which swings with it.
GameObject& Limb(const char* name, Transform& body, const Vector3& pivot, const Vector3& size, const MaterialPtr& material,
                 const MaterialPtr& hand = nullptr) {
    GameObject& joint = Empty(name, &body, pivot);
    Shape("Limb", &joint.transform(), MeshShape::Box, material, Vector3(0.0f, -size.y / 2, 0.0f), size);
    if (hand) Shape("Hand", &joint.transform(), MeshShape::Box, hand, Vector3(0.0f, -size.y - 0.05f, 0.0f), Vector3(0.1f, 0.12f, 0.11f));
    return joint;
}

void BuildHeadwear(Transform& body, const FigureLook& look, const FigureMaterials& m) {
    const float top = 0.98f;
    switch (look.headwear) {
        case Headwear::Cap:
            Shape("Cap", &body, MeshShape::Cylinder, m.hat, Vector3(0.0f, top - 0.04f, 0.0f), Vector3(0.3f, 0.05f, 0.3f));
            Shape("Brim", &body, MeshShape::Box, m.hat, Vector3(0.0f, top - 0.03f, 0.18f), Vector3(0.24f, 0.03f, 0.16f));
            break;
        case Headwear::HardHat:
            Shape("HardHat", &body, MeshShape::Sphere, m.hat, Vector3(0.0f, top, 0.0f), Vector3(0.36f, 0.24f, 0.36f));
            Shape("Rim", &body, MeshShape::Cylinder, m.hat, Vector3(0.0f, top - 0.04f, 0.0f), Vector3(0.4f, 0.015f, 0.4f));
            break;
        case Headwear::PeakedCap:
            Shape("Crown", &body, MeshShape::Cylinder, m.hat, Vector3(0.0f, top - 0.05f, 0.0f), Vector3(0.34f, 0.09f, 0.34f));
            Shape("Band", &body, MeshShape::Cylinder, m.gold, Vector3(0.0f, top - 0.05f, 0.0f), Vector3(0.345f, 0.025f, 0.345f));
            Shape("Peak", &body, MeshShape::Box, m.trousers, Vector3(0.0f, top - 0.04f, 0.19f), Vector3(0.26f, 0.025f, 0.14f));
            break;
    }
}

void BuildClothes(Transform& body, const FigureLook& look, const FigureMaterials& m) {
    if (look.vest) {
        Shape("Vest", &body, MeshShape::Box, m.vest, Vector3(0.0f, 0.3f, 0.0f), Vector3(0.52f, 0.5f, 0.3f));
        Shape("VestBand", &body, MeshShape::Box, m.reflective, Vector3(0.0f, 0.2f, 0.0f), Vector3(0.53f, 0.05f, 0.31f));
    }
    if (look.stripes) {
        Shape("ChestBand", &body, MeshShape::Box, m.reflective, Vector3(0.0f, 0.42f, 0.0f), Vector3(0.51f, 0.06f, 0.29f));
        Shape("WaistBand", &body, MeshShape::Box, m.reflective, Vector3(0.0f, 0.12f, 0.0f), Vector3(0.51f, 0.06f, 0.29f));
    }
    if (look.tie) {
        Shape("Collar", &body, MeshShape::Box, m.reflective, Vector3(0.0f, 0.6f, 0.135f), Vector3(0.16f, 0.08f, 0.02f));
        Shape("Tie", &body, MeshShape::Box, m.gold, Vector3(0.0f, 0.42f, 0.145f), Vector3(0.07f, 0.3f, 0.02f));
    }
}

// One look: a body on the hips that bobs, legs and arms that swing, a head with its headwear.
GameObject& BuildFigure(Transform& attendant, int level, const FigureLook& look, const FigureMaterials& m) {
    GameObject& model = Empty("Model" + std::to_string(level + 1) + look.name, &attendant, Vector3(0.0f));
    model.transform().SetLocalScale(Vector3(look.width, look.height, look.width));
    GameObject& body = Empty("Body", &model.transform(), Vector3(0.0f, 0.9f, 0.0f));
    Transform& b = body.transform();
    Shape("Torso", &b, MeshShape::Box, m.shirt, Vector3(0.0f, 0.33f, 0.0f), Vector3(0.48f, 0.62f, 0.26f));
    Shape("Neck", &b, MeshShape::Cylinder, m.skin, Vector3(0.0f, 0.62f, 0.0f), Vector3(0.1f, 0.05f, 0.1f));
    Shape("Head", &b, MeshShape::Sphere, m.skin, Vector3(0.0f, 0.82f, 0.0f), Vector3(0.27f, 0.3f, 0.27f));
    BuildClothes(b, look, m);
    BuildHeadwear(b, look, m);

    auto& pose = model.AddComponent<AttendantWalkPose>();
    pose.body = body;
    pose.leftLeg = Limb("LeftLeg", b, Vector3(-0.12f, 0.0f, 0.0f), Vector3(0.17f, 0.88f, 0.2f), m.trousers);
    pose.rightLeg = Limb("RightLeg", b, Vector3(0.12f, 0.0f, 0.0f), Vector3(0.17f, 0.88f, 0.2f), m.trousers);
    pose.leftArm = Limb("LeftArm", b, Vector3(-0.31f, 0.6f, 0.0f), Vector3(0.11f, 0.54f, 0.13f), m.shirt, m.skin);
    pose.rightArm = Limb("RightArm", b, Vector3(0.31f, 0.6f, 0.0f), Vector3(0.11f, 0.54f, 0.13f), m.shirt, m.skin);
    // A heavier build walks with a shorter, slower stride.
    pose.stepsPerSecond = 2.4f / look.width;
    model.AddComponent<Animator>();
    return model;
}

}  // namespace

void ShiftSceneBuilder::BuildWalkways() {
    GameObject& holder = Empty("Walkways", &site_->transform(), Vector3(0.0f));
    NavigationGraph& graph = holder.AddComponent<NavigationGraph>();
    graph.points.assign(kWalkPoints.begin(), kWalkPoints.end());
    graph.walks.assign(kWalks.begin(), kWalks.end());
}

void ShiftSceneBuilder::BuildBots() {
    std::array<FigureMaterials, kBotLevels> materials;
    for (std::size_t level = 0; level < kFigures.size(); ++level) materials[level] = MaterialsFor(kFigures[level], look_.hat);

    for (std::size_t i = 0; i < game_->workplaces.size(); ++i) {
        Game3d::Workplace& here = game_->workplaces[i];
        // An attendant needs a pump to work and a place to wait.
        if (!here.smokingPoint || !here.hoseFuel) break;
        const Vector3 at = here.smokingPoint->transform().position();
        GameObject& object = Empty("Bot_FillingWorker_" + std::to_string(i), &site_->transform(), at);
        object.tag = shift_tags::kBot;
        CapsuleCollider& body = object.AddComponent<CapsuleCollider>();
        body.SetRadius(kBotRadius);
        body.SetHeight(kBotHeight);
        body.SetCenter(Vector3(0.0f, kBotHeight / 2, 0.0f));
        object.AddComponent<Rigidbody>().isKinematic = true;
        NavigationAgent& agent = object.AddComponent<NavigationAgent>();
        agent.radius = kBotRadius;
        agent.avoidancePriority = static_cast<int>(i);
        agent.stoppingDistance = kBotStoppingDistance;
        agent.angularSpeed = kBotTurnDegreesPerSecond;

        // The attendants' steps, heard from where they walk and softer than the player's own.
        AudioSource& speaker = shift_scene::SpatialSpeaker(object, 2.0f, 30.0f);
        Footsteps& steps = object.AddComponent<Footsteps>();
        steps.source = speaker;
        steps.steps = look_.steps;
        steps.volumeScale = kBotStepVolume;

        Bot_FillingWorker& attendant = object.AddComponent<Bot_FillingWorker>();
        attendant.timeUpdate = kBotTimeUpdate;
        for (std::size_t level = 0; level < kFigures.size(); ++level) {
            GameObject& model = BuildFigure(object.transform(), static_cast<int>(level), kFigures[level], materials[level]);
            // Each build its own shadow, as wide as its shoulders.
            shift_scene::SoftShadow(model.transform(), Vector3(0.0f), 0.9f, 0.75f);
            model.SetActive(level == 0);
            attendant.models.emplace_back(model);
        }
        here.bot = attendant;
    }
}

void ShiftSceneBuilder::KeepBotsClearOfPlayer() {
    // The attendants walk round the player, a step clear, rather than brush the first-person view.
    if (game_->player) game_->player->AddComponent<NavigationObstacle>().radius = kPlayerRadius + kPersonalSpace;
}

void ShiftSceneBuilder::BuildBotButtons(Transform& hud) {
    game_->botInfoSprites = ShiftScenePictures::RegisterBotIcons();
    const int count = static_cast<int>(std::ranges::count_if(game_->workplaces, [](const Game3d::Workplace& w) { return bool(w.bot); }));
    const int gap = 12;
    UIWidget& row = Empty("BotButtons", &hud, Vector3(0.0f)).AddComponent<UIWidget>();
    row.SetSize(count * kStatusSlotWidth + (count - 1) * gap, kBotButtonHeight);
    row.bottomAnchor = UIAnchor::At(0.0f, kBotRowBottom);
    // Each button over its pump's status slot: the picture is the button, its caption beside it.
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - (static_cast<float>(count) - 1.0f) / 2.0f) * (kStatusSlotWidth + gap);
        const float side = static_cast<float>(kStatusSlotWidth - kBotButtonHeight);
        UISprite& picture = shift_scene::Panel("BotButton" + std::to_string(i), row.transform(), kBotButtonHeight,
                                               kBotButtonHeight, Vector2(x - side / 2, 0.0f), Color::White());
        picture.spriteName = game_->botInfoSprites.front();
        UISprite& tag = shift_scene::Panel("CaptionBox", picture.transform(), static_cast<int>(side), kBotButtonHeight,
                                           Vector2((kBotButtonHeight + side) / 2, 0.0f), kPanel);
        Label("Caption", tag.transform(), "Staff " + std::to_string(i + 1), 18, Vector2(0.0f), static_cast<int>(side) - 4, 30,
              kText);
        picture.gameObject().AddComponent<UIButton>();
        picture.gameObject().AddComponent<BotInfoUI>().numBot = i;
        game_->workplaces[static_cast<std::size_t>(i)].botInfoSpriteUI = picture;
    }
}

// Started on its own, the shift plays station 0 of the saved game in the data folder, with its staff.
void ShiftSceneBuilder::BuildStationFromSave() {
    // Coming from the map, the network it plays is already there.
    if (NetworkOfGasStation::Instance) return;
    const std::string folder = Application::persistentDataPath();
    if (folder.empty()) return;
    const std::filesystem::path file = std::filesystem::path(folder) / SaveLoadXML::kFileName;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return;
    // Only read: the map owns the save and its repair; the shift never writes it.
    SaveSlot slot;
    std::string error;
    const SaveGameFile::FileVerdict verdict = SaveGameFile(file).TryRead(file, slot, error, std::nullopt);
    if (verdict != SaveGameFile::FileVerdict::Good) {
        // Damage comes named with its file; a file that could not be read at all, with the reason only.
        const std::string what = verdict == SaveGameFile::FileVerdict::Failed ? file.string() + ": " + error : error;
        Log::Warning("The shift plays without staff: cannot read the saved game " + what);
        return;
    }
    GameObject& holder = GameObject::Create("NetworkOfGasStation");
    NetworkOfGasStation& network = holder.AddComponent<NetworkOfGasStation>();
    network.LoadGasStation(slot.gasStation);
    network.SelectCurrentGasStation(slot.gasStation->empty() ? -1 : 0);
}

}  // namespace forecourt
