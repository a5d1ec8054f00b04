// How the printer keeps its settings: sections "MatrixPrintSettings", "PageSetup", "DevMode" and the
// device in "Windows" of the program's settings file.
#include "app/dialogs/print/PrintTexts.h"
#include "app/dialogs/print/WinPrinter.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

constexpr std::string_view layoutSection = "MatrixPrintSettings";
constexpr std::string_view pageSetupSection = "PageSetup";
constexpr std::string_view devModeSection = "DevMode";

/// The table's fonts in the order that the keys are read and written: cells first.
constexpr struct {
    // Joined with a suffix by key(), so "ColName" and "FontSize" give the key "ColNameFontSize".
    std::string_view prefix;
    // Its value is also the index into table_.fonts, so the order of this list and that of the
    // array are independent.
    TableFont font;
} fontKeys[] = {{"Default", TableFont::Cells},
                {"ColName", TableFont::ColumnHeaders},
                {"RowName", TableFont::RowHeaders},
                {"Header", TableFont::PageHeader}};

constexpr std::size_t longestFontName = 255;

std::string key(std::string_view prefix, std::string_view suffix) {
    return std::string(prefix) + std::string(suffix);
}

// The value is narrowed to int before formatting, so callers must pass what fits in one; the
// flags, counts and 16-bit fields saved here do.
std::string number(std::int64_t value) {
    return formatText("%d", static_cast<int>(value));
}

/// Reads a number through a buffer of the stored width: a longer text is cut, as it always was.
std::int32_t readNumber(const IniDocument& document, std::string_view section, std::string_view name,
                        std::size_t buffer, std::int32_t fallback = 0) {
    // A missing or empty value gives the fallback. The buffer counts a closing character as well,
    // so 12 keeps 11 characters, just enough for "-2147483648", while 10 turns "1234567890" into
    // 123456789.
    const std::optional<std::string> value = document.find(section, name);
    if (!value || value->empty())
        return fallback;
    return leadingInt(std::string_view(*value).substr(0, buffer - 1));
}

/// The fields of the device settings, in the order of their keys, as pointers to members of each width.
struct DevModeField {
    // In each row exactly one of the four member pointers is set, and it decides how the value is
    // read, narrowed and written.
    std::string_view name;
    std::int16_t DevMode::*signed16 = nullptr;
    std::uint16_t DevMode::*unsigned16 = nullptr;
    std::int32_t DevMode::*signed32 = nullptr;
    std::string DevMode::*text = nullptr;
    // Such a field is saved but skipped on loading, so the record keeps its own size and version
    // whatever the file says.
    bool writtenOnly = false;
};

// The initialisers go by position: signed 16-bit, unsigned 16-bit, signed 32-bit, text, written
// only. A pointer in the wrong place does not compile, because the member types differ; places
// left out at the end stay null or false.
const DevModeField devModeFields[] = {
    {"dmDeviceName", nullptr, nullptr, nullptr, &DevMode::deviceName},
    {"dmSpecVersion", nullptr, &DevMode::specVersion, nullptr, nullptr, true},
    {"dmDriverVersion", nullptr, &DevMode::driverVersion},
    {"dmSize", nullptr, &DevMode::size, nullptr, nullptr, true},
    {"dmDriverExtra", nullptr, &DevMode::driverExtra},
    {"dmFields", nullptr, nullptr, &DevMode::fields},
    {"dmOrientation", &DevMode::orientation},
    {"dmPaperSize", &DevMode::paperSize},
    {"dmPaperLength", &DevMode::paperLength},
    {"dmPaperWidth", &DevMode::paperWidth},
    {"dmScale", &DevMode::scale},
    {"dmCopies", &DevMode::copies},
    {"dmDefaultSource", &DevMode::defaultSource},
    {"dmPrintQuality", &DevMode::printQuality},
    {"dmColor", &DevMode::color},
    {"dmDuplex", &DevMode::duplex},
    {"dmYResolution", &DevMode::yResolution},
    {"dmTTOption", &DevMode::ttOption},
    {"dmCollate", &DevMode::collate},
    {"dmFormName", nullptr, nullptr, nullptr, &DevMode::formName},
    {"dmLogPixels", nullptr, &DevMode::logPixels},
    {"dmBitsPerPel", nullptr, nullptr, &DevMode::bitsPerPel},
    {"dmPelsWidth", nullptr, nullptr, &DevMode::pelsWidth},
    {"dmPelsHeight", nullptr, nullptr, &DevMode::pelsHeight},
    {"dmDisplayFlags", nullptr, nullptr, &DevMode::displayFlags},
    {"dmDisplayFrequency", nullptr, nullptr, &DevMode::displayFrequency},
};
// This value has no row in the table because it is no member: DevMode puts it together from
// `scale` and `copies`.
constexpr std::string_view displayOrientationKey = "dmDisplayOrientation";
constexpr std::size_t numberBuffer = 10;

