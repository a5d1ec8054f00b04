// The parameter tree: its nodes, their access by name, copying and comparing.
#include "foundation/core/ParameterBlock.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/core/Undefined.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using Node = ParameterBlock::Node;
using SharedBlock = std::shared_ptr<ParameterBlock>;

template <class Value>
std::optional<Value> valueOf(const Node* node) {
    const Value* value = node ? std::get_if<Value>(&node->value) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

/// The answer of a getter by name, which has found `value` or has not.
template <class Value, class Out>
int deliver(TextArg name, const std::optional<Value>& value, Out& out) {
    // A null name answers 1, and a missing or unsuitable value -1. In both cases out is left
    // alone, which intOr, floatOr and timeOr build on.
    if (name.isNull())
        return 1;
    if (!value)
        return -1;
    out = *value;
    return 0;
}

template <class Target>
std::optional<Target*> unlessNull(Target* pointer) {
    return pointer ? std::optional(pointer) : std::nullopt;
}

// Both nodes must be of the same type, as isEqual checks first; the text and block cases
// dereference b without a test.
bool haveEqualValues(const Node& a, const Node& b) {
    switch (a.type()) {
    case ParameterBlock::Type::Int: return a.asInt() == b.asInt();
    case ParameterBlock::Type::Float: return a.asFloat() == b.asFloat();
    case ParameterBlock::Type::String: return equalNoCase(*a.asText(), *b.asText());
    case ParameterBlock::Type::Block: return a.asBlock()->isEqual(*b.asBlock());
    case ParameterBlock::Type::Time: return a.asTime() == b.asTime();
    }
    return false;
}

/// Makes deep copies, remembering the shared block that it met last.
class Cloner {
public:
    void copy(const ParameterBlock& source, ParameterBlock& target) {
        target.setName(source.name());
        target.kind(source.kind());
        for (const Node& node : source)
            target.appendNode({node.name, node.tag, node.asBlock() ? blockOf(node) : node.value});
    }

private:
    SharedBlock blockOf(const Node& node) {
        // Just one shared block is remembered. For references A, A the copies share one block too;
        // for A, B, A with B shared as well, the second A gets a copy of its own.
        if (node.asBlock() == lastShared_)
            return lastCopy_;
        auto block = std::make_shared<ParameterBlock>();
        if (node.isShared()) {
            lastShared_ = node.asBlock();
            // Recorded before the body is copied, so a shared block inside this one takes its
            // place in the memory.
            lastCopy_ = block;
        }
        copy(*node.asBlock(), *block);
        return block;
    }

    const ParameterBlock* lastShared_ = nullptr;
    SharedBlock lastCopy_;
};

}  // namespace

std::optional<int> Node::asInt() const {
    const auto real = valueOf<float>(this);
    // A Float node is truncated and an Int node is returned as it is; a Time node is not
    // converted.
    return real ? truncateToInt(*real) : valueOf<std::int32_t>(this);
}

std::optional<float> Node::asFloat() const {
    const auto integer = valueOf<std::int32_t>(this);
    // Whole numbers beyond 2^24 may be rounded: 16777217 comes out as 16777216.
    return integer ? static_cast<float>(*integer) : valueOf<float>(this);
}

std::optional<Time> Node::asTime() const {
    return valueOf<Time>(this);
}

std::optional<std::string_view> Node::asText() const {
    const auto* text = std::get_if<VString>(&value);
    return text ? std::optional(text->view()) : std::nullopt;
}

const ParameterBlock* Node::asBlock() const {
    const auto* block = std::get_if<SharedBlock>(&value);
    return block ? block->get() : nullptr;
}

ParameterBlock* Node::asBlock() {
    return const_cast<ParameterBlock*>(std::as_const(*this).asBlock());
}

bool Node::isShared() const {
    const auto* block = std::get_if<SharedBlock>(&value);
    // Any holder counts, also one outside the tree, such as a caller that keeps the result of
    // sharedBlock.
    return block && block->use_count() > 1;
}

ParameterBlock::ParameterBlock(const ParameterBlock& other)
    : VObject(other), kind_(other.kind_), name_(other.name_), nodes_(other.nodes_) {
    // Copying the list copied only the pointers, so each block is now replaced by a clone. The
    // clones are made one by one, so two nodes that shared a block in other do not share one here.
    for (Node& node : nodes_) {
        if (const ParameterBlock* block = node.asBlock())
            node.value = SharedBlock(block->clone());
    }
}

