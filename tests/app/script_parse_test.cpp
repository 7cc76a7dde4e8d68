/*
 * Checks the script parser on text alone, without starting a game. A good script becomes a list of
 * commands whose fields hold the parsed values, while a bad line becomes an error that gives its
 * line number, the reason and, for a malformed command, the line itself. The tests look at the
 * error before they touch the commands or the message, because it is optional and holds a value
 * only on failure.
 */
#include <gtest/gtest.h>

#include "app/script/script.h"

namespace app {
namespace {

TEST(ScriptParse, ReadsEveryCommand) {
    const ScriptParse p = ParseScript(
        "# setup\n"
        "wait 0.5\n"
        "wait-log Level 1 loaded 5\n"
        "wait-log On End Game Thang\n"
        "down 1 -2.5\n"
        "move 3 4 0.25  # drag\n"
        "up\n"
        "tap ButtonNext\n"
        "focus lost\n"
        "screenshot /tmp/a b.png\n"
        "dump-level\n"
        "quit\n");
    ASSERT_FALSE(p.error) << *p.error;
    ASSERT_EQ(p.commands.size(), 11u);
    // Frames are counted at 60 a second: 0.5 s becomes 30.
    EXPECT_EQ(SecondsToFrames(p.commands[0].seconds), 30);
    // Only a number at the end of the line is the timeout. The 1 inside the text stays, and
    // without a final number the timeout is 60 seconds, as the next command shows.
    EXPECT_EQ(p.commands[1].text, "Level 1 loaded");
    EXPECT_EQ(p.commands[1].seconds, 5);
    EXPECT_EQ(p.commands[2].text, "On End Game Thang");
    EXPECT_EQ(p.commands[2].seconds, 60);
    EXPECT_EQ(p.commands[3].y, -2.5f);
    // The comment after the command is dropped, leaving 0.25 as the last argument.
    EXPECT_EQ(p.commands[4].seconds, 0.25);
    EXPECT_EQ(p.commands[6].text, "ButtonNext");
    EXPECT_FALSE(p.commands[7].focused);
    // The path runs to the end of the line, so its space is kept.
    EXPECT_EQ(p.commands[8].text, "/tmp/a b.png");
    EXPECT_EQ(p.commands[10].op, ScriptOp::Quit);
    EXPECT_EQ(p.commands[10].line, 12);
}

TEST(ScriptParse, RejectsBadLinesWithTheirNumber) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1: wait takes seconds >= 0: wait"},
        {"wait -1\n", "line 1: wait takes seconds >= 0: wait -1"},
        {"wait 1\nwait x\n", "line 2: wait takes seconds >= 0: wait x"},
        {"\n\njump 3\n", "line 3: unknown command 'jump': jump 3"},
        {"down 1\n", "line 1: down takes X Y: down 1"},
        {"move 1 2 3 4\n", "line 1: move takes X Y [S]: move 1 2 3 4"},
        {"up now\n", "line 1: up takes no arguments: up now"},
        {"focus maybe\n", "line 1: focus takes 'lost' or 'gained': focus maybe"},
        {"wait-log\n", "line 1: wait-log needs a text: wait-log"},
        {"tap\n", "line 1: tap takes one object name: tap"},
        // Numbers too large for a frame count or a float coordinate.
        {"wait 1e300\n", "line 1: wait is longer than 1e9 seconds: wait 1e300"},
        {"wait-log done 1e300\n", "line 1: wait-log timeout is longer than 1e9 seconds: wait-log done 1e300"},
        {"down 1e300 0\n", "line 1: down takes X Y: down 1e300 0"},
        {"move 0 -1e39\n", "line 1: move takes X Y [S]: move 0 -1e39"},
        {"move 0 0 1e300\n", "line 1: move duration must be seconds >= 0: move 0 0 1e300"},
        // Numbers that no double holds, named for what they are.
        {"wait 1e-400\n", "line 1: '1e-400' is too close to zero to be a number (write 0): wait 1e-400"},
        {"down 0 1e400\n", "line 1: '1e400' is too large to be a number: down 0 1e400"},
    };
    for (const auto& c : cases) {
        const ScriptParse p = ParseScript(c.script);
        // Stops the test here if a bad script is accepted, since the next line dereferences the
        // error.
        ASSERT_TRUE(p.error) << c.script;
        EXPECT_EQ(*p.error, c.error);
    }
}

TEST(ScriptParse, RefusesALineBeyondItsLimit) {
    // The two characters of "# " put the line over the limit by two bytes, which shows that the
    // limit holds for comments too.
    const ScriptParse p = ParseScript("wait 0\n# " + std::string(kMaxScriptLineBytes, 'x') + "\n");
    ASSERT_TRUE(p.error);
    EXPECT_EQ(*p.error, "line 2: longer than 4096 bytes");
}

}  // namespace
}  // namespace app
