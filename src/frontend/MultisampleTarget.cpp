/*
 * Chooses where the 3D pass draws and brings the result to the window. Begin prepares the buffers,
 * binds the multisampled, the scaled or the window's own framebuffer and notes the choice in two
 * flags, which End reads to resolve and stretch. When a buffer cannot be made, the pass falls back
 * to full resolution or to no multisampling. Buffers are kept from one frame to the next until a
 * different size or sample count is needed.
 */
#include "frontend/MultisampleTarget.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

SceneSize ScaledSceneSize(int width, int height, float scale) {
    // Clamping would let NaN through, so it is caught first and counts as 1. Halves round up: 1281
    // at 0.5 gives 641.
    scale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f;
    const auto scaled = [scale](int pixels) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale))); };
    return {scaled(width), scaled(height)};
}

SceneSize MultisampleTarget::Begin(int width, int height, int samples, float scale) {
    windowWidth_ = width;
    windowHeight_ = height;
    const SceneSize size = ScaledSceneSize(width, height, scale);
    scaling_ = (size.width != width || size.height != height) && scaled_.Ensure(size.width, size.height, 0);
    const SceneSize drawn = scaling_ ? size : SceneSize{width, height};
    if (samples > 0) {
        // The driver's limit holds for the context's life: asked once, and only when wanted.
        if (maxSamples_ < 0) {
            GLint most = 0;
            glGetIntegerv(GL_MAX_SAMPLES, &most);
            maxSamples_ = static_cast<int>(most);
        }
        samples = std::min(samples, maxSamples_);
    }
    multisampling_ = samples > 0 && multisampled_.Ensure(drawn.width, drawn.height, samples);
    samples_ = multisampling_ ? samples : 0;
    // Bound last, because Ensure leaves the window's framebuffer bound after building a buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, multisampling_ ? multisampled_.framebuffer : scaling_ ? scaled_.framebuffer : 0);
    return drawn;
}

void MultisampleTarget::End() {
    if (multisampling_) {
        // A multisample resolve cannot change the size, so the stretch needs a blit of its own
        // with the scaled buffer in between.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scaling_ ? scaled_.framebuffer : 0);
        glBlitFramebuffer(0, 0, multisampled_.width, multisampled_.height, 0, 0, multisampled_.width, multisampled_.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (scaling_) {
        // At exactly half, each pixel of the 3D view covers two by two of the window's: doubled
        // rather than smoothed it stays crisp, and the software rasteriser's stretch costs a
        // tenth of a frame less. Other shares are smoothed, or their pixels would come out in
        // uneven sizes.
        const bool doubled = windowWidth_ == 2 * scaled_.width && windowHeight_ == 2 * scaled_.height;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, scaled_.width, scaled_.height, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                          doubled ? GL_NEAREST : GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    multisampling_ = scaling_ = false;
}

bool MultisampleTarget::Buffers::Ensure(int w, int h, int s) {
    if (framebuffer && w == width && h == height && s == samples) return true;
    // The old objects go before new names overwrite them, or they would leak.
    Release();
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // With s = 0 this is ordinary single-sample storage, which the scaled buffer uses.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    // Recorded only on success; after a failure all fields are zero and the next call tries again.
    width = w;
    height = h;
    samples = s;
    return true;
}

// Needs the GL context current when there is something to delete. The zeroed names make a second
// call do nothing.
void MultisampleTarget::Buffers::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
    width = height = samples = 0;
}

void MultisampleTarget::Release() {
    multisampled_.Release();
    scaled_.Release();
}

}  // namespace forecourt
