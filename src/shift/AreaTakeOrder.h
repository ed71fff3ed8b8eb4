#pragma once
// The zone at a pump where an order is taken. It offers the player the order-window button while
// the car there waits for its order, and lets the pump's own attendant take the order by itself.
// It belongs to the nearest pump on its object or above; without one it switches itself off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class Bot_FillingWorker;
class Collider;
class Game3d;
class HoseFuel;

class AreaTakeOrder : public Component {
public:
    Ref<HoseFuel> hoseFuel;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void PlayerStays(Game3d& shift, HoseFuel& pump);
    void BotStays(HoseFuel& pump, Bot_FillingWorker& attendant);
};

}  // namespace forecourt
