// The root of the class library, and the protocol on which its collections rely.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/VClassInfo.h"
#include "platform/Numbers.h"

namespace morvalen {

class VObject {
public:
    VObject() = default;
    VObject(const VObject&) = default;
    VObject& operator=(const VObject&) = default;
    virtual ~VObject();

    /// Objects live in `MemArea`.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    static const VClassInfo& staticClassInfo();
    [[nodiscard]] virtual const VClassInfo& classInfo() const;

    /// Clears the contents.
    virtual void reset() {}
    /// Makes `target` a copy of this object, if it can become one.
    virtual bool copyInto(VObject& target) const;
    /// Makes this object a copy of `source`; false when the class cannot, or not from such a source.
    virtual bool assign(const VObject& source);
    /// The root's equality, hash and order are those of the address. A hash is never negative.
    [[nodiscard]] virtual bool isEqual(const VObject& other) const;
    [[nodiscard]] virtual int hash() const;
    [[nodiscard]] virtual int compare(const VObject& other) const;
    /// Shows `text` in an error box and returns the box's result.
    virtual int error(std::string_view text) const;

    /// A new object of the same class and contents: by the copy constructor of a `V_COPYABLE_CLASS`, else
    /// by the factory and `assign`. Null when neither serves.
    [[nodiscard]] std::unique_ptr<VObject> clone() const;

protected:
    /// The usual `assign`: copy assignment, when `source` is of the class of `target`.
    template <class Class>
    static bool assignFrom(Class& target, const VObject& source) {
        const auto* other = dynamic_cast<const Class*>(&source);
        if (other)
            target = *other;
        return other != nullptr;
    }

    /// Any sum or mix of bits as a hash.
    static constexpr int asHash(std::size_t bits) { return static_cast<int>(bits & 0x7FFFFFFF); }
};

/// The base of the objects that exist once in a process.
class VGlobal : public VObject {
public:
    V_CLASS(VGlobal, VObject);

    VGlobal() = default;
    VGlobal(const VGlobal&) = delete;
    VGlobal& operator=(const VGlobal&) = delete;
};

/// Shows `text`, cut after 300 characters, in an error box and returns the box's result.
int reportErrorText(std::string text);

/// The same with a format as for `formatText`.
template <class... Arguments>
int reportError(std::string_view format, const Arguments&... arguments) {
    return reportErrorText(formatText(format, arguments...));
}

}  // namespace morvalen
