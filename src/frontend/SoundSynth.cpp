/*
 * Synthesises short mono effects from a table that pairs each name with a function returning a
 * Voice. Those functions mix tones and noise into the Voice's zeroed buffer by adding, so layers
 * can overlap freely. Make runs the function anew on each call and clamps the mix, and Length
 * measures by calling Make. EncodeWave is independent of the table and packs a buffer of samples
 * into a WAV file in memory.
 */
#include "frontend/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace forecourt {

namespace {

constexpr float kTwoPi = 6.2831853f;

// A buffer of silence to mix into. Its length is rounded down to whole samples: 0.05 s at 22050 Hz
// is 1102.5, so 1102; what a layer would add past the end is lost.
struct Voice {
    std::vector<float> samples;
    explicit Voice(float seconds) : samples(static_cast<size_t>(seconds * SoundSynth::kSampleRate), 0.0f) {}
    float time(size_t i) const { return static_cast<float>(i) / SoundSynth::kSampleRate; }
};

// Quick attack, exponential fall: the shape of a struck or plucked thing.
float Strike(float t, float attack, float decay) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); }

// A tone of `frequency` from `start`, lasting `length`, mixed in.
void AddTone(Voice& v, float start, float length, float frequency, float level, float decay, float harmonics = 0.0f) {
    for (size_t i = 0; i < v.samples.size(); ++i) {
        const float t = v.time(i) - start;
        if (t < 0.0f || t > length) continue;
        const float phase = kTwoPi * frequency * t;
        // The overtone is at three times the frequency and a third of the given strength:
        // harmonics 0.6 adds 0.2 of the base wave.
        const float wave = std::sin(phase) + harmonics * std::sin(3.0f * phase) / 3.0f;
        const float release = std::min(1.0f, (length - t) / 0.01f);  // no click at the cut
        v.samples[i] += level * wave * Strike(t, 0.003f, decay) * release;
    }
}

