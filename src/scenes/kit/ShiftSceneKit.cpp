/*
 * Builds the shift scene's objects in layers. Empty creates and places an object, Shape, Text3d,
 * Panel and Label each put one visible component on it, and the shadow, bay, ground, backdrop and
 * button builders combine those. Most builders return a reference to what they made, so the caller
 * can go on adjusting it.
 */
#include "scenes/kit/ShiftSceneKit.h"

#include "platform/audio/AudioClipLoader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/WorldText.h"
#include "platform/services/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITouchArea.h"
#include "rewards/SoundPlayer.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "scenes/kit/ShiftScenePictures.h"
#include "shell/RecalculateWidget.h"
#include "shift/ZoneGlow.h"

namespace forecourt::shift_scene {

GameObject& Empty(std::string name, Transform* parent, const Vector3& localPosition, const Vector3& euler) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.transform().SetLocalPosition(localPosition);
    object.transform().SetLocalEulerAngles(euler);
    return object;
}

GameObject& Shape(std::string name, Transform* parent, MeshShape shape, const MaterialPtr& material,
                  const Vector3& localPosition, const Vector3& size, const Vector3& euler) {
    GameObject& object = Empty(std::move(name), parent, localPosition, euler);
    // The size is the object's own scale, so anything parented to the shape is stretched with it,
    // and a collider on it is measured in unscaled units, as in Solid.
    object.transform().SetLocalScale(size);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.shape = shape;
    // The renderer shares the caller's material, so a later change to it shows on the shape;
    // PaintedZone relies on this when it sets the colour last.
    renderer.sharedMaterial = material;
    return object;
}

MaterialPtr SoftShadowMaterial() {
    // Shared while any scene holds it, so every shadow goes in one draw.
    static std::weak_ptr<Material> shared;
    // Null on the first call and again once the last holder has let go; a new material is then
    // built. The static pointer is weak and does not keep it alive by itself.
    if (MaterialPtr existing = shared.lock()) return existing;
    MaterialPtr shadow = Material::Create("SoftShadow", shift_layout::kShadow);
    shadow->groundDecal = true;
    shadow->roundFade = true;
    shared = shadow;
    return shadow;
}

GameObject& SoftShadow(Transform& parent, const Vector3& centre, float width, float length) {
    // The lift is added to `centre`, so a y of 0 puts the shadow at 0.008, between the canopy
    // shade at 0.004 and the bay paint at 0.012.
    GameObject& shadow = Shape("Shadow", &parent, MeshShape::Plane, SoftShadowMaterial(),
                               centre + Vector3(0.0f, shift_layout::kShadowHeight, 0.0f), Vector3(width, 1.0f, length));
    shadow.GetComponent<MeshRenderer>()->castShadows = false;
    return shadow;
}

GameObject& Solid(GameObject& shape) {
    const MeshRenderer* renderer = shape.GetComponent<MeshRenderer>();
    // The box is set before scaling: a cylinder of size (0.4, 0.9, 0.4) has a box 0.9 * 2 = 1.8
    // high. With a height of 1 it would cover only half of the mesh.
    const bool tall = renderer && (renderer->shape == MeshShape::Cylinder || renderer->shape == MeshShape::Capsule);
    shape.AddComponent<BoxCollider>().SetSize(tall ? Vector3(1.0f, 2.0f, 1.0f) : Vector3(1.0f));
    return shape;
}

AudioClipPtr LoadSound(const char* name, const char* scene) {
    const char* folder = SoundPlayer::kSoundsFolder;
    AudioClipPtr clip = AudioClipLoader::Load(folder, name);
    if (!clip) Log::Warning(std::string(scene) + " sound " + folder + "/" + name + ".wav is missing");
    return clip;
}

AudioSource& SpatialSpeaker(GameObject& holder, float near, float far) {
    AudioSource& source = holder.AddComponent<AudioSource>();
    source.spatialBlend = 1.0f;
    source.minDistance = near;
    source.maxDistance = far;
    return source;
}

void ZoneTrigger(GameObject& owner, const ZoneBay& bay) {
    BoxCollider& trigger = owner.AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize(bay.TriggerSize());
    // Size and centre are in the owner's space, so the owner must stand where the bay's
    // coordinates are counted from.
    trigger.SetCenter(bay.centre);
}

GameObject& PaintedZone(GameObject& owner, const ZoneBay& bay, std::function<bool()> glowWhen) {
    ZoneTrigger(owner, bay);
    // Each bay needs a material of its own: its glow works on this one, and a shared one would
    // tint all bays together.
    MaterialPtr material = Material::Create(owner.name + "Bay");
    material->mainTexture = ShiftScenePictures::MakeBayPaint(bay);
    // The paint takes the bay's full size, which for kPumpBay is 4.6 + 2 * 0.3 = 5.2 m by 3.4 + 2
    // * 0.3 = 4.0 m.
    GameObject& painted = Shape("Bay", &owner.transform(), MeshShape::Plane, material,
                                Vector3(bay.centre.x, shift_layout::kBayPaintHeight, bay.centre.z), Vector3(bay.size.x, 1.0f, bay.size.z));
    painted.GetComponent<MeshRenderer>()->castShadows = false;
    ZoneGlow& glow = painted.AddComponent<ZoneGlow>();
    glow.paint = material;
    glow.appliesWhen = std::move(glowWhen);
    material->color = glow.idle;
    return painted;
}

