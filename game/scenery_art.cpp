/*
 * Maps scenery picture names to shared sprites. A request goes from FindSceneryArt through
 * FindArtIn, which searches the table, to FindOrPaintSprite, which returns the sprite kept in the
 * resource library or builds and registers it. The name list is derived from the same table, so
 * checking a name and finding its picture cannot disagree.
 */
#include "game/scenery_art.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/render/picture_recipe.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/scenery_paint.h"

namespace {

// The array size must equal the number of rows. More rows would not compile; fewer would leave
// entries with an empty name and a null paint function, which a lookup of an empty name would then
// match.
constexpr std::array<ArtEntry, 40> kEntries{{
    {"Backdrop/Meadow", scenery::PaintMeadow},
    {"Backdrop/Dusk", scenery::PaintDusk},
    {"Backdrop/Night", scenery::PaintNight},
    {"Backdrop/Cave", scenery::PaintCave},
    {"Backdrop/Brick", scenery::PaintBrick},
    {"Backdrop/Forest", scenery::PaintForest},
    {"Backdrop/Factory", scenery::PaintFactory},
    {"Backdrop/Snow", scenery::PaintSnow},
    {"Backdrop/Volcano", scenery::PaintVolcano},
    {"Crate/Back", scenery::PaintCrateBack},
    {"Crate/Front", scenery::PaintCrateFront},
    {"Crate/Glow", scenery::PaintCrateGlow},
    {"Beam", scenery::PaintBeam},
    {"Rope", scenery::PaintRope},
    {"Hook", scenery::PaintHook},
    {"Plate", scenery::PaintPlate},
    {"Finger", scenery::PaintFinger},
    {"Item/Star", scenery::PaintStar},
    {"Item/Coin", scenery::PaintCoin},
    {"Item/Ruby", scenery::PaintRuby},
    {"Item/Emerald", scenery::PaintEmerald},
    {"Item/Sapphire", scenery::PaintSapphire},
    {"Icon/StarEmpty", scenery::PaintIconStarEmpty},
    {"Icon/Star", scenery::PaintIconStar},
    {"Icon/CoinEmpty", scenery::PaintIconCoinEmpty},
    {"Icon/Coin", scenery::PaintIconCoin},
    {"Slot/Ruby", scenery::PaintSlotRuby},
    {"Slot/RubyLit", scenery::PaintSlotRubyLit},
    {"Slot/Emerald", scenery::PaintSlotEmerald},
    {"Slot/EmeraldLit", scenery::PaintSlotEmeraldLit},
    {"Slot/Sapphire", scenery::PaintSlotSapphire},
    {"Slot/SapphireLit", scenery::PaintSlotSapphireLit},
    {"Plaque", scenery::PaintPlaque},
    {"Switch/Closed", scenery::PaintSwitchClosed},
    {"Switch/Open", scenery::PaintSwitchOpen},
    {"Bar", scenery::PaintBar},
    {"Platform", scenery::PaintPlatform},
    {"Rock/ColumnTop", scenery::PaintColumnTop},
    {"Rock/ColumnDrum", scenery::PaintColumnDrum},
    {"Rock/ColumnFoot", scenery::PaintColumnFoot},
}};

constexpr auto kNames = ArtNames(kEntries);

}  // namespace

std::span<const std::string_view> SceneryArtNames() { return kNames; }

bool IsSceneryArtName(std::string_view name) { return std::find(kNames.begin(), kNames.end(), name) != kNames.end(); }

std::shared_ptr<engine::Sprite> FindOrPaintSprite(const std::string& key, float ppu, scenery::Picture (*paint)(float ppu)) {
    using Sprites = engine::ResourceLibrary<engine::Sprite>;
    // A hit ignores ppu and paint, so the first request for a key settles both; a different
    // picture or scale needs a different key.
    if (auto kept = Sprites::Find(key)) return kept;
    // Only the layout now; the pixels when the picture is first drawn.
    const scenery::PictureLayout layout = scenery::MeasurePicture(paint, ppu);
    // The lambda copies paint and ppu because it runs after this function has returned. They are
    // the same values the layout was measured with, so size and pivot fit the pixels painted
    // later.
    auto texture = engine::Texture::FromRecipe(
        engine::MakeRecipe(key, layout.width, layout.height, [paint, ppu] { return paint(ppu).raster; }));
    engine::ResourceLibrary<engine::Texture>::Register(key, texture);
    auto sprite = engine::Sprite::Create(texture, layout.pivot, ppu, {}, key);
    Sprites::Register(key, sprite);
    return sprite;
}

// The table is searched by the bare name and the prefix goes only into the library key: "Beam"
// with the prefix "Scenery/" is kept as "Scenery/Beam". If a name appeared twice, the first row
// would win.
std::shared_ptr<engine::Sprite> FindArtIn(std::span<const ArtEntry> table, std::string_view name,
                                          std::string_view keyPrefix, float ppu) {
    for (const ArtEntry& e : table) {
        if (e.name == name) return FindOrPaintSprite(std::string(keyPrefix) + std::string(name), ppu, e.paint);
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> FindSceneryArt(std::string_view name) {
    return FindArtIn(kEntries, name, "Scenery/", kSceneryPixelsPerUnit);
}

// The scenery table is asked first, so its names hide registered sprites of the same name. An
// empty name matches no row and goes on to the resource lookup.
std::shared_ptr<engine::Sprite> ResolveSpriteName(const engine::Component& owner, const char* field, std::string_view name) {
    if (auto scenery = FindSceneryArt(name)) return scenery;
    return engine::ResolveResourceField<engine::Sprite>(owner, field, name);
}
