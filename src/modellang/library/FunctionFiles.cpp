#include "modellang/library/FunctionFiles.h"

#include "modellang/language/Names.h"
#include "modellang/library/XScrambler.h"
#include "platform/Bytes.h"
#include "platform/File.h"

namespace morvalen::modellang {
namespace {

using Code = XExcFile::Code;

constexpr const char* headerCutShort = "XFile::ExtractString, unexpected end of file.";

StoredFunction parseHeader(std::string_view bytes) {
    if (bytes.empty())
        throw XExcFile{Code::EndOfData, headerCutShort, ""};
    StoredFunction function;
    function.name = upToZero(bytes);
    if (!XMisc::ValidIdString(function.name)) {
        throw XExcFile{Code::InvalidName,
                       "XFunNormal::ExtractFromFileString, XMisc::ValidIdString(_strName) == false.",
                       function.name};
    }

    ByteReader reader(bytes);
    reader.skip(function.name.size() + 1);
    const auto version = reader.read<std::int32_t>();
    if (!reader.ok())
        throw XExcFile{Code::EndOfData, headerCutShort, ""};
    if (version > functionFileVersion) {
        throw XExcFile{Code::UnsupportedVersion,
                       "XFunNormal::ExtractFromFileString, the file format version is not supported.",
                       std::to_string(version)};
    }
    function.secret = reader.read<std::uint8_t>() != 0;
    if (!reader.ok())
        throw XExcFile{Code::EndOfData, "XFile::ExtractBool, unexpected end of file.", ""};
    return function;
}

std::string encodeHeader(const StoredFunction& function) {
    ByteWriter writer;
    writer.text(function.name, function.name.size() + 1);
    writer.write<std::int32_t>(functionFileVersion);
    writer.write<std::uint8_t>(function.secret ? 1 : 0);
    return writer.take();
}

/// Nothing when there is no such file; one that is there must be readable.
std::optional<std::string> loadIfPresent(const std::string& path) {
    return files::exists(path) ? std::optional(XFile::Load(path)) : std::nullopt;
}

}  // namespace

FunctionFiles::FunctionFiles(const std::string& path, std::string_view header, std::string_view source)
    : header_(path + std::string(header)),
      source_(path + std::string(source)),
      help_(path + std::string(helpExtension)) {}

StoredFunction FunctionFiles::read() const {
    if (!files::exists(header_))
        throw XExcFile{Code::NotFound, "XFunNormal::IsFileReadOnly, File not found.", header_};
    StoredFunction function = parseHeader(XFile::Load(header_));
    if (const auto bytes = files::read(source_))
        function.source =
            upToZero(function.secret ? XScrambler::forSourceFiles().unscramble(*bytes) : *bytes);
    return function;
}

// The header comes last, because it is what makes a new function exist.
void FunctionFiles::write(const StoredFunction& function) const {
    const std::optional<std::string> oldSource = loadIfPresent(source_);
    if (function.source) {
        const std::string& text = *function.source;
        XFile::Save(source_, function.secret ? XScrambler::forSourceFiles().scramble(text) : text);
    }
    try {
        XFile::Save(header_, encodeHeader(function));
    } catch (const XExcFile&) {
        // The old header may say otherwise about scrambling than the new source.
        if (oldSource)
            XFile::Save(source_, *oldSource);
        else
            files::remove(source_);
        throw;
    }
}

void FunctionFiles::setSecret(bool secret) const {
    StoredFunction function = read();
    if (std::exchange(function.secret, secret) != secret)
        write(function);
}

std::string FunctionFiles::readHelp() const {
    return upToZero(files::read(help_).value_or(""));
}

void FunctionFiles::writeHelp(std::string_view help) const {
    XFile::Save(help_, help);
}

void FunctionFiles::copyTextsTo(const FunctionFiles& target) const {
    if (const auto source = loadIfPresent(source_))
        XFile::Save(target.source_, *source);
    if (const auto help = loadIfPresent(help_))
        XFile::Save(target.help_, *help);
}

void FunctionFiles::setReadOnly(bool readOnly) const {
    for (const std::string& file : {header_, source_, help_})
        files::setReadOnly(file, readOnly);
}

bool FunctionFiles::remove() const {
    if (files::exists(header_) && !files::remove(header_))
        return false;
    setReadOnly(false);
    files::remove(source_);
    files::remove(help_);
    return true;
}

}  // namespace morvalen::modellang
