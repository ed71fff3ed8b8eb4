#pragma once
// The shift scene with its player attendant: the player is put where a person would walk it, and
// buttons are tapped through the UI's hit test, as a person's tap reaches them.
#include <gtest/gtest.h>

#include "platform/movement/FirstPersonController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UIInputRouter.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/FillingWorker.h"
#include "shift/Kassa.h"
#include "shift/ShiftScreens.h"
#include "shift/ShiftTags.h"
#include "ShiftFixture.h"
#include "support/ShiftParts.h"

namespace forecourt::testing {

class PlayerFixture : public ShiftFixture {
protected:
    GameObject& player() { return *game().player; }
    FillingWorker& attendant() { return ShiftPart<FillingWorker>(); }

    // Moves the player and lets the zones notice (the first step only tells them it arrived).
    void PutPlayer(const Vector3& at) {
        player().transform().SetPosition(at);
        Frames(4);
    }
    // Where a person stands to work pump `index`: in its order zone and its pump zone.
    Vector3 PumpSpot(int index) {
        return pump(index).transform().TransformPoint(shift_layout::kPumpSpot);
    }
    void StandAtPump(int index) { PutPlayer(PumpSpot(index)); }
    void StandAtDesk() {
        Vector3 at = ShiftPart<Kassa>().transform().position();
        at.y = 0.0f;
        PutPlayer(at);
    }
    // Out of every zone: before the desk's bay (the start is in it), short of the pumps' bays.
    void WalkAway() { PutPlayer(Vector3(-10.6f, 0.0f, 8.6f)); }

    // True when the tap reached the object: it is shown and nothing covers it.
    bool Tap(const Ref<GameObject>& object) { return object && UIInputRouter::ClickObject(*object); }
    bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

    // An attendant object as the shift scene tags it, working `p`.
    Bot_FillingWorker& GiveBot(HoseFuel& p) {
        GameObject& object = GameObject::Create("Bot");
        object.tag = shift_tags::kBot;
        Bot_FillingWorker& bot = object.AddComponent<Bot_FillingWorker>();
        bot.hoseFuelForThisBot = p;
        p.bot = bot;
        return bot;
    }

    // The player's own steps at pump `index` through the buttons: order, take order, hose in.
    void PlayerUpToPayment(int index) {
        CarArrives(pump(index));
        StandAtPump(index);
        ASSERT_TRUE(Tap(game().BtnOpenWindowTakeOrderUI));
        Transform* take = game().windowTakeOrder->transform().Find("BtnTakeOrderCar");
        ASSERT_TRUE(take && Tap(Ref<GameObject>(take->gameObject())));
        Frames(2);
        ASSERT_TRUE(Tap(game().BtnHoseInUI));
        ASSERT_EQ(pump(index).state, StateHoseFuel::WaitStartPourGas);
    }
    GameObject& TakeOrderButton() { return game().windowTakeOrder->transform().Find("BtnTakeOrderCar")->gameObject(); }

    const Ref<GameObject>& joystick() { return ShiftPart<ShiftScreens>().JoyStick; }
    // Whether the shift shows its walking stick; on a desktop the sticks' container hides it all
    // the same (see TouchControls).
    bool StickShown() { return joystick() && joystick()->activeSelf(); }
    float signAlpha() { return game().KassaSprite->sharedMaterial->color.a; }
};

}  // namespace forecourt::testing
