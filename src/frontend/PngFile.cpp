/*
 * Encodes RGB pixels as a PNG in memory, then saves the bytes in one go. SDL2_image writes to a
 * stream whose callbacks append to a vector, so Write touches the file only once encoding has
 * succeeded.
 */
#include "frontend/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/services/SafeFile.h"

namespace forecourt {

namespace {

// SDL2_image writes through an SDL_RWops; this one appends to a byte vector.
size_t AppendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    // Encode puts the address of its output vector here before saving.
    auto* out = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    // SDL expects the number of items written, not bytes.
    return count;
}

Sint64 NoSeek(SDL_RWops*, Sint64, int) { return -1; }
int CloseNothing(SDL_RWops*) { return 0; }

}  // namespace

std::vector<std::uint8_t> PngFile::Encode(int width, int height, const std::vector<std::uint8_t>& rgb, std::string& error) {
    std::vector<std::uint8_t> png;
    // The cast makes the product a size_t, so a large picture does not overflow int. A 2 by 2
    // picture needs 12 bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) {
        error = "picture of the wrong size";
        return png;
    }
    // The surface borrows the caller's pixels without copying, so `rgb` must outlive it. Rows are
    // packed, width * 3 bytes each.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb.data()), width, height, 24,
                                                              width * 3, SDL_PIXELFORMAT_RGB24);
    SDL_RWops* stream = SDL_AllocRW();
    if (!surface || !stream) {
        error = SDL_GetError();
    } else {
        stream->write = AppendToVector;
        stream->seek = NoSeek;
        stream->close = CloseNothing;
        stream->hidden.unknown.data1 = &png;
        // The 0 leaves the stream for this method to free below.
        if (IMG_SavePNG_RW(surface, stream, 0) != 0) {
            error = IMG_GetError();
            // Drops a half-written picture, since empty is how callers recognise failure.
            png.clear();
        }
    }
    if (stream) SDL_FreeRW(stream);
    if (surface) SDL_FreeSurface(surface);
    return png;
}

bool PngFile::Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
                    std::string& error) {
    const std::vector<std::uint8_t> png = Encode(width, height, rgb, error);
    if (png.empty()) {
        error = "screenshot " + file.string() + " not encoded: " + error;
        return false;
    }
    const FileWriteResult written =
        WriteFileSafely(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!written) {
        error = "screenshot not written: " + written.error;
        return false;
    }
    return true;
}

}  // namespace forecourt
