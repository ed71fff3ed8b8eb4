/*
 * Registers the "Demo" scene, whose build function creates a small forecourt and then an interface
 * over it. The helpers Shape, Label and Sprite each create an object, place it relative to its
 * parent and return a reference, which the callers use to nest further objects or set more fields.
 * Components are connected while the scene is built. At run time a click goes from the UIButton to
 * ClickCounter, which updates the status label and plays a sound.
 */
#include "scenes/DemoScene.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/movement/FirstPersonController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldText.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "scenes/kit/ShiftSceneKit.h"

namespace forecourt {

namespace {

// The game's palette (see the design notes); the demo shows it off.
Color Hex(const char* text) {
    Color color;
    Color::FromHex(text, color);
    return color;
}
const Color kAsphalt = Hex("#3A3D42");
const Color kKerb = Hex("#C9CCD1");
const Color kCanopy = Hex("#F2F2F0");
const Color kStation = Hex("#1F8A8A");
const Color kHat = Hex("#E0533D");
const Color kAmber = Hex("#FFB400");
// The last two digits are the opacity: EB is 235, and 235 / 255 is about 0.92.
const Color kPanel = Hex("#1E2430EB");  // 92% opacity
const Color kSuccess = Hex("#3BB273");
const Color kSky = Hex("#BFD3E0");

constexpr const char* kClickSound = "click";

// Turns its object about the vertical axis; at 30 degrees per second a full turn takes 12 seconds.
class Spinner : public Component {
public:
    float degreesPerSecond = 30.0f;
    void Update() override {
        Vector3 angles = transform().localEulerAngles();
        // Scaling by the frame time keeps the speed the same at any frame rate; x and z are
        // written back unchanged.
        angles.y += degreesPerSecond * Time::deltaTime();
        transform().SetLocalEulerAngles(angles);
    }
};

// Counts the button's clicks into the status label.
class ClickCounter : public Component {
public:
    Ref<UILabel> status;
    Ref<AudioSource> sound;
    AudioClipPtr clickSound;
    int clicks = 0;

