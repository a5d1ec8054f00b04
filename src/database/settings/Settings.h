// Typed access to the shared settings files, and the stored user of the data service.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/IniFile.h"

namespace morvalen::Settings {

class IPath {
public:
    virtual ~IPath() = default;
    [[nodiscard]] virtual std::string get() const = 0;
};

/// A file in the settings folder.
class Path : public IPath {
public:
    explicit Path(std::string_view fileName) : fileName_(fileName) {}
    [[nodiscard]] std::string get() const override;

private:
    std::string fileName_;
};

class IProperty {
public:
    virtual ~IProperty() = default;
    [[nodiscard]] virtual std::u16string get() const = 0;
    virtual bool set(std::u16string_view value) = 0;
};

namespace Ini {

class Section;
class Key;

class File {
public:
    explicit File(std::shared_ptr<const IPath> path, files::SaveOptions options = {})
        : path_(std::move(path)), options_(options) {}

    [[nodiscard]] Section section(std::u16string_view name) const;

    /// The same file, which a write leaves readable by its owner alone.
    [[nodiscard]] File ownerOnly() const { return File(path_, {.ownerOnly = true}); }
    [[nodiscard]] IniFile open() const { return IniFile(path_->get(), options_); }

private:
    std::shared_ptr<const IPath> path_;
    files::SaveOptions options_;
};

class Section {
public:
    Section(File file, std::u16string_view name);
    [[nodiscard]] Key key(std::u16string_view name) const;

private:
    friend class Key;
    File file_;
    std::string name_;
};

class Key {
public:
    Key(Section section, std::u16string_view name);

    [[nodiscard]] std::int32_t getInt(std::int32_t fallback) const;
    /// At most 511 characters.
    [[nodiscard]] std::u16string getString(std::u16string_view fallback) const;
    bool setString(std::u16string_view value) const;

private:
    Section section_;
    std::string name_;
};

class Property : public IProperty {
public:
    explicit Property(Key key) : key_(std::move(key)) {}
    [[nodiscard]] std::u16string get() const override { return key_.getString(u""); }
    bool set(std::u16string_view value) override { return key_.setString(value); }

private:
    Key key_;
};

}  // namespace Ini

class IUser {
public:
    virtual ~IUser() = default;
    [[nodiscard]] virtual std::u16string getUserId() const = 0;
    [[nodiscard]] virtual std::u16string getPassword() const = 0;
    virtual bool setUserId(std::u16string_view id) = 0;
    [[nodiscard]] virtual bool setPassword(std::u16string_view password) = 0;
    [[nodiscard]] bool hasPassword() const { return !getPassword().empty(); }
    [[nodiscard]] bool hasUserId() const { return !getUserId().empty(); }
};

/// The stored password is only shifted, by the section's key "PassWordOffset", so the file is kept
/// readable by its owner alone.
class IniUser : public IUser {
public:
    IniUser(const Ini::File& file, std::u16string_view section, std::u16string_view userIdKey,
            std::u16string_view passwordKey);

    [[nodiscard]] std::u16string getUserId() const override { return userId_.get(); }
    [[nodiscard]] std::u16string getPassword() const override;
    bool setUserId(std::u16string_view id) override { return userId_.set(id); }
    /// Fails, and keeps the old password, when the shifted form could not be read back.
    [[nodiscard]] bool setPassword(std::u16string_view password) override;

private:
    [[nodiscard]] int offset() const;

    Ini::Section section_;
    Ini::Property userId_;
    Ini::Property password_;
};

[[nodiscard]] std::shared_ptr<const Path> quofeedIniPath();
[[nodiscard]] std::shared_ptr<const Path> morval40IniPath();
[[nodiscard]] Ini::File morval40IniFile();
[[nodiscard]] IniUser storedUser();

}  // namespace morvalen::Settings
