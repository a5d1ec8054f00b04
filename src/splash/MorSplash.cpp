/*
 * Shows a start-up window with a picture above and a footer with the current step and a progress
 * bar below. MorSplash passes its calls to an inner window, which starts hidden and holds the step
 * and progress. A change to either invalidates the footer and, if the window is shown, has the
 * paint messages processed at once, so it appears without the caller returning to a message loop.
 */
#include "splash/MorSplash.h"

#include <algorithm>
#include <cmath>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/window/VNotifier.h"
#include "foundation/ui/window/VView.h"
#include "splash/ProgramIcon.h"

namespace morvalen::Splash {
namespace {

constexpr VSize splashSize{pictureSize.width, 300};
constexpr int margin = 32;
constexpr int footerTop = pictureSize.height;

constexpr Colour night = rgb(0x10, 0x24, 0x45);
constexpr Colour dusk = rgb(0x2C, 0x4A, 0x78);

VFrame centredFrame() {
    const VRectangle area = workArea();
    return {area.left + (area.width() - splashSize.width) / 2,
            area.top + (area.height() - splashSize.height) / 2, splashSize.width, splashSize.height};
}

/// Candles that climb in waves from the lower left to the upper right.
void paintCandles(VPort& port) {
    constexpr int pitch = 13;
    // Gives a height as a y coordinate, which shrinks towards the top. The squared term makes the
    // climb steeper to the right, and the two sines add the waves.
    const auto level = [](int bar) {
        return static_cast<int>(216 - 0.095 * bar * bar + 10 * std::sin(0.62 * bar) +
                                5 * std::sin(1.9 * bar));
    };
    for (int bar = 0, x = margin; x < splashSize.width - margin; ++bar, x += pitch) {
        // A candle runs from its own level to the next one's; the extra 2 keeps a body visible
        // when both are equal.
        const int top = std::min(level(bar), level(bar + 1));
        const int bottom = std::max(level(bar), level(bar + 1)) + 2;
        // A smaller y is higher, so blue marks a rise or no change and amber a fall.
        const Colour colour = level(bar + 1) <= level(bar) ? rgb(0x6F, 0xB4, 0xF5) : art::Amber;
        // The wick is one pixel wide in the middle of the body. The remainders vary its length:
        // bar 2 reaches 6 above and 4 below.
        port.fill({x + 3, top - 3 - bar * 5 % 7, x + 4, bottom + 3 + bar * 3 % 5}, colour);
        port.fill({x, top, x + 7, bottom}, colour);
    }
}

}  // namespace

void paintPicture(VPort& port, std::string_view title) {
    port.fillGradient({0, 0, splashSize.width, footerTop}, Argb(0xFF1D4786), Argb(0xFF102445));
    paintCandles(port);
    port.drawIcon(programIcon(), {VLocation{margin, margin}, VSize{64, 64}});
    port.usePen(VPen(colours::White));
    port.useFont(VFont("Arial", 28, true));
    port.textOut(title, margin + 78, margin);
}

class MorSplash::Window : public VView {
public:
    Window(std::string_view title, std::string_view version)
        : VView(centredFrame(), nullptr, Style::Hidden), title_(title), version_(version) {}

    void showFooter() {
        invalidate(VRectangle(0, footerTop, splashSize.width, splashSize.height));
        if (isShown())
            VNotifier::instance().processPaintMessages();
    }

    bool eraseBackground() override { return true; }
    bool paint() override {
        VPort port(*this);
        port.open();
        // An update from showFooter starts at footerTop, so the picture is not drawn again for it.
        if (paintRectangle().value_or(getClientRect()).top < footerTop)
            paintPicture(port);
        paintFooter(port);
        return true;
    }

    std::string step;
    float progress = 0;

private:
    void paintPicture(VPort& port) const {
        Splash::paintPicture(port, title_);
        port.usePen(VPen(art::Sky));
        port.useFont(VFont("Arial", 11));
        port.textOut("Version " + version_, margin + 80, margin + 44);
    }

    void paintFooter(VPort& port) const {
        constexpr int barTop = footerTop + 34;
        constexpr int barLength = splashSize.width - 2 * margin;
        port.fill({0, footerTop, splashSize.width, splashSize.height}, night);
        port.usePen(VPen(art::Sky));
        port.useFont(VFont("Arial", 9));
        port.textOut(step, margin, footerTop + 12);
        port.fill({VLocation{margin, barTop}, VSize{barLength, 4}}, dusk);
        // The track is 456 long, so a progress of 0.5 fills 228.
        port.fill({VLocation{margin, barTop}, VSize{static_cast<int>(barLength * progress), 4}}, art::Amber);
    }

    std::string title_;
    std::string version_;
};

MorSplash::MorSplash(std::string_view title, std::string_view version)
    : window_(std::make_unique<Window>(title, version)) {}

// Defined here because unique_ptr needs the complete Window to delete it.
MorSplash::~MorSplash() = default;

void MorSplash::Show() {
    window_->show();
    window_->waitUntilOnScreen();
}

void MorSplash::Hide() {
    window_->hide();
}

void MorSplash::SetText(std::string_view text) {
    window_->step = text;
    window_->showFooter();
}

void MorSplash::SetProgress(float fraction) {
    // Keeps the bar inside its track.
    window_->progress = std::clamp(fraction, 0.0F, 1.0F);
    window_->showFooter();
}

}  // namespace morvalen::Splash