    // The count goes up before the text is built, so the first click reads "Clicked 1 time" and
    // the second "Clicked 2 times". A missing label or source skips just its own part.
    void Clicked() {
        ++clicks;
        if (UILabel* label = status.get()) label->text = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
        if (AudioSource* source = sound.get()) source->PlayOneShot(clickSound);
    }
};

// Position and scale are local, so a part given a parent is placed relative to it. The material is
// created here for this one shape, so its colour can be changed without affecting another shape.
GameObject& Shape(const char* name, MeshShape shape, const Color& color, Vector3 position, Vector3 scale,
                  Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.shape = shape;
    renderer.sharedMaterial = Material::Create(name, color);
    return object;
}

void BuildWorld() {
    RenderSettings::SetFog(true);
    // The fog has the same colour as the camera's background, so distant ground fades into the sky
    // without a visible horizon line.
    RenderSettings::SetFogColor(kSky);
    RenderSettings::SetFogDensity(0.025f);

    GameObject& player = GameObject::Create("Player");
    player.transform().SetPosition({0.0f, 1.7f, -7.5f});
    // The camera is a child of the player, so moving the player carries the view along, while the
    // tilt set below belongs to the eye alone.
    GameObject& eye = GameObject::Create("Main Camera", player);
    eye.tag = Camera::kMainCameraTag;
    auto& camera = eye.AddComponent<Camera>();
    camera.backgroundColor = kSky;
    camera.fieldOfView = 55.0f;
    eye.AddComponent<AudioListener>();
    auto& walker = player.AddComponent<FirstPersonController>();
    walker.view = eye;
    // Look slightly down at the forecourt.
    eye.transform().SetLocalEulerAngles({8.0f, 0.0f, 0.0f});

    // Far enough that the fog swallows its edge.
    Shape("Ground", MeshShape::Plane, kAsphalt, {0, 0, 0}, {400, 1, 400});
    // A box one unit high scaled to 0.2 and centred at 0.1 reaches from the ground to 0.2, the
    // height on which the three display shapes stand.
    Shape("Island", MeshShape::Box, kKerb, {0, 0.1f, 0.4f}, {6.6f, 0.2f, 1.9f});
    GameObject& canopy = GameObject::Create("Canopy");
    Shape("Roof", MeshShape::Box, kCanopy, {0, 3.3f, 0.6f}, {8.4f, 0.35f, 3.4f}, &canopy.transform());
    // The roof's front face is at 0.6 - 1.7 = -1.1. The stripe spans -1.13 to -1.11, just in front
    // of it, so the two surfaces do not flicker through each other; the sign at -1.15 is in front
    // of both.
    Shape("Stripe", MeshShape::Box, kStation, {0, 3.3f, -1.12f}, {8.42f, 0.14f, 0.02f}, &canopy.transform());
    // A cylinder is two units tall before scaling, so 1.56 as both scale and centre height makes
    // the pillar run from 0 to 3.12, just under the roof's lower face at 3.125.
    Shape("Pillar L", MeshShape::Cylinder, kKerb, {-3.6f, 1.56f, 0.6f}, {0.3f, 1.56f, 0.3f}, &canopy.transform());
    Shape("Pillar R", MeshShape::Cylinder, kKerb, {3.6f, 1.56f, 0.6f}, {0.3f, 1.56f, 0.3f}, &canopy.transform());
    GameObject& sign = GameObject::Create("Sign", canopy);
    sign.transform().SetLocalPosition({0.0f, 3.7f, -1.15f});
    auto& text = sign.AddComponent<WorldText>();
    text.text = "FORECOURT";
    text.color = kStation;
    text.characterSize = 0.45f;
    text.fontSize = 64;
    text.bold = true;

    // The heights put all three shapes on the island's top at 0.2: the box at 0.8 - 0.6, the ball
    // at 0.9 - 0.7 and the capsule at 1.0 - 0.8.
    Shape("Box", MeshShape::Box, kStation, {-2.1f, 0.8f, 0.4f}, {1.2f, 1.2f, 1.2f}).AddComponent<Spinner>();
    Shape("Ball", MeshShape::Sphere, kHat, {0.0f, 0.9f, 0.4f}, {1.4f, 1.4f, 1.4f});
    Shape("Capsule", MeshShape::Capsule, kAmber, {2.1f, 1.0f, 0.4f}, {0.8f, 0.8f, 0.8f});
}

// The position is relative to the parent, and the size loses any fraction when cast to whole
// units. The returned reference is for settings without a parameter, such as bold or alignment.
UILabel& Label(const char* name, Transform& parent, const std::string& text, int fontSize, Vector2 position,
               Vector2 size, const Color& color = Color::White()) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition({position.x, position.y, 0});
    auto& label = object.AddComponent<UILabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    return label;
}

// Works as Label does, with the picture chosen by name and coloured by the given colour; callers
// reach the new object through the returned sprite to add children or a button.
UISprite& Sprite(const char* name, Transform& parent, const char* picture, const Color& color, Vector2 position,
                 Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition({position.x, position.y, 0});
    auto& sprite = object.AddComponent<UISprite>();
    sprite.spriteName = picture;
    sprite.color = color;
    sprite.SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    return sprite;
}

void BuildInterface() {
    // UI units: origin in the middle of the 1280x720 reference screen, y up.
    GameObject& root = GameObject::Create("UI");
    root.AddComponent<UIRoot>();
    Transform& ui = root.transform();

    // Placed by its centre, the panel spans -620 to -200 across and 170 to 340 up, which leaves 20
    // units to the left and top edges of the reference screen at -640 and 360.
    UISprite& panel = Sprite("Panel", ui, "panel", kPanel, {-410, 255}, {420, 170});
    Transform& inPanel = panel.transform();
    Label("Title", inPanel, "Forecourt demo", 30, {0, 48}, {380, 44}).bold = true;
    UILabel& status = Label("Status", inPanel, "Not clicked yet", 24, {0, 2}, {380, 36}, Hex("#D5DAE3"));
    Sprite("Coin", inPanel, "icon_coin", kAmber, {-120, -48}, {34, 34});
    UILabel& wallet = Label("Wallet", inPanel, "500", 26, {-20, -48}, {150, 36}, kAmber);
    wallet.alignment = UITextAlignment::Left;
    wallet.bold = true;

    UISprite& buttonLook = Sprite("ClickButton", ui, "button", kSuccess, {0, -280}, {280, 68});
    GameObject& button = buttonLook.gameObject();
    Label("Label", button.transform(), "Click me", 28, {0, 0}, {260, 60});
    // The counter, its audio source and the button share one object, so the click handler's target
    // lives alongside the button that calls it.
    auto& counter = button.AddComponent<ClickCounter>();
    counter.status = status;
    counter.sound = button.AddComponent<AudioSource>();
    counter.clickSound = shift_scene::LoadSound(kClickSound, "Demo");
    auto& clickable = button.AddComponent<UIButton>();
    clickable.onClick.Add(&counter, &ClickCounter::Clicked);

    UISprite& fieldLook = Sprite("NameField", ui, "button", Hex("#2B3342EB"), {420, -280}, {340, 60});
    GameObject& field = fieldLook.gameObject();
    // Created before the input, which needs the label to refer to.
    UILabel& fieldText = Label("Text", field.transform(), "", 24, {0, 0}, {310, 50});
    fieldText.alignment = UITextAlignment::Left;
    auto& input = field.AddComponent<UIInput>();
    input.defaultText = "Type a station name";
    input.characterLimit = 24;
    input.label = fieldText;

    UISprite& hint = Sprite("Hint", ui, "panel", kPanel, {430, 280}, {380, 96});
    Label("Text", hint.transform(), "Walk with W A S D\nHold the right button to look", 20, {-20, 0}, {300, 80},
          Hex("#D5DAE3"));
    // The close button is a child of the hint, so hiding the hint takes the button away with it.
    UISprite& closeLook = Sprite("Close", hint.transform(), "circle", kHat, {160, 0}, {40, 40});
    Sprite("Cross", closeLook.transform(), "icon_cross", Color::White(), {0, 0}, {22, 22});
    GameObject& close = closeLook.gameObject();
    close.tag = "CloseButton";
    auto& closer = close.AddComponent<UIButton>();
    // The click comes long after this function has returned, so the handler captures a pointer by
    // value and no local variable. Hiding the hint does not destroy it, so the pointer stays
    // usable.
    GameObject* hintObject = &hint.gameObject();
    closer.onClick.Add(close, [hintObject] { hintObject->SetActive(false); });
}

void BuildDemoScene() {
    BuildWorld();
    BuildInterface();
}

}  // namespace

// The one name here visible outside the unnamed namespace. It hands over the function itself,
// leaving it to the scene manager to run the build.
void RegisterDemoScene() { SceneManager::Register("Demo", BuildDemoScene); }

}  // namespace forecourt
