// Makes a catalogue entry from a typed body, so that a header cannot disagree with the code behind it.
//
// A body takes an optional `Call&`, then the function's parameters, then the place of its result. It returns
// a Status, or nothing if it cannot fail. A writable span among the parameters is a VAR parameter.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "builtins/Call.h"
#include "builtins/Functions.h"

namespace morvalen::builtins {

/// How a C++ type is described in a header, and how it is made from the caller's pointer.
template <class Type>
struct Passing;

template <class Value, int Code>
struct ScalarPassing {
    static constexpr int code = Code;
    static constexpr bool writable = !std::is_const_v<Value>;
    static Value& view(void* pointer, const Call&) { return *static_cast<Value*>(pointer); }
};

template <class Element, int Code>
struct VectorPassing {
    static constexpr int code = Code;
    static constexpr bool writable = !std::is_const_v<Element>;

    /// A VAR vector that the caller leaves out, as Regr and the FISHNET functions allow, is seen as empty.
    static std::span<Element> view(void* pointer, const Call& call) {
        if (!pointer)
            return {};
        return {static_cast<Element*>(pointer) + call.first(), static_cast<std::size_t>(call.size())};
    }
};

// clang-format off
template <> struct Passing<int>         : ScalarPassing<const int, PT_INTEGER> {};
template <> struct Passing<int&>        : ScalarPassing<int, PT_INTEGER> {};
template <> struct Passing<float>       : ScalarPassing<const float, PT_REAL> {};
template <> struct Passing<Time>        : ScalarPassing<const Time, PT_TIME> {};
template <> struct Passing<Time&>       : ScalarPassing<Time, PT_TIME> {};
template <> struct Passing<Reals>       : VectorPassing<const float, PT_REALVEC> {};
template <> struct Passing<RealsOut>    : VectorPassing<float, PT_REALVEC> {};
template <> struct Passing<Flags>       : VectorPassing<const std::uint8_t, PT_BOOLVEC> {};
template <> struct Passing<FlagsOut>    : VectorPassing<std::uint8_t, PT_BOOLVEC> {};
template <> struct Passing<Integers>    : VectorPassing<const int, PT_INTVEC> {};
template <> struct Passing<IntegersOut> : VectorPassing<int, PT_INTVEC> {};
template <> struct Passing<Times>       : VectorPassing<const Time, PT_TIMEVEC> {};
// clang-format on

template <>
struct Passing<std::string_view> : ScalarPassing<const char, PT_STRING> {
    static std::string_view view(void* pointer, const Call&) {
        return pointer ? static_cast<const char*>(pointer) : "";
    }
};

template <>
struct Passing<TextOut> : ScalarPassing<char, PT_STRING> {
    static TextOut view(void* pointer, const Call&) {
        return TextOut(static_cast<char*>(pointer), TextOut::extent);
    }
};

/// The parameter types of a body, followed by its result type.
template <class... Types>
struct Signature {
    static constexpr std::size_t parameterCount = sizeof...(Types) - 1;
    static_assert(parameterCount <= MODF_MAX_PARAMETERS);

    static constexpr FunctionHeader header(int id, std::string_view name) {
        constexpr std::array codes{Passing<Types>::code...};
        constexpr std::array writable{Passing<Types>::writable...};
        static_assert(writable.back(), "a body's last parameter receives the result");

        FunctionHeader header{{}, id, parameterCount, {}, 1, {codes.back()}};
        std::ranges::copy(name, header.name);
        for (int i = 0; i < header.numPars; ++i)
            header.parTypes[i] = codes[i] + (writable[i] ? PT_VAR : 0);
        return header;
    }

    template <auto Body>
    static Status run(Call& call) {
        return [&]<std::size_t... Position>(std::index_sequence<Position...>) {
            return invoke<Body>(
                call, Passing<Types>::view(
                          Position < parameterCount ? call.argument(Position) : call.result(), call)...);
        }
        (std::index_sequence_for<Types...>{});
    }

private:
    template <auto Body>
    static Status invoke(Call& call, Types... values) {
        const auto body = [&] {
            if constexpr (std::is_invocable_v<decltype(Body), Call&, Types...>)
                return Body(call, values...);
            else
                return Body(values...);
        };
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return Status::Ok;
        } else {
            return body();
        }
    }
};

template <class Result, class... Types>
Signature<Types...> signatureOf(Result (*)(Types...));
template <class Result, class... Types>
Signature<Types...> signatureOf(Result (*)(Call&, Types...));

template <auto Body>
constexpr Function entry(int id, std::string_view name, Function::LookBackRule lookBack,
                         Effect effect = Effect::None) {
    using BodySignature = decltype(signatureOf(Body));
    return {BodySignature::header(id, name), &BodySignature::template run<Body>, lookBack, effect};
}

}  // namespace morvalen::builtins
