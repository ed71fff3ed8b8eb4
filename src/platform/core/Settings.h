#pragma once
// The settings store of the current engine (see SettingsStore): typed values by key, kept in
// memory and written to the "settings" file of the persistent data folder on Save, on pause and
// quit, and at most once a second while there are unsaved changes.
#include <string>
#include <string_view>

namespace forecourt {

class SettingsStore;

class Settings {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Sets made while one lives are routine (see SettingsStore::Routine): flushed at most once a
    // minute on their own.
    class Routine {
    public:
        Routine();
        ~Routine();
        Routine(const Routine&) = delete;
        Routine& operator=(const Routine&) = delete;

    private:
        SettingsStore* store_;
    };
};

// The engine's random generator: one stream for the whole game, seeded from the command line.
class Random {
public:
    // min..maxExclusive-1; min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // min..maxInclusive, both ends possible.
    static float Range(float min, float maxInclusive);
    static float value();
    static void InitState(unsigned long long seed);
};

}  // namespace forecourt
