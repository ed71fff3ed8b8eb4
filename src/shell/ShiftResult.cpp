/*
 * Adds up a shift's figures from its pumps and attendants when asked, changing neither, and words
 * the attendants' part for the result screen.
 */
#include "shell/ShiftResult.h"

#include "network/NetworkOfGasStation.h"
#include "platform/core/GameObject.h"
#include "shift/Bot_FillingWorker.h"
#include "shift/Game3d.h"
#include "shift/HoseFuel.h"

namespace forecourt {

ShiftResult ShiftResult::Count(const Game3d& shift) {
    ShiftResult result;
    for (const Ref<HoseFuel>& pump : shift.hoseFuels_All()) {
        if (!pump) continue;
        result.served += pump->carsServed;
        result.unserved += static_cast<int>(pump->CarsQueued());
    }
    const NetworkOfGasStation* network = NetworkOfGasStation::Instance;
    const GasStation* station = network ? network->currentGasStation.get() : nullptr;
    int byAttendants = 0;
    for (std::size_t i = 0; i < shift.bots().size(); ++i) {
        const Bot_FillingWorker* attendant = shift.bots()[i].get();
        if (!attendant || !attendant->gameObject().activeSelf()) continue;
        // Attendants and workplaces are matched by position. The number in a fallback name is the
        // position too, so when the first attendant is inactive the second is still "Attendant 2".
        const WorkPlace* workplace = station && i < station->workplaces.size() ? &station->workplaces[i] : nullptr;
        std::string name = workplace && workplace->workerName ? *workplace->workerName : "Attendant " + std::to_string(i + 1);
        result.attendants.push_back({std::move(name), attendant->carsServed});
        byAttendants += attendant->carsServed;
    }
    // Pumps count cars whoever served them, so the player's share is what remains: 9 served with
    // attendants at 4 and 2 leaves 3.
    result.byPlayer = result.served - byAttendants;
    return result;
}

std::string ShiftResult::AttendantsText() const {
    if (attendants.empty()) return "none";
    std::string text;
    for (const Attendant& a : attendants) text += (text.empty() ? "" : ", ") + a.name + " " + std::to_string(a.served);
    return text;
}

}  // namespace forecourt
