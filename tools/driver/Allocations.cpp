#include "driver/Allocations.h"

namespace {

thread_local std::size_t allocations = 0;

} // namespace

std::size_t torvask::AllocationsOnThisThread()
{
    return allocations;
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
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    ++allocations;
    return __libc_realloc(block, size);
}

#endif
}
