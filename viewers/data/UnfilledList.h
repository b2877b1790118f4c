#pragma once

#include <QList>

#include <type_traits>

// A list of n elements whose memory is not written yet: for arrays of millions of numbers that a
// few threads then fill, so that the pages are first touched (and faulted in) on those threads,
// not all of them on the calling one. Every element must be written before it is read.
template <typename T>
QList<T> unfilledList(qsizetype n)
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    if (n <= 0)
        return {};
    return QList<T>(QArrayDataPointer<T>(QTypedArrayData<T>::allocate(n), n));
}
