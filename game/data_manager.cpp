/*
 * Maps typed accessors onto integer entries in the preference store. The file-local helpers do the
 * conversion, and each accessor pair adds its key, with the default on the reading side. No value
 * is kept here, so a read goes to the store each time.
 */
#include "game/data_manager.h"

#include "engine/prefs/prefs.h"
#include "game/key_config.h"
#include "sdk/analytics/tracking_utils.h"

namespace {

int32_t GetInt(const char* key, int32_t def) {
    return static_cast<int32_t>(engine::Prefs::Get().GetInt(key, def));
}

void SetInt(const char* key, int32_t value) { engine::Prefs::Get().SetInt(key, value); }

// The default takes the same 1 / 0 form as a stored value, so one comparison serves both.
bool GetBool(const char* key, bool def) { return GetInt(key, def ? 1 : 0) == 1; }
void SetBool(const char* key, bool value) { SetInt(key, value ? 1 : 0); }

}  // namespace

int32_t DataManager::GetHighestLevel() { return GetInt(KeyConfig::KEY_HIGHEST_LEVEL, 1); }
void DataManager::SetHighestLevel(int32_t level) { SetInt(KeyConfig::KEY_HIGHEST_LEVEL, level); }

int32_t DataManager::GetMaxLevelPass() { return GetInt(KeyConfig::KEY_MAX_LEVEL_PASS, 0); }
// Stores `level` as given, without comparing it with the stored maximum, so a lower value would
// replace a higher one. Each call also sends the event, even for an unchanged level.
void DataManager::SetMaxLevelPass(int32_t level) {
    SetInt(KeyConfig::KEY_MAX_LEVEL_PASS, level);
    TrackingUtils::PushCompletedLevelAF(level);
}

bool DataManager::GetSoundStatus() { return GetBool(KeyConfig::KEY_SOUND, true); }
void DataManager::SetSoundStatus(bool status) { SetBool(KeyConfig::KEY_SOUND, status); }

bool DataManager::GetMusicStatus() { return GetBool(KeyConfig::KEY_MUSIC, true); }
void DataManager::SetMusicStatus(bool status) { SetBool(KeyConfig::KEY_MUSIC, status); }

bool DataManager::GetRateViewStatus() { return GetBool(KeyConfig::KEY_HAS_RATE_5, false); }
void DataManager::SetRateViewStatus(bool status) { SetBool(KeyConfig::KEY_HAS_RATE_5, status); }

int32_t DataManager::GetLastTimeShowRate() { return GetInt(KeyConfig::KEY_LAST_TIME_SHOW_RATE, 0); }
void DataManager::SetLastTimeShowRate(int32_t value) { SetInt(KeyConfig::KEY_LAST_TIME_SHOW_RATE, value); }
