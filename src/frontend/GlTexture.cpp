/*
 * Owns one texture id: Upload creates it on first use and refills it afterwards, Bind attaches it
 * to a unit, and Release deletes it.
 */
#include "frontend/GlTexture.h"

namespace forecourt {

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = other.id_;
        width_ = other.width_;
        height_ = other.height_;
        opaque_ = other.opaque_;
        // With its id cleared, the source's destructor deletes nothing, so the texture keeps a
        // single owner.
        other.id_ = 0;
    }
    return *this;
}

void GlTexture::Upload(int width, int height, const std::uint8_t* rgba, bool smooth, bool repeat) {
    if (!id_) glGenTextures(1, &id_);
    width_ = width;
    height_ = height;
    opaque_ = true;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // Reads alpha bytes only and stops at the first that is not 255: a 2x1 image has 8 bytes, so
    // indices 3 and 7 are checked.
    for (size_t i = 3; i < bytes && opaque_; i += 4) opaque_ = rgba[i] == 255;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps, so the texture
    // would be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

void GlTexture::Release() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
    width_ = height_ = 0;
    opaque_ = true;
}

}  // namespace forecourt
