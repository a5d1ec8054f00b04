/*
 * Builds a window with one or two read-only text panes and remembers the place of the single-pane
 * kind in the ini file. The constructor reads that place, makes and attaches the panes, and only
 * then lays them out and fills them. Closing writes the place back and ends with the close
 * callback, which for a window from open() deletes it. The two-pane kind neither reads nor writes
 * the stored place.
 */
#include "app/dialogs/documents/XTextViewerDialog.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "foundation/ui/controls/VSash.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

constexpr std::string_view section = "ModLang";
constexpr int usualOffset = 80;
constexpr VSize usualSize{400, 300};
constexpr int leastSide = 100;
constexpr int sashHeight = 3;

VRectangle storedPlace() {
    const IniFile& ini = appContext().ini();
    const VSize screen = screenSize();
    // The size is settled before the position because the position's range depends on it. On a
    // screen 1920 wide, a stored width of 20 is raised to 100, and the left edge may then lie
    // between 0 and 1820.
    const VSize size{std::clamp(ini.getInt(section, "tvw", usualSize.width), leastSide, screen.width),
                     std::clamp(ini.getInt(section, "tvh", usualSize.height), leastSide, screen.height)};
    return {{std::clamp(ini.getInt(section, "tvx", usualOffset), 0, screen.width - size.width),
             std::clamp(ini.getInt(section, "tvy", usualOffset), 0, screen.height - size.height)},
            size};
}

void storePlace(const VRectangle& place) {
    const IniFile& ini = appContext().ini();
    ini.setInt(section, "tvx", place.left);
    ini.setInt(section, "tvy", place.top);
    ini.setInt(section, "tvw", place.width());
    ini.setInt(section, "tvh", place.height());
}

}  // namespace

XTextViewerDialog::XTextViewerDialog(VWindow* parent, Panes panes, std::string_view text,
                                     std::string_view title)
    : VDialog(panes == Panes::One ? storedPlace() : VRectangle(usualSize),
              parent ? parent : VNotifier::instance().mainWindow(), Style::Sizable) {
    upper_ = &makePane(VFrame::whole());
    // The upper pane has to exist by now, since addLowerPane() attaches its bottom edge to the
    // sash.
    if (panes == Panes::Two)
        addLowerPane();
    layoutChildren();
    setTexts(text, {}, title);
}

VTextEditor& XTextViewerDialog::makePane(const VFrame& frame) {
    auto& pane = make<VTextEditor>(frame, this, Style::VScroll | Style::WordWrap | Style::ReadOnly);
    pane.setFont({"Courier New", 8});
    for (const Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right})
        attach(pane, edge, AttachTo::Parent);
    return pane;
}

void XTextViewerDialog::addLowerPane() {
    auto& sash = make<VSash>(VFrame(0, getSize().height / 2, getSize().width, sashHeight), this);
    attach(sash, Edge::Left, AttachTo::Parent);
    attach(sash, Edge::Right, AttachTo::Parent);
    lower_ = &makePane(VFrame::whole());
    attach(*upper_, Edge::Bottom, AttachTo::OppositeEdge, 0, &sash);
    attach(*lower_, Edge::Top, AttachTo::OppositeEdge, 0, &sash);
}

XTextViewerDialog& XTextViewerDialog::open(VWindow& parent, std::string_view text, std::string_view title) {
    auto& viewer = parent.make<XTextViewerDialog>(&parent, Panes::One, text, title);
    viewer.setCloseCallback([](XTextViewerDialog& closed) { delete &closed; });
    viewer.show();
    return viewer;
}

void XTextViewerDialog::setTexts(Text upper, Text lower, Text title) {
    if (upper)
        upper_->setText(*upper);
    // A lower text given to a viewer with one pane is dropped.
    if (lower && lower_)
        lower_->setText(*lower);
    if (title)
        setTitle(*title);
}

bool XTextViewerDialog::closeRequested() {
    if (!lower_)
        storePlace(getBounds());
    VDialog::closeRequested();
    // The callback may delete this object, so it comes last and no member may be used after it.
    closed_.call(*this);
    return true;
}

}  // namespace morvalen
