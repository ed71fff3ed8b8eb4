#pragma once
// A picture the renderer can put on a surface: made in code (pixels given) or loaded from the
// data folder (the front end reads the file; headless only its size is known). Shared by name.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"

namespace forecourt {

class Texture {
public:
    Texture(std::string name, int width, int height, std::filesystem::path file = {});

    // A texture of one colour, made in code.
    static std::shared_ptr<Texture> Create(std::string name, int width, int height, const Color& fill = Color::White());
    // A PNG picture by name from a resource folder; null (with a warning naming the file) when
    // it is missing or not a PNG file.
    static std::shared_ptr<Texture> Load(std::string_view folder, std::string_view name);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::filesystem::path& file() const { return file_; }
    // RGBA, 8 bits each, rows from the top; empty for loaded pictures until a renderer reads them.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    void SetPixel(int x, int y, const Color& color);
    // Pixels x0 to x1 (both included) of row y in one colour, clipped to the picture.
    void SetRow(int y, int x0, int x1, const Color& color);
    Color GetPixel(int x, int y) const;
    // Bumped on every pixel change, so a renderer knows when to upload again.
    std::uint32_t revision() const { return revision_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::filesystem::path file_;
    std::vector<std::uint8_t> pixels_;
    std::uint32_t revision_ = 0;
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
