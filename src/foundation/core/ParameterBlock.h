// The tree of named, typed values that holds every setting, chart, workspace and model.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/core/Time.h"
#include "foundation/core/VString.h"

namespace morvalen {

class CharArray;
class VContainer;
class VTokenStream;

/// Nodes keep the order in which they were added, and their addresses until they are removed. Names are
/// compared without regard to case. A tag above 0 lets a node be reached anywhere in the tree.
///
///     ParameterBlock chart;
///     chart.setInt("Width", 640);
///     chart.addBlock("OprSpec").setText("OprName", "RAW");
///     const int height = chart.intOr("Height", 480);
///     if (const ParameterBlock* spec = chart.block("OprSpec"))
///         for (const auto& node : *spec) ...
///
/// The operations that return `int` answer 0 for success.
class ParameterBlock : public VObject {
public:
    V_COPYABLE_CLASS(ParameterBlock, VObject);

    /// The numbers are stored in files.
    enum class Type { Int, Float, String, Block, Time };

    struct Node {
        /// In the order of `Type`. A block is never null.
        using Value = std::variant<std::int32_t, float, VString, std::shared_ptr<ParameterBlock>, Time>;

        std::string name;
        std::int16_t tag = 0;
        Value value;

        [[nodiscard]] Type type() const { return static_cast<Type>(value.index()); }
        /// Nothing, or null, for a node of another type. The two kinds of number convert; a float is
        /// truncated.
        [[nodiscard]] std::optional<int> asInt() const;
        [[nodiscard]] std::optional<float> asFloat() const;
        [[nodiscard]] std::optional<Time> asTime() const;
        [[nodiscard]] std::optional<std::string_view> asText() const;
        [[nodiscard]] ParameterBlock* asBlock();
        [[nodiscard]] const ParameterBlock* asBlock() const;
        /// True for a block that has other owners than this node.
        [[nodiscard]] bool isShared() const;
    };

    /// As a setter's tag: an existing node keeps its own, and a new one gets 0.
    static constexpr int keepTag = -1;

    ParameterBlock() = default;
    /// Loads the stored model of that kind and name, if there is one.
    ParameterBlock(int kind, TextArg name);
    /// A copy is deep.
    ParameterBlock(const ParameterBlock& other);
    ParameterBlock(ParameterBlock&& other) noexcept;
    ParameterBlock& operator=(const ParameterBlock& other);
    ParameterBlock& operator=(ParameterBlock&& other) noexcept;

    // The whole block

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(TextArg name) { name_ = name; }
    /// The kind of stored model; 0 for an ordinary block.
    [[nodiscard]] int kind() const { return kind_; }
    /// Sets the kind unless `newKind` is 0.
    int kind(int newKind);

    void clearNodes();
    void reset() override { clearNodes(); }
    bool assign(const VObject& source) override;
    /// A deep copy in which a run of nodes that share one block share one copy of it.
    [[nodiscard]] std::unique_ptr<ParameterBlock> clone() const;
    /// The same names, types and values in the same order; tags and the case of texts do not count.
    /// Collections, which ask through `VObject`, go by identity.
    [[nodiscard]] bool isEqual(const ParameterBlock& other) const;
    using VObject::isEqual;

    // The nodes

    [[nodiscard]] int count() const { return static_cast<int>(nodes_.size()); }
    [[nodiscard]] bool isEmpty() const { return nodes_.empty(); }
    [[nodiscard]] auto begin() { return nodes_.begin(); }
    [[nodiscard]] auto end() { return nodes_.end(); }
    [[nodiscard]] auto begin() const { return nodes_.begin(); }
    [[nodiscard]] auto end() const { return nodes_.end(); }

    /// Null when there is no such node.
    [[nodiscard]] Node* findNode(TextArg name);
    [[nodiscard]] const Node* findNode(TextArg name) const;
    [[nodiscard]] Node* nodeAt(int index);
    [[nodiscard]] const Node* nodeAt(int index) const;
    [[nodiscard]] bool contains(TextArg name) const { return findNode(name) != nullptr; }

    /// The block's own cursor: `nextNode` returns the node there, or null at the end, and moves on.
    void rewind();
    Node* nextNode();

    /// The node of that name, emptied, or a new one at the end.
    Node& putNode(TextArg name);
    /// Adds a node without looking for one of that name.
    Node& appendNode(Node node);
    /// False when there was no such node.
    bool remove(TextArg name);

    // Values by name, with a fallback for a node that is missing or of another type

    [[nodiscard]] int intOr(TextArg name, int fallback = 0) const;
    [[nodiscard]] float floatOr(TextArg name, float fallback = 0) const;
    [[nodiscard]] Time timeOr(TextArg name, Time fallback = {}) const;
    [[nodiscard]] std::string textOr(TextArg name, TextArg fallback = "") const;
    /// The sub-block itself, or null.
    [[nodiscard]] ParameterBlock* block(TextArg name);
    [[nodiscard]] const ParameterBlock* block(TextArg name) const;
    [[nodiscard]] std::shared_ptr<ParameterBlock> sharedBlock(TextArg name);

    // Values by name: 0 when found, 1 for a null name, else -1. Only success changes `out`.

