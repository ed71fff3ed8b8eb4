/*
 * Draws the 3D pass into multisampled renderbuffers and resolves them into the window. Begin has
 * Ensure make or reuse the buffers and binds them; End copies the result and leaves the window
 * bound. The buffers live on between frames until the size or sample count changes.
 */
#include "frontend/MultisampleTarget.h"

#include <algorithm>

namespace forecourt {

void MultisampleTarget::Begin(int width, int height, int samples) {
    // If the buffers cannot be had, drawing goes straight to the window and End does nothing.
    drawing_ = samples > 0 && Ensure(width, height, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, drawing_ ? framebuffer_ : 0);
}

void MultisampleTarget::End() {
    if (!drawing_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A multisample resolve needs source and target rectangles of the same size. Only colour is
    // copied.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawing_ = false;
}

bool MultisampleTarget::Ensure(int width, int height, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Clamped before the comparison below, so asking for 8 where the driver offers 4 does not
    // rebuild the buffers every frame.
    samples = std::min(samples, static_cast<int>(most));
    if (samples <= 0) return false;
    if (framebuffer_ && width == width_ && height == height_ && samples == samples_) return true;
    Release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

void MultisampleTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second call harmless, and zeroed sizes force a rebuild.
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
}

}  // namespace forecourt
