/*
 * Adds a button to the shift's result panel that returns the player to the map through
 * MapShiftStart.
 */
#include "scenes/ShiftSceneBackToMap.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "scenes/MapShiftStart.h"
#include "scenes/ShiftSceneKit.h"
#include "scenes/ShiftSceneLayout.h"
#include "shift/Game3d.h"

namespace forecourt {

void AddBackToMapButton(Game3d& game) {
    // Needs the result panel to be built already; without one, no button is added.
    if (!game.shiftResultPanel) return;
    UIButton& back = shift_scene::Button("BtnBackToMap", game.shiftResultPanel->transform(), "Back to map",
                                         Vector2(0.0f, -115.0f), 260, 60, shift_layout::kAction);
    back.onClick.Add([] { MapShiftStart::ReturnToMap(); });
}

}  // namespace forecourt