ParameterBlock::ParameterBlock(ParameterBlock&& other) noexcept {
    *this = std::move(other);
}

ParameterBlock& ParameterBlock::operator=(const ParameterBlock& other) {
    // The copy is complete before any node here goes, so other may lie inside this tree.
    return this == &other ? *this : *this = ParameterBlock(other);
}

ParameterBlock& ParameterBlock::operator=(ParameterBlock&& other) noexcept {
    if (this != &other) {
        // Kind and name are taken first, because takeNodes may destroy other.
        kind_ = other.kind_;
        name_ = std::move(other.name_);
        takeNodes(other);
    }
    return *this;
}

void ParameterBlock::takeNodes(ParameterBlock& other) {
    // Both cursors would otherwise point into a list that has changed hands.
    cursor_ = other.cursor_ = std::nullopt;
    // `other` may live in one of the nodes that are replaced.
    std::list<Node> taken = std::exchange(other.nodes_, {});
    // The old nodes now sit in taken and are destroyed when it goes out of scope, after the last
    // use of other.
    nodes_.swap(taken);
}

// Zero asks without setting, so a kind that is set cannot be put back to 0 this way.
int ParameterBlock::kind(int newKind) {
    return newKind == 0 ? kind_ : kind_ = newKind;
}

void ParameterBlock::clearNodes() {
    cursor_.reset();
    nodes_.clear();
}

bool ParameterBlock::assign(const VObject& source) {
    return assignFrom(*this, source);
}

std::unique_ptr<ParameterBlock> ParameterBlock::clone() const {
    auto block = std::make_unique<ParameterBlock>();
    Cloner().copy(*this, *block);
    return block;
}

// Order and number of nodes count; tags, and the names and kinds of the blocks themselves, do not.
// Node names and texts compare without regard to case.
bool ParameterBlock::isEqual(const ParameterBlock& other) const {
    return std::ranges::equal(nodes_, other.nodes_, [](const Node& a, const Node& b) {
        return a.type() == b.type() && equalNoCase(a.name, b.name) && haveEqualValues(a, b);
    });
}

const Node* ParameterBlock::findNode(TextArg name) const {
    const auto found =
        std::ranges::find_if(nodes_, [&](const Node& node) { return equalNoCase(node.name, name); });
    // The first of several nodes with the same name is the one found. A null name finds nothing,
    // whatever the search came upon.
    return found == nodes_.end() || name.isNull() ? nullptr : &*found;
}

Node* ParameterBlock::findNode(TextArg name) {
    return const_cast<Node*>(std::as_const(*this).findNode(name));
}

const Node* ParameterBlock::nodeAt(int index) const {
    // This walks along the list, so going through a block by index takes quadratic time; nextNode
    // steps in constant time.
    return index >= 0 && index < count() ? &*std::next(nodes_.begin(), index) : nullptr;
}

Node* ParameterBlock::nodeAt(int index) {
    return const_cast<Node*>(std::as_const(*this).nodeAt(index));
}

void ParameterBlock::rewind() {
    cursor_ = nodes_.begin();
}

Node* ParameterBlock::nextNode() {
    // The cursor moves on before the node is handed out, so the caller may remove that node and
    // carry on. Without a rewind first the answer is null.
    return cursor_ && *cursor_ != nodes_.end() ? &*(*cursor_)++ : nullptr;
}

Node& ParameterBlock::putNode(TextArg name) {
    // The value becomes Int 0 until the caller fills it in, also for a node that existed; its tag
    // stays.
    return set(name, 0, keepTag);
}

Node& ParameterBlock::appendNode(Node node) {
    // Does not look for the name, so duplicates can arise. References to other nodes stay valid,
    // as this is a std::list.
    return nodes_.emplace_back(std::move(node));
}

bool ParameterBlock::remove(TextArg name) {
    // A copy, since the name may be that of a node that goes.
    const auto goes = [wanted = std::string(name)](const Node& node) {
        return equalNoCase(node.name, wanted);
    };
    // Erasing the node under the cursor would leave it dangling, so it first steps past those that
    // go. In a, a, b with the cursor on the first a, it ends on b.
    while (cursor_ && *cursor_ != nodes_.end() && goes(**cursor_))
        ++*cursor_;
    return nodes_.remove_if(goes) > 0;
}

int ParameterBlock::intOr(TextArg name, int fallback) const {
    getInt(name, fallback);
    return fallback;
}

