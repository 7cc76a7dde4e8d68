/*
 * Checks how a text label is placed, wrapped, shrunk and rasterised, and when its texture is made
 * again. Most tests change the label, draw through a recording painter and then look at the single
 * quad that comes out, or at the label's texture, drawn font size and rebuild count. Those values
 * are brought up to date by drawing or by warming labels ahead, so a test has to do one of the two
 * after a change and before reading them.
 */
#include "engine/ui/text.h"

#include "engine/render/texture.h"
#include "tests/engine/ui/recording_painter.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::testing {
namespace {

constexpr const char* kLong = "The quick brown fox jumps over the lazy dog again and again";

/// A 600 × 200 label in the middle of the 1080 × 1920 screen: pixels 240..840 × 860..1060.
class TextTest : public UITest {
protected:
    TextTest() {
        Object* o = runtime.scene().CreateObject("Label", &canvas->object());
        o->AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {}, {600, 200});
        label = o->AddComponent<Text>();
        label->text = "Level 7";
        label->fontSize = 60;
    }
    /// The one quad the label draws.
    RecordingPainter::Call Quad() {
        // Holds only while the fixture's label is the one thing drawn; tests that add a second
        // label call DrawUI instead. The count is an EXPECT because gtest's ASSERT macros cannot
        // be used in a function that returns a value, hence the guard against indexing an empty
        // list.
        const auto calls = DrawUI();
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? RecordingPainter::Call{} : calls[0];
    }
    Text* label = nullptr;
};

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    for (const auto& [anchor, names] : EnumNames<TextAnchor>::kNames) {
        label->alignment = static_cast<TextAnchor>(anchor);
        const UIRect q = Quad().rect;
        // The enum values run row by row, three columns to a row: value 5 is column 2, row 1, so
        // the quad's right edge is compared with 840 and its centre with 960.
        const int column = anchor % 3, row = anchor / 3;
        const float x = column == 0 ? q.x - 240 : column == 1 ? q.center().x - 540 : q.x + q.w - 840;
        const float y = row == 0 ? q.y - 860 : row == 1 ? q.center().y - 960 : q.y + q.h - 1060;
        // One pixel of slack, since moving the quad to whole pixels can shift it off the exact
        // edge or centre.
        EXPECT_NEAR(x, 0, 1) << names;
        EXPECT_NEAR(y, 0, 1) << names;
        EXPECT_EQ(q.x, std::round(q.x)) << names << ": on whole pixels";
    }
}

TEST_F(TextTest, WrapsWithinTheRectAndBestFitShrinks) {
    label->text = kLong;
    label->wrap = false;
    const UIRect oneLine = Quad().rect;
    EXPECT_GT(oneLine.w, 600);
    label->wrap = true;
    const UIRect wrapped = Quad().rect;
    EXPECT_LE(wrapped.w, 601);
    // Two lines would be about twice the height of one and three about three times, so 2.5 tells
    // them apart.
    EXPECT_GT(wrapped.h, 2.5f * oneLine.h) << "three lines or more";

    label->bestFit = true;
    // Halving the height leaves too little room for the wrapped lines at size 60, which forces
    // best fit to pick a smaller size.
    RectTransform::Of(label->object())->sizeDelta = {600, 100};
    const UIRect fitted = Quad().rect;
    EXPECT_LE(fitted.h, 101);
    EXPECT_LE(fitted.w, 601);
    EXPECT_LT(label->drawnFontSize(), 60);
    EXPECT_GE(label->drawnFontSize(), label->minFontSize);
    // Short text that fits keeps its size.
    label->text = "OK";
    // Drawn for its side effect: drawnFontSize tells the size used by the latest draw.
    Quad();
    EXPECT_EQ(label->drawnFontSize(), 60);
}

TEST_F(TextTest, RemadeOnlyWhenWhatItShowsChanges) {
    struct Step {
        const char* what;
        std::function<void()> change;
        bool remakes;
    };
    CanvasGroup* group = label->object().AddComponent<CanvasGroup>();
    // The steps build on each other, so their order matters. The colour step keeps the alpha at
    // 0.5 from the opacity step and changes only the hue, which shows that hue, unlike alpha,
    // needs a new texture.
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"opacity", [&] { label->color.a = 0.5f; }, false},
        {"group fade", [&] { group->alpha = 0.5f; }, false},
        {"press tint", [&] { label->SetTint({0.5f, 0.5f, 0.5f, 1}); }, false},
        {"colour", [&] { label->color = Color(1, 0, 0, 0.5f); }, true},
        {"text", [&] { label->text = "Level 8"; }, true},
        {"size", [&] { label->fontSize = 50; }, true},
        {"outline", [&] { label->outlineWidth = 3; }, true},
        {"rect width (wrapping)", [&] { RectTransform::Of(label->object())->sizeDelta.x = 500; }, true},
        {"alignment", [&] { label->alignment = TextAnchor::LowerRight; }, true},
    };
    // Makes the texture once up front; otherwise the first step, "nothing", would be charged with
    // the initial build.
    Quad();
    for (const Step& s : steps) {
        const int before = label->rebuildCount();
        s.change();
        Quad();
        EXPECT_EQ(label->rebuildCount() - before, s.remakes ? 1 : 0) << s.what;
    }
    const RecordingPainter::Call q = Quad();
    // The alpha is 0.5 from the label times 0.5 from the group. The red is absent from the vertex
    // colour, which carries only the grey tint, because it is already in the texture.
    EXPECT_EQ(q.color, Color(0.5f, 0.5f, 0.5f, 0.25f)) << "tint and opacity ride on the vertices";
}