using MarginField = int PageMargins::*;
// Runs in step with marginNames: entry i of both means the same side. The loops take their length
// from this array, so a change to one needs the same change to the other.
constexpr MarginField marginOrder[] = {&PageMargins::left, &PageMargins::top, &PageMargins::right,
                                       &PageMargins::bottom};
constexpr std::string_view marginNames[] = {"Left", "Top", "Right", "Bottom"};

}  // namespace

// Part 0 reads the page layout; any other part reads the table settings. The two share a section
// but no keys, and a call leaves the other part's members alone.
void WinPrinter::readMatrixPrintSettings(int part) {
    const std::shared_ptr<const IniDocument> document = ini_.document();
    const auto read = [&](std::string_view name, int fallback) {
        return readNumber(*document, layoutSection, name, 12, fallback);
    };
    if (part == 0) {
        layout_.columns = gridCount(read("DiaCols", 1));
        layout_.rows = gridCount(read("DiaRows", 1));
        layout_.border = read("DiaBorder", 1) != 0;
        layout_.tile = read("DiaTile", 1) != 0;
        layout_.wysiwyg = read("DiaWYSIWYG", 0) != 0;
        return;
    }
    table_.marginsOn = read("MarginsOn", 1) != 0;
    for (const auto& [prefix, font] : fontKeys) {
        TableFontSetting& setting = table_.fonts[static_cast<int>(font)];
        // Only a missing key brings the default face; a key that is there but empty leaves the
        // face empty.
        setting.face = document->find(layoutSection, key(prefix, "Font")).value_or(text(Text::PrintFontFace));
        // The minimum makes this a cut only; without it, resize would pad short names with null
        // characters.
        setting.face.resize(std::min(setting.face.size(), longestFontName));
        setting.size = read(key(prefix, "FontSize"), 8);
        // The flags are built anew from zero, so bits of an earlier setting do not survive a
        // second read.
        setting.flags = (read(key(prefix, "FontBold"), 0) ? TableFontSetting::boldBit : 0) |
                        (read(key(prefix, "FontItalic"), 0) ? TableFontSetting::italicBit : 0);
        // The cells' font always counts as used, so no usage key is looked up for it. For the
        // other fonts a missing key means unused.
        if (font == TableFont::Cells || read(key(prefix, "FontUsage"), 0))
            setting.flags |= TableFontSetting::usageBit;
    }
    table_.gridOn = read("GridOn", 1) != 0;
    // The comment and the two switches below have no keys. Reading the table part therefore clears
    // a comment typed earlier and turns both switches on.
    table_.comment.clear();
    table_.dottedInnerLines = table_.repeatHeaders = true;
}

