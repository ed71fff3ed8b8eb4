#include "scenes/DemoScene.h"

namespace forecourt {

void RegisterDemoScene() {}

}  // namespace forecourt
