// Reaching the nodes of a parameter block by a tag, or by the number of the text that names them.
#include "base/Texts.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using Node = ParameterBlock::Node;
using Type = ParameterBlock::Type;

/// The first node, depth first, that passes `test`.
template <class Block, class Test>
auto firstInTree(Block& block, const Test& test) -> decltype(&*block.begin()) {
    for (auto& node : block) {
        // A node is tested before its inner block, and that block is searched in full before the
        // next sibling. With siblings A and B, where both B and a child of A pass, the child of A
        // is found.
        if (test(node))
            return &node;
        if (auto* inner = node.asBlock() ? firstInTree(*node.asBlock(), test) : nullptr)
            return inner;
    }
    return nullptr;
}

/// Gives every node of that tag and type a value from `make`; true when there was one.
template <class Make>
bool setInTree(ParameterBlock& block, int tag, Type type, const Make& make) {
    bool found = false;
    for (Node& node : block) {
        if (node.tag == tag && node.type() == type) {
            node.value = make();
            found = true;
        } else if (ParameterBlock* inner = node.asBlock()) {
            // Only a node that does not match is searched inside. A block that make has just put
            // in is therefore not walked, even if it holds the same tag again.
            found |= setInTree(*inner, tag, type, make);
        }
    }
    return found;
}

// Answers 0 when a node was set and 1 when none matched. A tag of zero or below answers 0 too,
// without touching the tree.
template <class Number>
int setNumbers(ParameterBlock& block, int tag, Type type, Number value) {
    return tag <= 0 || setInTree(block, tag, type, [&] { return value; }) ? 0 : 1;
}

// On a miss out keeps what the caller had in it. The std::get cannot throw, because findByTag has
// compared the type before.
template <class Value, class Out>
int deliverTagged(const Node* node, Out& out) {
    if (node)
        out = std::get<Value>(node->value);
    return node ? 0 : 1;
}

}  // namespace

const Node* ParameterBlock::findByTag(int tag, Type type) const {
    if (tag < 0)
        return nullptr;
    // Tag and type must both match, so an Int node with tag 7 does not hide a Float node with tag
    // 7 behind it.
    return firstInTree(*this, [&](const Node& node) { return node.tag == tag && node.type() == type; });
}

int ParameterBlock::getIntByTag(int tag, int& out) const {
    return deliverTagged<std::int32_t>(findByTag(tag, Type::Int), out);
}

int ParameterBlock::getFloatByTag(int tag, float& out) const {
    return deliverTagged<float>(findByTag(tag, Type::Float), out);
}

int ParameterBlock::getStringByTag(int tag, std::string& out) const {
    return deliverTagged<VString>(findByTag(tag, Type::String), out);
}

// Hands out a pointer into the node, which must not be used once that value is replaced or the
// node removed.
int ParameterBlock::getStringByTag(int tag, const VString*& out) const {
    const Node* node = findByTag(tag, Type::String);
    if (node)
        out = &std::get<VString>(node->value);
    return node ? 0 : 1;
}

int ParameterBlock::setIntByTag(int tag, int value) {
    return setNumbers(*this, tag, Type::Int, value);
}

int ParameterBlock::setFloatByTag(int tag, float value) {
    return setNumbers(*this, tag, Type::Float, value);
}

int ParameterBlock::setTimeByTag(int tag, Time value) {
    return setNumbers(*this, tag, Type::Time, value);
}

// These two copy their argument first, since it may be one of the values that they replace.

int ParameterBlock::setTextByTag(int tag, TextArg text) {
    // No lower bound on the tag applies here: tag 0, which new nodes start with, sets the String
    // nodes that still have it.
    return setInTree(*this, tag, Type::String, [copy = VString(text)] { return copy; }) ? 0 : 1;
}

int ParameterBlock::replaceBlockByTag(int tag, const ParameterBlock& block) {
    // Each matching node receives a clone of its own, so a later change through one does not show
    // in the others.
    const auto make = [copy = block.clone()] { return std::shared_ptr(copy->clone()); };
    return setInTree(*this, tag, Type::Block, make) ? 0 : 1;
}

ParameterBlock* ParameterBlock::findGraphSpec() {
    Node* const found = firstInTree(
        *this, [](const Node& node) { return node.asBlock() && equalNoCase(node.name, "graphSpec #1"); });
    return found ? found->asBlock() : nullptr;
}

int ParameterBlock::getIntById(const TextId& id, int& out) const {
    // The id is turned into a name first; from there the lookup and the answers are those of
    // getInt.
    return getInt(text(id), out);
}

int ParameterBlock::getStringById(const TextId& id, const VString*& out) const {
    return getString(text(id), out);
}

int ParameterBlock::getBlockById(const TextId& id, ParameterBlock*& out) {
    return getBlock(text(id), out);
}

void ParameterBlock::setIntById(const TextId& id, int value) {
    setInt(text(id), value);
}

void ParameterBlock::setStringById(const TextId& id, TextArg value) {
    setText(text(id), value);
}

void ParameterBlock::setBlockById(const TextId& id, const ParameterBlock& block) {
    setBlock(text(id), block);
}

void ParameterBlock::setBlockById(const TextId& id, std::unique_ptr<ParameterBlock> block) {
    setBlock(text(id), std::move(block));
}

}  // namespace morvalen