void WinPrinter::writeMatrixPrintSettings(int part) const {
    // The margins are fetched before the update starts. Only `left` is used, and only for part 0.
    int left = 0, right = 0, top = 0, bottom = 0;
    getMargins(left, right, top, bottom);
    (void)ini_.update([&](IniDocument& document) {
        const auto write = [&](std::string_view name, std::int64_t value) {
            document.set(layoutSection, name, number(value));
        };
        if (part == 0) {
            write("DiaCols", layout_.columns);
            write("DiaRows", layout_.rows);
            write("DiaBorder", layout_.border);
            write("DiaTile", layout_.tile);
            write("DiaWYSIWYG", layout_.wysiwyg);
            // Written for the file's sake: readMatrixPrintSettings does not read this key back.
            write("DiaMargin", left);
            return true;
        }
        const auto fontOf = [this](TableFont font) -> const TableFontSetting& {
            return table_.fonts[static_cast<int>(font)];
        };
        write("MarginsOn", table_.marginsOn);
        // One loop for each kind of value sets the keys by kind, all faces first, then all sizes
        // and so on, not font by font.
        for (const auto& [prefix, font] : fontKeys)
            document.set(layoutSection, key(prefix, "Font"), fontOf(font).face);
        for (const auto& [prefix, font] : fontKeys)
            write(key(prefix, "FontSize"), fontOf(font).size);
        for (const auto& [prefix, font] : fontKeys)
            write(key(prefix, "FontBold"), (fontOf(font).flags & TableFontSetting::boldBit) != 0);
        for (const auto& [prefix, font] : fontKeys)
            write(key(prefix, "FontItalic"), (fontOf(font).flags & TableFontSetting::italicBit) != 0);
        // The cells get no usage key, which matches the read, where their usage bit is set without
        // one.
        for (const auto& [prefix, font] : fontKeys)
            if (font != TableFont::Cells)
                write(key(prefix, "FontUsage"), (fontOf(font).flags & TableFontSetting::usageBit) != 0);
        write("GridOn", table_.gridOn);
        return true;
    });
}

// Returns false on an empty entry and keeps the names already held; otherwise both names are
// replaced, and the result is whatever isReady() says of them.
bool WinPrinter::loadDevice() {
    const std::string value = ini_.getString("Windows", "Device");
    if (value.empty())
        return false;
    // The pieces are views into `value`, so it must outlive them; the names are copied out below.
    const std::vector<std::string_view> fields = split(std::string_view(value).substr(0, 269), ',');
    // From "A,B,C" the device is A and the driver B; later pieces are ignored. A missing piece
    // gives an empty name.
    deviceName_ = fields.empty() ? std::string() : std::string(fields[0]);
    driverName_ = fields.size() < 2 ? std::string() : std::string(fields[1]);
    return isReady();
}

// Device first, then driver, the order that loadDevice expects; saveDevNames puts the driver
// first.
void WinPrinter::saveDevice() const {
    const BusyScope busy;
    (void)ini_.setString("Windows", "Device", deviceName_ + "," + driverName_ + ",,");
}

void WinPrinter::loadPageSetup() {
    const BusyScope busy;
    loadDevMode();
    loadDevNames();
    const std::shared_ptr<const IniDocument> document = ini_.document();
    const auto read = [&](std::string_view name, std::size_t buffer) {
        return readNumber(*document, pageSetupSection, name, buffer);
    };
    // A missing number becomes 0 here, not the default of the record. Flags of 0 leave
    // minMarginsFlag clear, so explicitMargins() is then true.
    pageSetup_.flags = read("Flags", 10);
    pageSetup_.paperSize = {read("ptPaperSizeX", 12), read("ptPaperSizeY", 12)};
    for (std::size_t i = 0; i < std::size(marginOrder); ++i)
        pageSetup_.minimumMargins.*marginOrder[i] = read(key("rtMinMargin", marginNames[i]), 12);
    for (std::size_t i = 0; i < std::size(marginOrder); ++i)
        pageSetup_.margins.*marginOrder[i] = read(key("rtMargin", marginNames[i]), 12);
    // Must come last, since it converts the paper size and margins that were just read.
    pageSetup_.toMillimetres();
}

