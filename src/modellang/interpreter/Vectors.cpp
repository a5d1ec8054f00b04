// Translates the operators on whole vectors. Each is one tight loop that the compiler can vectorise, but for
// comparisons of reals, which are widened by hand.
#include "modellang/interpreter/Operators.h"
#include "modellang/interpreter/Translator.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morvalen::modellang {
namespace {

using Kind = Expression::Kind;

template <class T>
struct VectorElements {
    explicit VectorElements(Slot slot) : elements(slot.pointer<T>()) {}
    T operator[](std::int64_t index) const { return elements[index]; }

    const T* elements = nullptr;
};

/// A scalar, seen as a vector with its value everywhere.
template <class T>
struct RepeatedScalar {
    explicit RepeatedScalar(Slot slot) : value(slot.scalar<T>()) {}
    T operator[](std::int64_t) const { return value; }

    T value{};
};

template <class Result, class Apply, class... Sources>
void fill(Result* __restrict result, std::int64_t length, Apply apply, Sources... sources) {
    for (std::int64_t i = 0; i < length; ++i)
        result[i] = apply(sources[i]...);
}

#if defined(__SSE2__)
template <class Source>
concept RealSource =
    std::is_same_v<Source, VectorElements<float>> || std::is_same_v<Source, RepeatedScalar<float>>;

/// Four elements of a real source from `index` on.
inline __m128 fourAt(const VectorElements<float>& source, std::int64_t index) {
    return _mm_loadu_ps(source.elements + index);
}
inline __m128 fourAt(const RepeatedScalar<float>& source, std::int64_t) {
    return _mm_set1_ps(source.value);
}

/// The relation of four pairs as lanes of all ones or none; these give the same answers as the operators of
/// C++, an unordered pair included.
template <class Relation>
__m128 holdsFor(__m128 left, __m128 right) {
    if constexpr (std::is_same_v<Relation, std::less<>>)
        return _mm_cmplt_ps(left, right);
    else if constexpr (std::is_same_v<Relation, std::less_equal<>>)
        return _mm_cmple_ps(left, right);
    else if constexpr (std::is_same_v<Relation, std::greater<>>)
        return _mm_cmpgt_ps(left, right);
    else if constexpr (std::is_same_v<Relation, std::greater_equal<>>)
        return _mm_cmpge_ps(left, right);
    else if constexpr (std::is_same_v<Relation, std::equal_to<>>)
        return _mm_cmpeq_ps(left, right);
    else
        return _mm_cmpneq_ps(left, right);
}

/// Comparisons of reals are the bulk of a trading model's vector work. The compiler's own loop narrows each
/// answer from a float's width to a byte by shuffling; packing sixteen at once takes a third less time.
template <class Relation, class Left, class Right>
requires RealSource<Left> && RealSource<Right>
void fill(Truth* __restrict result, std::int64_t length, operators::Compare<Relation> apply, Left left,
          Right right) {
    const __m128i undefined = _mm_set1_epi32(static_cast<int>(undefinedFloatBits));
    const auto four = [&](std::int64_t index) {
        const __m128 first = fourAt(left, index);
        const __m128 second = fourAt(right, index);
        const __m128i missing = _mm_or_si128(_mm_cmpeq_epi32(_mm_castps_si128(first), undefined),
                                             _mm_cmpeq_epi32(_mm_castps_si128(second), undefined));
        return _mm_andnot_si128(missing, _mm_castps_si128(holdsFor<Relation>(first, second)));
    };
    std::int64_t i = 0;
    for (; i + 16 <= length; i += 16) {
        // All ones or none stay so through the saturating packs.
        const __m128i low = _mm_packs_epi32(four(i), four(i + 4));
        const __m128i high = _mm_packs_epi32(four(i + 8), four(i + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(result + i),
                         _mm_and_si128(_mm_packs_epi16(low, high), _mm_set1_epi8(1)));
    }
    for (; i < length; ++i)
        result[i] = apply(left[i], right[i]);
}
#endif

/// Where the elements of an operation go: new storage in the scope of whoever asked for them, or the room of
/// a kept value, where an earlier place may have left them.
class Destination {
public:
    explicit Destination(std::optional<KeptValue> kept) : kept_(kept) {}

    /// Whether the elements are there already; then the slot shows them.
    bool isFilled(Frame& frame, Slot* out) const {
        if (state(frame) != keptFilled)
            return false;
        *out = frame[kept_->storage];
        return true;
    }

    template <class T>
    T* room(Frame& frame) const {
        return state(frame) == keptEmpty ? frame[kept_->storage].pointer<T>()
                                         : frame.storage().allocateVector<T>();
    }

    void filled(Frame& frame, void* elements, Slot* out) const {
        if (state(frame) == keptEmpty)
            frame[kept_->state].truth = keptFilled;
        out->address = elements;
    }

private:
    /// Passed over when there is nothing to keep.
    Truth state(Frame& frame) const { return kept_ ? frame[kept_->state].truth : Truth{keptPassedOver}; }

    std::optional<KeptValue> kept_;
};

// The translation recurses once per operation of a nested expression, so what builds each operation's code
// stays out of the recursing frames.
template <class Result, class Source, class Apply>
[[gnu::noinline]] ValueCode mapped(Apply apply, ValueCode operand, Destination destination) {
    return [apply, operand = std::move(operand), destination](Frame& frame, Slot* out) {
        if (destination.isFilled(frame, out))
            return;
        auto* const result = destination.room<Result>(frame);
        {
            const Arena::Scope scope(frame.storage());
            fill(result, frame.length(), apply, Source(evaluate(operand, frame)));
        }
        destination.filled(frame, result, out);
    };
}

template <class Result, class Left, class Right, class Apply>
[[gnu::noinline]] ValueCode combined(Apply apply, ValueCode left, ValueCode right, Destination destination) {
    return [apply, left = std::move(left), right = std::move(right), destination](Frame& frame, Slot* out) {
        if (destination.isFilled(frame, out))
            return;
        auto* const result = destination.room<Result>(frame);
        {
            const Arena::Scope scope(frame.storage());
            const Left first(evaluate(left, frame));
            fill(result, frame.length(), apply, first, Right(evaluate(right, frame)));
        }
        destination.filled(frame, result, out);
    };
}

template <class Result>
[[gnu::noinline]] ValueCode combined(const Expression& operation, ValueCode left, ValueCode right,
                                     Destination destination) {
    return operators::withOperation<Result, ValueCode>(operation, [&]<class T>(auto apply, T) {
        using Vector = VectorElements<T>;
        using Scalar = RepeatedScalar<T>;
        if (!isVector(operation.operands[0].type))
            return combined<Result, Scalar, Vector>(apply, std::move(left), std::move(right), destination);
        if (!isVector(operation.operands[1].type))
            return combined<Result, Vector, Scalar>(apply, std::move(left), std::move(right), destination);
        return combined<Result, Vector, Vector>(apply, std::move(left), std::move(right), destination);
    });
}

}  // namespace

ValueCode Translator::widenedVector(const Expression& expression, Type type) {
    const Destination fresh(std::nullopt);
    if (isVector(expression.type))
        return mapped<float, VectorElements<std::int32_t>>(operators::ToReal{},
                                                           value(expression, expression.type), fresh);
    return withScalarType(type, [&]<class T>(T) {
        return mapped<T, RepeatedScalar<T>>(std::identity{}, value(expression, scalarOf(type)), fresh);
    });
}

ValueCode Translator::vectorOperation(const Expression& operation, std::optional<KeptValue> kept) {
    const std::vector<Expression>& operands = operation.operands;
    const Destination destination(kept);
    if (operation.kind == Kind::Not)
        return mapped<Truth, VectorElements<Truth>>(operators::Not{}, operand(operands, 0), destination);
    if (operation.kind == Kind::Negate && operation.type == Type::RealVector)
        return mapped<float, VectorElements<float>>(operators::Negate{}, operand(operands, 0), destination);
    if (operation.kind == Kind::Negate)
        return mapped<std::int32_t, VectorElements<std::int32_t>>(operators::Negate{}, operand(operands, 0),
                                                                  destination);

    const Type element = operandType(operation.op, operands[0].type, operands[1].type);
    const auto side = [&](std::size_t index) {
        return operand(operands, index, isVector(operands[index].type) ? vectorOf(element) : element);
    };
    return withScalarType(operation.type, [&]<class Result>(Result) {
        return combined<Result>(operation, side(0), side(1), destination);
    });
}

}  // namespace morvalen::modellang
