#pragma once
// FNV-1a over the bytes of plain values: what Engine::StateHash() feeds the objects, the settings
// and each component's own state through. The same values in the same order give the same hash
// on every run; pointers and addresses must never go in.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace forecourt {

class StateHasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 1099511628211ull;
        }
    }
    void Text(std::string_view text) {
        const std::uint64_t length = text.size();
        Bytes(&length, sizeof length);
        Bytes(text.data(), text.size());
    }
    template <class T>
    void Plain(const T& plain) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>, "only plain values are hashed");
        Bytes(&plain, sizeof plain);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603ull;
};

}  // namespace forecourt
