#pragma once
// "Start shift" on an owned station's information: the station's location scene plays the shift
// (station i plays location i mod 3), loaded behind the loading screen. The map overlay (`Map`)
// keeps the network alive meanwhile, since the shift reads the station it plays and its workers
// from it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class MapShiftStart : public Component {
public:
    static constexpr int kLocationCount = 3;

    Ref<GameObject> startButton;

    void Update() override;
    void BtnStartShift();

    // The location scene of a station, or the shift itself while no location scene exists.
    static std::string SceneForStation(int index);
};

}  // namespace forecourt
