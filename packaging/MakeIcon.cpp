// Draws the game's icon: a fuel pump on a rounded tile. The picture is a short list of shapes,
// written out once as the scalable SVG and rasterised into the PNG sizes from the same list, so
// the sizes never drift apart. Edges are smoothed from each shape's signed distance: one sample
// per pixel gives an exact one-pixel ramp, with no supersampling.
//
//   forecourt_icon OUT_DIR 48 128 256   ->  OUT_DIR/forecourt.svg, OUT_DIR/48.png, ...
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Given an output folder, the program first writes the SVG text, then for each size on the command
// line turns the same shapes into an RGBA buffer and saves it as a PNG. Picture holds the list
// both outputs walk in order, so a later shape covers an earlier one in either format. Raster asks
// Distance how far each pixel centre lies from a shape's edge, turns that into coverage and blends
// the colours, and WritePng hands the finished rows to libpng. The first failure ends the run with
// a non-zero exit code, leaving the files already written in place.
constexpr double kCanvas = 256.0;  // the SVG's view box; every shape is given in it

struct Colour {
    unsigned char r, g, b;
};

enum class Kind { RoundedBox, Circle, Stroke };

// The kind decides how the numbers are read. A box needs its lower corner first and a radius no
// larger than half its shorter side, a circle ignores x1 and y1, and a stroke needs two different
// ends because Distance divides by its squared length.
struct Shape {
    Kind kind;
    double x0, y0, x1, y1;  // box corners, circle centre (x0, y0), or a stroke's two ends
    double radius;          // corner radius, circle radius, or half the stroke's width
    Colour colour;
};

// Back to front.
const std::vector<Shape>& Picture() {
    // Built on the first call and then shared, since Raster walks the list again for every pixel.
    static const std::vector<Shape> shapes = {
        {Kind::RoundedBox, 16, 16, 240, 240, 44, {0x1d, 0x5f, 0x7a}},   // tile
        {Kind::Stroke, 162, 168, 192, 176, 7, {0x2b, 0x2f, 0x33}},      // hose
        {Kind::Stroke, 192, 176, 198, 140, 7, {0x2b, 0x2f, 0x33}},
        {Kind::Stroke, 198, 140, 198, 112, 7, {0x2b, 0x2f, 0x33}},
        {Kind::RoundedBox, 186, 78, 210, 116, 7, {0x2b, 0x2f, 0x33}},   // nozzle
        {Kind::Stroke, 198, 80, 182, 64, 6, {0x2b, 0x2f, 0x33}},
        {Kind::RoundedBox, 62, 196, 178, 218, 7, {0x2b, 0x2f, 0x33}},   // plinth
        {Kind::RoundedBox, 74, 52, 166, 204, 14, {0xe4, 0x4a, 0x2e}},   // pump
        {Kind::RoundedBox, 88, 70, 152, 118, 8, {0xf6, 0xf1, 0xe4}},    // display
        {Kind::RoundedBox, 98, 86, 142, 102, 4, {0x2e, 0x8b, 0x57}},
        {Kind::Circle, 120, 156, 0, 0, 20, {0xff, 0xd2, 0x3f}},         // badge
    };
    return shapes;
}

