/*
 * Keeps each voice in two places under one id: a table of lengths and positions, which answers
 * whether it is playing, and the bus, which makes the sound. The table and the decoded samples are
 * used without a lock, so the calls that start, change, stop and advance voices belong on one
 * thread. The device's thread runs the mixing callback and meets them only at the bus, under its
 * lock. Decoding happens before that lock is taken, so a slow file does not hold the callback up
 * there.
 */
#include "frontend/MixerAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "frontend/LateLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceTime.h"
#include "platform/services/Log.h"

namespace forecourt {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    const MixerLibrary* mix = Mixer(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // 1024 frames at 44100 a second last about 23 ms. The device may settle on another rate or
    // channel count, so what it took is read back below.
    if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // A zero return means no device is open. The format has to match because Fill writes Sint16
    // and SamplesFor reads it.
    if (mix->QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1) {
        error = "the sound device took no 16-bit format";
        mix->CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(*mix, rate, channels));
    // Hooked last, as the device's thread may call Fill from here on and needs a finished object.
    mix->HookMusic(&MixerAudioBackend::Fill, backend.get());
    return backend;
}

MixerAudioBackend::MixerAudioBackend(const MixerLibrary& mix, int rate, int channels) : mix_(mix), channels_(channels), bus_(rate) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Unhooked first, so that Fill no longer runs on this object when its members are destroyed.
    mix_.HookMusic(nullptr, nullptr);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device asks for the next stretch of sound: the bus mixes it in stereo, spread to however
// many channels the device has.
void MixerAudioBackend::Fill(void* self, unsigned char* stream, int bytes) {
    auto& backend = *static_cast<MixerAudioBackend*>(self);
    const int channels = backend.channels_;
    // A frame is one sample per channel: 4096 bytes on a stereo device are 4096 / (2 * 2) = 1024
    // frames, so 2048 floats in stereo_.
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(Sint16) * static_cast<std::size_t>(channels));
    backend.stereo_.resize(frames * 2);
    {
        const std::lock_guard<std::mutex> lock(backend.busLock_);
        backend.bus_.Render(backend.stereo_.data(), frames);
    }
    auto* out = reinterpret_cast<Sint16*>(stream);
    // Clamped first, as a louder value would not fit a Sint16: 1.5 gives 32767.
    const auto sample = [](float value) {
        return static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    };
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float left = backend.stereo_[frame * 2];
        const float right = backend.stereo_[frame * 2 + 1];
        Sint16* at = out + frame * static_cast<std::size_t>(channels);
        if (channels == 1) {
            at[0] = sample((left + right) * 0.5f);
            continue;
        }
        at[0] = sample(left);
        at[1] = sample(right);
        for (int extra = 2; extra < channels; ++extra) at[extra] = 0;
    }
}

// Decoded by SDL2_mixer into the device's format, then kept as mono floats for the bus.
MixBus::Samples MixerAudioBackend::SamplesFor(const AudioClip& clip) {
    // A clip without a file (made by code, as in tests) has nothing to play and only keeps time.
    if (clip.file().empty()) return nullptr;
    const std::string key = clip.file().string();
    // A stored null counts as found, so a file that failed is neither read nor logged again.
    if (auto found = samples_.find(key); found != samples_.end()) return found->second;
    MixBus::Samples samples;
    if (Mix_Chunk* chunk = mix_.LoadWAV_RW(SDL_RWFromFile(clip.file().c_str(), "rb"), 1)) {
        const auto* data = reinterpret_cast<const Sint16*>(chunk->abuf);
        const std::size_t frames = chunk->alen / (sizeof(Sint16) * static_cast<std::size_t>(channels_));
        auto mono = std::make_shared<std::vector<float>>(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // The mean of the channels, scaled to -1..1: 16384 on the left and 0 on the right
            // become 16384 / (32768 * 2) = 0.25.
            float sum = 0.0f;
            for (int channel = 0; channel < channels_; ++channel)
                sum += static_cast<float>(data[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)]);
            (*mono)[frame] = sum / (32768.0f * static_cast<float>(channels_));
        }
        mix_.FreeChunk(chunk);
        samples = std::move(mono);
    } else {
        Log::Warning("Sound not playable: " + key + ": " + SDL_GetError());
    }
    samples_[key] = samples;
    return samples;
}

void MixerAudioBackend::Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) {
    // Without this, a new clip that has no samples would leave the id's earlier sound running on
    // the bus.
    Stop(id);
    Voice voice;
    voice.length = clip.length();
    voice.settings = settings;
    voices_[id] = voice;
    if (MixBus::Samples samples = SamplesFor(clip)) {
        const std::lock_guard<std::mutex> lock(busLock_);
        bus_.Start(id, std::move(samples), settings);
    }
}

void MixerAudioBackend::Update(VoiceId id, const VoiceSettings& settings) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    found->second.settings = settings;
    const std::lock_guard<std::mutex> lock(busLock_);
    bus_.Update(id, settings);
}

// Also for a voice whose time is up here: the device may still be sounding its last samples.
void MixerAudioBackend::Stop(VoiceId id) {
    voices_.erase(id);
    const std::lock_guard<std::mutex> lock(busLock_);
    bus_.Stop(id);
}

// A loop plays until it is stopped; a one-shot of length 0 is over at once.
bool MixerAudioBackend::IsPlaying(VoiceId id) const {
    auto found = voices_.find(id);
    if (found == voices_.end()) return false;
    const Voice& voice = found->second;
    if (voice.settings.loop) return true;
    return voice.position < voice.length;
}

float MixerAudioBackend::Position(VoiceId id) const {
    auto found = voices_.find(id);
    return found == voices_.end() ? 0.0f : found->second.position;
}

// Can be lower than the number of voices that IsPlaying reports, since clips without samples are
// not given to the bus.
std::size_t MixerAudioBackend::soundingVoices() const {
    const std::lock_guard<std::mutex> lock(busLock_);
    return bus_.voiceCount();
}

void MixerAudioBackend::Advance(float realSeconds) {
    // The device may still be finishing the last samples of an ended one-shot; it drops it itself.
    AdvanceVoiceTimes(voices_, realSeconds);
}

}  // namespace forecourt
