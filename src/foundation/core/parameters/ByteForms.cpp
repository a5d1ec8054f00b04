// Reading and writing the binary form and the record form; see docs/formats/parameter-blocks.md.
#include "foundation/core/parameters/ByteForms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Bytes.h"

namespace morvalen::parameters {
namespace {

using Node = ParameterBlock::Node;
using SharedBlock = std::shared_ptr<ParameterBlock>;

// The writer stores the number of the node's type while the reader switches on these codes, so the
// first five must stay in step with ParameterBlock::Type. The two shared codes, 5 and 6, occur in
// the binary form only.
enum Code : int { IntCode, FloatCode, StringCode, BlockCode, TimeCode, SharedFirstCode, SharedAgainCode };

constexpr std::size_t sharedTableSize = 30;

/// Every walk of a tree visits a shared block once per reference, and references to references multiply.
/// This bounds the bytes that they may stand for, so that a small file cannot make an endless tree.
constexpr std::size_t mostRepeatedBytes = 16 << 20;

/// Thrown inside this file only.
struct Refusal {};

void require(bool condition) {
    if (!condition)
        throw Refusal{};
}

class Reader {
public:
    Reader(Form form, std::string_view bytes) : form_(form), input_(bytes) {}

    [[nodiscard]] std::size_t remaining() const { return input_.remaining(); }

    // An entry is name, tag, type code and value, in that order. A refusal midway leaves a partly
    // filled block, which decode drops.
    void readBody(ParameterBlock& block, int depth) {
        reach(depth);
        const int count = readField();
        require(count >= 0);
        for (int i = 0; i < count; ++i) {
            Node& node = block.appendNode({std::string(readText()), 0, 0});
            node.tag = read<std::int16_t>();
            node.value = readValue(readField(), depth);
        }
    }

private:
    struct Shared {
        SharedBlock block;
        /// Its size written out in full, and the levels that lie below it.
        std::size_t bytes = 0;
        int height = 0;
    };

    template <class Field>
    Field read() {
        require(input_.remaining() >= sizeof(Field));
        return input_.read<Field>();
    }

    /// A count, a length or a code.
    int readField() { return form_ == Form::Binary ? read<std::int16_t>() : read<std::int32_t>(); }

    std::string_view readText() {
        const int length = readField();
        const std::string_view bytes = input_.bytes(static_cast<std::size_t>(length));
        // The length counts the terminator, so the view built from data() stops inside the field.
        // A zero byte earlier on ends the text there.
        require(bytes.ends_with('\0'));
        return bytes.data();
    }

    Node::Value readValue(int code, int depth) {
        switch (code) {
        case IntCode: return read<std::int32_t>();
        case FloatCode: return read<float>();
        case StringCode: return VString(readText());
        case BlockCode: return readBlock(depth + 1);
        case TimeCode: return Time(read<std::uint32_t>());
        }
        if (form_ == Form::Binary && code == SharedFirstCode)
            return defineShared(readSharedEntry(), depth + 1);
        if (form_ == Form::Binary && code == SharedAgainCode)
            return repeatShared(readSharedEntry(), depth + 1);
        // An unknown code becomes an Int node with value 0 and takes no further bytes. In the
        // record form this holds for codes 5 and 6 as well.
        return 0;
    }

    SharedBlock readBlock(int depth) {
        auto block = std::make_shared<ParameterBlock>();
        readBody(*block, depth);
        return block;
    }

    Shared& readSharedEntry() {
        const std::size_t index = read<std::uint16_t>();
        require(index < table_.size());
        return table_[index];
    }

    SharedBlock defineShared(Shared& entry, int depth) {
        // The entry stays empty until its body is read, so a block cannot contain itself.
        entry = {};
        const std::size_t restBefore = remaining();
        const std::size_t repeatedBefore = repeated_;
        // The deepest level restarts at this block's own, so that afterwards it shows how far down
        // this body alone went.
        const int deepestBefore = std::exchange(deepest_, depth);
        SharedBlock block = readBlock(depth);
        // With 40 bytes read here and 100 stood for by repeats inside, the size is 140. With depth
        // 2 and a deepest level of 5, the height is 3.
        entry = {block, restBefore - remaining() + repeated_ - repeatedBefore, deepest_ - depth};
        // Brings back the deeper of the two levels, which an enclosing definition still needs for
        // its own height.
        reach(deepestBefore);
        return block;
    }

