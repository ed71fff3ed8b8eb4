/*
 * Plays voices through SDL2_mixer while keeping its own clock for each. Start records a voice and
 * tries to claim a channel for it, Update changes its settings through Apply, and Advance moves
 * the time on and drops voices that have ended. IsPlaying and Position answer from that clock and
 * not from the mixer, so Advance has to be called regularly. channelOwner_ says which voice a
 * channel belongs to now, and is checked before a channel is changed or stopped for an existing
 * voice.
 */
#include "frontend/MixerAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/services/Log.h"

namespace forecourt {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the subsystem shuts down, and the shutdown balances the
        // successful init above.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Order matters: playback stops, then the chunks it read from are freed, then the device
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    // A clip without a file (made by code, as in tests) has nothing to play and only keeps time.
    if (clip.file().empty()) return nullptr;
    const std::string key = clip.file().string();
    if (auto found = chunks_.find(key); found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file().c_str());
    if (!chunk) Log::Warning("Sound not playable: " + key + ": " + Mix_GetError());
    // Failures are stored too, as null, so a bad file is tried and warned about only once.
    chunks_[key] = chunk;
    return chunk;
}

// A sound can run out in the mixer before its voice is dropped, and the mixer may then give the
// channel to a newer voice. The older one still holds the number but must not touch it. Owner 0
// means nobody.
bool MixerAudioBackend::OwnsChannel(VoiceId id, const Voice& voice) const {
    return voice.channel >= 0 && channelOwner_[static_cast<size_t>(voice.channel)] == id;
}

void MixerAudioBackend::Apply(const Voice& voice) {
    if (voice.channel < 0) return;
    // The mixer's full volume is 128, so a gain of 0.5 becomes 64.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(voice.settings.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Equal-power pan keeps a sound as loud in the middle as at the sides.
    const float angle = (std::clamp(voice.settings.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    // Pan -1 gives 254 and 0, pan 0 gives about 180 on both sides.
    Mix_SetPanning(voice.channel, static_cast<Uint8>(std::lround(std::cos(angle) * 254.0f)),
                   static_cast<Uint8>(std::lround(std::sin(angle) * 254.0f)));
    if (voice.settings.pitch <= 0.0f) {
        Mix_Pause(voice.channel);
    } else {
        Mix_Resume(voice.channel);
    }
}

void MixerAudioBackend::Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) {
    // Restarting an id first gives back the channel it held.
    Stop(id);
    Voice voice;
    voice.length = clip.length();
    voice.settings = settings;
    if (Mix_Chunk* chunk = ChunkFor(clip)) {
        // Channel -1 asks for any free one; the result is -1 when all are busy. A loop count of -1
        // repeats without end, 0 plays once.
        voice.channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
        if (voice.channel >= 0 && voice.channel < kChannels) {
            channelOwner_[static_cast<size_t>(voice.channel)] = id;
        } else {
            voice.channel = -1;
        }
    }
    voices_[id] = voice;
    Apply(voice);
}

void MixerAudioBackend::Update(VoiceId id, const VoiceSettings& settings) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    found->second.settings = settings;
    if (OwnsChannel(id, found->second)) Apply(found->second);
}

void MixerAudioBackend::Stop(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    if (OwnsChannel(id, found->second)) {
        Mix_HaltChannel(found->second.channel);
        channelOwner_[static_cast<size_t>(found->second.channel)] = 0;
    }
    voices_.erase(found);
}

bool MixerAudioBackend::IsPlaying(VoiceId id) const {
    auto found = voices_.find(id);
    if (found == voices_.end()) return false;
    const Voice& voice = found->second;
    // A looping voice lasts until Stop.
    if (voice.settings.loop) return true;
    return voice.position < voice.length;
}

float MixerAudioBackend::Position(VoiceId id) const {
    auto found = voices_.find(id);
    return found == voices_.end() ? 0.0f : found->second.position;
}

void MixerAudioBackend::Advance(float realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        // Any pitch above 0 moves time at the normal rate, matching what is heard; a paused voice
        // stands still.
        if (voice.settings.pitch > 0.0f) voice.position += realSeconds;
        // With a length of 2, position 2.2 wraps to 0.2. The length check avoids fmod by zero,
        // which gives NaN.
        if (voice.settings.loop && voice.length > 0.0f) voice.position = std::fmod(voice.position, voice.length);
        if (!voice.settings.loop && voice.position >= voice.length) {
            if (OwnsChannel(it->first, voice)) channelOwner_[static_cast<size_t>(voice.channel)] = 0;
            // erase returns the next entry, so the loop steps forward only in the other branch.
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace forecourt
