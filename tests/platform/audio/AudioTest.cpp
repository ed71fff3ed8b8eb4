/*
 * Checks how long sounds play, which settings reach the audio backend, and how wave files become
 * clips. No sound device is needed: tests move time on with Step or StepSeconds, then ask the
 * source or count the voices of a backend that only keeps time. Changes to a playing source are
 * passed on during a frame, so a step stands between such a change and the check of what the
 * backend was told. The loading tests write their own wave files into a folder under the test's
 * data directory and point the resource root at it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/services/Resources.h"
#include "support/EngineFixture.h"

namespace forecourt {
namespace {

// Keeps the null backend's timing and remembers the settings each voice was last given.
class RecordingBackend final : public AudioBackend {
public:
    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override {
        inner.Start(voice, clip, settings);
        last[voice] = settings;
    }
    void Update(VoiceId voice, const VoiceSettings& settings) override {
        inner.Update(voice, settings);
        last[voice] = settings;
    }
    void Stop(VoiceId voice) override { inner.Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return inner.IsPlaying(voice); }
    float Position(VoiceId voice) const override { return inner.Position(voice); }
    void Advance(float seconds) override { inner.Advance(seconds); }

    NullAudioBackend inner;
    // Stop leaves the entry of a voice in place, so this tells what a voice was last given, not
    // whether it still plays; that is a question for inner.
    std::unordered_map<VoiceId, VoiceSettings> last;
};

class AudioTest : public testing::EngineFixture {
protected:
    // The source belongs to its new game object, so the reference holds until that object is
    // destroyed.
    AudioSource& Source(float clipLength, const Vector3& at = Vector3(0)) {
        GameObject& object = GameObject::Create("speaker");
        object.transform().SetPosition(at);
        AudioSource& source = object.AddComponent<AudioSource>();
        source.clip = AudioClip::Create("beep", clipLength);
        return source;
    }
};

TEST_F(AudioTest, PlayingEndsAfterTheClipLengthInRealTime) {
    struct Case {
        const char* name;
        float pitch;
        float timeScale;
        double stillPlayingAt, stoppedBy;
    };
    // The clip lasts 1 s, so at pitch 2 it ends after 0.5 s, between the checks at 0.45 and 0.55.
    // With the time scale at 0 it still ends after 1 s, because sound follows real time. The
    // checks stand one 0.05 s frame either side of the end.
    const Case cases[] = {
        {"normal pitch", 1.0f, 1.0f, 0.95, 1.05},
        {"double pitch", 2.0f, 1.0f, 0.45, 0.55},
        {"game time stopped", 1.0f, 0.0f, 0.95, 1.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = Source(1.0f);
        source.pitch = c.pitch;
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        StepSeconds(c.stillPlayingAt, 0.05);
        EXPECT_TRUE(source.isPlaying());
        StepSeconds(c.stoppedBy - c.stillPlayingAt, 0.05);
        EXPECT_FALSE(source.isPlaying());
        DestroyImmediate(source.gameObject());
    }
}

// Plays its source in the Update of one frame, and notes in every Update how far it has played
// (-1 once it has ended).
class SpeakerScript : public Component {
public:
    AudioSource* source = nullptr;
    // The default matches no frame, so the script starts nothing until a test gives it a frame
    // number.
    std::int64_t playOnFrame = -1;
    bool noteInUpdate = false;
    std::vector<float> heard;
    void Update() override {
        if (Time::frameCount() == playOnFrame) source->Play();
        if (noteInUpdate) Note();
    }
    void Note() { heard.push_back(source->isPlaying() ? source->time() : -1.0f); }
};

// A sound counts from the moment of the frame it starts in, like every other clock of the
// engine, whether it is started or asked about inside a frame or between frames.
TEST_F(AudioTest, AHalfSecondClipPlaysHalfASecondWhereverItIsStartedOrAskedFrom) {
    struct Case {
        const char* name;
        bool playInUpdate, askInUpdate;
    };
    const Case cases[] = {
        {"started and asked between frames", false, false},
        {"started in Update, asked between frames", true, false},
        {"started between frames, asked in Update", false, true},
        {"started and asked in Update", true, true},
    };
    // An eighth of a second has an exact binary form, so the times add up without rounding and the
    // list of floats can be compared for equality.
    constexpr double kFrame = 0.125;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& source = Source(0.5f);
        auto& script = source.gameObject().AddComponent<SpeakerScript>();
        script.source = &source;
        Step(1, kFrame);  // the script starts
        // Started at the moment of this frame: in its Update, or just after it.
        if (c.playInUpdate) {
            // The next Step runs the frame with this number, so the sound starts within that
            // frame's Update.
            script.playOnFrame = Time::frameCount() + 1;
            Step(1, kFrame);
        } else {
            Step(1, kFrame);
            source.Play();
        }
        // Switched on only after the starting frame, so in all four cases the first note is taken
        // one frame after the start.
        script.noteInUpdate = c.askInUpdate;
        for (int frame = 0; frame < 4; ++frame) {
            Step(1, kFrame);
            if (!c.askInUpdate) script.Note();
        }
        // The fourth frame reaches 4 * 0.125 = 0.5 s, the full length of the clip, so it is noted
        // as ended and not as 0.5.
        EXPECT_EQ(script.heard, (std::vector<float>{0.125f, 0.25f, 0.375f, -1.0f}));
        DestroyImmediate(source.gameObject());
    }
}

// Headless the voices only keep time, and a source tells its voices only what changed: a pitch
// set between frames still reaches its own voice and its one-shots at the end of the next frame,
// so the frame after runs at it.
TEST_F(AudioTest, OnTheSilentBackendAPitchSetMidPlayReachesEveryVoiceOfTheSource) {
    AudioSource& engineHum = Source(100.0f);
    engineHum.loop = true;
    engineHum.Play();
    const AudioClipPtr door = AudioClip::Create("door", 1.0f);
    engineHum.PlayOneShot(door);
    // A cast to a reference throws when the type does not fit, so the test fails here if the
    // engine is not on the silent backend.
    const auto& voices = dynamic_cast<const NullAudioBackend&>(engine().System<AudioSystem>().backend());
    StepSeconds(0.25, 0.05);
    EXPECT_NEAR(engineHum.time(), 0.25f, 1e-3f);
    engineHum.pitch = 3.0f;  // the door's last 0.7 s pass in 0.23 s
    StepSeconds(0.2, 0.05);
    // The first of the four frames still runs at pitch 1 and adds 0.05; the other three add 3 *
    // 0.15 = 0.45. The door stands at 0.75 of its 1 s by then, so it is still counted, and the
    // next two frames take it past its end.
    EXPECT_NEAR(engineHum.time(), 0.25f + 0.05f + 3.0f * 0.15f, 1e-3f);
    EXPECT_EQ(voices.voiceCount(), 2u);
    StepSeconds(0.1, 0.05);
    EXPECT_EQ(voices.voiceCount(), 1u) << "the door has ended";
    StepSeconds(1.0, 0.05);
    engineHum.pitch = 0.5f;
    StepSeconds(1.0, 0.05);
    // Pitch 3 held for 0.15 + 0.1 + 1.0 s and for one more frame after the change to 0.5, 1.3 s in
    // all; the remaining 0.95 s run at half speed.
    EXPECT_NEAR(engineHum.time(), 0.25f + 0.05f + 3.0f * 1.3f + 0.5f * 0.95f, 1e-3f);
}

TEST_F(AudioTest, LoopMuteStopAndDisable) {
    AudioSource& looped = Source(0.5f);
    looped.loop = true;
    looped.mute = true;
    looped.Play();
    StepSeconds(2.0, 0.05);
    EXPECT_TRUE(looped.isPlaying());  // muted sources still play
    looped.Stop();
    EXPECT_FALSE(looped.isPlaying());

    looped.Play();
    looped.gameObject().SetActive(false);
    EXPECT_FALSE(looped.isPlaying());
    // Playing on a hidden object starts nothing and leaves a warning in the log, so a caller that
    // forgot to show the object can be found.
    looped.Play();  // refused while hidden
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "cannot play while it is disabled"));
}

// The window's sound device opens a frame or more after the scene started on the silent backend.
TEST_F(AudioTest, LoopsCarryOverToABackendSetLaterAndShortSoundsDoNot) {
    AudioSource& hum = Source(0.5f);
    hum.loop = true;
    hum.Play();
    AudioSource& beep = Source(0.5f);
    beep.Play();
    Step();
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, which hands over ownership but leaves the object where it is. The
    // reference holds as long as the audio system keeps this backend.
    RecordingBackend& device = *backend;
    engine().System<AudioSystem>().SetBackend(std::move(backend));
    EXPECT_TRUE(hum.isPlaying());
    EXPECT_FALSE(beep.isPlaying());
    EXPECT_EQ(device.inner.voiceCount(), 1u);
    StepSeconds(2.0, 0.05);
    EXPECT_TRUE(hum.isPlaying()) << "still looping on the new backend";
}

TEST_F(AudioTest, OneShotsOverlapWithoutTouchingTheSourceClip) {
    auto backend = std::make_unique<RecordingBackend>();
    NullAudioBackend& voices = backend->inner;
    engine().System<AudioSystem>().SetBackend(std::move(backend));
    AudioSource& source = Source(1.0f);
    const AudioClipPtr coin = AudioClip::Create("coin", 0.3f);
    // The same clip twice gives two voices at once. They do not count for isPlaying(), which
    // speaks of the source's own clip, and both are gone after 0.4 s because the clip lasts 0.3 s.
    source.PlayOneShot(coin);
    source.PlayOneShot(coin);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(voices.voiceCount(), 2u);
    StepSeconds(0.4, 0.05);
    EXPECT_EQ(voices.voiceCount(), 0u);
}

TEST_F(AudioTest, VolumeMuteAndDistanceReachTheBackend) {
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& recorded = *backend;
    engine().System<AudioSystem>().SetBackend(std::move(backend));
    GameObject::Create("ears").AddComponent<AudioListener>();

    AudioSource& flat = Source(10.0f, Vector3(20, 0, 0));
    flat.volume = 0.5f;
    AudioSource& spatial = Source(10.0f, Vector3(20, 0, 0));
    spatial.spatialBlend = 1.0f;
    spatial.minDistance = 2.0f;
    flat.Play();
    spatial.Play();
    Step(1);
    // Voices are numbered from 1 in the order they were started, so flat is 1 and spatial is 2.
    // Changing the order of the Play calls above would swap the two.
    const VoiceSettings& heardFlat = recorded.last.at(1);
    const VoiceSettings& heardSpatial = recorded.last.at(2);
    EXPECT_FLOAT_EQ(heardFlat.gain, 0.5f);
    EXPECT_FLOAT_EQ(heardFlat.pan, 0.0f);
    // Past minDistance the gain falls as minDistance / distance, here 2 / 20 = 0.1. The flat
    // source stands at the same place but keeps its full 0.5 and stays in the middle.
    EXPECT_NEAR(heardSpatial.gain, 2.0f / 20.0f, 1e-5f);
    EXPECT_NEAR(heardSpatial.pan, 1.0f, 1e-5f);  // to the listener's right

    flat.mute = true;
    Step(1);
    EXPECT_FLOAT_EQ(recorded.last.at(1).gain, 0.0f);
}

// The options screen's three volumes: the master over both kinds, each other over its own kind,
// taken by playing voices at the end of the frame they change in.
TEST_F(AudioTest, MasterEffectsAndAmbienceVolumesApplyToPlayingVoicesAtOnce) {
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& recorded = *backend;
    AudioSystem& audio = engine().System<AudioSystem>();
    audio.SetBackend(std::move(backend));
    AudioSource& effect = Source(10.0f);
    AudioSource& ambience = Source(10.0f);
    ambience.isAmbience = true;
    ambience.loop = true;
    effect.Play();
    ambience.Play();
    struct Case {
        float master, effects, ambience;
        float heardEffect, heardAmbience;
    };
    // The volumes multiply: with the master at 0.5, effects at 0.4 are heard at 0.2 and ambience
    // at 0.8 is heard at 0.4.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {0.5f, 1.0f, 1.0f, 0.5f, 0.5f},
        {1.0f, 0.2f, 1.0f, 0.2f, 1.0f},
        {1.0f, 1.0f, 0.3f, 1.0f, 0.3f},
        {0.5f, 0.4f, 0.8f, 0.2f, 0.4f},
        {0.0f, 1.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.master << " " << c.effects << " " << c.ambience);
        audio.SetVolumes(c.master, c.effects, c.ambience);
        Step(1);
        EXPECT_NEAR(recorded.last.at(1).gain, c.heardEffect, 1e-6f);
        EXPECT_NEAR(recorded.last.at(2).gain, c.heardAmbience, 1e-6f);
    }
}

// ---------------------------------------------------------------- loading

class AudioLoadingTest : public AudioTest {
protected:
    // The resource root is shared by the whole process, so the old one is saved before the body
    // replaces it and put back by the destructor; later tests would otherwise look in this test's
    // folder.
    AudioLoadingTest() : previousRoot_(Resources::Root()) {
        std::filesystem::create_directories(dataDir().path() / "assets" / "Sounds");
        Resources::SetRoot(dataDir().path() / "assets");
    }
    ~AudioLoadingTest() override { Resources::SetRoot(previousRoot_); }

    // Builds a silent 16-bit wave file in memory. Other tests damage it by position, so its layout
    // must stay: the LIST chunk starts at byte 12, the fmt chunk at 24 with its byte rate at 40,
    // the data chunk at 48 with its size at 52, and the samples at 56.
    static std::vector<unsigned char> Wave(std::uint32_t sampleRate, std::uint16_t channels, std::uint32_t frames) {
        const std::uint16_t bytesPerSample = 2;
        const std::uint32_t dataSize = frames * channels * bytesPerSample;
        std::vector<unsigned char> bytes;
        auto text = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            bytes.push_back(static_cast<unsigned char>(v));
            bytes.push_back(static_cast<unsigned char>(v >> 8));
        };
        text("RIFF");
        u32(36 + dataSize);
        text("WAVE");
        text("LIST");  // a chunk the loader must step over
        // The size says 3 while 4 bytes follow, because chunks are padded to an even length. A
        // loader that steps on by 3 would look for the fmt tag one byte too early.
        u32(3);
        bytes.insert(bytes.end(), {'a', 'b', 'c', 0});  // odd size, padded
        text("fmt ");
        u32(16);
        u16(1);
        u16(channels);
        u32(sampleRate);
        // Bytes per second, which turn the data size into a length: 4000 mono frames at 8000 Hz
        // are 8000 bytes at 16000 a second, so 0.5 s.
        u32(sampleRate * channels * bytesPerSample);
        u16(static_cast<std::uint16_t>(channels * bytesPerSample));
        u16(16);
        text("data");
        u32(dataSize);
        bytes.resize(bytes.size() + dataSize, 0);
        return bytes;
    }
    void Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::ofstream out(dataDir().path() / "assets" / "Sounds" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path previousRoot_;
};

TEST_F(AudioLoadingTest, FolderGivesEveryGoodClipByNameWithItsLength) {
    Write("coin.wav", Wave(8000, 1, 4000));         // 0.5 s
    // 44100 frames at 22050 a second last 2 s; the second channel doubles the bytes and the byte
    // rate alike, so the length stays.
    Write("filling.wav", Wave(22050, 2, 44100));    // 2 s
    Write("notes.txt", {'h', 'i'});
    const auto clips = AudioClipLoader::LoadFolder("Sounds");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "coin");
    EXPECT_FLOAT_EQ(clips[0]->length(), 0.5f);
    EXPECT_EQ(clips[1]->name(), "filling");
    EXPECT_FLOAT_EQ(clips[1]->length(), 2.0f);
    EXPECT_FLOAT_EQ(AudioClipLoader::Load("Sounds", "filling")->length(), 2.0f);
    EXPECT_EQ(AudioClipLoader::Load("Sounds", "missing"), nullptr);
    // A path that leads out of the resource root gives an empty list.
    EXPECT_TRUE(AudioClipLoader::LoadFolder("../outside").empty());
}

TEST_F(AudioLoadingTest, DamagedFilesAreLeftOutWithTheFileAndFault) {
    std::vector<unsigned char> noFormat = Wave(8000, 1, 10);
    // Without its tag the chunk is one more unknown chunk to step over, so the loader meets the
    // data before any format.
    std::copy_n("junk", 4, noFormat.begin() + 24);  // the fmt chunk's tag
    std::vector<unsigned char> zeroRate = Wave(8000, 1, 10);
    std::fill_n(zeroRate.begin() + 40, 4, 0);  // byte rate
    std::vector<unsigned char> cut = Wave(8000, 1, 10);
    // The body of the fmt chunk covers bytes 32 to 47, so the file stops after the sample rate,
    // with the byte rate and the rest gone.
    cut.resize(40);  // ends inside the fmt chunk
    struct Case {
        const char* file;
        std::vector<unsigned char> bytes;
        const char* fault;
    };
    const Case cases[] = {
        {"empty.wav", {}, "empty.wav: header"},
        {"text.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '!', '!'}, "text.wav: header"},
        {"nofmt.wav", noFormat, "nofmt.wav: data chunk: comes before the fmt chunk"},
        {"zero.wav", zeroRate, "zero.wav: fmt chunk"},
        {"cut.wav", cut, "cut.wav: fmt chunk: cut short"},
    };
    for (const Case& c : cases) Write(c.file, c.bytes);
    Write("good.wav", Wave(8000, 1, 800));
    const auto clips = AudioClipLoader::LoadFolder("Sounds");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->name(), "good");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(log().Contains(LogLevel::Warning, c.fault));
    }
}

// A clip's length decides how long its one-shot object lives, so it must be the sound's own.
TEST_F(AudioLoadingTest, ADataChunkCutShortIsMeasuredByWhatIsThereWithAWarning) {
    std::vector<unsigned char> cut = Wave(8000, 1, 8000);  // declares 1 s
    // 8000 frames are 16000 bytes; 4000 of them stay, which at 16000 bytes a second is 0.25 s,
    // while the header still declares the full size.
    cut.resize(cut.size() - 12000);                        // holds 0.25 s
    std::vector<unsigned char> streamed = Wave(8000, 1, 4000);
    // The 4000 frames take the last 8000 bytes, and the four before them are the data size. Filled
    // with 0xFF it declares about 4 GB, so the length has to come from the bytes present: 8000 /
    // 16000 = 0.5 s.
    std::fill_n(streamed.end() - 8000 - 4, 4, 0xFF);  // the size a streaming writer leaves
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        float seconds;
    };
    const Case cases[] = {{"cut", cut, 0.25f}, {"streamed", streamed, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string(c.name) + ".wav", c.bytes);
        const AudioClipPtr clip = AudioClipLoader::Load("Sounds", c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), c.seconds);
        EXPECT_TRUE(log().Contains(LogLevel::Warning, std::string(c.name) + ".wav: data chunk: holds"));
    }
}

}  // namespace
}  // namespace forecourt
