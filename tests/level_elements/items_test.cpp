// Collectibles in a running game: touched by a dragged hand or the falling body, their flight into
// the icon or their slot, the win check's wait for them, and what the end of a game hides.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "level_elements/items/item_different_group.h"
#include "level_elements/items/item_normal.h"
#include "level_elements/items/item_piece.h"
#include "level_elements/items/item_same_group.h"
#include "game/level_dump.h"
#include "tests/game/game_fixture.h"

namespace {

using engine::Vec2;

// Gives a JSON array ready to paste into level text. %g prints at most six significant digits, so
// {-1, 1.2f} becomes "[-1, 1.2]" without the tail a float gains when widened to double.
std::string At(Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "[%g, %g]", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

std::string Star(Vec2 p) { return R"({"prefab": "Prefabs/Star", "name": "Star", "position": )" + At(p) + "}"; }
const std::string kIcon = R"({"prefab": "Prefabs/ItemIcon", "name": "Icon", "position": [3, 6]})";
// The names here must match objects placed in the same level, so a test using these fields also
// passes a Star() and kIcon as children.
const std::string kStarFields = R"({"items": ["Star"], "spItems": "Icon", "spItemActive": "Icon/Star"})";

/// Three gems at `at[i]` with their slots in a row; gem i belongs in slot i.
std::string Gems(const std::vector<Vec2>& at) {
    // The order is the index that ties everything together: gem i, slot i and lit sprite i stand
    // at the same place in the three lists below. `at` needs at least three points.
    const char* kinds[] = {"Ruby", "Emerald", "Sapphire"};
    std::string children, slots;
    for (size_t i = 0; i < 3; ++i) {
        const std::string kind = kinds[i];
        // Gems fill an array of their own, so the first has no comma before it. Each slot follows
        // the "Gems" object in the caller's list and therefore starts with one.
        children += std::string(i ? "," : "") + R"({"prefab": "Prefabs/Gem", "name": ")" + kind + R"(", "position": )" +
                    At(at[i]) + R"(, "overrides": {"SceneryArt.art": "Item/)" + kind + R"("}})";
        // Slot i stands at x = -3 + i, y = -4, so the three are at -3, -2 and -1.
        slots += R"(,{"prefab": "Prefabs/GemSlot", "name": "Slot)" + kind + R"(", "position": )" +
                 At({-3.0f + static_cast<float>(i), -4}) + R"(, "overrides": {"SceneryArt.art": "Slot/)" + kind + R"("}})";
    }
    // Gems are named by path, "Gems/Ruby", because they are children of this object, while the
    // slots are its siblings and go by plain name. The result is four objects without outer
    // brackets, which Start adds.
    return R"({"name": "Gems", "components": [{"type": "ItemDifferentGroup",
        "listItemDifferentHandlers": ["Gems/Ruby", "Gems/Emerald", "Gems/Sapphire"],
        "listItems": ["SlotRuby", "SlotEmerald", "SlotSapphire"],
        "listSpActive": ["Slot/RubyLit", "Slot/EmeraldLit", "Slot/SapphireLit"]}], "children": [)" +
           children + "]}" + slots;
}

class ItemsTest : public game_test::GameFixture {
protected:
    // The default win box lies far from the character, so a fall ends as a loss unless a test
    // passes a box of its own under the body.
    bool Start(const std::string& children, const std::string& fields, Vec2 winBox = {30, -30}) {
        game_test::LevelDef def = game_test::StandardLevel();
        def.extraChildren = "[" + children + "]";
        def.levelFields = fields;
        def.winBox = winBox;
        WriteLevel(def);
        return StartGame(def.number);
    }
    template <class T>
    T* Find(const std::string& name) const {
        for (engine::Object* o = nullptr; !o;) {
            std::vector<T*> all;
            // Tests look up objects that are already hidden, such as C1 after its landing, so
            // inactive ones must be in the list too.
            level()->object().GetComponentsInChildren<T>(all, true);
            for (T* t : all) {
                if (t->object().name() == name) return t;
            }
            break;
        }
        return nullptr;
    }
    // Only for levels that include kIcon, as the found pointer is dereferenced at once.
    engine::SpriteRenderer& Icon() const { return *Find<engine::SpriteRenderer>("Icon"); }
    /// Drags the left hand (resting at (-1, 0)) along `points`, `frames` a point.
    void Drag(const std::vector<Vec2>& points, int frames = 14) {
        // The press happens on the resting hand and gets a frame of its own before the first move.
        // The pointer stays down when the drag ends.
        Down({-1, 0});
        Frames(1);
        for (Vec2 p : points) {
            Move(p);
            Frames(frames);
        }
    }
    /// With the pointer down, follows the bobbing object `name` with the finger for `frames` frames.
    void Chase(const std::string& name, int frames = 16) {
        // The object is looked up once, but its position is read again before every frame, so the
        // finger keeps up with the bobbing.
        const engine::Object* target = &Find<engine::Component>(name)->object();
        for (int f = 0; f < frames; ++f) {
            Move(target->transform().position().xy());
            Frames(1);
        }
    }
};

