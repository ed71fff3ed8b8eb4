#pragma once
// Readable names for the cases of a parameterised test, so a failure list reads as words
// ("Timing/TweenTiming.Progress/waiting_out_the_delay") instead of an index and a byte dump.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace forecourt::testing {

// GoogleTest takes only letters, digits and '_' in a case's name: every other run of characters
// becomes one '_' ("1280x-5 refused" -> "1280x_5_refused"), and an empty text is "empty".
std::string CaseName(std::string_view words);

// The name generator for a case type with a `name` field.
struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

}  // namespace forecourt::testing