    SharedBlock repeatShared(const Shared& entry, int depth) {
        // A repeat takes few bytes of input but counts at full size. The total over one decode may
        // reach 16777216 bytes and no more.
        repeated_ += entry.bytes;
        // A null block means that the entry was not defined yet or is still being read.
        require(entry.block && repeated_ <= mostRepeatedBytes);
        // The body is not read again, so its stored height stands in for the walk: height 3 met at
        // depth 7 reaches level 10.
        reach(depth + entry.height);
        return entry.block;
    }

    void reach(int depth) {
        require(depth <= deepestNesting);
        deepest_ = std::max(deepest_, depth);
    }

    Form form_;
    ByteReader input_;
    std::array<Shared, sharedTableSize> table_;
    std::size_t repeated_ = 0;
    int deepest_ = 0;
};

class Writer {
public:
    explicit Writer(Form form) : form_(form) {}

    [[nodiscard]] bool hasShared() const { return !table_.empty(); }
    [[nodiscard]] std::string take() { return output_.take(); }

    void writeBody(const ParameterBlock& block, int depth) {
        require(depth <= deepestNesting);
        writeField(block.count());
        for (const Node& node : block) {
            writeText(node.name);
            output_.write<std::int16_t>(node.tag);
            writeValue(node, depth);
        }
    }

private:
    template <class Integer>
    void writeChecked(std::int64_t value) {
        // The binary form holds at most 32767 entries in a block and 32766 characters in a text; a
        // larger number refuses the whole tree instead of being cut.
        require(std::in_range<Integer>(value));
        output_.write<Integer>(static_cast<Integer>(value));
    }

    void writeField(std::int64_t value) {
        form_ == Form::Binary ? writeChecked<std::int16_t>(value) : writeChecked<std::int32_t>(value);
    }

    void writeText(std::string_view text) {
        // The reader ends a text at its first zero byte, so one in the middle would lose the rest.
        require(text.find('\0') == std::string_view::npos);
        writeField(std::ssize(text) + 1);
        output_.text(text, text.size() + 1);
    }

    void writeValue(const Node& node, int depth) {
        // A shared block that finds no room in the table is written below as a plain block, once
        // per reference.
        if (form_ == Form::Binary && node.isShared() && writeShared(*node.asBlock(), depth + 1))
            return;
        writeField(static_cast<int>(node.type()));
        switch (node.type()) {
        case ParameterBlock::Type::Int: return output_.write<std::int32_t>(*node.asInt());
        case ParameterBlock::Type::Float: return output_.write<float>(*node.asFloat());
        case ParameterBlock::Type::String: return writeText(*node.asText());
        case ParameterBlock::Type::Block: return writeBody(*node.asBlock(), depth + 1);
        case ParameterBlock::Type::Time: return output_.write<std::uint32_t>(node.asTime()->word());
        }
    }

    /// False when the table has no room for the block.
    bool writeShared(const ParameterBlock& block, int depth) {
        const auto index = static_cast<std::size_t>(std::ranges::find(table_, &block) - table_.begin());
        // An unlisted block gets the index table_.size(), so 30 comes up only when the table is
        // full and the block is not in it.
        if (index == sharedTableSize)
            return false;
        const bool isFirst = index == table_.size();
        writeField(isFirst ? SharedFirstCode : SharedAgainCode);
        output_.write<std::uint16_t>(static_cast<std::uint16_t>(index));
        if (isFirst) {
            // Listed before its body is written, so a reference to itself inside becomes a repeat
            // instead of endless recursion. The trial decode in encode then refuses it.
            table_.push_back(&block);
            writeBody(block, depth);
        }
        return true;
    }

    Form form_;
    ByteWriter output_;
    std::vector<const ParameterBlock*> table_;
};

}  // namespace

std::optional<ParameterBlock> decode(Form form, std::string_view& bytes) {
    try {
        ParameterBlock block;
        Reader reader(form, bytes);
        reader.readBody(block, 0);
        // Moves on success only; after a refusal the caller's view is as before.
        bytes.remove_prefix(bytes.size() - reader.remaining());
        return block;
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

std::optional<std::string> encode(Form form, const ParameterBlock& block) {
    Writer writer(form);
    try {
        writer.writeBody(block, 0);
    } catch (const Refusal&) {
        return std::nullopt;
    }
    std::string bytes = writer.take();
    // The limits on sharing are the reader's to judge.
    if (std::string_view written = bytes; writer.hasShared() && !decode(form, written))
        return std::nullopt;
    return bytes;
}

}  // namespace morvalen::parameters
