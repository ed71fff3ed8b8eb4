#pragma once
// One level star of a worker: an unlit picture with a lit overlay that can fade and grow in.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;
class TweenAlpha;
class TweenScale;

class MapWorkplaceStar : public Component {
public:
    bool isEnable = false;
    Ref<GameObject> enableStar;

    void Awake() override;

    void ToggleWorkplaceStar(bool flag);
    // Lights an unlit star with its animation; a lit one stays as it is.
    void EnableTweens();

private:
    Ref<TweenAlpha> tweenA;
    Ref<TweenScale> tweenS;
};

}  // namespace forecourt
