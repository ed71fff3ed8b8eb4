#pragma once
// An OpenGL texture owned by the front end, with its size.
#include <epoxy/gl.h>

#include <cstdint>

namespace forecourt {

class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture() { Release(); }
    GlTexture(GlTexture&& other) noexcept { *this = static_cast<GlTexture&&>(other); }
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // RGBA rows from the top; replaces what the texture held.
    void Upload(int width, int height, const std::uint8_t* rgba, bool smooth = true, bool repeat = false);
    void Bind(int unit) const;
    void Release();

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return id_ != 0; }
    // No pixel lets anything behind it show: surfaces with it can be drawn without blending.
    bool opaque() const { return opaque_; }

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = true;
};

}  // namespace forecourt
