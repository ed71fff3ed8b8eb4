#pragma once
// A copy of a short list, taken before the engine calls out of itself while walking it (a call
// may change the list). Up to N entries stay on the stack: the walks that switch objects on and
// off copy one per object, most of them holding only a few.
#include <array>
#include <cstddef>
#include <vector>

namespace forecourt {

template <class T, std::size_t N>
class Snapshot {
public:
    template <class Source, class Convert>
    Snapshot(const Source& source, Convert convert) : count_(source.size()) {
        if (count_ <= N) {
            std::size_t i = 0;
            for (const auto& entry : source) few_[i++] = convert(entry);
        } else {
            many_.reserve(count_);
            for (const auto& entry : source) many_.push_back(convert(entry));
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    const T* begin() const { return count_ <= N ? few_.data() : many_.data(); }
    const T* end() const { return begin() + count_; }

private:
    std::size_t count_;
    std::array<T, N> few_{};
    std::vector<T> many_;
};

}  // namespace forecourt
