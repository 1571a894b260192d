#include "driver/Allocations.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <link.h>
#include <new>
#include <string_view>

namespace {

thread_local std::size_t allocations = 0;
thread_local std::size_t driverAllocations = 0;

struct CodeRange {
    std::uintptr_t low = 0, high = 0;
};
std::array<CodeRange, 16> driverCode;
std::atomic<std::size_t> driverRanges = 0;

// While tracing: the call stacks of the game's own allocations, kept in place, since keeping them may not allocate.
constexpr std::size_t tracedDepth = 24;
struct Trace {
    std::array<void*, tracedDepth> frames{};
    int depth = 0;
};
thread_local std::size_t tracesKept = 0;
thread_local bool traced = false;
thread_local bool tracing = false;
std::array<Trace, 64> traces;

void Keep()
{
    if (tracesKept >= traces.size() || std::exchange(tracing, true))
        return;
    Trace& trace = traces[tracesKept++];
    trace.depth = backtrace(trace.frames.data(), static_cast<int>(tracedDepth));
    tracing = false;
}

/// The allocations of the software renderer's own bins and buffers, which the game cannot avoid, are told apart by
/// where the call came from.
void Count(const void* caller)
{
    const auto address = reinterpret_cast<std::uintptr_t>(caller);
    for (std::size_t range = 0; range < driverRanges.load(std::memory_order_relaxed); ++range)
        if (address >= driverCode[range].low && address < driverCode[range].high) {
            ++driverAllocations;
            return;
        }
    ++allocations;
    if (traced)
        Keep();
}

int NoteDriverCode(dl_phdr_info* library, std::size_t, void*)
{
    const std::string_view name = library->dlpi_name ? library->dlpi_name : "";
    if (name.find("_dri.so") == std::string_view::npos && name.find("libgallium") == std::string_view::npos &&
        name.find("libLLVM") == std::string_view::npos && name.find("libGLX_mesa") == std::string_view::npos &&
        name.find("libglapi") == std::string_view::npos)
        return 0;
    for (int header = 0; header < library->dlpi_phnum; ++header) {
        const ElfW(Phdr)& segment = library->dlpi_phdr[header];
        const std::size_t count = driverRanges.load();
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || count == driverCode.size())
            continue;
        const std::uintptr_t low = library->dlpi_addr + segment.p_vaddr;
        const auto known = driverCode.begin() + static_cast<std::ptrdiff_t>(count);
        if (std::find_if(driverCode.begin(), known, [&](const CodeRange& range) { return range.low == low; }) != known)
            continue;
        // The range is written before it is counted, so that another thread's allocation never reads half of one.
        driverCode[count] = {low, low + segment.p_memsz};
        driverRanges.store(count + 1);
    }
    return 0;
}

} // namespace

void torvask::SetGraphicsDriverApart()
{
    // The driver loads its renderer and shader compiler only when the first frame is drawn, after the window's own
    // libraries, so each call looks again for those loaded since.
    dl_iterate_phdr(NoteDriverCode, nullptr);
}

std::size_t torvask::AllocationsOnThisThread()
{
    return allocations;
}

std::size_t torvask::GraphicsDriverAllocationsOnThisThread()
{
    return driverAllocations;
}

void torvask::TraceAllocations(bool on)
{
    // The first call loads the unwinder, which allocates.
    static const bool warm = [] {
        std::array<void*, 1> frames{};
        return backtrace(frames.data(), 1) > 0;
    }();
    traced = on && warm;
}

void torvask::PrintAllocationTraces()
{
    const std::size_t kept = std::exchange(tracesKept, 0);
    for (std::size_t trace = 0; trace < kept; ++trace) {
        std::fprintf(stderr, "allocation %zu of the frame:\n", trace + 1);
        std::fflush(stderr);
        backtrace_symbols_fd(traces[trace].frames.data(), traces[trace].depth, 2);
    }
}

extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer owns malloc, and calls this for each allocation.
void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++allocations;
}

#else

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept
{
    Count(__builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    Count(__builtin_return_address(0));
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    Count(__builtin_return_address(0));
    return __libc_realloc(block, size);
}

#endif
}

#ifndef __SANITIZE_ADDRESS__

// The renderer's shader compiler allocates through the C++ library, which would make its caller the library for
// malloc. Here the caller is the compiler's own code, and so counted apart.
void* operator new(std::size_t size)
{
    Count(__builtin_return_address(0));
    if (void* block = __libc_malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    Count(__builtin_return_address(0));
    if (void* block = __libc_malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    Count(__builtin_return_address(0));
    return __libc_malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    Count(__builtin_return_address(0));
    return __libc_malloc(size ? size : 1);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

#endif