void GroundAround(const std::string& name, Transform& parent, const MaterialPtr& material, float size, float y,
                  const Vector3& holeCentre, const Vector3& holeSize) {
    // The square is centred on the parent's origin, not on the hole, and the hole must lie within
    // it, or a strip gets a negative width or length.
    const float half = size / 2;
    const float left = holeCentre.x - holeSize.x / 2, right = holeCentre.x + holeSize.x / 2;
    const float front = holeCentre.z - holeSize.z / 2, back = holeCentre.z + holeSize.z / 2;
    // The side strips run the full depth and the other two fill only the hole's width, so none
    // overlap. With size 200 and a hole 36 by 32 round (0, 4), the left strip spans x -100 to -18
    // and the front one x -18 to 18, z -100 to -12.
    const float strips[][4] = {{-half, left, -half, half},  // x from, x to, z from, z to
                               {right, half, -half, half},
                               {left, right, -half, front},
                               {left, right, back, half}};
    for (const auto& strip : strips) {
        const Vector3 centre((strip[0] + strip[1]) / 2, y, (strip[2] + strip[3]) / 2);
        Shape(name, &parent, MeshShape::Plane, material, centre, Vector3(strip[1] - strip[0], 1.0f, strip[3] - strip[2]));
    }
}

WorldText& Text3d(std::string name, Transform* parent, std::string text, const Vector3& localPosition,
                  float characterSize, const Vector3& euler) {
    GameObject& object = Empty(std::move(name), parent, localPosition, euler);
    WorldText& label = object.AddComponent<WorldText>();
    label.text = std::move(text);
    label.characterSize = characterSize;
    label.bold = true;
    return label;
}

UISprite& Panel(std::string name, Transform& parent, int width, int height, const Vector2& position, const Color& color) {
    GameObject& object = Empty(std::move(name), &parent, Vector3(position, 0.0f));
    UISprite& sprite = object.AddComponent<UISprite>();
    sprite.spriteName = UISprite::kPlainPicture;
    sprite.SetSize(width, height);
    sprite.color = color;
    return sprite;
}

UISprite& ModalBackdrop(std::string name, Transform& parent, const Color& color) {
    // The 100 by 100 is only a starting size; the four anchors below tie the edges to the
    // window's.
    UISprite& dim = Panel(std::move(name), parent, 100, 100, Vector2(0.0f), color);
    dim.leftAnchor = UIAnchor::At(0.0f);
    dim.rightAnchor = UIAnchor::At(1.0f);
    dim.bottomAnchor = UIAnchor::At(0.0f);
    dim.topAnchor = UIAnchor::At(1.0f);
    // Wider than any window, so a tap lands on it even before the first layout.
    dim.gameObject().AddComponent<UITouchArea>().size = Vector2(100000.0f, 100000.0f);
    // The window may have changed size while the dialog was hidden.
    dim.gameObject().AddComponent<RecalculateWidget>();
    return dim;
}

UILabel& Label(std::string name, Transform& parent, std::string text, int fontSize, const Vector2& position, int width,
               int height, const Color& color, UITextAlignment alignment) {
    GameObject& object = Empty(std::move(name), &parent, Vector3(position, 0.0f));
    UILabel& label = object.AddComponent<UILabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.SetSize(width, height);
    label.color = color;
    label.alignment = alignment;
    return label;
}

UIButton& Button(std::string name, Transform& parent, std::string caption, const Vector2& position, int width, int height,
                 const Color& color) {
    // The name is copied here, not moved, because the caption's name is built from it below.
    UISprite& face = Panel(name, parent, width, height, position, color);
    UIButton& button = face.gameObject().AddComponent<UIButton>();
    // As a child of the face, the caption moves and hides with it. It is 12 narrower and 8 lower
    // than the face, so a 230 by 64 button leaves it 218 by 56.
    Label(name + "Caption", face.transform(), std::move(caption), 26, Vector2(0.0f), width - 12, height - 8, Color::White());
    return button;
}

void DataErrorScreen(const std::string& title, const std::string& problem) {
    GameObject& screen = GameObject::Create("DataErrorScreen");
    // The screen has its own root and no parent, so it can be shown when nothing else of the scene
    // was built.
    screen.AddComponent<UIRoot>();
    UISprite& panel = Panel("DataError", screen.transform(), 1100, 420, Vector2(0.0f), shift_layout::kPanel);
    // Counted from the panel's centre, the title spans y 130 to 190 and the problem -170 to 130:
    // they meet without overlapping, inside the panel's 210 either way. Changing one height or
    // position means checking the other.
    Label("Title", panel.transform(), title, 36, Vector2(0.0f, 160.0f), 1040, 60, shift_layout::kDeny);
    Label("Problem", panel.transform(), problem, 22, Vector2(0.0f, -20.0f), 1040, 300, shift_layout::kText,
          UITextAlignment::Left);
}

}  // namespace forecourt::shift_scene
