// The include check behind the layering test: which folder may include which, and a scan of a source
// tree that lists every include breaking those rules.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct Violation {
    std::string file;  ///< relative to the scanned root
    int line = 0;
    std::string included;
    std::string why;
};

/// Every quoted include under `root`'s layered folders that names a header of a higher layer, or of
/// another folder of the same layer without an allowed edge. Tests, benchmarks and tools sit on top
/// and are not scanned.
std::vector<Violation> FindViolations(const std::filesystem::path& root);

/// "file:line includes X: why", one violation a line.
std::string Describe(const std::vector<Violation>& violations);

}  // namespace layering
