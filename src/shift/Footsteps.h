#pragma once
// Footsteps that follow the walk: each stride length covered on the ground plays the next of
// the step clips, so walking faster steps faster and standing still is quiet. A jump farther
// than anyone walks in a frame (the figure put somewhere) is not a walk and plays nothing.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace forecourt {

class AudioSource;

class Footsteps : public Component {
public:
    Ref<AudioSource> source;
    std::vector<AudioClipPtr> steps;  // played in turn
    float strideLength = 0.75f;       // metres between two steps
    float volumeScale = 1.0f;
    float farthestStep = 2.0f;        // metres in one frame past which the figure was moved, not walked

    void Start() override;
    void Update() override;

    int stepsTaken() const { return stepsTaken_; }

private:
    Vector3 last_{0.0f};
    float walked_ = 0.0f;
    int stepsTaken_ = 0;
};

}  // namespace forecourt
