#pragma once
// A picture the renderer can put on a surface: made in code (pixels given) or loaded from the
// data folder (the front end reads the file; headless only its size is known). Shared by name.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"

namespace forecourt {

class Texture {
public:
    Texture(std::string name, int width, int height, std::filesystem::path file = {});

    // A texture of one colour, made in code. Its pixels are made when first read (see PaintLater).
    static std::shared_ptr<Texture> Create(std::string name, int width, int height, const Color& fill = Color::White());
    // A PNG picture by name from a resource folder; null (with a warning naming the file) when
    // it is missing or not a PNG file.
    static std::shared_ptr<Texture> Load(std::string_view folder, std::string_view name);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::filesystem::path& file() const { return file_; }
    // RGBA, 8 bits each, rows from the top; empty for loaded pictures until a renderer reads them.
    const std::vector<std::uint8_t>& pixels() const {
        MakePixels();
        return pixels_;
    }
    void SetPixel(int x, int y, const Color& color);
    // Pixels x0 to x1 (both included) of row y in one colour, clipped to the picture.
    void SetRow(int y, int x0, int x1, const Color& color);
    Color GetPixel(int x, int y) const;
    // Bumped on every pixel change, so a renderer knows when to upload again.
    std::uint32_t revision() const {
        MakePixels();
        return revision_;
    }

    // Painting for a picture made by Create waits until its pixels are first read or written
    // from outside: a headless run never draws them, and every scene paints its pictures as it
    // is built. Queued paintings run in the order given, before that first access; on a picture
    // whose pixels are made (or one loaded from a file) it runs at once.
    void PaintLater(std::function<void(Texture&)> paint);
    // False while a made picture still waits for its pixels.
    bool pixelsMade() const { return !pendingFill_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::filesystem::path file_;
    // Filled in by MakePixels on the first access, which is why a const read may change them.
    void MakePixels() const;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::uint32_t revision_ = 0;
    mutable std::optional<std::array<std::uint8_t, 4>> pendingFill_;
    mutable std::vector<std::function<void(Texture&)>> pendingPaint_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A picture cut from a texture (the whole texture when no rectangle is given).
struct Sprite {
    std::string name;
    TexturePtr texture;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, from the top left

    static std::shared_ptr<Sprite> Create(std::string name, TexturePtr texture);
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace forecourt
