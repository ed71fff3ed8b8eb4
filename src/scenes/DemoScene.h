#pragma once
// "Demo": a small showroom of the front end (a few lit shapes under a canopy, 3D text, fog, a
// HUD panel with an icon, a button that counts its clicks into a label, a text field and a hint
// that Esc closes). The end-to-end tests play it through input scripts.
namespace forecourt {

void RegisterDemoScene();

}  // namespace forecourt
