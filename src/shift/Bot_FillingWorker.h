#pragma once
// An automated attendant of a busy workplace. This holds the part the shift controller and the
// pumps already use: which pump it works, where it waits, its money multiplier and the actions a
// pump zone asks of it. Walking, levels and the on/off switch come with the attendants' own work.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class HoseFuel;

class Bot_FillingWorker : public Component {
public:
    bool isBotActive = false;
    // The pump whose zone it stands in; only its own pump sets it.
    Ref<HoseFuel> curHose;
    Ref<HoseFuel> hoseFuelForThisBot;
    Ref<GameObject> smokingPoint;
    // Factor on the cost of the orders it pays.
    float moneyMultiplier = 1.0f;

    void SetLevel(int _level);
    void BotSetEnable();
    void BtnTakeOrderCar_Bot();
    void BtnHoseIn_Bot();
    void BtnHoseOut_Bot();
    void BtnTakeFood_Bot();
};

}  // namespace forecourt
