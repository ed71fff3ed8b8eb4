#pragma once
// The shift scene's fuel grades and, per location, the grade sold from each pump column. Both
// lists are designer data (data/shift/fuel_grades.xml, read by GasTypesData); nothing in the
// shift changes them.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace forecourt {

class GasTypes : public Component {
public:
    class GasType {
    public:
        std::string gasName;
        float costForLiter = 0.0f;

        // Unrounded; orders round their own cost (OrderArithmetic.h).
        float GenerateCost(float _liters) const { return costForLiter * _liters; }
    };

    class NumbersForScene {
    public:
        // Entry c: the grade number sold from column c (hose c) of every pump.
        std::vector<int> numbers;
    };

    // Every pump has one hose per column; an order draws its column from these.
    static constexpr int kPumpColumns = 3;

    static constexpr const char* kPartName = "fuel grade table (GasTypes)";

    std::vector<GasType> gasTypes;                // index = grade number
    std::vector<NumbersForScene> numbersForScene;  // index = location number

    void Awake() override;

    bool HasLocation(int locationNum) const;
};

}  // namespace forecourt
