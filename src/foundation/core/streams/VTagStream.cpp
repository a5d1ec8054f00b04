// Echoing between streams, and writing tagged values.
#include "foundation/core/streams/VTagStream.h"

namespace morvalen {

// Passes bytes between a source and a sink, and builds tagged output on top of that. Transfers use
// the linked stream, or the stream's own buffer where the link is null, and reading echoes to the
// sink side when the links differ. Seeking, position and length still concern the own buffer.
int VToFromStream::read(void* destination, int count) {
    count = source_ ? source_->read(destination, count) : VStream::read(destination, count);
    if (count > 0 && echoes())
        write(destination, count);
    return count;
}

int VToFromStream::write(const void* source, int count) {
    return sink_ ? sink_->write(source, count) : VStream::write(source, count);
}

int VToFromStream::getChar() {
    const int character = source_ ? source_->getChar() : VStream::getChar();
    if (character != endOfStream && echoes())
        putChar(static_cast<char>(character));
    return character;
}

int VToFromStream::peekChar() {
    if (source_)
        return source_->peekChar();
    // Looks without moving; the inherited version would call getChar and so echo the character.
    return atEnd() ? endOfStream : static_cast<unsigned char>(charAt(position()));
}

bool VToFromStream::putChar(char character) {
    return sink_ ? sink_->putChar(character) : VStream::putChar(character);
}

void VToFromStream::ungetChar(char character) {
    const auto stepBack = [&](VStream* stream) {
        stream ? stream->ungetChar(character) : VStream::ungetChar(character);
    };
    // The echo steps back too, so reading the character again does not leave it twice in the sink.
    stepBack(source_);
    if (echoes())
        stepBack(sink_);
}

void VToFromStream::reset() {
    source_ = sink_ = nullptr;
    VStream::reset();
}

bool VToFromStream::assign(const VObject& source) {
    return assignFrom(*this, source) || VStream::assign(source);
}

void VTagStream::setTags(char open, char close) {
    openTag_ = open;
    closeTag_ = close;
}

void VTagStream::writeValue(unsigned flags, VStream& value) {
    if (flags & withTags)
        putChar(openTag_);
    value.seek(0);
    // With flags 40 and default tags, "abc" comes out as "$abc$" and a line end.
    for (int character = value.getChar(); character != endOfStream; character = value.getChar())
        putChar(static_cast<char>(character));
    if (flags & withTags)
        putChar(closeTag_);
    if (flags & withNewLine)
        newLine();
}

void VTagStream::reset() {
    VToFromStream::reset();
    setTags(defaultTag, defaultTag);
}

}  // namespace morvalen
