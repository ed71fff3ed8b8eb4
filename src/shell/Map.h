#pragma once
// The map overlay: the map's interface and the managers it carries outlive scene loads, once per
// run. It shows `mapUI` only while the active scene's name is in `enableMapSceneNames`; since an
// additive load keeps the active scene, the shift loaded over a location decides by the location.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
struct Scene;
enum class LoadSceneMode;

class Map : public Component {
public:
    // The living overlay, or none.
    static Map* Instance;

    bool dontDestroy = false;
    Ref<GameObject> mapUI;
    std::vector<std::string> enableMapSceneNames;

    void ToggleMapUI(bool flag);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const Scene& scene, LoadSceneMode mode);
    bool ActiveSceneListed() const;

    int sceneLoadedHandler_ = 0;
};

}  // namespace forecourt
