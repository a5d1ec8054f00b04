// The presentation file as a whole (docs/formats/presentations.md). Each part writes its own record.
#include "app/models/presentation/PresentationFormat.h"

#include "app/models/PresentationTexts.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/File.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view magic = "MLLG";
constexpr std::size_t shortestFile = 61;
// The limit for reading is higher than the one for writing, so a file of 60000 bytes can be
// loaded, but serialize would not produce it.
constexpr std::size_t longestFile = 65520;
/// Older programs have no room for more.
constexpr std::size_t longestWrittenFile = 49999;

// Takes the place of the time when a presentation is written for comparison, as the time would
// differ although nothing else did.
constexpr std::uint32_t noSaveTime = 0xFFFFFFFF;
// The header fields that serialize writes between the kind and the help code: 2 zero bytes, a
// reserved 4-byte integer and the 4-byte save time make 10. The three reserved floats after the
// help code make the 12 below. Both must change along with serialize.
constexpr int bytesBeforeHelpCode = 10;
constexpr int bytesAfterHelpCode = 12;

/// What the header tells is enough to turn most files down.
bool passesFilters(const XPresentation& header, PresentationKind storedKind,
                   const PresentationReadOptions& options) {
    // A file stored with the kind Any can't be judged yet; fromBytes checks the real kind once the
    // body is read.
    if (storedKind != PresentationKind::Any && storedKind < options.minimumKind)
        return false;
    const auto isOwnName = [own = header.getOptName()](std::string_view name) {
        return equalNoCase(name, own);
    };
    // No list lets every name pass, whereas an empty list turns every file down.
    return !options.optNames || std::ranges::any_of(*options.optNames, isOwnName);
}

// Returns null so that a reader can report and leave in one statement.
std::nullptr_t refuseFile(std::string_view path, const TextId& reason, Feedback feedback) {
    refuse(feedback, std::string(path) + text(reason));
    return nullptr;
}

}  // namespace

// Writing

std::optional<std::string> XPresentation::serialize(bool stamp) const {
    // The order of the fields is the format: fromBytes reads the header and readBody the records
    // in just this sequence.
    PresentationWriter out;
    out.bytes(magic);
    out.byte(fileversion::current);
    out.string(name);
    out.string(category);
    out.byte(static_cast<int>(periodType));
    out.byte(update);
    // This byte tells the reader whether a profit test record follows the call, so it must rest on
    // the same condition as the record below.
    out.byte(showsProfitTest());
    out.string(optName);
    out.byte(static_cast<int>(kind()));
    out.zeros(2);
    out.reserved<std::int32_t>(1);
    out.write<std::uint32_t>(stamp ? Time::now().word() : noSaveTime);
    out.write<std::int32_t>(helpCode);
    out.reserved<float>(3);

    period.write(out);
    variables.write(out);
    call.write(out);
    if (showsProfitTest())
        profitTest_->write(out);
    columns.write(out);
    panes.write(out);
    propertyLines.write(out, *this);
    if (!out.ok() || out.size() > longestWrittenFile)
        return std::nullopt;
    return out.take();
}

// `image` must come from serialize(false) too, since a saved file holds its time. A presentation
// that can't be serialized equals nothing.
bool XPresentation::sameAs(std::string_view image) const {
    // The whole image must match: one that only begins the same belongs to a changed presentation.
    const auto own = serialize(false);
    return own && *own == image;
}

bool XPresentation::save(std::string_view path, std::optional<std::string_view> newName,
                         std::optional<std::string_view> newCategory) {
    PresentationName other{std::string(newName.value_or(name)), std::string(newCategory.value_or(category))};
    const auto swapNames = [&] {
        name.swap(other.name);
        category.swap(other.category);
    };
    // serialize writes the members, so the new names must be in place first. A second swap brings
    // the old ones back when anything fails.
    swapNames();
    const auto bytes = serialize(true);
    if (!bytes || path.empty() || !files::save(path, *bytes)) {
        swapNames();
        return false;
    }
    filePath = std::string(path);
    return true;
}

