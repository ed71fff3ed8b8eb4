#pragma once
// A layout value of the UI that game code reads and assigns like a plain field (a widget's anchors
// and pivot, a root's reference size), while every assignment is counted. The UI compares the
// count once a frame: when no such value was assigned anywhere, it need not look at each widget's.
#include <cstdint>

namespace forecourt {

class UILayoutFieldEdits {
public:
    // Rises with every assignment to any layout field, in every engine.
    static std::uint64_t count() { return count_; }

private:
    template <class T>
    friend class UILayoutField;
    static inline std::uint64_t count_ = 0;
};

template <class T>
class UILayoutField {
public:
    UILayoutField() = default;
    UILayoutField(const T& value) : value_(value) {}
    UILayoutField(const UILayoutField&) = default;

    UILayoutField& operator=(const T& value) {
        value_ = value;
        ++UILayoutFieldEdits::count_;
        return *this;
    }
    UILayoutField& operator=(const UILayoutField& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace forecourt
