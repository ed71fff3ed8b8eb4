#pragma once
// The framebuffer the 3D pass draws into when it is multisampled: colour and depth with N samples
// per pixel at the window's size, resolved into the window's own framebuffer afterwards (the UI
// is drawn there, after the resolve: its edges are smoothed by its own shader). With 0 samples
// the 3D pass draws straight into the window and nothing is allocated.
#include <epoxy/gl.h>

namespace forecourt {

class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget() { Release(); }
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds the framebuffer for the 3D pass; `samples` beyond what the driver offers are clamped.
    void Begin(int width, int height, int samples);
    // Resolves into the window's framebuffer and binds that.
    void End();
    int samples() const { return samples_; }

private:
    bool Ensure(int width, int height, int samples);
    void Release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool drawing_ = false;
};

}  // namespace forecourt
