#pragma once
// A parking spot of a location scene: one time in four it stays empty, otherwise it keeps one of
// its candidate cars, chosen at random, and deletes the others.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class GameObject;

class CarParking : public Component {
public:
    std::vector<Ref<GameObject>> cars;
    Ref<GameObject> car;

    void Start() override;
};

}  // namespace forecourt
