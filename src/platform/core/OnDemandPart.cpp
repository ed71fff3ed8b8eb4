#include "platform/core/OnDemandPart.h"

#include "platform/core/Engine.h"

namespace forecourt {

void OnDemandPart::Build() {
    if (!builder_) return;
    // Let go of the builder first: a builder that asks for its own part gets nothing built twice.
    const std::function<void()> builder = std::move(builder_);
    builder_ = nullptr;
    Engine::BuildScope scope(Engine::Current());
    builder();
}

}  // namespace forecourt
