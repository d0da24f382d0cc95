// The coroutine type of the analysis driver: it runs until it has a step to show, hands it
// out, and goes on from there when asked for the next one.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

template <class T> class TGenerator {
public:
    struct promise_type {
        const T *current = nullptr;
        std::exception_ptr failure;

        TGenerator get_return_object()
        {
            return TGenerator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const T &value) noexcept
        {
            current = &value;
            return {};
        }
        void return_void() noexcept { current = nullptr; }
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    TGenerator() = default;
    TGenerator(TGenerator &&other) noexcept : handle(std::exchange(other.handle, {})) {}
    TGenerator &operator=(TGenerator &&other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    TGenerator(const TGenerator &) = delete;
    TGenerator &operator=(const TGenerator &) = delete;
    ~TGenerator()
    {
        if (handle)
            handle.destroy();
    }

    // Runs to the next value: null when the coroutine has ended.
    const T *next()
    {
        if (!handle || handle.done())
            return nullptr;
        handle.resume();
        if (handle.promise().failure)
            std::rethrow_exception(std::exchange(handle.promise().failure, {}));
        return handle.done() ? nullptr : handle.promise().current;
    }

private:
    explicit TGenerator(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> handle;
};
