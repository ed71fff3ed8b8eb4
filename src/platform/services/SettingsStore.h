#pragma once
// The engine's key-value store: int, float and string values under string keys. Sets change only
// memory; the file is written by Save (the engine calls it on pause and quit, and SaveIfDue every
// frame), always through WriteFileSafely. Loading never loses the player's data: a damaged file is
// set aside and the backup tried; a file that cannot be read at all (a disk error, no permission)
// is left alone, reported by loadFailure(), and the store then refuses to write over it.
#include <algorithm>
#include <functional>
#include <cstddef>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/FileReader.h"
#include "platform/services/SafeFile.h"

namespace forecourt {

using SettingValue = std::variant<int, float, std::string>;

class SettingsStore {
public:
    // An empty path keeps the store in memory only; Save then succeeds without writing.
    explicit SettingsStore(std::filesystem::path file = {});

    const std::filesystem::path& file() const { return file_; }

    // Replaces the contents with the file's, as described above. A missing file (and no backup)
    // gives an empty store without a warning.
    void Load();
    // Set when Load met a settings file (or backup) it could not read; nothing is saved then.
    const std::optional<UnreadableFile>& loadFailure() const { return loadFailure_; }

    bool HasKey(std::string_view key) const;
    // A value stored with another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;

    // A set replaces a value of any type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // While sealed, sets and DeleteKey change nothing: a game that is being replaced (New game)
    // must not write its wallet or money boxes into the next game's store while its objects wind
    // down. DeleteAll, Save and the reads work as ever. The engine unseals when the next scene
    // load has ended the old scenes.
    void Seal() { sealed_ = true; }
    void Unseal() { sealed_ = false; }
    bool sealed() const { return sealed_; }

    // Writes the file when its contents would change; clears dirty only on success. A failure is
    // logged and the data stays in memory.
    FileWriteResult Save();
    // True while memory holds changes the file does not.
    bool dirty() const { return dirty_; }
    // Changes made while a Routine lives are the kind that accrue every frame (the money boxes'
    // amounts and moments, kept so that the next start counts on from what is on disk): alone
    // they are flushed at most once a minute; any other change, Save, pause and quit take them
    // along at once.
    class Routine {
    public:
        explicit Routine(SettingsStore& store) : store_(store) { store_.BeginRoutine(); }
        ~Routine() { store_.EndRoutine(); }
        Routine(const Routine&) = delete;
        Routine& operator=(const Routine&) = delete;

    private:
        SettingsStore& store_;
    };
    static constexpr double kSecondsBetweenRoutineSaves = 60.0;
    void BeginRoutine() { ++routineDepth_; }
    void EndRoutine() { --routineDepth_; }

    // Saves while dirty, a second after the first unsaved change and at most once per second of
    // the caller's real clock (a minute for routine changes alone, see Routine). The contents are taken at once; the file is written on a thread of
    // its own (two fsyncs have no place in a frame), and what came of it is taken in at the next
    // call, Save or FinishPendingWrite: a failure makes the store dirty again and is logged.
    void SaveIfDue(double realSeconds);
    // Waits for the write SaveIfDue started, if any, and takes in its outcome.
    void FinishPendingWrite();

    // For a write that goes to the file by another road (WriteFilesTogether): the text to write,
    // with any write under way finished first, and then the news that the file now holds it.
    std::string TextToWrite();
    void NoteWritten(const std::string& text);
    // Removes `file` once the store's file has next been written (a journal that must outlive
    // the failed write of this file, and not a moment longer).
    void RemoveAfterNextWrite(std::filesystem::path file);

    std::size_t size() const { return values_.size(); }

    // Calls f(std::string_view key, const SettingValue& value) for every entry in key order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry* entry : SortedEntries()) {
            f(std::string_view(entry->first), entry->second);
        }
    }

    // The file format, exposed for tests and tools. Parse replaces the contents only on success.
    static std::string Serialize(const SettingsStore& store);
    struct ParseResult {
        bool ok = false;
        std::string error;  // which line and what is wrong with it
    };
    ParseResult Parse(std::string_view text);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, SettingValue, KeyHash, std::equal_to<>>;
    using Entry = Map::value_type;

    std::vector<const Entry*> SortedEntries() const;
    const SettingValue* Find(std::string_view key) const;
    template <class T>
    void Set(std::string_view key, T&& value);
    enum class LoadOutcome { Loaded, Missing, Damaged, Failed };
    LoadOutcome LoadFrom(const std::filesystem::path& path);
    void LogFailedSave(const std::string& error);

    std::filesystem::path file_;
    Map values_;
    bool dirty_ = false;
    // Some unsaved change was made outside a Routine.
    bool urgent_ = false;
    int routineDepth_ = 0;
    std::optional<double> routineSince_;
    void MarkChanged() {
        dirty_ = true;
        if (routineDepth_ == 0) urgent_ = true;
    }
    void MarkClean() {
        dirty_ = false;
        urgent_ = false;
        dirtySince_.reset();
        routineSince_.reset();
    }
    bool sealed_ = false;
    std::optional<double> lastSaveAttempt_;
    std::optional<double> dirtySince_;
    // What the file holds, as far as this store knows: set by a load of the main file and by
    // every successful write.
    std::optional<std::string> savedText_;
    struct PendingWrite {
        std::string text;
        std::future<FileWriteResult> result;  // from std::async: its destruction waits for the write
    };
    std::optional<PendingWrite> pending_;
    void TakePendingWrite(bool wait);
    std::string lastLoggedSaveError_;
    std::optional<UnreadableFile> loadFailure_;
    std::optional<std::filesystem::path> removeAfterWrite_;
    void Written(std::string text);
};

}  // namespace forecourt
