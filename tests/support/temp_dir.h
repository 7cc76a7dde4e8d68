// A fresh folder of a test's own under the system's temporary folder, so that two checkouts running
// their suites at once on one machine never share a file.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

/// A folder with a unique name (made by mkdtemp), removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    /// Writes `text` to the file `name` inside the folder; returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
