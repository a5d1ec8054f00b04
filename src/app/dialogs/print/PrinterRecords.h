// The printer's device settings and page setup as the settings file keeps them: the public fields of the
// records that the desktop suite's printer dialogs exchanged.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ui/draw/PrinterSetup.h"

namespace morvalen {

/// The device settings of a printer. Only orientation, paper, copies, colour and duplex reach a job; the rest
/// is kept as it was read.
struct DevMode {
    static constexpr std::uint16_t publicSize = 156;
    static constexpr std::uint16_t specificationVersion = 0x0401;
    static constexpr int textLimit = 31;  ///< characters of the two names

    // The bits of `fields` that a fresh record sets.
    static constexpr std::int32_t hasOrientation = 0x1, hasPaperSize = 0x2, hasCopies = 0x100,
                                  hasColor = 0x800, hasDuplex = 0x1000;

    static constexpr std::int16_t portrait = 1, landscape = 2;
    static constexpr std::int16_t monochrome = 1, colour = 2;

    std::string deviceName;
    std::uint16_t specVersion = specificationVersion;
    std::uint16_t driverVersion = 0;
    std::uint16_t size = publicSize;
    std::uint16_t driverExtra = 0;
    std::int32_t fields = 0;
    std::int16_t orientation = portrait;
    std::int16_t paperSize = 9;  ///< A4
    std::int16_t paperLength = 0;
    std::int16_t paperWidth = 0;
    std::int16_t scale = 100;
    std::int16_t copies = 1;
    std::int16_t defaultSource = 0;
    std::int16_t printQuality = 0;
    std::int16_t color = colour;
    std::int16_t duplex = 1;
    std::int16_t yResolution = 0;
    std::int16_t ttOption = 0;
    std::int16_t collate = 0;
    std::string formName;
    std::uint16_t logPixels = 0;
    std::int32_t bitsPerPel = 0;
    std::int32_t pelsWidth = 0;
    std::int32_t pelsHeight = 0;
    std::int32_t displayFlags = 0;
    std::int32_t displayFrequency = 0;

    /// The word that shares its place with `scale` (low half) and `copies` (high half).
    [[nodiscard]] std::int32_t displayOrientation() const;
    void setDisplayOrientation(std::int32_t word);

    bool operator==(const DevMode&) const = default;
};

/// Which printer a page setup is for. The fourth field of stored values is read past and written empty.
struct DevNames {
    std::string driver;
    std::string device;
    std::string output;

    bool operator==(const DevNames&) const = default;
};

/// The margins in use are the minimum margins while `minMarginsFlag` is set, else the explicit ones.
struct PageSetupRecord {
    static constexpr int minMarginsFlag = 0x1;
    static constexpr int marginsFlag = 0x2;
    static constexpr int thousandthsOfInchFlag = 0x4;
    static constexpr int hundredthsOfMillimetreFlag = 0x8;

    int flags = marginsFlag | hundredthsOfMillimetreFlag;
    VSize paperSize;
    PageMargins minimumMargins;
    PageMargins margins;

    [[nodiscard]] bool explicitMargins() const { return (flags & minMarginsFlag) == 0; }
    /// True when the choice flipped.
    bool setExplicitMargins(bool on);
    /// Stored values in thousandths of an inch become hundredths of a millimetre.
    void toMillimetres();
};

}  // namespace morvalen
