#pragma once
#include <string>

namespace forecourt {

// One refuelling order, made by a pump and shown by the order window and the cash desk.
class Order {
public:
    std::string orderNum;  // "# 4127"
    float liters = 0.0f;   // 20..50, in hundredths
    std::string gasName;
    float cost = 0.0f;  // in hundredths
};

}  // namespace forecourt
