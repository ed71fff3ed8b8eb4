#pragma once
// Timed sequences as C++20 coroutines. A component member function returning Coroutine may
// co_await the waits below; Component::StartCoroutine runs it at once up to its first wait, and
// the engine resumes it when the wait is over (step 5 of the frame, or at the end of the frame for
// EndOfFrame). A sequence ends when it returns, when it is stopped, or when its object is
// deactivated or destroyed.
//
// Coroutines capture `this` of their component, never locals of a caller: write them as member
// functions (or free functions taking values), not as capturing lambdas.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace forecourt {

class Component;

struct CoroutineRecord {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    std::string name;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

class Coroutine {
public:
    struct promise_type {
        std::shared_ptr<CoroutineRecord> record;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Coroutine& operator=(Coroutine&&) = delete;
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Waits `seconds` of game time (scaled by the time scale); 0 or less waits for the next frame.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Checked once a frame after Update, from the next frame on. Keep it in a named local when its
// predicate captures anything: GCC 12 destroys a temporary awaitable of a co_await twice.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace forecourt
