// Reading the text form of a parameter block; see docs/formats/parameter-blocks.md.
#include <cstdint>
#include <utility>

#include "foundation/core/ParameterBlock.h"
#include "foundation/core/parameters/ByteForms.h"
#include "foundation/core/streams/VTokenStream.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// Comma to Quote run from 128 to 137. TimeType has a number of its own, so a keyword added after
// Quote does not shift it.
enum Keyword : int {
    Comma = 128,
    OpenEntry,
    CloseEntry,
    OpenBlock,
    CloseBlock,
    FloatType,
    IntType,
    StringType,
    BlockType,
    Quote,
    TimeType = 145,
};

VTokens makeTokens() {
    constexpr std::pair<Keyword, const char*> keywords[] = {
        {Comma, ","},     {OpenEntry, "("},       {CloseEntry, ")"},
        {OpenBlock, "["}, {CloseBlock, "]"},      {FloatType, "FLOAT"},
        {IntType, "INT"}, {StringType, "STRING"}, {BlockType, "PARAMETERBLOCK"},
        {Quote, "\""},    {TimeType, "TIME"},
    };
    VTokens tokens;
    for (const int code :
         {VTokens::Word, VTokens::WhiteSpace, VTokens::Integer, VTokens::Real, VTokens::Punctuation})
        tokens.addClass(code);
    for (const auto& [code, spelling] : keywords)
        tokens.addToken(code, spelling);
    return tokens;
}

/// Each step answers false at a syntax error.
class Parser {
public:
    explicit Parser(VTokenStream& stream) : stream_(stream) {}

    bool readEntries(ParameterBlock& block, int depth) {
        int code = next();
        for (; code == OpenEntry; code = next()) {
            if (!readEntry(block, depth))
                return false;
        }
        // A nested block must end with its bracket. At depth 0 the end of the text will do, and so
        // will a closing bracket.
        return code == CloseBlock || (code == VTokens::End && depth == 0);
    }

private:
    int next() {
        int code = VTokens::WhiteSpace;
        while (code == VTokens::WhiteSpace)
            code = stream_.nextToken(&token_);
        return code;
    }

    // Takes the part after the opening bracket. Both "Rate", 3, FLOAT, 1.5) and "Rate", FLOAT,
    // 1.5) are entries, the second with tag 0.
    bool readEntry(ParameterBlock& block, int depth) {
        const std::optional<std::string> name = readQuoted();
        if (!name || next() != Comma)
            return false;
        int tag = 0;
        int type = next();
        if (type == VTokens::Integer) {
            // A tag that the node cannot hold would silently become another tag.
            tag = leadingInt(token_);
            if (!std::in_range<std::int16_t>(tag) || next() != Comma)
                return false;
            type = next();
        }
        std::optional<ParameterBlock::Node::Value> value =
            next() == Comma ? readValue(type, depth) : std::nullopt;
        if (!value)
            return false;
        // The value has been read by now, so a faulty one adds no node. A repeated name overwrites
        // the earlier entry in its place.
        ParameterBlock::Node& node = block.putNode(*name);
        node.tag = static_cast<std::int16_t>(tag);
        node.value = std::move(*value);
        return next() == CloseEntry;
    }

    std::optional<ParameterBlock::Node::Value> readValue(int type, int depth) {
        if (type == StringType || type == TimeType) {
            const std::optional<std::string> quoted = readQuoted();
            if (!quoted)
                return std::nullopt;
            if (type == TimeType)
                return Time::parse(*quoted);
            return VString(*quoted);
        }
        const int code = next();
        if (type == IntType && code == VTokens::Integer)
            return leadingInt(token_);
        // A whole number is accepted for FLOAT, but a decimal one is not accepted for INT.
        if (type == FloatType && (code == VTokens::Integer || code == VTokens::Real))
            return static_cast<float>(leadingDouble(token_));
        // The same limit as in the byte forms: a block opened at depth 199 becomes level 200, and
        // one opened at 200 is a syntax error.
        if (type == BlockType && code == OpenBlock && depth < parameters::deepestNesting) {
            if (auto block = std::make_shared<ParameterBlock>(); readEntries(*block, depth + 1))
                return block;
        }
        return std::nullopt;
    }

    /// Goes past the tokenizer, which would drop letters outside ASCII and the ends of long words.
    std::optional<std::string> readQuoted() {
        if (next() != Quote)
            return std::nullopt;
        std::string quoted;
        for (int character = stream_.getChar(); character > 0; character = stream_.getChar()) {
            if (character == '"') {
                // Two quotes in a row stand for one: "a""b" gives a"b. A single one ends the text.
                if (stream_.peekChar() != '"')
                    return quoted;
                stream_.getChar();
            }
            quoted += static_cast<char>(character);
        }
        // Ran into the end of the stream or a zero character before the closing quote.
        return std::nullopt;
    }

    VTokenStream& stream_;
    // The last token's spelling, overwritten by the calls to next(), so it must be used before the
    // following one.
    VString token_;
};

}  // namespace

int ParameterBlock::parseEntries(VTokenStream& tokens) {
    // Adds to the nodes already there; clearing is left to parseText.
    return Parser(tokens).readEntries(*this, 0) ? 0 : 1;
}

int ParameterBlock::parseText(TextArg text) {
    static const VTokens tokens = makeTokens();
    VTokenStream stream;
    stream.setTokens(tokens);
    stream.writeText(text);
    stream.seek(0);
    // Cleared after the text went into the stream, since text may belong to one of these nodes. On
    // a syntax error the entries read so far stay.
    clearNodes();
    return parseEntries(stream);
}

ParameterBlock ParameterBlock::fromText(TextArg text) {
    ParameterBlock block;
    // The answer is dropped, so a syntax error shows only in the entries that are absent.
    block.parseText(text);
    return block;
}

}  // namespace morvalen
