// What the C++ library of the web build (emscripten's libc++) lacks of C++20, for the code the
// desktop build compiles as it is: std::bit_cast, and std::to_chars of a double in scientific
// or fixed form with a precision. Included ahead of every source of the web build; where the
// library has them, it adds nothing.
#pragma once

#include <version>

#include <bit>
#include <charconv>
#include <cstdio>
#include <type_traits>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

#ifndef __cpp_lib_to_chars
// Scientific and fixed form, which is all the code asks for: the C library's "%.*e" and "%.*f",
// which emscripten's musl rounds correctly from the exact binary value, as to_chars does
// ("1.234e-05", "22.50"; the web build's C library has no locale but "C").
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    const auto room = static_cast<size_t>(last - first);
    int size = -1;
    if (format == chars_format::scientific) {
        size = snprintf(first, room, "%.*e", precision, value);
    } else if (format == chars_format::fixed) {
        size = snprintf(first, room, "%.*f", precision, value);
    } else {
        return {last, errc::invalid_argument};
    }
    if (size < 0 || size >= last - first) return {last, errc::value_too_large};
    return {first + size, errc{}};
}
#endif

} // namespace std