TEST_F(ItemsTest, AHandCollectsANormalItemOnceAndItFliesIntoTheIcon) {
    ASSERT_TRUE(Start(Star({-1, 1.2f}) + "," + kIcon, kStarFields));
    ItemNormal* star = Find<ItemNormal>("Star");
    // Kept from before the touch, so the test can tell a real change of picture from an icon that
    // was lit all along.
    const auto unlit = Icon().sprite;
    Drag({{-1, 1.3f}});
    ASSERT_TRUE(star->isActivated);
    EXPECT_EQ(Count("Collect item col = LeftHand"), 1);
    EXPECT_EQ(Icon().sprite, level()->spItemActive) << "the icon lights at the touch";
    EXPECT_NE(Icon().sprite, unlit);
    EXPECT_TRUE(star->object().activeSelf()) << "still on its way";
    Frames(30);
    EXPECT_FALSE(star->object().activeSelf()) << "gone once it reached the icon";
    // The hand leaves and passes the star's place a second time. The count uses the shorter text
    // "Collect item", so a second pick-up by any collider would show.
    Drag({{-1, 0}, {-1, 1.3f}});
    EXPECT_EQ(Count("Collect item"), 1) << "a collected item cannot be collected again";
}

// The falling body (tag "Player") collects what it passes through, and a landing in the box wins
// only with every item collected.
TEST_F(ItemsTest, TheWinWaitsForEveryItemAndTheFallingBodyCollectsToo) {
    struct Case {
        Vec2 star;
        const char* end;
    };
    // Both cases share the same fall and the same box under the body. The first star lies on the
    // way down and the second off to the side, so only the missed star can turn the win into a
    // loss.
    for (const Case& c : {Case{{0, -3.7f}, "On End Game Thang"}, Case{{3.5f, 3}, "On End Game Thua"}}) {
        SCOPED_TRACE(c.end);
        ASSERT_TRUE(Start(Star(c.star) + "," + kIcon, kStarFields, {0, -5.2f}));
        level()->GetPlayerController()->DropCharacter();
        Frames(200);
        EXPECT_EQ(Count(c.end), 1);
        const bool collected = Find<ItemNormal>("Star") && level()->items[0]->isActivated;
        EXPECT_EQ(collected, std::string(c.end).find("Thang") != std::string::npos);
        if (collected) {
            EXPECT_EQ(Count("Collect item col = LeftHand") + Count("Collect item col = RightHand"), 0) << "the body took it";
        }
        // GoogleTest runs SetUp and TearDown once around the whole test, so each case renews the
        // game by hand. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(ItemsTest, ASameGroupLightsTheIconWhenItsLastPieceIsTouched) {
    // The level lists only the group as an item; the coins reach it through the group's own list
    // of paths.
    const std::string coins = R"({"name": "Coins", "components": [{"type": "ItemSameGroup", "listItemHandlers": ["Coins/C0", "Coins/C1"]}],
        "children": [{"prefab": "Prefabs/Coin", "name": "C0", "position": [-1.8, 1.0]},
                     {"prefab": "Prefabs/Coin", "name": "C1", "position": [-0.4, 1.6]}]})";
    ASSERT_TRUE(Start(coins + "," + kIcon, R"({"items": ["Coins"], "spItems": "Icon", "spItemActive": "Icon/Coin"})"));
    auto* group = Find<ItemSameGroup>("Coins");
    const auto unlit = Icon().sprite;
    Down({-1, 0});
    Frames(1);
    Chase("C0");
    EXPECT_EQ(Count("Active Item Same Group"), 1);
    EXPECT_FALSE(group->isActivated);
    EXPECT_EQ(Icon().sprite, unlit);
    // The pointer is still down from the first coin, so the hand goes straight on to the second
    // without a new press.
    Chase("C1");
    EXPECT_TRUE(group->isActivated);
    EXPECT_EQ(Icon().sprite, level()->spItemActive) << "at the touch, before the piece lands";
    EXPECT_TRUE(Find<ItemPiece>("C1")->object().activeSelf());
    Frames(30);
    EXPECT_FALSE(Find<ItemPiece>("C1")->object().activeSelf());
}

