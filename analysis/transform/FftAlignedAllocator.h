#pragma once

#include <cstddef>
#include <new>

// Storage on 64-byte boundaries for the arrays a transform runs on: FFTW takes its widest vector
// code only for arrays that start on such a boundary, and a large std::vector starts 16 bytes past
// a page. Use: std::vector<double, FftAlignedAllocator<double>>.
template <typename T>
struct FftAlignedAllocator
{
    using value_type = T;
    static constexpr std::align_val_t kAlignment{64};

    FftAlignedAllocator() = default;
    template <typename U>
    FftAlignedAllocator(const FftAlignedAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, kAlignment); }

    template <typename U>
    bool operator==(const FftAlignedAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const FftAlignedAllocator<U>&) const noexcept
    {
        return false;
    }
};
