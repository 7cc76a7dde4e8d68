// Readable, stable names for parameterised cases: the case's own `name` names the test, so one case
// can be chosen by name and run again, and printing the case shows that name instead of its bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testsupport {

/// Name generator for INSTANTIATE_TEST_SUITE_P over cases with a `name` member.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return std::string(param.param.name);
    }
};

/// Printer to declare beside a case type: `void PrintTo(const Case& c, std::ostream* os) { PrintName(c, os); }`.
template <class Case>
void PrintName(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace testsupport
