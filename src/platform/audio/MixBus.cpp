/*
 * Mixes voices into a stereo block and limits its peaks. Start, Update and Stop only edit the
 * voice table; the work happens in Render, which first adds each voice to the output and then runs
 * the sum frame by frame through bus gain, high-pass filter and limiter. Voice positions, filter
 * memory, delay line and limiter gain carry over between calls, so consecutive blocks join without
 * a seam and the block size may vary.
 */
#include "platform/audio/MixBus.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

namespace {

constexpr float kReleaseSeconds = 0.15f;

// NaN or infinity must not reach the sum, because the filter feeds its own output back and would
// keep it.
float Sound(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// Equal-power pan: a sound keeps its loudness as it moves from one side to the other.
void PanGains(const VoiceSettings& settings, float& left, float& right) {
    const float gain = std::max(Sound(settings.gain, 0.0f), 0.0f);
    // Maps pan -1..1 to an angle of 0..pi/2. Pan 0 gives pi/4, so each side gets about 0.707 of
    // the gain; pan -1 gives 0, all of it left.
    const float angle = (std::clamp(Sound(settings.pan, 0.0f), -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    left = gain * std::cos(angle);
    right = gain * std::sin(angle);
}

}  // namespace

// The rate is held to at least 1 so the divisions stay finite. The attack factor closes about 99%
// of the gap to a lower gain (1 - e^-5) in kLookahead steps. The delay line starts as silence,
// which is what the first 64 frames put out.
MixBus::MixBus(int sampleRate)
    : sampleRate_(std::max(sampleRate, 1)),
      releasePerFrame_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))),
      dcPole_(std::exp(-2.0f * 3.14159265f * 10.0f / static_cast<float>(std::max(sampleRate, 1)))),
      attackPerFrame_(1.0f - std::exp(-5.0f / static_cast<float>(kLookahead))),
      need_(kLookahead, 1.0f),
      delayed_(kLookahead * 2, 0.0f) {}

void MixBus::SetBusGain(float gain) { busGain_ = std::max(Sound(gain, kDefaultBusGain), 0.0f); }

void MixBus::Start(VoiceId id, Samples samples, const VoiceSettings& settings) {
    // emplace would keep an existing entry, so a reused id is erased first and begins again at
    // position 0. Empty samples therefore also end the old voice, and Render can count on a length
    // above zero.
    voices_.erase(id);
    if (!samples || samples->empty()) return;
    Voice voice;
    voice.samples = std::move(samples);
    voice.settings = settings;
    voices_.emplace(id, std::move(voice));
}

void MixBus::Update(VoiceId id, const VoiceSettings& settings) {
    if (auto found = voices_.find(id); found != voices_.end()) found->second.settings = settings;
}

void MixBus::Stop(VoiceId id) { voices_.erase(id); }

void MixBus::Render(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    if (frames == 0) return;
    const float step = 1.0f / static_cast<float>(frames);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        float targetLeft = 0.0f;
        float targetRight = 0.0f;
        PanGains(voice.settings, targetLeft, targetRight);
        // A new voice starts at its full gain; gliding up from 0 would soften its attack.
        if (voice.fresh) {
            voice.left = targetLeft;
            voice.right = targetRight;
            voice.fresh = false;
        }
        // A pitch of zero or below holds the voice where it is: it adds nothing, but stays in the
        // table and does not end.
        const double rate = std::max(Sound(voice.settings.pitch, 1.0f), 0.0f);
        const std::vector<float>& samples = *voice.samples;
        const double length = static_cast<double>(samples.size());
        bool ended = false;
        if (rate > 0.0) {
            for (std::size_t frame = 0; frame < frames; ++frame) {
                // Checked before reading, so the index below stays inside the buffer even when a
                // high pitch jumps past the end. In a loop of 100 samples, position 100.5 wraps to
                // 0.5 and keeps its fraction.
                if (voice.position >= length) {
                    if (!voice.settings.loop) {
                        ended = true;
                        break;
                    }
                    voice.position = std::fmod(voice.position, length);
                }
                const auto at = static_cast<std::size_t>(voice.position);
                const float part = static_cast<float>(voice.position - static_cast<double>(at));
                std::size_t next = at + 1;
                // A loop reads its first sample after its last, so the seam is as smooth as the clip.
                if (next >= samples.size()) next = voice.settings.loop ? 0 : at;
                const float value = samples[at] + (samples[next] - samples[at]) * part;
                // Reaches 1 on the block's last frame, so the glide ends exactly on the target
                // that is stored as the next block's start. With 4 frames the steps are 0.25, 0.5,
                // 0.75 and 1.
                const float mix = static_cast<float>(frame + 1) * step;
                out[frame * 2] += value * (voice.left + (targetLeft - voice.left) * mix);
                out[frame * 2 + 1] += value * (voice.right + (targetRight - voice.right) * mix);
                voice.position += rate;
            }
        }
        voice.left = targetLeft;
        voice.right = targetRight;
        it = ended ? voices_.erase(it) : std::next(it);
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int side = 0; side < 2; ++side) {
            float& value = out[frame * 2 + static_cast<std::size_t>(side)];
            const float in = value * busGain_;
            // A steady input cancels against its previous value and the remembered output decays
            // by dcPole_ each frame, which removes a constant offset.
            value = in - lastIn_[side] + dcPole_ * lastOut_[side];
            lastIn_[side] = in;
            lastOut_[side] = value;
        }
        float& left = out[frame * 2];
        float& right = out[frame * 2 + 1];
        // The gain each frame would need, kept for as long as the frame waits in the delay: the
        // limiter turns down ahead of a peak, so the waveform keeps its shape rather than being
        // squared off at the ceiling sample by sample.
        const float peak = std::max(std::abs(left), std::abs(right));
        // A peak of 1.262 needs a gain of 0.5 to land on the ceiling of 0.631.
        need_[cursor_] = peak > kCeiling ? kCeiling / peak : 1.0f;
        // This slot was written kLookahead frames ago, so it must be read before the new frame
        // replaces it.
        const float waiting[2] = {delayed_[cursor_ * 2], delayed_[cursor_ * 2 + 1]};
        delayed_[cursor_ * 2] = left;
        delayed_[cursor_ * 2 + 1] = right;
        cursor_ = (cursor_ + 1) % kLookahead;
        const float target = *std::min_element(need_.begin(), need_.end());
        float gain = limiterGain_;
        // Falls at the fast attack rate and recovers at the slow release rate.
        gain = target < gain ? gain + (target - gain) * attackPerFrame_ : gain + (target - gain) * releasePerFrame_;
        // Whatever the smoothing, the frame leaving now is under the ceiling.
        const float leaving = std::max(std::abs(waiting[0]), std::abs(waiting[1]));
        // The leaving frame's own need was just overwritten and the attack only approaches its
        // target, so the limit is enforced here once more.
        if (leaving * gain > kCeiling) gain = kCeiling / leaving;
        limiterGain_ = gain;
        left = waiting[0] * gain;
        right = waiting[1] * gain;
    }
}

}  // namespace forecourt
