// A byte stream over a growing buffer, with a position and an end mark.
#pragma once

#include <memory>

#include "foundation/core/VString.h"

namespace morvalen {

/// As a string it is the bytes up to the end mark; assigning or appending text writes at the position.
class VStream : public VString {
public:
    V_COPYABLE_CLASS(VStream, VString);

    /// What `getChar` and `peekChar` give at the end.
    static constexpr int endOfStream = -1;

    VStream() = default;
    VStream(const VStream& other) : VString() { *this = other; }
    VStream& operator=(const VStream& other);

    /// A stream that is not growable takes no more than `size()` bytes.
    void setGrowable(bool growable) { growable_ = growable; }
    [[nodiscard]] int size() const { return size_; }
    void reserve(int size) override;

    /// These return the number of bytes transferred.
    virtual int read(void* destination, int count);
    virtual int write(const void* source, int count);
    int writeText(TextArg text) { return write(text.data(), static_cast<int>(text.size())); }
    int writeString(const VString& text) { return writeText(text); }
    void newLine() { writeText("\r\n"); }
    /// These two reach all of the buffer, and leave the position alone. The end mark covers what is put.
    int getBytes(int offset, void* destination, int count) const;
    int putBytes(int offset, const void* source, int count);

    /// A byte from 0 to 255, or `endOfStream`.
    virtual int getChar();
    virtual int peekChar();
    virtual bool putChar(char character) {
        if (position_ == size_ && !growByHalf())
            return false;
        char* const place = buffer_.data() + position_++;
        if (position_ > length_) {
            length_ = position_;
            place[1] = '\0';
        }
        place[0] = character;
        return true;
    }
    /// Steps back and stores `character` there.
    virtual void ungetChar(char character);

    [[nodiscard]] virtual int position() const { return position_; }
    /// A negative `target` counts from the end. Stops at either end and returns the new position.
    virtual int seek(int target);
    [[nodiscard]] bool atEnd() const { return position() >= length(); }

    /// Moves the bytes from `index` on into a new stream of the same class.
    virtual std::unique_ptr<VStream> split(int index);
    std::unique_ptr<VStream> splitAtPosition() { return split(position()); }
    /// Added bytes are zero.
    virtual bool setLength(int length);
    bool truncateAtPosition() { return setLength(position()); }

    /// Reads from the position.
    int getText(char* buffer, int maximum) override;
    int assign(TextArg text) override { return writeText(text); }
    int append(TextArg text) override { return writeText(text); }
    void appendChar(char character) override { putChar(character); }

    /// Keeps the buffer.
    void reset() override;
    bool assign(const VObject& source) override;
    /// Byte for byte.
    [[nodiscard]] bool isEqual(const VObject& other) const override;
    [[nodiscard]] int hash() const override;

protected:
    /// Where `seek(target)` leads.
    [[nodiscard]] int seekTarget(int target) const;

private:
    bool growByHalf();

    int size_ = 0;
    int position_ = 0;
    bool growable_ = true;
};

}  // namespace morvalen
