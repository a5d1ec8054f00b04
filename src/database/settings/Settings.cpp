#include "database/settings/Settings.h"

#include "base/DirectoryPath.h"
#include "platform/CodePage.h"

namespace morvalen::Settings {
namespace {

constexpr std::size_t longestValue = 511;
constexpr int defaultPasswordOffset = 3;

std::u16string shifted(std::u16string_view text, int offset) {
    std::string bytes = toNarrow(text);
    for (char& byte : bytes)
        byte = static_cast<char>(byte + offset);
    return toWide(bytes);
}

}  // namespace

std::string Path::get() const {
    return directoryPath(DirectoryKind::Settings) + fileName_;
}

namespace Ini {

Section File::section(std::u16string_view name) const {
    return {*this, name};
}

Section::Section(File file, std::u16string_view name) : file_(std::move(file)), name_(toNarrow(name)) {}

Key Section::key(std::u16string_view name) const {
    return {*this, name};
}

Key::Key(Section section, std::u16string_view name) : section_(std::move(section)), name_(toNarrow(name)) {}

std::int32_t Key::getInt(std::int32_t fallback) const {
    return section_.file_.open().getInt(section_.name_, name_, fallback);
}

std::u16string Key::getString(std::u16string_view fallback) const {
    const auto value = section_.file_.open().find(section_.name_, name_);
    return (value ? toWide(*value) : std::u16string(fallback)).substr(0, longestValue);
}

bool Key::setString(std::u16string_view value) const {
    return section_.file_.open().setString(section_.name_, name_, toNarrow(value));
}

}  // namespace Ini

IniUser::IniUser(const Ini::File& file, std::u16string_view section, std::u16string_view userIdKey,
                 std::u16string_view passwordKey)
    : section_(file.ownerOnly(), section),
      userId_(section_.key(userIdKey)),
      password_(section_.key(passwordKey)) {}

int IniUser::offset() const {
    return section_.key(u"PassWordOffset").getInt(defaultPasswordOffset) % 256;
}

std::u16string IniUser::getPassword() const {
    return shifted(password_.get(), -offset());
}

bool IniUser::setPassword(std::u16string_view password) {
    // The settings file itself refuses a value that holds a NUL, CR or LF.
    return password.size() <= longestValue && password_.set(shifted(password, offset()));
}

std::shared_ptr<const Path> quofeedIniPath() {
    return std::make_shared<Path>("quofeed.ini");
}

std::shared_ptr<const Path> morval40IniPath() {
    return std::make_shared<Path>("morval40.ini");
}

Ini::File morval40IniFile() {
    return Ini::File(morval40IniPath());
}

IniUser storedUser() {
    return {Ini::File(quofeedIniPath()), u"User", u"Id", u"PassWord"};
}

}  // namespace morvalen::Settings
