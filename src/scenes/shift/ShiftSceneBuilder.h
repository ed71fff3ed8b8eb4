#pragma once
// Builds the shift scene "GAME3D": the forecourt with its pumps, the cash-desk kiosk, the shift
// screen, and the managers that run them. The parts are built in an order that lets each wire
// itself to the ones before (the screen fills in the pumps' progress bars and the controller's
// labels), and the builder keeps what later parts need, so the cars, the player, the cash-desk
// panel and the attendants can be added as further steps of Build.
//
// Split over ShiftScene*.cpp by part: the managers (ShiftScene.cpp), the forecourt
// (ShiftSceneForecourt.cpp), the pumps (ShiftScenePumps.cpp), the screen (ShiftSceneHud.cpp), the
// automated attendants (ShiftSceneBots.cpp), the player (ShiftScenePlayer.cpp), the cash desk
// (ShiftSceneKassa.cpp), the screens of the scene flow around it (ShiftSceneFlow.cpp), the first
// shift's hints and the choice of controls (ShiftSceneControls.cpp), the road and
// its routes (ShiftSceneTraffic.cpp) and the car templates (ShiftSceneCars.cpp).
#include <vector>

#include "scenes/kit/ShiftSceneLayout.h"
#include "scenes/shift/ShiftSceneLook.h"
#include "rewards/WalletData.h"
#include "shift/Game3d.h"
#include "shift/GasTypesData.h"

namespace forecourt {

class GameObject;
class HoseFuel;
class PlayerAutopilot;
class Select3d;
class Traffic;
class Transform;
class UIRoot;

class ShiftSceneBuilder {
public:
    ShiftSceneBuilder(GasTypesData grades, WalletData wallet);

    void Build();

    // The scene to show when the designer data cannot be read: the problem in words, no station.
    static void BuildDataError(const std::string& problem);

private:
    // ShiftScene.cpp
    void BuildManagers();
    void BuildWallet(Transform& hud);

    // ShiftSceneForecourt.cpp
    void BuildGround();
    void BuildRoadAndKerbs(Transform& site);
    void BuildIslandsAndCanopy(Transform& site);
    void BuildKiosk(Transform& site);
    void BuildKioskFront(Transform& building);
    void BuildCanopyUnderside(Transform& canopy);
    void BuildMarkings(Transform& site);
    void BuildPriceBoard(Transform& site);
    void BuildSmokingPoints(Transform& site);
    void BuildView();

    // ShiftScenePumps.cpp
    void BuildPumps();
    HoseFuel& BuildPump(int index, const shift_layout::PumpPlace& place, Transform& site);
    void BuildHousing(HoseFuel& pump, int index);
    void BuildHoses(HoseFuel& pump);
    void BuildIndicators(HoseFuel& pump);
    void BuildPumpSounds(HoseFuel& pump);
    void BuildCircuit(HoseFuel& pump, float laneX);

    // ShiftSceneBots.cpp
    void BuildWalkways();
    void BuildBots();
    void BuildBotButtons(Transform& hud);
    void KeepBotsClearOfPlayer();
    void BuildStationFromSave();

    // ShiftSceneTraffic.cpp (BuildCircuit too) and ShiftSceneCars.cpp
    void BuildTraffic();
    void BuildRoute(const char* name, float spawnX, bool passing, int cars);
    void BuildCarTemplates(Traffic& traffic);

    // ShiftSceneHud.cpp
    void BuildHud();
    void BuildTopBar(Transform& hud);
    void BuildPumpStatus(Transform& hud);
    void BuildContextButtons(Transform& hud);
    void BuildOrderWindow(Transform& hud);

    // ShiftSceneFlow.cpp
    void BuildFlowScreens();
    void BuildJoystick(Select3d& screens);
    void BuildResultScreen(Select3d& screens);
    void BuildSelectScreen(Select3d& screens);

    // ShiftSceneControls.cpp
    void BuildTutorial();
    void BuildControlScreen(Select3d& screens);
    void BuildHelpScreen();

    // ShiftScenePlayer.cpp
    void BuildPlayer();
    void BuildOrderZones();
    void BuildWalkGraph(PlayerAutopilot& autopilot);
    void BindPlayerButtons();

    // ShiftSceneGuidance.cpp
    void BuildGuidance();

    // ShiftSceneKassa.cpp
    void BuildKassa();
    void BuildKassaPanel(Transform& hud);

    // The record of workplace `index`, made by whichever of its parts is built first.
    Game3d::Workplace& WorkplaceAt(std::size_t index);

    GasTypesData grades_;
    WalletData wallet_;
    ShiftSceneLook look_;
    Game3d* game_ = nullptr;
    GameObject* site_ = nullptr;
    Transform* hud_ = nullptr;
    // The on-screen sticks' container on the shift screen (see shell/TouchControls).
    Transform* touchControls_ = nullptr;
    MaterialPtr waypointMarker_;
};

}  // namespace forecourt
