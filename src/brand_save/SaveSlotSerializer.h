#pragma once
// The saved-game file format: XML, one element per field named like the field, in field order.
//
// Writing produces exactly one layout (declaration, the xsi and xsd namespace declarations on the
// root, two-space indent, self-closing empty strings, no element for an absent string, floats as
// their shortest round-trip text), so a save can be compared byte for byte.
//
// Reading is lenient about layout and strict about values: children may come in any order,
// unknown elements are skipped, a missing field keeps its default, and a value that does not parse
// as its type fails the whole read with a message naming the element's path. Structural rules the
// game relies on are a separate check (SaveSlotValidator).
#include <string>
#include <string_view>

#include "brand_save/SaveSlot.h"

namespace forecourt {

class SaveSlotSerializer {
public:
    std::string Serialize(const SaveSlot& slot) const;
    // On failure `slot` is left as it was and `error` says what is wrong and where.
    bool Deserialize(std::string_view bytes, SaveSlot& slot, std::string& error) const;
};

}  // namespace forecourt
