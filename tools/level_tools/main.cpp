// The level tools: check, solve and preview the level files (see docs/level-format.md).
#include <iostream>
#include <string>
#include <vector>

#include "tools/level_tools/level_tools_cli.h"

int main(int argc, char** argv) {
    return RunLevelTools(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
