/*
 * Builds the fuel pumps and hands each one to its workplace in the game. Every pump is a turned
 * object whose local +Z is its front, so housing, hoses, signs and sounds are all placed in that
 * frame and need no case for the side of the island. The parts are made at rest: hose tweens
 * disabled, signs hidden, and the pump component receives references to them through its fields.
 * The colours, materials and clips come from the shared look, which must be filled before this
 * runs.
 */
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/WorldText.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"
#include "shift/ShiftTags.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Empty;
using shift_scene::PaintedZone;
using shift_scene::Shape;
using shift_scene::Solid;
using shift_scene::Text3d;

namespace {

// A tween that waits for the pump to start it, on game time so that it stands still with the shift.
template <class Tween>
Tween& HoseTween(GameObject& nozzleEnd, const Vector3& rest) {
    // Start and end are both the rest pose, so a tween switched on before it is given a target
    // leaves the nozzle where it is.
    Tween& tween = nozzleEnd.AddComponent<Tween>();
    tween.duration = kHoseTweenSeconds;
    tween.ignoreTimeScale = false;
    tween.from = rest;
    tween.to = rest;
    tween.SetEnabled(false);
    return tween;
}

AudioSource& PumpSound(GameObject& holder, const AudioClipPtr& clip, bool loop) {
    AudioSource& source = shift_scene::SpatialSpeaker(holder, 2.0f, 40.0f);
    source.clip = clip;
    source.loop = loop;
    return source;
}

}  // namespace

// The place's index ties everything together: it picks the workplace, names the object and, plus
// one, is the number painted on the pump.
void ShiftSceneBuilder::BuildPumps() {
    for (std::size_t i = 0; i < kPumps.size(); ++i) {
        const PumpPlace& place = kPumps[i];
        HoseFuel& pump = BuildPump(static_cast<int>(i), place, site_->transform());
        Game3d::Workplace& here = WorkplaceAt(i);
        here.hoseFuel = pump;
        here.filler = place.filler;
    }
}

HoseFuel& ShiftSceneBuilder::BuildPump(int index, const PumpPlace& place, Transform& site) {
    const float yaw = place.faceSide > 0 ? 90.0f : -90.0f;  // the pump's front looks at its lane
    // The side moves the pump off the island's centre line and turns it the same way: side 1
    // shifts it towards +X with yaw 90, any side not above 0 gets yaw -90.
    GameObject& object = Empty("HoseFuel_" + std::to_string(index), &site,
                               Vector3(place.islandX + place.faceSide * kPumpFromIsland, 0.0f, 0.0f), Vector3(0.0f, yaw, 0.0f));
    object.tag = shift_tags::kTriggerStay;
    HoseFuel& pump = object.AddComponent<HoseFuel>();
    // The stop zone, where the hose buttons apply too. It glows while the player has something to
    // do here; the order zone on the same bay is added with the player.
    const Ref<HoseFuel> served(pump);
    // The check runs long after this method has returned, so it holds a Ref and tests it instead
    // of keeping a plain reference to the pump.
    PaintedZone(object, kPumpBay, [served] {
        const HoseFuel* p = served.get();
        // Stays dark when the pump is gone, when a bot works it, or when CFC is unset, whatever
        // the state says.
        if (!p || p->bot || !p->CFC) return false;
        return p->state == StateHoseFuel::WaitTakingOrder || p->state == StateHoseFuel::WaitHoseIn ||
               p->state == StateHoseFuel::WaitHoseOut;
    });
    pump.speedFueling = kSpeedFueling;
    BuildHousing(pump, index);
    BuildHoses(pump);
    BuildIndicators(pump);
    BuildPumpSounds(pump);
    // The lane lies on the pump's own side of the island. It is passed as a world x, because the
    // circuit's points are set by world position even though they hang under the turned pump.
    BuildCircuit(pump, place.islandX + place.faceSide * kLaneFromIsland);
    return pump;
}

void ShiftSceneBuilder::BuildHousing(HoseFuel& pump, int index) {
    Transform& at = pump.transform();
    const Vector3 size = kPumpHousingSize;
    // Raised by half its height to stand on the ground. This is the only part made solid; crown,
    // screen and number are just for show.
    Solid(Shape("Housing", &at, MeshShape::Box, look_.pumpBody, Vector3(0.0f, size.y / 2, -0.05f), size));
    shift_scene::SoftShadow(at, Vector3(0.0f, 0.0f, -0.05f), size.x + 0.9f, size.z + 0.9f);
    Shape("Crown", &at, MeshShape::Box, look_.station, Vector3(0.0f, size.y + 0.12f, -0.05f), Vector3(size.x + 0.1f, 0.24f, size.z + 0.1f));
    // The housing is set back 0.05, so its front is at size.z / 2 - 0.05. The screen is 0.02 thick
    // and centred 0.01 further out, so its back touches that front without sinking in.
    Shape("Screen", &at, MeshShape::Box, look_.pumpScreen, Vector3(0.0f, 1.55f, size.z / 2 - 0.04f), Vector3(0.55f, 0.3f, 0.02f));
    // The crown's front face is at size.z / 2; the text floats 0.02 ahead of it so the two don't
    // flicker, and is turned round to be read from the lane.
    Text3d("Number", &at, std::to_string(index + 1), Vector3(0.0f, size.y + 0.12f, size.z / 2 + 0.02f), 0.22f, Vector3(0.0f, 180.0f, 0.0f));
}