// Copies the signature and the version byte, 4 + 1 bytes, then reads past each old name and writes
// the new one. The save time is kept with the rest.
std::string withPresentationNames(std::string_view bytes, std::string_view name, std::string_view category) {
    PresentationReader in(bytes);
    PresentationWriter out;
    out.bytes(in.bytes(magic.size() + 1));
    for (const std::string_view replacement : {name, category}) {
        in.string();
        out.string(replacement);
    }
    out.bytes(in.bytes(in.remaining()));
    return out.take();
}

// Reading

std::unique_ptr<XPresentation> XPresentation::readFile(std::string_view path,
                                                       const PresentationReadOptions& options) {
    // The size is checked first, so that an oversized file isn't read into memory. If it can't be
    // told, the read below decides.
    const auto info = files::info(path);
    if (info && std::cmp_greater(info->size, longestFile))
        return refuseFile(path, Text::IsOfWrongType, options.feedback);
    if (const auto bytes = files::read(path))
        return fromBytes(*bytes, options, path);
    refuse(options.feedback, text(Text::CouldNotOpenFile).append(path));
    return nullptr;
}

// Null has two meanings: a file that is refused is reported according to the feedback, one that
// merely fails the filters is passed over silently.
std::unique_ptr<XPresentation> XPresentation::fromBytes(std::string_view bytes,
                                                        const PresentationReadOptions& options,
                                                        std::string_view path) {
    PresentationReader in(bytes);
    if (bytes.size() < shortestFile || bytes.size() > longestFile || in.bytes(magic.size()) != magic)
        return refuseFile(path, Text::IsOfWrongType, options.feedback);
    // Later records ask the reader for this version through `has`, so it must be set before they
    // are read.
    in.version = in.byte();
    if (in.version > fileversion::current)
        return refuseFile(path, Text::HasWrongVersion, options.feedback);

    auto read = std::make_unique<XPresentation>();
    read->filePath = path;
    // The argument of value_or is evaluated even when the option is set. The stored name is
    // therefore read past in either case, and the next field starts at the right place.
    read->name = options.name.value_or(in.string());
    read->category = options.category.value_or(in.string());
    read->periodType = static_cast<ChartPeriod>(in.byte());
    read->update = in.flag();
    const bool hasProfitTest = in.flag();
    read->optName = in.string();
    if (!passesFilters(*read, static_cast<PresentationKind>(in.byte()), options))
        return nullptr;
    in.skip(bytesBeforeHelpCode);
    read->helpCode = in.read<std::int32_t>();
    in.skip(bytesAfterHelpCode);

    read->readBody(in, hasProfitTest);
    // Errors add up in the reader and are looked at once here, before anything uses the contents.
    if (!in.ok())
        return refuseFile(path, Text::IsOfWrongType, options.feedback);
    read->dropEmptyGraphsAndColumns();

    if (read->kind() < options.minimumKind)
        return nullptr;
    const XFunctionCall& call = read->call;
    if (options.checkFunction && !FunctionUse(call.libraryName, call.functionName, options.feedback))
        return nullptr;
    return read;
}

// Follows serialize record by record. The property lines come last, as they are given the whole
// presentation to refer to.
void XPresentation::readBody(PresentationReader& in, bool hasProfitTest) {
    period.read(in);
    variables.read(in);
    // A presentation without a main object is refused, through the check of `ok` in fromBytes.
    if (!mainObject())
        in.fail();
    call.read(in);
    if (hasProfitTest)
        ensureProfitTest().read(in);
    else
        addProfitTestForSignals();
    columns.read(in);
    panes.read(in);
    propertyLines.read(in, *this);
}

/// They keep their places until all is read, since later records count on their positions.
void XPresentation::dropEmptyGraphsAndColumns() {
    const auto isEmpty = [](const XGraphOrColumn& shown) { return !shown.variable && !shown.profitTest; };
    // Each removal is followed by a new search from the list, because the pointer found before is
    // no longer good.
    while (const XColumn* column = columns.find(isEmpty))
        columns.takeAt(columns.indexOf(column));
    for (XPane& pane : panes)
        while (const XGraph* graph = pane.graphs.find(isEmpty))
            pane.graphs.removeAt(pane.graphs.indexOf(graph));
}

}  // namespace morvalen
