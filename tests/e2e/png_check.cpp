// Checks regions of screenshots for the end-to-end tests. Regions are x y width height in the
// picture's pixels. Exits 0 when the check holds, 1 when it does not (saying what it measured),
// 2 on bad arguments or unreadable pictures.
//
//   png_check size A.png W H
//   png_check differs A.png B.png X Y W H MIN      mean channel difference above MIN (0..255)
//   png_check same A.png B.png X Y W H MAX         mean channel difference at most MAX
//   png_check colour A.png X Y W H #RRGGBB TOL     mean colour within TOL on every channel
//   png_check varied A.png X Y W H MIN             luminance spread (standard deviation) above MIN
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Pixels lie row after row, three bytes each, with no padding between rows; At relies on that.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // In a picture 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 3 = 36. There is no bounds
    // check, so a region has to pass Inside before its pixels are read.
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

bool Load(const char* file, Picture& out) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) {
        std::fprintf(stderr, "png_check: cannot read %s: %s\n", file, IMG_GetError());
        return false;
    }
    // Whatever format the file uses, the checks then see plain red, green and blue bytes; any
    // alpha channel is dropped.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    // The converted surface is separate, so the loaded one can go before the result is tested, and
    // both outcomes release it.
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    out.width = rgb->w;
    out.height = rgb->h;
    out.rgb.resize(static_cast<size_t>(rgb->w) * rgb->h * 3);
    // SDL may pad rows, so pitch can be larger than the pixel bytes: 5 pixels take 15 bytes but
    // may occupy 16. Copying row by row leaves the padding out.
    for (int y = 0; y < rgb->h; ++y)
        SDL_memcpy(&out.rgb[static_cast<size_t>(y) * rgb->w * 3], static_cast<unsigned char*>(rgb->pixels) + y * rgb->pitch,
                   static_cast<size_t>(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return true;
}

struct Region {
    int x, y, w, h;
};

bool Inside(const Picture& p, const Region& r) {
    // A region may touch the right and bottom edges, as 0,0 160x120 does in a 160x120 picture.
    // Empty regions are refused, which also keeps the later divisions by w * h away from zero.
    if (r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= p.width && r.y + r.h <= p.height) return true;
    std::fprintf(stderr, "png_check: region %d,%d %dx%d is outside the %dx%d picture\n", r.x, r.y, r.w, r.h, p.width,
                 p.height);
    return false;
}

// Expects four arguments from argv on; the exact argc tests in main guarantee them.
Region RegionFrom(char** argv) { return {std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])}; }

// Averages over pixels and channels, so a small change is diluted by a large region: one pixel
// going from black to white in a 10x10 region gives 765 / 300 = 2.55.
double MeanDifference(const Picture& a, const Picture& b, const Region& r) {
    double sum = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            for (int c = 0; c < 3; ++c) sum += std::abs(a.At(x, y)[c] - b.At(x, y)[c]);
    return sum / (3.0 * r.w * r.h);
}

// The result becomes the exit code of the program. The measurement is printed for a passing check
// too, which helps when choosing limits.
int Verdict(bool holds, const std::string& what) {
    std::printf("%s %s\n", holds ? "ok  " : "FAIL", what.c_str());
    return holds ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr, "usage: png_check size|differs|same|colour|varied ... (see the source)\n");
    return 2;
}

}  // namespace

// Each check needs its exact argument count. An unknown name or a wrong count falls through to
// Usage and exits with 2, so a mistyped call is not mistaken for a failed check.
int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string check = argv[1];
    Picture a, b;
    char text[256];
    if (check == "size" && argc == 5) {
        if (!Load(argv[2], a)) return 2;
        std::snprintf(text, sizeof text, "%s is %dx%d (want %sx%s)", argv[2], a.width, a.height, argv[3], argv[4]);
        return Verdict(a.width == std::atoi(argv[3]) && a.height == std::atoi(argv[4]), text);
    }
    if ((check == "differs" || check == "same") && argc == 9) {
        if (!Load(argv[2], a) || !Load(argv[3], b)) return 2;
        const Region r = RegionFrom(argv + 4);
        // Equal sizes are required first, so a region that fits the first picture also fits the
        // second and one Inside call is enough.
        if (a.width != b.width || a.height != b.height || !Inside(a, r)) return 2;
        const double difference = MeanDifference(a, b, r);
        const double limit = std::atof(argv[8]);
        std::snprintf(text, sizeof text, "%s: mean difference %.1f in %d,%d %dx%d (%s %.1f)", check.c_str(), difference,
                      r.x, r.y, r.w, r.h, check == "differs" ? "above" : "at most", limit);
        // The two checks are exact opposites. With a difference and a limit of 2.0, "same" holds
        // and "differs" does not.
        return Verdict(check == "differs" ? difference > limit : difference <= limit, text);
    }
    if (check == "colour" && argc == 9) {
        if (!Load(argv[2], a)) return 2;
        const Region r = RegionFrom(argv + 3);
        unsigned want[3];
        // All three channels must be read: #FF8000 gives 255, 128 and 0, while a shorter value
        // counts as a bad argument.
        if (!Inside(a, r) || std::sscanf(argv[7], "#%02x%02x%02x", &want[0], &want[1], &want[2]) != 3) return 2;
        double mean[3] = {0, 0, 0};
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                for (int c = 0; c < 3; ++c) mean[c] += a.At(x, y)[c];
        bool near = true;
        for (int c = 0; c < 3; ++c) {
            mean[c] /= static_cast<double>(r.w) * r.h;
            // The mean is a double, so the unsigned target is converted before the subtraction and
            // a darker mean gives a proper negative difference. One channel out of tolerance
            // settles the result.
            near = near && std::abs(mean[c] - want[c]) <= std::atof(argv[8]);
        }
        // Adding 0.5 rounds to the nearest value for display, so a mean of 127.6 prints as 80. The
        // comparison above used the unrounded mean.
        std::snprintf(text, sizeof text, "colour in %d,%d %dx%d is #%02X%02X%02X (want %s within %s)", r.x, r.y, r.w, r.h,
                      static_cast<unsigned>(mean[0] + 0.5), static_cast<unsigned>(mean[1] + 0.5),
                      static_cast<unsigned>(mean[2] + 0.5), argv[7], argv[8]);
        return Verdict(near, text);
    }
    if (check == "varied" && argc == 8) {
        if (!Load(argv[2], a)) return 2;
        const Region r = RegionFrom(argv + 3);
        if (!Inside(a, r)) return 2;
        double sum = 0, squares = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const unsigned char* p = a.At(x, y);
                // The weights add up to 1, so luminance stays within 0..255.
                const double luminance = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
                sum += luminance;
                squares += luminance * luminance;
            }
        const double n = static_cast<double>(r.w) * r.h;
        // The variance is the mean of the squares minus the square of the mean, so one pass over
        // the pixels is enough. Half black and half white gives 32512.5 - 16256.25, a spread of
        // 127.5. In a flat region rounding can push the difference just below zero, and without
        // the max the square root would be NaN.
        const double spread = std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n)));
        std::snprintf(text, sizeof text, "luminance spread %.1f in %d,%d %dx%d (above %s)", spread, r.x, r.y, r.w, r.h,
                      argv[7]);
        return Verdict(spread > std::atof(argv[7]), text);
    }
    return Usage();
}
