// Streams that pass bytes between other streams.
#pragma once

#include "foundation/core/streams/VStream.h"

namespace morvalen {

/// Reads from a source and writes to a sink, neither owned; null stands for the stream's own buffer.
/// When the two differ, what is read is echoed to the sink.
class VToFromStream : public VStream {
public:
    V_COPYABLE_CLASS(VToFromStream, VStream);

    void setSource(VStream* source) { source_ = source; }
    void setSink(VStream* sink) { sink_ = sink; }

    int read(void* destination, int count) override;
    int write(const void* source, int count) override;
    int getChar() override;
    int peekChar() override;
    bool putChar(char character) override;
    void ungetChar(char character) override;

    /// Also forgets the source and the sink.
    void reset() override;
    bool assign(const VObject& source) override;
    using VStream::assign;

private:
    [[nodiscard]] bool echoes() const { return source_ != sink_; }

    VStream* source_ = nullptr;
    VStream* sink_ = nullptr;
};

class VTagStream : public VToFromStream {
public:
    V_COPYABLE_CLASS(VTagStream, VToFromStream);

    /// The flags of `writeValue`.
    static constexpr unsigned withTags = 8;
    static constexpr unsigned withNewLine = 32;

    void setTags(char open, char close);
    /// Writes all of `value`, from its start.
    void writeValue(unsigned flags, VStream& value);

    void reset() override;

private:
    static constexpr char defaultTag = '$';

    char openTag_ = defaultTag;
    char closeTag_ = defaultTag;
};

}  // namespace morvalen
