// A fresh folder of a test's own under the system's temporary folder, so that two checkouts running
// their suites at once on one machine never share a file.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

/// A folder with a unique name (made by mkdtemp), removed with everything in it at the end.
class TempDir {
public:
    /// What the folder holds at the end: removed with it, or kept (the folder then goes only if it is
    /// empty), for files that must outlive a failing test.
    enum class AtEnd { Remove, KeepFiles };

    explicit TempDir(AtEnd atEnd = AtEnd::Remove);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    /// Writes `text` to the file `name` inside the folder; returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
    AtEnd atEnd_;
};

}  // namespace testsupport
