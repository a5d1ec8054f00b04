// Run-time class records: the name, base and factory of each class of the class library.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace morvalen {

class VObject;

/// One record per class, declared with `V_CLASS` and entered in the class table while it exists.
class VClassInfo {
public:
    using Factory = std::unique_ptr<VObject> (*)();
    using Copier = std::unique_ptr<VObject> (*)(const VObject&);

    VClassInfo(std::string_view name, const VClassInfo* base, Factory factory, Copier copier);
    ~VClassInfo();
    VClassInfo(const VClassInfo&) = delete;
    VClassInfo& operator=(const VClassInfo&) = delete;

    [[nodiscard]] std::string_view name() const { return name_; }
    /// Null for `VObject`.
    [[nodiscard]] const VClassInfo* base() const { return base_; }
    /// True when this class is `other` or derives from it.
    [[nodiscard]] bool isKindOf(const VClassInfo& other) const;

    /// Null when the class is abstract or has no default constructor.
    [[nodiscard]] std::unique_ptr<VObject> newInstance() const;
    /// Null unless the class is declared copyable and `source` is of exactly this class.
    [[nodiscard]] std::unique_ptr<VObject> newCopy(const VObject& source) const;

    template <class Class>
    static constexpr Factory factoryOf() {
        if constexpr (std::is_default_constructible_v<Class>)
            return [] { return std::unique_ptr<VObject>(std::make_unique<Class>()); };
        else
            return nullptr;
    }

    template <class Class, class Root = VObject>
    static constexpr Copier copierOf() {
        return [](const Root& source) -> std::unique_ptr<Root> {
            if (typeid(source) != typeid(Class))
                return nullptr;
            return std::make_unique<Class>(static_cast<const Class&>(source));
        };
    }

private:
    std::string_view name_;
    const VClassInfo* base_ = nullptr;
    Factory factory_ = nullptr;
    Copier copier_ = nullptr;
};

}  // namespace morvalen

#define V_CLASS_RECORD(Class, Base, copier)                                                             \
public:                                                                                                 \
    static const ::morvalen::VClassInfo& staticClassInfo() {                                            \
        static const ::morvalen::VClassInfo record(#Class, &Base::staticClassInfo(),                    \
                                                   ::morvalen::VClassInfo::factoryOf<Class>(), copier); \
        return record;                                                                                  \
    }                                                                                                   \
    const ::morvalen::VClassInfo& classInfo() const override {                                          \
        return staticClassInfo();                                                                       \
    }                                                                                                   \
    static_assert(true, "a semicolon follows")

/// Gives a class its record; write `V_CLASS(VPen, VObject);` first in its public section.
#define V_CLASS(Class, Base) V_CLASS_RECORD(Class, Base, nullptr)

/// The same for a class whose copy constructor serves `VObject::clone`.
#define V_COPYABLE_CLASS(Class, Base) V_CLASS_RECORD(Class, Base, ::morvalen::VClassInfo::copierOf<Class>())
