// A million appends to the class library's strings, streams and containers, against the standard ones.
#include <string>
#include <vector>

#include "foundation/core/collections/CharArray.h"
#include "foundation/core/collections/VOrdCollect.h"
#include "foundation/core/streams/VStream.h"
#include "support/Ratio.h"

namespace morvalen {
namespace {

// Every body made by filling builds an empty target and appends a million times, so the growth of
// the storage is part of the time. Each ratio sets a library type beside the standard type that
// does the same work.
constexpr int appends = 1'000'000;
constexpr double target = 3;

/// Fills a new `Target` by calling `append(target, index)`.
template <class Target, class Append>
bench::Body filling(Append append) {
    // The append is captured by value, since the body is kept and run after filling has returned.
    return [append](benchmark::State& state) {
        for (auto _ : state) {
            Target filled;
            for (int index = 0; index < appends; ++index)
                append(filled, index);
            benchmark::DoNotOptimize(filled);
        }
    };
}

// filling creates its target without arguments, so the element size has to be fixed in a type of
// its own.
struct Integers : VContainer {
    Integers() : VContainer(0, sizeof(int)) {}
};

std::string word = "ERIC B;";
// One object is added again and again, so the lists are timed for storing pointers and not for
// creating objects.
VObject object;

// Defined ahead of the ratios, which copy it while they are initialised in the order of the file.
// The cast keeps the low eight bits, so 256 appends a zero character.
const bench::Body plainCharacters = filling<std::string>([](auto& text, int i) { text += char(i); });
const bench::Body plainWords = filling<std::string>([](auto& text, int) { text += word; });

const bench::Ratio ratios[] = {
    {"characters to a string", target, filling<VString>([](auto& text, int i) { text.appendChar(char(i)); }),
     plainCharacters},
    {"words to a string", target, filling<VString>([](auto& text, int) { text.append(word); }), plainWords},
    {"characters to a stream", target, filling<VStream>([](auto& stream, int i) { stream.putChar(char(i)); }),
     plainCharacters},
    {"words to a stream", target, filling<VStream>([](auto& stream, int) { stream.writeText(word); }),
     plainWords},
    {"bytes to a byte array", target,
     filling<CharArray>([](auto& bytes, int i) { bytes.appendByte(char(i)); }), plainCharacters},
    {"elements to a container", target,
     filling<Integers>([](auto& numbers, int i) { numbers.setElement(i, &i); }),
     filling<std::vector<int>>([](auto& numbers, int i) { numbers.push_back(i); })},
    {"objects to a list", target, filling<VOrdCollect>([](auto& list, int) { list.add(&object); }),
     filling<std::vector<VObject*>>([](auto& list, int) { list.push_back(&object); })},
};

}  // namespace
}  // namespace morvalen
