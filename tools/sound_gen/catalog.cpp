// The clip list and the level targets: effects peak at -1 dBFS; music sits at -16 dBFS RMS and
// ambiences lower, at -22 dBFS, because they play under the gameplay music.
#include "tools/sound_gen/catalog.h"

#include <utility>

#include "tools/sound_gen/ambience.h"
#include "tools/sound_gen/sfx.h"
#include "tools/sound_gen/songs.h"

namespace sound_gen {

namespace {

constexpr double kSfxPeakDb = -1.0;
constexpr double kMusicRmsDb = -16.0;
constexpr double kAmbienceRmsDb = -22.0;

// Set list to true when several clips share one manifest field, as the four screamSounds entries
// do; with the default false, the clip is the field's single value.
ClipRecipe Sfx(std::string path, std::string field, Signal (*render)(), bool list = false) {
    return {"Sfx/" + path, std::move(field), list, ClipKind::OneShot, kSfxPeakDb, render};
}

// The lambda copies the function pointer, so it stays valid after this call returns. The song is
// built and rendered only when render is invoked, which keeps creating the catalog cheap.
ClipRecipe Music(std::string path, std::string field, Song (*song)()) {
    return {"Music/" + path, std::move(field), false,
            ClipKind::Loop,  kMusicRmsDb,      [song] { return RenderSong(song()); }};
}

// Every ambience goes into the same "ambience" field, so the list flag is fixed to true here. The
// files share the Music folder with the songs, so path names must not collide with theirs.
ClipRecipe Ambience(std::string path, Signal (*render)()) {
    return {"Music/" + path, "ambience", true, ClipKind::Loop, kAmbienceRmsDb, render};
}

}  // namespace

const std::vector<ClipRecipe>& Catalog() {
    // Built once, on the first call. The order here is the manifest order, so moving a line also
    // changes the position of a scream or ambience within its list field.
    static const std::vector<ClipRecipe> clips{
        Sfx("ui_click", "uiBtnSound", UiClick),
        Sfx("hand_open", "handOpen", HandOpen),
        Sfx("node_land", "nodeSound", NodeLand),
        Sfx("collect_item", "collectItemSound", CollectItem),
        Sfx("scream_aah", "screamSounds", ScreamAah, true),
        Sfx("scream_waah", "screamSounds", ScreamWaah, true),
        Sfx("scream_yaah", "screamSounds", ScreamYaah, true),
        Sfx("scream_whoa", "screamSounds", ScreamWhoa, true),
        Sfx("drop", "dropHandSound", DropFall),
        Sfx("hit_trap", "hitTrapSound", HitTrap),
        Sfx("win", "winSound", WinFanfare),
        Sfx("lose", "loseSound", LoseTrombone),
        Sfx("switch", "switchSound", SwitchToggle),
        Sfx("trap_explosion", "trapExplosion", TrapExplosion),
        Music("home_screen", "musicHomeScreen", HomeScreenSong),
        Music("gameplay", "musicGamePlay", GamePlaySong),
        Music("level_select", "musicLevelSelect", LevelSelectSong),
        Ambience("ambience_outdoor", AmbienceOutdoor),
        Ambience("ambience_cave", AmbienceCave),
        Ambience("ambience_night", AmbienceNight),
        Ambience("ambience_forest", AmbienceForest),
        Ambience("ambience_factory", AmbienceFactory),
        Ambience("ambience_snow", AmbienceSnow),
        Ambience("ambience_volcano", AmbienceVolcano),
        Sfx("ending_win", "endingWin", EndingWin),
        Sfx("ending_lose", "endingLose", EndingLose),
    };
    // The static vector lives until the program ends, so callers may keep this reference.
    return clips;
}

}  // namespace sound_gen
