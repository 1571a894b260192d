#include "driver/Allocations.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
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

/// While above zero, this thread is inside one of the graphics calls below, and every allocation is the driver's.
thread_local int graphicsCallDepth = 0;

/// The allocations of the software renderer's own bins and buffers, which the game cannot avoid, are told apart by
/// where the call came from, or by being made inside a graphics call.
void Count(const void* caller)
{
    if (graphicsCallDepth > 0) {
        ++driverAllocations;
        return;
    }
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

struct InGraphicsCall {
    InGraphicsCall() { ++graphicsCallDepth; }
    ~InGraphicsCall() { --graphicsCallDepth; }
    InGraphicsCall(const InGraphicsCall&) = delete;
    InGraphicsCall& operator=(const InGraphicsCall&) = delete;
};

} // namespace

// The calls in which the graphics driver does its work: draws, clears, copies, uploads and compiles. The software
// renderer compiles a shader for each new combination of state at the draw that first needs it, and its compiler
// allocates through the C++ library in this program (the std::string that LLVM calls is this executable's copy) or
// through the C library, so the caller that malloc sees is no part of the driver. These stand in front of the
// library's own functions, which the game's calls reach through them, and count what happens inside apart.
#define TORVASK_GRAPHICS_CALL(name, parameters, arguments)                                                             \
    extern "C" GL_APICALL void GL_APIENTRY name parameters                                                             \
    {                                                                                                                  \
        const InGraphicsCall inside;                                                                                   \
        static const auto next = reinterpret_cast<decltype(&name)>(dlsym(RTLD_NEXT, #name));                           \
        next arguments;                                                                                                \
    }

TORVASK_GRAPHICS_CALL(glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
TORVASK_GRAPHICS_CALL(glDrawElementsInstanced,
                      (GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei copies),
                      (mode, count, type, indices, copies))
TORVASK_GRAPHICS_CALL(glClear, (GLbitfield mask), (mask))
TORVASK_GRAPHICS_CALL(glBlitFramebuffer,
                      (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1,
                       GLint dstY1, GLbitfield mask, GLenum filter),
                      (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter))
TORVASK_GRAPHICS_CALL(glGenerateMipmap, (GLenum target), (target))
TORVASK_GRAPHICS_CALL(glFinish, (), ())
TORVASK_GRAPHICS_CALL(glReadPixels,
                      (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),
                      (x, y, width, height, format, type, pixels))
TORVASK_GRAPHICS_CALL(glTexImage2D,
                      (GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                       GLenum format, GLenum type, const void* pixels),
                      (target, level, internalFormat, width, height, border, format, type, pixels))
TORVASK_GRAPHICS_CALL(glTexSubImage2D,
                      (GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                       GLenum type, const void* pixels),
                      (target, level, x, y, width, height, format, type, pixels))
TORVASK_GRAPHICS_CALL(glTexStorage2D,
                      (GLenum target, GLsizei levels, GLenum internalFormat, GLsizei width, GLsizei height),
                      (target, levels, internalFormat, width, height))
TORVASK_GRAPHICS_CALL(glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),
                      (target, size, data, usage))
TORVASK_GRAPHICS_CALL(glRenderbufferStorageMultisample,
                      (GLenum target, GLsizei samples, GLenum internalFormat, GLsizei width, GLsizei height),
                      (target, samples, internalFormat, width, height))
TORVASK_GRAPHICS_CALL(glCompileShader, (GLuint shader), (shader))
TORVASK_GRAPHICS_CALL(glLinkProgram, (GLuint program), (program))

#undef TORVASK_GRAPHICS_CALL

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
