#include "shift/Bot_FillingWorker.h"

#include "shift/HoseFuel.h"

namespace forecourt {

void Bot_FillingWorker::SetLevel(int /*_level*/) {
    // Seam: level, walking speed, pause, multiplier and model, with the attendants.
}

void Bot_FillingWorker::BotSetEnable() {
    // Seam: switching on (and taking over the pump), with the attendants.
}

void Bot_FillingWorker::BtnTakeOrderCar_Bot() {
    // Seam: the attendant takes the order at its pump, with the attendants.
}

void Bot_FillingWorker::BtnHoseIn_Bot() {
    // Seam: the attendant puts the hose in, with the attendants.
}

void Bot_FillingWorker::BtnHoseOut_Bot() {
    // Seam: the attendant takes the hose out, with the attendants.
}

void Bot_FillingWorker::BtnTakeFood_Bot() {
    if (HoseFuel* pump = hoseFuelForThisBot.get()) pump->StartPoutGas();
    // Seam: the pause after the action, with the attendants.
}

}  // namespace forecourt