float ParameterBlock::floatOr(TextArg name, float fallback) const {
    getFloat(name, fallback);
    return fallback;
}

Time ParameterBlock::timeOr(TextArg name, Time fallback) const {
    getTime(name, fallback);
    return fallback;
}

std::string ParameterBlock::textOr(TextArg name, TextArg fallback) const {
    const VString* text = nullptr;
    return getString(name, text) == 0 ? text->str() : std::string(fallback);
}

const ParameterBlock* ParameterBlock::block(TextArg name) const {
    const Node* node = findNode(name);
    return node ? node->asBlock() : nullptr;
}

ParameterBlock* ParameterBlock::block(TextArg name) {
    return const_cast<ParameterBlock*>(std::as_const(*this).block(name));
}

SharedBlock ParameterBlock::sharedBlock(TextArg name) {
    // While the caller holds the result, isShared is true for the node.
    return valueOf<SharedBlock>(findNode(name)).value_or(nullptr);
}

int ParameterBlock::getInt(TextArg name, int& out) const {
    const Node* node = findNode(name);
    return deliver(name, node ? node->asInt() : std::nullopt, out);
}

int ParameterBlock::getFloat(TextArg name, float& out) const {
    const Node* node = findNode(name);
    return deliver(name, node ? node->asFloat() : std::nullopt, out);
}

int ParameterBlock::getTime(TextArg name, Time& out) const {
    return deliver(name, valueOf<Time>(findNode(name)), out);
}

int ParameterBlock::getText(TextArg name, std::string& out) const {
    const Node* node = findNode(name);
    return deliver(name, node ? node->asText() : std::nullopt, out);
}

int ParameterBlock::getText(TextArg name, const char*& out) const {
    const VString* text = nullptr;
    const int answer = getString(name, text);
    if (text)
        out = text->chars();
    return answer;
}

int ParameterBlock::getString(TextArg name, const VString*& out) const {
    const Node* node = findNode(name);
    return deliver(name, unlessNull(node ? std::get_if<VString>(&node->value) : nullptr), out);
}

int ParameterBlock::getBlock(TextArg name, ParameterBlock*& out) {
    return deliver(name, unlessNull(block(name)), out);
}

int ParameterBlock::getBlock(TextArg name, const ParameterBlock*& out) const {
    return deliver(name, unlessNull(block(name)), out);
}

Node& ParameterBlock::set(TextArg name, Node::Value value, int tag) {
    Node* node = findNode(std::string_view(name));
    if (!node)
        node = &appendNode({std::string(name), 0, 0});
    // A new node without a given tag keeps 0, and an existing one keeps its own.
    if (tag != keepTag)
        node->tag = static_cast<std::int16_t>(tag);
    node->value = std::move(value);
    return *node;
}

void ParameterBlock::setInt(TextArg name, int value, int tag) {
    set(name, value, tag);
}

void ParameterBlock::setFloat(TextArg name, float value, int tag) {
    set(name, value, tag);
}

void ParameterBlock::setTime(TextArg name, Time value, int tag) {
    set(name, value, tag);
}

void ParameterBlock::setText(TextArg name, TextArg text, int tag) {
    // A null text removes every node of that name, while an ordinary text sets only the first.
    if (text.isNull())
        remove(name);
    else
        set(name, VString(text), tag);
}

void ParameterBlock::setBlock(TextArg name, const ParameterBlock& block, int tag) {
    // The clone is finished before the tree changes, so a block can be given itself as a value.
    setBlock(name, block.clone(), tag);
}

void ParameterBlock::setBlock(TextArg name, ParameterBlock&& block, int tag) {
    setBlockShared(name, std::make_shared<ParameterBlock>(std::move(block)), tag);
}

void ParameterBlock::setBlock(TextArg name, std::unique_ptr<ParameterBlock> block, int tag) {
    setBlockShared(name, std::move(block), tag);
}

void ParameterBlock::setBlockShared(TextArg name, SharedBlock block, int tag) {
    if (block)
        set(name, std::move(block), tag);
    else
        remove(name);
}

ParameterBlock& ParameterBlock::addBlock(TextArg name, int tag) {
    return *set(name, std::make_shared<ParameterBlock>(), tag).asBlock();
}

ParameterBlock& ParameterBlock::ensureBlock(TextArg name) {
    ParameterBlock* const present = block(name);
    // A node of that name with a value of another type is turned into an empty block here.
    return present ? *present : addBlock(name);
}

}  // namespace morvalen
