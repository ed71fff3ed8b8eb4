/*
 * Turns WAVE files into clips by reading their chunk headers rather than their samples. LoadFolder
 * and Load find files through Resources and hand each to LoadFile, which opens it as a FileBytes
 * and lets ReadWaveLength work out the length. A failure comes back as a problem text: LoadFile
 * puts the path before it, and the two folder-level methods log it. A data chunk that is cut short
 * gives a note instead, which is logged while the clip is still made.
 */
#include "platform/audio/AudioClipLoader.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace forecourt {

namespace {
// Lowest byte first: 44 AC 00 00 (hex) gives 0xAC44, which is 44100. Each byte is widened to
// unsigned before its shift, as a plain int would overflow into its sign bit at the top byte.
std::uint32_t ReadLittle32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}
std::uint16_t ReadLittle16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

struct WaveFormat {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
};

// A file's bytes at given offsets. A clip's length is in the first chunks of its file, so a few
// small reads are all a load needs (every scene loads its sounds as it is built).
class FileBytes {
public:
    // The size stays 0 when the file cannot be opened or measured. O_CLOEXEC keeps the descriptor
    // from leaking into programs the process starts.
    explicit FileBytes(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat info {};
        if (fd_ >= 0 && ::fstat(fd_, &info) == 0) size_ = static_cast<std::uint64_t>(info.st_size);
    }
    // The destructor closes the descriptor, so a copy would close it twice.
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool opened() const { return fd_ >= 0; }
    std::uint64_t size() const { return size_; }
    // All `count` bytes from `at`, or false when the file ends (or fails) before them.
    bool Read(std::uint64_t at, unsigned char* into, std::size_t count) const {
        // pread may return fewer bytes than asked, so the loop goes on from where it stopped. A
        // read interrupted by a signal is tried again; 0 means the end of the file. After a false
        // return the buffer may be partly filled.
        std::size_t done = 0;
        while (done < count) {
            const ssize_t got = ::pread(fd_, into + done, count - done, static_cast<off_t>(at + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int fd_;
    std::uint64_t size_ = 0;
};

// Walks the chunks; the length is the data chunk's size over the byte rate. A data chunk that
// declares more bytes than the file holds (a cut copy, or a streamed file's placeholder size) is
// measured by what is there, and `note` says so.
bool ReadWaveLength(const FileBytes& in, float& seconds, std::string& problem, std::string& note) {
    unsigned char header[12];
    if (!in.Read(0, header, sizeof header)) {
        problem = "header: file shorter than a RIFF header";
        return false;
    }
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) {
        problem = "header: not a RIFF/WAVE file";
        return false;
    }
    WaveFormat format;
    bool haveFormat = false;
    std::uint64_t at = sizeof header;
    // The limit bounds the work on a file made of endless tiny chunks. Running out of chunks or of
    // file both end in the "missing" problem below.
    for (int chunkCount = 0; chunkCount < 1024; ++chunkCount) {
        unsigned char chunk[8];
        if (!in.Read(at, chunk, sizeof chunk)) break;
        at += sizeof chunk;
        const std::uint32_t size = ReadLittle32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                problem = "fmt chunk: shorter than 16 bytes";
                return false;
            }
            unsigned char body[16];
            if (!in.Read(at, body, sizeof body)) {
                problem = "fmt chunk: cut short";
                return false;
            }
            format = {ReadLittle16(body), ReadLittle16(body + 2), ReadLittle32(body + 4), ReadLittle32(body + 8),
                      ReadLittle16(body + 12)};
            // 1 is PCM, 3 is float and 0xFFFE is the extensible form of the header.
            if (format.encoding != 1 && format.encoding != 3 && format.encoding != 0xFFFE) {
                problem = "fmt chunk: encoding " + std::to_string(format.encoding) + " is not PCM or float";
                return false;
            }
            // The byte rate divides the data size below, so 0 must not get through.
            if (format.channels == 0 || format.sampleRate == 0 || format.byteRate == 0 || format.blockAlign == 0) {
                problem = "fmt chunk: channels, sample rate, byte rate and block size must be above 0";
                return false;
            }
            haveFormat = true;
            at += size + (size & 1);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                problem = "data chunk: comes before the fmt chunk";
                return false;
            }
            // The comparison keeps the unsigned subtraction from wrapping when the chunk starts at
            // or past the end. With 1044 bytes in the file, data starting at 44 and 2000 declared,
            // 1000 are present and counted.
            const std::uint64_t present = in.size() > at ? in.size() - at : 0;
            std::uint64_t bytes = size;
            if (present < bytes) {
                bytes = present;
                note = "data chunk: holds " + std::to_string(bytes) + " of the " + std::to_string(size) +
                       " bytes it declares; measured by what is there";
            }
            // 176400 bytes at 88200 bytes a second give 2 seconds. An empty data chunk is accepted
            // and gives 0.
            seconds = static_cast<float>(static_cast<double>(bytes) / format.byteRate);
            return true;
        } else {
            // Chunks start at even offsets, so an odd size has a pad byte after it: a size of 5
            // moves on by 6.
            at += static_cast<std::uint64_t>(size) + (size & 1);
        }
    }
    problem = haveFormat ? "data chunk: missing" : "fmt chunk: missing";
    return false;
}
}  // namespace

// `error` may be null and is written only on failure. The clip keeps the path, not the open file,
// which is closed on return.
AudioClipPtr AudioClipLoader::LoadFile(const std::filesystem::path& file, std::string* error) {
    const FileBytes in(file);
    std::string problem, note;
    float seconds = 0.0f;
    if (!in.opened()) {
        problem = "cannot be opened";
    } else if (ReadWaveLength(in, seconds, problem, note)) {
        if (!note.empty()) Log::Warning("Sound " + file.string() + ": " + note);
        return AudioClip::Create(file.stem().string(), seconds, file);
    }
    if (error) *error = file.string() + ": " + problem;
    return nullptr;
}

std::vector<AudioClipPtr> AudioClipLoader::LoadFolder(std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    for (const std::filesystem::path& file : Resources::FilesIn(folder, {"wav"})) {
        std::string error;
        if (AudioClipPtr clip = LoadFile(file, &error)) {
            clips.push_back(std::move(clip));
        } else {
            Log::Warning("Sound left out: " + error);
        }
    }
    return clips;
}

// A name that is not found gives null silently; a file that is found but cannot be read gives null
// with a warning.
AudioClipPtr AudioClipLoader::Load(std::string_view folder, std::string_view name) {
    const auto file = Resources::Find(folder, name);
    if (!file) return nullptr;
    std::string error;
    AudioClipPtr clip = LoadFile(*file, &error);
    if (!clip) Log::Warning("Sound left out: " + error);
    return clip;
}

}  // namespace forecourt