    int getInt(TextArg name, int& out) const;
    int getLong(TextArg name, std::int32_t& out) const { return getInt(name, out); }
    int getFloat(TextArg name, float& out) const;
    int getTime(TextArg name, Time& out) const;
    int getText(TextArg name, std::string& out) const;
    /// These point into the node.
    int getText(TextArg name, const char*& out) const;
    int getString(TextArg name, const VString*& out) const;
    int getBlock(TextArg name, ParameterBlock*& out);
    int getBlock(TextArg name, const ParameterBlock*& out) const;

    // Setters. A node of that name keeps its place; a null text or block removes it.

    void setInt(TextArg name, int value, int tag = keepTag);
    void setFloat(TextArg name, float value, int tag = keepTag);
    void setTime(TextArg name, Time value, int tag = keepTag);
    void setText(TextArg name, TextArg text, int tag = keepTag);
    void setString(TextArg name, const VString& text, int tag = keepTag) { setText(name, text, tag); }
    /// Stores a clone.
    void setBlock(TextArg name, const ParameterBlock& block, int tag = keepTag);
    /// These two take the block itself.
    void setBlock(TextArg name, ParameterBlock&& block, int tag = keepTag);
    void setBlock(TextArg name, std::unique_ptr<ParameterBlock> block, int tag = keepTag);
    /// Becomes one more owner of `block`, which must not contain this block.
    void setBlockShared(TextArg name, std::shared_ptr<ParameterBlock> block, int tag = keepTag);
    /// Sets a new, empty sub-block and returns it.
    ParameterBlock& addBlock(TextArg name, int tag = keepTag);
    /// The sub-block of that name, which is added when there is none.
    ParameterBlock& ensureBlock(TextArg name);

    // The same with the name given as a numbered text

    int getIntById(const TextId& id, int& out) const;
    int getStringById(const TextId& id, const VString*& out) const;
    int getBlockById(const TextId& id, ParameterBlock*& out);
    void setIntById(const TextId& id, int value);
    void setStringById(const TextId& id, TextArg value);
    void setBlockById(const TextId& id, const ParameterBlock& block);
    void setBlockById(const TextId& id, std::unique_ptr<ParameterBlock> block);

    // By tag, depth first through the whole tree and for exactly that type: 0 when found, else 1

    [[nodiscard]] const Node* findByTag(int tag, Type type) const;
    int getIntByTag(int tag, int& out) const;
    int findIntByTag(int tag, int& out) const { return getIntByTag(tag, out); }
    int getFloatByTag(int tag, float& out) const;
    int getStringByTag(int tag, const VString*& out) const;
    int getStringByTag(int tag, std::string& out) const;

    /// These set every such node. The first three do nothing, and answer 0, for a tag below 1.
    int setIntByTag(int tag, int value);
    int setFloatByTag(int tag, float value);
    int setTimeByTag(int tag, Time value);
    int setTextByTag(int tag, TextArg text);
    int setStringByTag(int tag, const VString& text) { return setTextByTag(tag, text); }
    /// Each such node gets its own clone.
    int replaceBlockByTag(int tag, const ParameterBlock& block);

    /// The first sub-block named "graphSpec #1" anywhere in the tree, or null.
    [[nodiscard]] ParameterBlock* findGraphSpec();

    // The external forms (docs/formats/parameter-blocks.md). The binary and record readers leave the block
    // as it was when they fail, and also when what they read has no nodes.

    /// Where the two file operations report a failure: the user's message box unless a layer above, which
    /// may log the messages instead, sets its own. Null restores the box. Answers the one set before.
    using FailureReport = void (*)(std::string_view message);
    static FailureReport setFailureReport(FailureReport report);

    /// True on success. Unless `quiet`, a failure is reported to the user.
    [[nodiscard]] bool readFile(TextArg path, bool quiet = false);
    [[nodiscard]] bool writeFile(TextArg path, bool quiet = false) const;
    /// The contents of such a file; nothing when the form cannot hold the block.
    [[nodiscard]] bool readBinary(std::string_view bytes);
    [[nodiscard]] std::optional<std::string> writeBinary() const;

    /// These two advance `position` and answer 0, or change nothing and answer 1.
    int readRecord(const VContainer& bytes, int& position);
    int writeRecord(int& position, CharArray& bytes) const;
    /// A `kind` of 0 or a null `name` means the block's own. 1 when the model is missing or unreadable.
    int loadModel(int kind, TextArg name);
    /// True on success.
    [[nodiscard]] bool saveModel() const;

    /// Clears the block and reads `("Name", [tag,] TYPE, value)` entries. After a syntax error the answer
    /// is 1 and the entries before it stay.
    int parseText(TextArg text);
    /// Adds the entries of a stream that has the tokens of the text form.
    int parseEntries(VTokenStream& tokens);
    [[nodiscard]] static ParameterBlock fromText(TextArg text);

private:
    Node& set(TextArg name, Node::Value value, int tag);
    void takeNodes(ParameterBlock& other);
    /// Ends a read: false when it gave nothing, and no change either when it gave no nodes.
    bool accept(std::optional<ParameterBlock> read);

    int kind_ = 0;
    std::string name_;
    std::list<Node> nodes_;
    /// Nothing until the first rewind.
    std::optional<std::list<Node>::iterator> cursor_;
};

/// The client of a menu item that opens a window from a block: it keeps its own copy until then.
class PBLoader : public VObject {
public:
    V_CLASS(PBLoader, VObject);

    explicit PBLoader(const ParameterBlock& block) : block_(block) {}

    [[nodiscard]] ParameterBlock& block() { return block_; }

private:
    ParameterBlock block_;
};

}  // namespace morvalen