// Three separate updates of the file: device settings, names, then the page setup in the units the
// record holds at that moment.
void WinPrinter::savePageSetup() const {
    const BusyScope busy;
    saveDevMode();
    saveDevNames();
    (void)ini_.update([this](IniDocument& document) {
        const auto write = [&](std::string_view name, int value) {
            document.set(pageSetupSection, name, number(value));
        };
        write("Flags", pageSetup_.flags);
        write("ptPaperSizeX", pageSetup_.paperSize.width);
        write("ptPaperSizeY", pageSetup_.paperSize.height);
        for (std::size_t i = 0; i < std::size(marginOrder); ++i)
            write(key("rtMinMargin", marginNames[i]), pageSetup_.minimumMargins.*marginOrder[i]);
        for (std::size_t i = 0; i < std::size(marginOrder); ++i)
            write(key("rtMargin", marginNames[i]), pageSetup_.margins.*marginOrder[i]);
        return true;
    });
}

void WinPrinter::loadDevMode() {
    // Starting from a fresh record lets each key that is missing from the file keep its fresh
    // value.
    resetDevMode();
    const BusyScope busy;
    const std::shared_ptr<const IniDocument> document = ini_.document();
    for (const DevModeField& field : devModeFields) {
        const std::optional<std::string> value = document->find(devModeSection, field.name);
        if (field.writtenOnly || !value)
            continue;
        if (field.text) {
            devMode_.*field.text = value->substr(0, DevMode::textLimit);
            continue;
        }
        // A key that is present but empty gives 0, unlike a missing one, which was skipped above.
        const std::int32_t read = readNumber(*document, devModeSection, field.name, numberBuffer);
        // The casts keep the low 16 bits, so a stored 65537 becomes 1.
        if (field.signed16)
            devMode_.*field.signed16 = static_cast<std::int16_t>(read);
        else if (field.unsigned16)
            devMode_.*field.unsigned16 = static_cast<std::uint16_t>(read);
        else
            devMode_.*field.signed32 = read;
    }
    // Applied after the loop, so when the key exists it overrides the scale and copies read from
    // their own keys. The word 131172 is 2 × 65536 + 100: two copies at scale 100.
    if (document->find(devModeSection, displayOrientationKey))
        devMode_.setDisplayOrientation(
            readNumber(*document, devModeSection, displayOrientationKey, numberBuffer));
}

void WinPrinter::saveDevMode() const {
    (void)ini_.update([this](IniDocument& document) {
        for (const DevModeField& field : devModeFields) {
            if (field.text)
                document.set(devModeSection, field.name, devMode_.*field.text);
            else
                document.set(devModeSection, field.name,
                             number(field.signed16     ? devMode_.*field.signed16
                                    : field.unsigned16 ? devMode_.*field.unsigned16
                                                       : devMode_.*field.signed32));
        }
        document.set(devModeSection, displayOrientationKey, number(devMode_.displayOrientation()));
        return true;
    });
}

void WinPrinter::loadDevNames() {
    std::string value = ini_.getString(pageSetupSection, "hDevNames");
    // "0" is how saveDevNames records that there are no names. An empty value is different: it
    // gives a record with three empty names.
    if (value == "0") {
        devNames_.reset();
        return;
    }
    value.resize(std::min<std::size_t>(value.size(), 519));
    const std::vector<std::string_view> fields = split(value, ',');
    // Pieces that the text lacks come out empty, so a short value is accepted.
    const auto field = [&fields](std::size_t index) {
        return index < fields.size() ? std::string(fields[index]) : std::string();
    };
    devNames_ = DevNames{field(0), field(1), field(2)};
}

void WinPrinter::saveDevNames() const {
    (void)ini_.setString(pageSetupSection, "hDevNames",
                         devNames_
                             ? devNames_->driver + "," + devNames_->device + "," + devNames_->output + ",,"
                             : std::string("0"));
}

}  // namespace morvalen
