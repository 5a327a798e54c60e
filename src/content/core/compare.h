#pragma once

/// -1, 0 or 1, as `a` is less than, equal to or greater than `b`: what the records' `CompareTo` functions return.
template <class T>
int CompareValues(const T& a, const T& b) {
    return (b < a) - (a < b);
}