// Deterministic noise so the sounds are the same on every start.
struct Noise {
    std::uint32_t state = 0x9E3779B9u;
    float Next() {
        // The multiplication relies on unsigned arithmetic wrapping at 32 bits. Dropping the low 8
        // bits, the least random ones of such a generator, leaves 24, which the division maps to
        // 0..2 and the subtraction to -1..1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

void AddNoise(Voice& v, float start, float length, float level, float decay, float smoothing) {
    // A new generator for each layer, so one layer's noise does not depend on what was mixed
    // before it.
    Noise noise;
    float low = 0.0f;
    for (size_t i = 0; i < v.samples.size(); ++i) {
        const float t = v.time(i) - start;
        if (t < 0.0f || t > length) continue;
        // A one-pole low-pass filter: low moves towards each new value by the fraction smoothing.
        // Near 1 the noise stays bright, near 0 it turns into a dull rumble.
        low += (noise.Next() - low) * smoothing;
        v.samples[i] += level * low * Strike(t, 0.001f, decay);
    }
}

Voice Click() {
    Voice v(0.05f);
    AddTone(v, 0, 0.05f, 1900, 0.45f, 0.012f);
    AddNoise(v, 0, 0.02f, 0.25f, 0.004f, 0.6f);
    return v;
}

Voice Coin() {
    Voice v(0.38f);
    AddTone(v, 0.0f, 0.09f, 988, 0.35f, 0.05f, 0.6f);
    // Starts while the first tone still rings (until 0.09 s) and ends with the buffer, 0.07 + 0.31
    // = 0.38 s.
    AddTone(v, 0.07f, 0.31f, 1319, 0.4f, 0.11f, 0.6f);
    return v;
}

Voice Deny() {
    Voice v(0.32f);
    for (float start : {0.0f, 0.17f}) AddTone(v, start, 0.14f, 150, 0.35f, 0.2f, 1.0f);
    // The same two buzzes 7 Hz higher; the pairs drift in and out of phase and sound rough.
    for (float start : {0.0f, 0.17f}) AddTone(v, start, 0.14f, 157, 0.25f, 0.2f, 1.0f);
    return v;
}

Voice HoseClunk() {
    Voice v(0.26f);
    // A heavy nozzle dropping into its holder: a falling thump under a short metallic knock.
    for (size_t i = 0; i < v.samples.size(); ++i) {
        const float t = v.time(i);
        // Falls from 130 at the start towards 70; after 0.03 s it is 70 + 60 / e, about 92.
        const float frequency = 70.0f + 60.0f * std::exp(-t / 0.03f);
        v.samples[i] += 0.6f * std::sin(kTwoPi * frequency * t) * Strike(t, 0.002f, 0.06f);
    }
    AddTone(v, 0.0f, 0.1f, 620, 0.15f, 0.02f, 0.8f);
    AddNoise(v, 0.0f, 0.05f, 0.3f, 0.01f, 0.3f);
    return v;
}

Voice Filling() {
    // Exactly one second with whole cycles of every tone; the noise runs on past the end and its
    // overrun is faded into the start, so the loop joins seamlessly.
    Voice v(1.0f);
    const size_t length = v.samples.size();
    const size_t fade = SoundSynth::kSampleRate / 20;
    std::vector<float> rush(length + fade);
    Noise noise;
    float low = 0.0f;
    for (float& s : rush) {
        low += (noise.Next() - low) * 0.08f;
        s = low;
    }
    for (size_t i = 0; i < fade; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 this is exactly rush[length], the sample that follows the loop's last one, so
        // the jump back continues the noise. The weight then moves to the start's own noise within
        // 1102 samples.
        rush[i] = rush[i] * in + rush[length + i] * (1.0f - in);
    }
    for (size_t i = 0; i < length; ++i) {
        const float t = v.time(i);
        // Swells six times a second, moving the rush between 0.6 and 1 of its level. A frequency
        // that is not a whole number, here or in the hum, would make the loop click.
        const float gurgle = 0.5f + 0.5f * std::sin(kTwoPi * 6.0f * t);
        v.samples[i] = 0.35f * rush[i] * (0.6f + 0.4f * gurgle) + 0.08f * std::sin(kTwoPi * 110.0f * t);
    }
    return v;
}

Voice PumpBeep() {
    Voice v(0.16f);
    AddTone(v, 0.0f, 0.15f, 1760, 0.35f, 0.5f);
    return v;
}

Voice WheelTick() {
    Voice v(0.03f);
    AddTone(v, 0.0f, 0.03f, 3200, 0.3f, 0.006f);
    AddNoise(v, 0.0f, 0.01f, 0.3f, 0.002f, 0.8f);
    return v;
}

// The name is only a view, so it must point at text that outlives the table, as the string
// literals do.
struct Effect {
    std::string_view name;
    Voice (*make)();
};

const std::vector<Effect>& Effects() {
    // Built on the first call, so the table is ready however early another static object asks for
    // it.
    static const std::vector<Effect> effects = {
        {"click", Click},         {"coin", Coin},          {"deny", Deny},          {"hose clunk", HoseClunk},
        {"filling", Filling},     {"pump beep", PumpBeep}, {"wheel tick", WheelTick},
    };
    return effects;
}

}  // namespace

const std::vector<std::string_view>& SoundSynth::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const Effect& effect : Effects()) list.push_back(effect.name);
        return list;
    }();
    return names;
}

bool SoundSynth::Has(std::string_view name) {
    return std::any_of(Effects().begin(), Effects().end(), [&](const Effect& e) { return e.name == name; });
}

std::vector<float> SoundSynth::Make(std::string_view name) {
    for (const Effect& effect : Effects()) {
        if (effect.name != name) continue;
        std::vector<float> samples = effect.make().samples;
        // Layers add up without a limit: the levels in the hose clunk alone come to 0.6 + 0.15 +
        // 0.3 = 1.05.
        for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
        return samples;
    }
    return {};
}

// Synthesises the whole sound to count its samples, so keep the result rather than ask every
// frame; an unknown name gives 0.
float SoundSynth::Length(std::string_view name) {
    return static_cast<float>(Make(name).size()) / static_cast<float>(kSampleRate);
}

std::vector<std::uint8_t> SoundSynth::EncodeWave(const std::vector<float>& samples, int sampleRate) {
    std::vector<std::uint8_t> out;
    // Bytes are written one by one, lowest first, so the file is little-endian on any machine.
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size leaves out the first 8 bytes of the file: 1102 samples are 2204 data bytes, this
    // field says 2240 and the file has 2248.
    put32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // mono 16-bit and must change together.
    put32(static_cast<std::uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(dataBytes);
    // Scaling by 32767 keeps +1 inside the 16-bit range; the casts then carry a negative value's
    // two's complement bits into put16.
    for (float s : samples) put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

}  // namespace forecourt
