#pragma once
// The coroutine types routines need, from <coroutine> where the standard library has it, else
// from the <experimental/coroutine> of older libc++ (the WebAssembly toolchain's), which clang
// still accepts with a deprecation warning. Routines name them through sw::coro only.
#if __has_include(<coroutine>)
#include <coroutine>
namespace sw::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace sw::coro
#else
#include <experimental/coroutine>
namespace sw::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace sw::coro
#endif
