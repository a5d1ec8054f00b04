// The tokenizer: a stream read as numbers, words, punctuation and keywords.
#pragma once

#include <string>

#include "foundation/core/streams/VTagStream.h"
#include "foundation/core/streams/VTokens.h"

namespace morvalen {

/// Knows no quotes, escapes or comments. Characters with which no token begins are passed over.
class VTokenStream : public VTagStream {
public:
    V_COPYABLE_CLASS(VTokenStream, VTagStream);

    /// The rest of a longer word is read and dropped.
    static constexpr std::size_t longestToken = 49;

    /// `tokens` must outlive their use here. Until they are set, and after a reset, every class is enabled.
    void setTokens(const VTokens& tokens) { tokens_ = &tokens; }

    /// Returns the token's code, `VTokens::End` at the end, and gives its text unless `text` is null.
    int nextToken(VString* text);
    int skipToken() { return nextToken(nullptr); }

    void reset() override;
    bool assign(const VObject& source) override;
    using VStream::assign;

private:
    static const VTokens& defaultTokens();

    /// Each of these continues the token in `text` and returns its code, or 0 when it is to be passed over.
    int readToken(std::string& text);
    int readControl(const std::string& text) const;
    int readWordOrNumber(std::string& text);
    int readPunctuation(std::string& text);

    const VTokens* tokens_ = &defaultTokens();
};

}  // namespace morvalen
