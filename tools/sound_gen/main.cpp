// handhold_sound_gen: renders every sound and music clip of the game into a Sounds folder and
// writes the manifest that maps the sound manager's fields to them.
//
//   handhold_sound_gen OUT_DIR [NAME ...]
//
// With names, only clips whose path contains one of them are rendered and the manifest is left
// alone. Output is deterministic: the same build writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sound_gen/catalog.h"
#include "tools/sound_gen/mastering.h"
#include "tools/sound_gen/wav_writer.h"

namespace {

using sound_gen::ClipRecipe;

// Resource paths are relative to the assets folder, which holds the Sounds folder.
constexpr const char* kResourcePrefix = "Sounds/";

bool Selected(const ClipRecipe& clip, const std::vector<std::string>& names) {
    if (names.empty()) return true;
    for (const std::string& n : names) {
        if (clip.path.find(n) != std::string::npos) return true;
    }
    return false;
}

bool WriteManifest(const std::filesystem::path& file) {
    nlohmann::ordered_json manifest = nlohmann::ordered_json::object();
    for (const ClipRecipe& clip : sound_gen::Catalog()) {
        const std::string resource = kResourcePrefix + clip.path;
        if (clip.listField)
            manifest[clip.field].push_back(resource);
        else
            manifest[clip.field] = resource;
    }
    std::ofstream out(file, std::ios::trunc);
    out << manifest.dump(2) << "\n";
    if (!out) {
        std::cerr << "cannot write " << file.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: handhold_sound_gen OUT_DIR [NAME ...]\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::vector<std::string> names(argv + 2, argv + argc);

    std::printf("%-28s %7s %9s %9s %9s\n", "clip", "seconds", "peak dB", "rms dB", "dc");
    for (const ClipRecipe& clip : sound_gen::Catalog()) {
        if (!Selected(clip, names)) continue;
        sound_gen::Signal signal = clip.render();
        if (clip.kind == sound_gen::ClipKind::OneShot)
            sound_gen::MasterOneShot(signal, clip.targetDb);
        else
            sound_gen::MasterLoop(signal, clip.targetDb, sound_gen::kLoopCeilingDb);
        if (!sound_gen::WriteWav(outDir / (clip.path + ".wav"), signal)) return 1;
        const sound_gen::Levels l = sound_gen::Measure(signal);
        std::printf("%-28s %7.2f %9.2f %9.2f %9.6f\n", clip.path.c_str(), l.seconds, l.peakDb, l.rmsDb, l.dc);
    }
    if (names.empty() && !WriteManifest(outDir / "sounds.json")) return 1;
    return 0;
}
