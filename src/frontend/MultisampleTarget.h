#pragma once
// The framebuffers the 3D pass draws into when it is multisampled or drawn at less than the
// window's resolution: colour and depth with N samples per pixel, resolved afterwards, and a
// plain one at the lower resolution, stretched over the window afterwards (smoothly). The UI is
// drawn into the window's own framebuffer after that, always at the window's resolution: its
// edges are smoothed by its own shader. With 0 samples at the full resolution the 3D pass draws
// straight into the window and nothing is allocated.
#include <epoxy/gl.h>

namespace forecourt {

// The 3D pass's size for a window of `width` x `height` drawn at `scale` of its resolution
// (clamped to 0.25..1): at least a pixel each way.
struct SceneSize {
    int width, height;
};
SceneSize ScaledSceneSize(int width, int height, float scale);

class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget() { Release(); }
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds the framebuffer for the 3D pass of a window of `width` x `height` and returns the size
    // to draw it at; `samples` beyond what the driver offers are clamped.
    SceneSize Begin(int width, int height, int samples, float scale = 1.0f);
    // Resolves and stretches into the window's framebuffer and binds that.
    void End();
    int samples() const { return samples_; }

private:
    struct Buffers {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0, samples = 0;
        bool Ensure(int width, int height, int samples);
        void Release();
    };
    void Release();

    Buffers multisampled_, scaled_;
    int windowWidth_ = 0, windowHeight_ = 0;
    int samples_ = 0;
    int maxSamples_ = -1;  // the driver's GL_MAX_SAMPLES, once asked
    bool multisampling_ = false, scaling_ = false;
};

}  // namespace forecourt