// Negative inside, positive outside, in canvas units.
double Distance(const Shape& s, double x, double y) {
    switch (s.kind) {
        case Kind::RoundedBox: {
            const double cx = (s.x0 + s.x1) / 2, cy = (s.y0 + s.y1) / 2;
            // qx and qy are measured from the inner box that remains once the corner radius is
            // taken off. For the tile, the half width 112 less 44 leaves 68, so the point (240,
            // 128) has qx 44 and qy -68 and its distance is 44 + 0 - 44 = 0, on the edge; the
            // centre gives -68 - 44 = -112.
            const double qx = std::abs(x - cx) - ((s.x1 - s.x0) / 2 - s.radius);
            const double qy = std::abs(y - cy) - ((s.y1 - s.y0) / 2 - s.radius);
            return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - s.radius;
        }
        case Kind::Circle:
            return std::hypot(x - s.x0, y - s.y0) - s.radius;
        case Kind::Stroke: {
            const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
            // The nearest point on the segment, as a fraction of its length. Clamping it to the
            // ends gives round caps, matching the SVG's stroke-linecap.
            const double t = std::clamp(((x - s.x0) * dx + (y - s.y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            return std::hypot(x - (s.x0 + t * dx), y - (s.y0 + t * dy)) - s.radius;
        }
    }
    return 1e9;
}

std::string Hex(Colour c) {
    // Exactly '#', six hex digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string Svg() {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : Picture()) {
        const std::string fill = Hex(s.colour);
        char line[256];
        switch (s.kind) {
            case Kind::RoundedBox:
                std::snprintf(line, sizeof line, "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\"/>\n",
                              s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0, s.radius, fill.c_str());
                break;
            case Kind::Circle:
                std::snprintf(line, sizeof line, "  <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\"/>\n", s.x0, s.y0, s.radius,
                              fill.c_str());
                break;
            case Kind::Stroke:
                // SVG wants the full stroke width, so a radius of 7 is written as 14.
                std::snprintf(line, sizeof line,
                              "  <line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke=\"%s\" stroke-width=\"%g\" stroke-linecap=\"round\"/>\n",
                              s.x0, s.y0, s.x1, s.y1, fill.c_str(), 2 * s.radius);
                break;
        }
        svg += line;
    }
    return svg + "</svg>\n";
}

// Straight (not premultiplied) RGBA, shapes composited with "over".
std::vector<unsigned char> Raster(int size) {
    std::vector<unsigned char> pixels(static_cast<size_t>(size) * size * 4, 0);
    const double scale = kCanvas / size;  // canvas units per pixel
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;  // premultiplied while compositing
            for (const Shape& s : Picture()) {
                // Sampled at the pixel's centre, then divided by scale to turn canvas units into
                // pixels, which keeps the edge ramp one pixel wide at every size.
                const double d = Distance(s, (px + 0.5) * scale, (py + 0.5) * scale) / scale;
                // Half a pixel inside gives 1, on the edge 0.5, half a pixel outside 0.
                const double coverage = std::clamp(0.5 - d, 0.0, 1.0);
                if (coverage <= 0) continue;
                r = s.colour.r * coverage + r * (1 - coverage);
                g = s.colour.g * coverage + g * (1 - coverage);
                b = s.colour.b * coverage + b * (1 - coverage);
                a = coverage + a * (1 - coverage);
            }
            unsigned char* p = &pixels[(static_cast<size_t>(py) * size + px) * 4];
            // Dividing by alpha undoes the premultiplication: red 29 at half coverage over nothing
            // is held as 14.5 with alpha 0.5, and is stored as 29 with alpha 128. Untouched pixels
            // stay all zero, which also avoids dividing by zero.
            if (a > 0) {
                p[0] = static_cast<unsigned char>(std::lround(r / a));
                p[1] = static_cast<unsigned char>(std::lround(g / a));
                p[2] = static_cast<unsigned char>(std::lround(b / a));
            }
            p[3] = static_cast<unsigned char>(std::lround(a * 255));
        }
    return pixels;
}

bool WritePng(const std::string& path, int size, const std::vector<unsigned char>& pixels) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in any call below ends in
    // this cleanup. The null test comes first so that png_jmpbuf is never applied to a null png.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) png_write_row(png, &pixels[static_cast<size_t>(y) * size * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may only show up here.
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: forecourt_icon OUT_DIR [SIZE...]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::ofstream svg(dir + "/forecourt.svg");
    svg << Svg();
    // Flushing before the check brings out write errors still hidden in the buffer; a file that
    // failed to open is caught here too.
    if (!svg.flush()) {
        std::fprintf(stderr, "forecourt_icon: cannot write %s/forecourt.svg\n", dir.c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // The range is tested before Raster allocates anything, and text that is not a number
        // becomes 0 and is refused.
        if (size < 16 || size > 1024 || !WritePng(dir + "/" + std::to_string(size) + ".png", size, Raster(size))) {
            std::fprintf(stderr, "forecourt_icon: cannot write the %s-pixel icon into %s\n", argv[i], dir.c_str());
            return 1;
        }
    }
    return 0;
}