void ShiftSceneBuilder::BuildHoses(HoseFuel& pump) {
    const float faceZ = kPumpHousingSize.z / 2;
    for (int column = 0; column < GasTypes::kPumpColumns; ++column) {
        // Columns 0, 1 and 2 land at -1, 0 and 1 times the spacing. Both this centring and the
        // three nozzle materials assume no more than three columns.
        const float x = (static_cast<float>(column) - 1.0f) * kHoseSpacing;
        GameObject& hose = Empty("Hose" + std::to_string(column), &pump.transform(), Vector3(x, kHoseHeight, faceZ));
        Shape("HoseBody", &hose.transform(), MeshShape::Cylinder, look_.hoseRubber, Vector3(0.0f, -0.55f, 0.05f),
              Vector3(0.05f, 0.3f, 0.05f));
        const Vector3 rest(0.0f, 0.0f, kNozzleOut);
        GameObject& nozzleEnd = Empty(HoseFuel::Hose::kNozzleEndName, &hose.transform(), rest);
        Shape("Nozzle", &nozzleEnd.transform(), MeshShape::Box, look_.nozzles[static_cast<std::size_t>(column)],
              Vector3(0.0f, 0.0f, 0.0f), Vector3(0.08f, 0.2f, 0.14f));
        HoseTween<TweenPosition>(nozzleEnd, rest);
        HoseTween<TweenRotation>(nozzleEnd, Vector3(0.0f));

        HoseFuel::Hose entry;
        // The pump gets the hose's root, not the nozzle; the nozzle end is the child named by
        // kNozzleEndName. Entries are pushed in column order, so an entry's index is its column.
        entry.hoseEndTr = hose;
        pump.hoses.push_back(entry);
    }
}

void ShiftSceneBuilder::BuildIndicators(HoseFuel& pump) {
    // Each sign says in words what the pump waits for; the colour only helps.
    struct Sign {
        const char* name;
        const char* words;
        MaterialPtr material;
        // A pointer to member lets one loop fill three different fields of the pump.
        Ref<GameObject> HoseFuel::*field;
    };
    const Sign signs[] = {
        {"WaitingTakeOrder", "ORDER", look_.orderSign, &HoseFuel::WaitingTakeOrder_Obj},
        {"WaitingHoseIn", "HOSE IN", look_.hoseInSign, &HoseFuel::WaitingHoseIn_Obj},
        {"WaitingHoseOut", "HOSE OUT", look_.hoseOutSign, &HoseFuel::WaitingHoseOut_Obj},
    };
    for (const Sign& sign : signs) {
        GameObject& indicator = Empty(sign.name, &pump.transform(), Vector3(0.0f, kIndicatorHeight, 0.3f));
        Shape("Board", &indicator.transform(), MeshShape::Box, sign.material, Vector3(0.0f), Vector3(1.9f, 0.6f, 0.06f));
        Shape("Pin", &indicator.transform(), MeshShape::Sphere, sign.material, Vector3(0.0f, -0.55f, 0.0f), Vector3(0.25f));
        Text3d("Words", &indicator.transform(), sign.words, Vector3(0.0f, 0.0f, 0.05f), 0.42f, Vector3(0.0f, 180.0f, 0.0f));
        // Signs start hidden, and the field set next is the pump's handle for showing them.
        indicator.SetActive(false);
        pump.*sign.field = indicator;
    }
}

void ShiftSceneBuilder::BuildPumpSounds(HoseFuel& pump) {
    GameObject& speaker = Empty("Sounds", &pump.transform(), Vector3(0.0f, 1.2f, 0.3f));
    pump.sound_hoseIn = PumpSound(speaker, look_.hoseIn, false);
    pump.sound_hoseOut = PumpSound(speaker, look_.hoseOut, false);
    // Only the filling sound loops, since it has to last as long as the filling does; the other
    // three play through once.
    pump.sound_Filling = PumpSound(speaker, look_.filling, true);
    pump.sound_FillingEnd = PumpSound(speaker, look_.fillingEnd, false);
}

}  // namespace forecourt
