/*
 * Turns free text into a test name in one pass, writing a separator only once another letter or
 * digit follows.
 */
#include "support/CaseNames.h"

#include <cctype>

namespace forecourt::testing {

std::string CaseName(std::string_view words) {
    std::string name;
    bool gap = false;
    for (const char c : words) {
        // The cast matters: isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !name.empty()) name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "empty" : name;
}

}  // namespace forecourt::testing
