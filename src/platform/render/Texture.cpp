/*
 * Keeps pictures as RGBA bytes and puts off making them: Create stores only a fill colour and
 * PaintLater queues work behind it, until the first read or write runs MakePixels, which fills the
 * buffer and then plays the queue. pendingFill_ is the one sign that pixels are still to come. A
 * loaded picture has its size from the PNG header and its file path, but no pixels. Each write
 * that lands inside the picture raises revision_.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace forecourt {

namespace {
// Pictures painted in code call this four times a pixel while a scene is built; adding a half and
// truncating rounds a value of 0..255 as lround would, without the library call.
std::uint8_t ToByte(float channel) {
    // Non-finite values become 0 first because clamp lets NaN through and casting it is undefined.
    return static_cast<std::uint8_t>(std::clamp(std::isfinite(channel) ? channel : 0.0f, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Highest byte first, as PNG stores numbers: 00 00 01 00 gives 256. Widening before the shift
// keeps a high top byte out of the sign bit of an int.
std::uint32_t ReadBig32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

// The size from a PNG file's header chunk.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height.
    if (!in || !in.read(reinterpret_cast<char*>(head), sizeof head)) {
        problem = "header: shorter than a PNG header";
        return false;
    }
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        problem = "header: not a PNG file";
        return false;
    }
    const std::uint32_t w = ReadBig32(head + 16), h = ReadBig32(head + 20);
    // Checked while still unsigned, so a huge value is refused here instead of turning negative in
    // the casts below.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        problem = "IHDR: size " + std::to_string(w) + "x" + std::to_string(h) + " is outside 1..16384";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

// Leaves pendingFill_ unset, so a texture built directly counts as made but has no pixels:
// SetPixel and SetRow do nothing and GetPixel gives the clear colour.
Texture::Texture(std::string name, int width, int height, std::filesystem::path file)
    : name_(std::move(name)), width_(std::max(width, 0)), height_(std::max(height, 0)), file_(std::move(file)) {}

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height, const Color& fill) {
    auto texture = std::make_shared<Texture>(std::move(name), width, height);
    texture->pendingFill_ = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    return texture;
}

void Texture::MakePixels() const {
    if (!pendingFill_) return;
    const std::array<std::uint8_t, 4> rgba = *pendingFill_;
    // Must be reset before the paintings run: they call SetPixel and the like, which enter
    // MakePixels again and have to return at the check above.
    pendingFill_.reset();
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy_n(rgba.data(), 4, pixels_.data() + i);
    // Taken out first: a painting that reads the picture finds its pixels made, not itself queued.
    std::vector<std::function<void(Texture&)>> paintings = std::move(pendingPaint_);
    pendingPaint_.clear();
    // Only Create queues a fill, and the texture it makes is not const: painting it is sound.
    Texture& self = const_cast<Texture&>(*this);
    for (const auto& paint : paintings) paint(self);
}

// A queued painting may run long after this call, or not at all, so whatever it captures must stay
// valid until then.
void Texture::PaintLater(std::function<void(Texture&)> paint) {
    if (pendingFill_) {
        pendingPaint_.push_back(std::move(paint));
    } else {
        paint(*this);
    }
}

std::shared_ptr<Texture> Texture::Load(std::string_view folder, std::string_view name) {
    const auto file = Resources::Find(folder, name);
    if (!file) {
        Log::Warning("Picture not found: " + std::string(folder) + "/" + std::string(name));
        return nullptr;
    }
    int width = 0, height = 0;
    std::string problem;
    if (!ReadPngSize(*file, width, height, problem)) {
        Log::Warning("Picture left out: " + file->string() + ": " + problem);
        return nullptr;
    }
    return std::make_shared<Texture>(std::string(name), width, height, *file);
}

void Texture::SetPixel(int x, int y, const Color& color) {
    // Waiting paintings have to land first, or they would later cover this pixel.
    MakePixels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    const size_t at = (static_cast<size_t>(y) * width_ + x) * 4;
    pixels_[at] = ToByte(color.r);
    pixels_[at + 1] = ToByte(color.g);
    pixels_[at + 2] = ToByte(color.b);
    pixels_[at + 3] = ToByte(color.a);
    ++revision_;
}

// Raises the revision once for the whole run. In a picture 10 wide, x0 = -3 and x1 = 20 paint
// pixels 0 to 9.
void Texture::SetRow(int y, int x0, int x1, const Color& color) {
    MakePixels();
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    // After clipping, x0 > x1 covers a run wholly to one side as well as one given backwards.
    if (y < 0 || y >= height_ || x0 > x1 || pixels_.empty()) return;
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::uint8_t* at = pixels_.data() + (static_cast<size_t>(y) * width_ + x0) * 4;
    for (int x = x0; x <= x1; ++x, at += 4) std::copy_n(rgba, 4, at);
    ++revision_;
}

// Values come back in steps of 1/255: 0.5 is stored as 128 and reads as about 0.502.
Color Texture::GetPixel(int x, int y) const {
    MakePixels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return Color::Clear();
    const size_t at = (static_cast<size_t>(y) * width_ + x) * 4;
    return Color(pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f, pixels_[at + 3] / 255.0f);
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, TexturePtr texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    if (texture) {
        sprite->width = texture->width();
        sprite->height = texture->height();
    }
    // Moved last, since the size is read through the pointer above. Without a texture the size
    // stays 0 by 0.
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace forecourt
