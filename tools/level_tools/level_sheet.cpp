// `sheet`: every level's opening picture in one image, a grid of small copies with their numbers.
#include "engine/render/font.h"
#include "engine/render/raster_io.h"
#include "tools/level_tools/level_commands.h"
#include "tools/level_tools/level_files.h"
#include "tools/level_tools/preview_elements.h"
#include "tools/level_tools/tool_session.h"

namespace {

constexpr int kColumns = 10;
constexpr int kShrink = 4;  // a 540 × 960 frame becomes 135 × 240
constexpr int kCaption = 26;
constexpr int kGap = 6;
const engine::Color kSheetBackground = engine::Color::Hex(0x1C1C30);

/// `src` shrunk by `factor` in each direction, each pixel the mean of the block it covers.
engine::Raster Shrink(const engine::Raster& src, int factor) {
    // Integer division drops the pixels that don't fill a whole block, so the reads below stay
    // inside `src`: 545 columns at factor 4 give 136, and the last source column is ignored.
    engine::Raster out(src.width() / factor, src.height() / factor);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const engine::Rgba8 p = src.At(x * factor + dx, y * factor + dy);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            }
            const int n = factor * factor;
            // The means are cut, not rounded: a sum of 1000 over 16 pixels is 62.5 and is stored
            // as 62.
            out.Set(x, y, {uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n), uint8_t(sum[3] / n)});
        }
    }
    return out;
}

}  // namespace

int RunSheet(std::span<const int> levels, const std::string& file, std::ostream& out) {
    std::vector<engine::Raster> cells;
    int status = 0;
    for (int number : levels) {
        ToolSessionDef def;
        def.render = true;
        ToolSession session(def);  // one level a session: each opens as the game opens it
        std::vector<std::string> errors;
        const engine::Raster frame = session.Snapshot(number, errors);
        if (frame.empty()) {
            out << LevelFileLabel(number) << ": no picture, its cell stays empty\n";
            status = 1;
        }
        // An empty raster still takes its place, because cells[i] has to belong to levels[i] when
        // the captions are drawn.
        cells.push_back(frame.empty() ? engine::Raster() : Shrink(frame, kShrink));
    }
    int cellW = 0, cellH = 0;
    for (const engine::Raster& c : cells) cellW = std::max(cellW, c.width()), cellH = std::max(cellH, c.height());
    // This also catches an empty level list, which would otherwise make `columns` zero and divide
    // by it below.
    if (cellW == 0) {
        out << "no level could be drawn\n";
        return 1;
    }
    const int columns = std::min<int>(kColumns, static_cast<int>(cells.size()));
    // Rounds up so that a part-filled last row gets its space: 23 cells in 10 columns give (23 +
    // 9) / 10 = 3 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // One gap follows each cell and one more leads, so ten 135 × 240 cells in a row need 10 * 141
    // + 6 = 1416 pixels across.
    engine::Raster sheet(columns * (cellW + kGap) + kGap, rows * (cellH + kCaption + kGap) + kGap, kSheetBackground);
    const std::shared_ptr<engine::Font> font = LabelFont();
    for (size_t i = 0; i < cells.size(); ++i) {
        const int x = kGap + static_cast<int>(i % columns) * (cellW + kGap);
        // Cells fill row by row: with those sizes, cell 12 is in column 2 of row 1, at x = 6 + 2 *
        // 141 = 288 and y = 6 + 272 = 278.
        const int y = kGap + static_cast<int>(i / columns) * (cellH + kCaption + kGap);
        if (font) {
            const engine::Raster caption =
                engine::RenderTextToRaster(*font, std::to_string(levels[i]), 18, engine::Color(1, 1, 1, 1));
            sheet.DrawImage(caption, x + 2, y + 2);
        }
        if (!cells[i].empty()) sheet.DrawImage(cells[i], x, y + kCaption);
    }
    std::string error;
    if (!engine::SaveRasterPng(sheet, file, &error)) {
        out << "cannot write " << file << ": " << error << '\n';
        return 1;
    }
    out << "wrote " << file << " (" << cells.size() << " levels)\n";
    // Still 1 when some level had no picture, although the sheet was written.
    return status;
}
