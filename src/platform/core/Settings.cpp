/*
 * Forwards the static settings and random calls to the store and generator of whichever engine is
 * current at the time of the call. Nothing is cached here except in a Routine, which holds on to
 * its store, so an engine must be current before any of these are used.
 */
#include "platform/core/Settings.h"

#include "platform/core/Engine.h"
#include "platform/services/RandomGenerator.h"
#include "platform/services/SettingsStore.h"

namespace forecourt {

namespace {
SettingsStore& Store() { return Engine::Current().settings(); }
}  // namespace

bool Settings::HasKey(std::string_view key) { return Store().HasKey(key); }
int Settings::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float Settings::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Settings::GetString(std::string_view key, std::string defaultValue) {
    return Store().GetString(key, std::move(defaultValue));
}
void Settings::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Settings::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Settings::DeleteAll() { Store().DeleteAll(); }
void Settings::Save() { Store().Save(); }
// Keeps the store it began on, so the matching EndRoutine reaches that same store; the store must
// outlive this object.
Settings::Routine::Routine() : store_(&Store()) { store_->BeginRoutine(); }
Settings::Routine::~Routine() { store_->EndRoutine(); }

int Random::Range(int min, int maxExclusive) { return Engine::Current().random().Range(min, maxExclusive); }
// The argument types pick the overload: Range(0, 1) is the whole-number one and gives only 0,
// while Range(0.0f, 1.0f) gives fractions.
float Random::Range(float min, float maxInclusive) { return Engine::Current().random().Range(min, maxInclusive); }
float Random::value() { return Engine::Current().random().Value(); }
void Random::InitState(unsigned long long seed) { Engine::Current().random().Seed(seed); }

}  // namespace forecourt
