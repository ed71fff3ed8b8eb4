/*
 * Gives each new object its own life token and the next id, counting from 1.
 */
#include "platform/core/Object.h"

namespace forecourt {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<const int>(0)), instanceId_(nextInstanceId++) {}

Object::~Object() = default;

}  // namespace forecourt