// A label under a hidden screen (here a hidden, never-woken panel) is made ahead, the one of a
// screen on show as well, so neither is made again when drawn; a label made already, or no time
// to spend, makes nothing.
TEST_F(TextTest, LabelsOfHiddenScreensAreMadeAhead) {
    Object* panel = runtime.scene().CreateObject("Panel", &canvas->object());
    // Hidden before any component is added, so neither the panel's components nor the title below
    // it are ever active until the panel is shown.
    panel->SetActive(false);
    panel->AddComponent<RectTransform>()->Stretch();
    Object* o = runtime.scene().CreateObject("Title", panel);
    o->AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {}, {300, 80});
    Text* hidden = o->AddComponent<Text>();
    hidden->text = "LEVEL COMPLETE!";
    hidden->fontSize = 90;
    hidden->wrap = false;
    hidden->bestFit = true;
    hidden->outlineWidth = 6;
    hidden->font = label->font;

    UI::WarmLabels(0);
    EXPECT_EQ(hidden->rebuildCount(), 0) << "no time, no work";
    UI::WarmLabels(1000);
    EXPECT_EQ(hidden->rebuildCount(), 1);
    // Nothing has been drawn yet, so this build too comes from the warming call.
    EXPECT_EQ(label->rebuildCount(), 1);
    UI::WarmLabels(1000);
    EXPECT_EQ(hidden->rebuildCount(), 1) << "made already";

    panel->SetActive(true);
    DrawUI();
    EXPECT_EQ(hidden->rebuildCount(), 1) << "its first draw found it made";
    EXPECT_EQ(label->rebuildCount(), 1);
    EXPECT_LT(hidden->drawnFontSize(), 90) << "shrunk to its box, as drawing would";
}

TEST_F(TextTest, RasterisedAtTheScreensScale) {
    Quad();
    const int full = label->mainTexture()->height();
    SetScreen(540, 960);
    const UIRect half = Quad().rect;
    // The texture is fetched anew after the draw at scale 0.5. Two pixels of slack cover rounding
    // to whole pixels, while the drawn font size stays at 60 because it is in canvas units.
    EXPECT_NEAR(label->mainTexture()->height(), full / 2.0f, 2);
    EXPECT_NEAR(half.h, full / 2.0f, 2) << "one texture pixel per screen pixel";
    EXPECT_EQ(label->drawnFontSize(), 60);
}

TEST_F(TextTest, HugeSizesFromDataAreCappedBeforeRasterising) {
    // Without wrapping the text stays on one line, so the height bound below covers a single glyph
    // row plus its outline.
    label->wrap = false;
    label->fontSize = 1000000;
    // Far beyond the range of an int, so the cap has to apply before any conversion to whole
    // pixels.
    label->outlineWidth = 1e30f;
    Quad();
    ASSERT_NE(label->mainTexture(), nullptr);
    EXPECT_LE(label->mainTexture()->height(), 2 * Text::kMaxPixels) << "one line of capped glyph and outline";
}

TEST_F(TextTest, UnknownFontIsAnErrorNamingTheField) {
    testsupport::ScopedLogCapture log;
    auto tpl = Object::CreateDetached("Caption");
    tpl->AddComponent<RectTransform>();
    tpl->AddComponent<Text>()->fontName = "Fonts/Nope";
    Object* copy = runtime.scene().Instantiate(*tpl, &canvas->object());
    copy->GetComponent<Text>()->text = "hi";
    DrawUI();
    DrawUI();
    const std::vector<std::string> errors = log.Errors();
    // Counts exact matches, so other error lines in the log do not disturb the two checks.
    auto count = [&](const std::string& line) { return std::count(errors.begin(), errors.end(), line); };
    EXPECT_EQ(count("Text on Canvas/Caption: field \"font\": no font \"Fonts/Nope\""), 1);
    EXPECT_EQ(count("Text on Canvas/Caption: no font to draw with"), 1) << "once, not every frame";
}

}  // namespace
}  // namespace engine::testing
