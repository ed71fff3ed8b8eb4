#pragma once
// Small building blocks of the shift scene builder: shapes, 3D text and the screen's widgets.
#include <functional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UILabel.h"
#include "shift/ZoneBay.h"

namespace forecourt {

class UIButton;
class UISprite;
class WorldText;

namespace shift_scene {

GameObject& Empty(std::string name, Transform* parent, const Vector3& localPosition, const Vector3& euler = Vector3(0.0f));
// A unit shape scaled to `size` (see MeshRenderer for each shape's unit size).
GameObject& Shape(std::string name, Transform* parent, MeshShape shape, const MaterialPtr& material,
                  const Vector3& localPosition, const Vector3& size, const Vector3& euler = Vector3(0.0f));
// The one material of every soft round shadow: dark, see-through, fading to its rim.
MaterialPtr SoftShadowMaterial();
// A soft round shadow on the ground under `parent` (its origin standing on the ground), `width`
// across in x and `length` in z around `centre`.
GameObject& SoftShadow(Transform& parent, const Vector3& centre, float width, float length);
// A square of ground `size` wide round the origin, at height `y`, laid as four strips round the
// rectangle (`holeCentre`, `holeSize` in x and z) that the forecourt paves: a software renderer
// would otherwise test every hidden ground pixel under the asphalt against the depth buffer.
void GroundAround(const std::string& name, Transform& parent, const MaterialPtr& material, float size, float y,
                  const Vector3& holeCentre, const Vector3& holeSize);
// Only the trigger of `bay`, for a second zone on a bay that is painted already.
void ZoneTrigger(GameObject& owner, const ZoneBay& bay);
// Makes a shape made by Shape() solid where it is drawn, so a person walking into it is stopped
// at its face: a box around the mesh (a cylinder's or a capsule's is its height of two units).
GameObject& Solid(GameObject& shape);
// A clip of the folder every scene's sound player plays, so any of them can go through the
// player; a missing one leaves the game silent there, not broken, and the warning names the file
// and the scene (`scene`, e.g. "Shift") that wanted it.
AudioClipPtr LoadSound(const char* name, const char* scene);
// A sound source on `holder` heard from where it stands: full volume within `near` metres,
// fading out to `far`.
AudioSource& SpatialSpeaker(GameObject& holder, float near, float far);
// A zone where a context button applies: its trigger on `owner` and its painted bay, both from
// `bay`; the bay glows while `glowWhen` says the zone applies.
GameObject& PaintedZone(GameObject& owner, const ZoneBay& bay, std::function<bool()> glowWhen);
WorldText& Text3d(std::string name, Transform* parent, std::string text, const Vector3& localPosition,
                  float characterSize, const Vector3& euler = Vector3(0.0f));

UISprite& Panel(std::string name, Transform& parent, int width, int height, const Vector2& position, const Color& color);
UILabel& Label(std::string name, Transform& parent, std::string text, int fontSize, const Vector2& position, int width,
               int height, const Color& color, UITextAlignment alignment = UITextAlignment::Center);
// The dimmed layer under a modal dialog: it covers the whole window whatever its size (from the
// frame it shows in) and takes every tap, so nothing below reacts. It is no button, so the focus
// ring never stops on it.
inline constexpr Color kModalDim{0.0f, 0.0f, 0.0f, 0.55f};
UISprite& ModalBackdrop(std::string name, Transform& parent, const Color& color = kModalDim);
// A coloured panel with a caption that takes taps.
UIButton& Button(std::string name, Transform& parent, std::string caption, const Vector2& position, int width, int height,
                 const Color& color);

// The screen a scene shows instead of itself when its designer data cannot be read: the title
// and the problem in words.
void DataErrorScreen(const std::string& title, const std::string& problem);

}  // namespace shift_scene
}  // namespace forecourt
