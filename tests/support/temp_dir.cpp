#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir(AtEnd atEnd) : atEnd_(atEnd) {
    std::string tmpl = (fs::temp_directory_path() / "handhold-test-XXXXXX").string();
    // A test that cannot get a folder of its own must not fall back on a shared one.
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder from " + tmpl);
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (atEnd_ == AtEnd::Remove) {
        fs::remove_all(path_, ec);
    } else {
        fs::remove(path_, ec);  // fails, and keeps it, while a file is left in it
    }
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
    const fs::path p = path_ / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}

}  // namespace testsupport