// Pieces touched in the order 2, 0, 1 light slot 2, then 0, then 1, each when its piece lands, and
// the group counts only once the last one has landed.
TEST_F(ItemsTest, ADifferentGroupLightsEachSlotAsItsPieceLands) {
    // The touch order differs from the list order, so a slot picked by order of arrival instead of
    // by the piece's index would fail here.
    ASSERT_TRUE(Start(Gems({{-0.2f, 1.0f}, {-1.0f, 2.2f}, {-2.0f, 1.0f}}), R"({"items": ["Gems"]})"));
    auto* group = Find<ItemDifferentGroup>("Gems");
    const std::vector<ItemPiece*> pieces = {Find<ItemPiece>("Ruby"), Find<ItemPiece>("Emerald"), Find<ItemPiece>("Sapphire")};
    // -1 means "not seen yet"; each entry takes the first frame in which its event shows and is
    // then left alone.
    std::vector<int64_t> touched(3, -1), lit(3, -1);
    int64_t collected = -1;
    // Steps one frame at a time, since a single longer Frames call would hide the exact frame of
    // each touch and landing.
    auto watch = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            const int64_t now = engine::Time::frameCount();
            for (size_t i = 0; i < 3; ++i) {
                if (touched[i] < 0 && pieces[i]->isActivated) touched[i] = now;
                if (lit[i] < 0 && group->listItems[i]->sprite == group->listSpActive[i]) lit[i] = now;
            }
            if (collected < 0 && group->isActivated) collected = now;
        }
    };
    Down({-1, 0});
    Frames(1);
    for (const ItemPiece* piece : {pieces[2], pieces[0], pieces[1]}) {
        for (int f = 0; f < 16; ++f) {
            // Once touched, the piece flies to its slot; following it further would drag the hand
            // along, so the finger stays put for the rest of the 16 frames.
            if (!piece->isActivated) Move(piece->transform().position().xy());
            watch(1);
        }
    }
    watch(40);
    // Checked first because an untouched piece 2 would still hold -1 and pass the comparison
    // below.
    ASSERT_GE(touched[2], 0);
    EXPECT_LT(touched[2], touched[0]);
    EXPECT_LT(touched[0], touched[1]);
    // The flight is exact to the frame: a piece touched in frame 100 must light its slot in frame
    // 130.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lit[i], touched[i] + 30) << "slot " << i << " lights as its piece lands";
    // Piece 1 is the last one touched, so its landing completes the group.
    EXPECT_EQ(collected, lit[1]) << "the group counts from its last landing";
    EXPECT_EQ(Count("Active Item Different Group"), 3);
}

TEST_F(ItemsTest, TheEndOfAGameHidesTheIconAndEverySlotCollectedOrNot) {
    // Only the ruby is within reach of the left hand; the star and the other gems are placed well
    // to the right and stay uncollected.
    ASSERT_TRUE(Start(Star({3, 3}) + "," + kIcon + "," + Gems({{-2.0f, 1.0f}, {3.5f, 2}, {3.5f, 3.5f}}),
                      R"({"items": ["Star", "Gems"], "spItems": "Icon", "spItemActive": "Icon/Star"})"));
    Down({-1, 0});
    Frames(1);
    Chase("Ruby");
    Frames(40);
    ASSERT_TRUE(Find<ItemPiece>("Ruby")->isActivated) << "one slot lit, two still empty";
    level()->GetPlayerController()->DropCharacter();
    Frames(100);
    ASSERT_EQ(Count("On End Game Thua"), 1);
    EXPECT_FALSE(Icon().object().activeSelf());
    for (const char* slot : {"SlotRuby", "SlotEmerald", "SlotSapphire"}) {
        EXPECT_FALSE(Find<engine::SpriteRenderer>(slot)->object().activeSelf()) << slot;
    }
}


TEST_F(ItemsTest, TheDumpShowsEveryItemAndEachPieceWithItsState) {
    ASSERT_TRUE(Start(Star({3, 3}) + "," + kIcon + "," + Gems({{-2.0f, 1.0f}, {3.5f, 2}, {3.5f, 3.5f}}),
                      R"({"items": ["Star", "Gems"], "spItems": "Icon", "spItemActive": "Icon/Star"})"));
    Down({-1, 0});
    Frames(1);
    Chase("Ruby");
    Frames(40);
    nlohmann::json dump;
    ASSERT_EQ(DumpCurrentLevel(dump), "");
    const nlohmann::json& items = dump["items"];
    // Entries follow the level's "items" list: the star first, then the gem group.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["kind"], "Normal");
    EXPECT_EQ(items[0]["isActivated"], false);
    EXPECT_FALSE(items[0].contains("pieces"));
    EXPECT_EQ(items[1]["kind"], "DifferentGroup");
    EXPECT_EQ(items[1]["isActivated"], false);
    const nlohmann::json& pieces = items[1]["pieces"];
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]["isActivated"], true);
    // The two flags change at different times: isActivated at the touch, active only at the
    // landing. A piece still in flight would show true for both.
    EXPECT_EQ(pieces[0]["active"], false) << "landed in its slot";
    EXPECT_NEAR(pieces[0]["x"].get<float>(), -3.0f, 1e-3f) << "at its slot";
    EXPECT_EQ(pieces[1]["isActivated"], false);
    EXPECT_EQ(pieces[1]["active"], true);
}

}  // namespace
