// The default data folder follows the XDG base directory convention.
#include "engine/prefs/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may no longer hold
        // once setenv or unsetenv changes the variable.
        if (const char* old = getenv(name)) old_ = old;
        // Null and "" are different states: null removes the variable, while "" leaves it set but
        // empty, which the third case of the test needs.
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty old_ means the variable did not exist before, so it is removed again rather
        // than left as "".
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, PrefersXdgDataHomeOverHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/handhold"},
        {nullptr, "/home/ann", "/home/ann/.local/share/handhold"},
        {"", "/home/ann", "/home/ann/.local/share/handhold"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace engine
