#pragma once
// "Start shift" on an owned station's information: the station's location scene plays the shift
// (station i plays location i mod 3). The map's overlay (network, staff table, saved game) is kept
// alive and hidden while the shift runs, since the shift reads the station it plays and its
// workers from the network; loading the map again ends it. The scene flow takes this over when it
// arrives.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class MapShiftStart : public Component {
public:
    static constexpr int kLocationCount = 3;

    Ref<GameObject> overlay;
    Ref<GameObject> startButton;

    void Update() override;
    void BtnStartShift();

    // The location scene of a station, or the shift itself while no location scene exists.
    static std::string SceneForStation(int index);
    // Back from a shift: the kept overlay goes and the map is built afresh from the saved game.
    static void ReturnToMap();
    static void DestroyLivingOverlay();

private:
    static Ref<GameObject> livingOverlay_;
};

}  // namespace forecourt
