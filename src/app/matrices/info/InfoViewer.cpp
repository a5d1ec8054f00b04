/*
 * Shows one text of one object in a window with a header, a movable sash and a text editor.
 * Changes of the frame's current item lead through `openItem`, which picks the item by kind, to
 * `showInfo`, which fills title, header and text. An own text that was changed is offered for
 * saving before it is replaced or the window closes. Object code, kind and news item are the
 * shared state: paths, neighbours and saved blocks are worked out from them.
 */
#include "app/matrices/info/InfoViewer.h"

#include <algorithm>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/frame/ModelIcon.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/TextPrint.h"
#include "app/dialogs/print/VPrintAbort.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/host/settings/ProgramIni.h"
#include "app/matrices/info/InfoFont.h"
#include "app/matrices/info/InfoRecords.h"
#include "app/matrices/info/InfoTexts.h"
#include "app/matrices/info/OwnText.h"
#include "foundation/ui/controls/VSash.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using Kind = InfoViewer::Kind;

constexpr int headerHeight = 40;
constexpr int sashHeight = 3;
constexpr int buttonSide = 24;
constexpr VSize saveButtonSize{50, 24};
constexpr int headerPointsAbove = 4;

// Relies on the kinds being numbered without gaps, from `News` as the lowest to `OwnText` as the
// highest. A new kind outside that range would be rejected when a workspace is read.
bool isKind(int number) {
    return number >= static_cast<int>(Kind::News) && number <= static_cast<int>(Kind::OwnText);
}

VIcon arrowPicture(bool forward) {
    using namespace art;
    return {
        buttonSide,
        {art::path(forward ? "M9 6 L16 12 L9 18 Z" : "M15 6 L8 12 L15 18 Z").fill(Accent).stroke(Outline)}};
}

/// The information font of the settings, or of the block when it names all four parts.
VFont informationFont(const ParameterBlock* block) {
    VFont font = settingsInfoFont();
    // The four parts count only together. A block that lacks one falls back to the settings' font
    // as a whole, so that parts of two fonts are not mixed.
    if (block && block->contains("InfoFont") && block->contains("InfoPoint") && block->contains("InfoBold") &&
        block->contains("InfoItalic"))
        font = VFont(block->textOr("InfoFont"), block->intOr("InfoPoint", 8), block->intOr("InfoBold") != 0,
                     block->intOr("InfoItalic") != 0);
    return font;
}

VFont headerFont() {
    const IniFile& ini = appContext().ini();
    return {ini.getString(lastStatusSection, "TypeFace", "Times New Roman"),
            ini.getInt(lastStatusSection, "PointSize", 8) + headerPointsAbove};
}

// A stored number that is no kind gives the kind passed in, as does a missing block or a block
// without "type".
Kind storedKind(const ParameterBlock* block, Kind kind) {
    const int stored = block ? block->intOr("type", static_cast<int>(kind)) : static_cast<int>(kind);
    return isKind(stored) ? static_cast<Kind>(stored) : kind;
}

}  // namespace

// `kind_` is declared before `text_` and so is set first; the editor's kind depends on it. With a
// saved block the window is created hidden, and `restorePlacement` shows it once it has its place.
InfoViewer::InfoViewer(VMdiAppView& frame, Kind kind, std::string_view title, const ParameterBlock* saved,
                       StyleWord style)
    : kind_(storedKind(saved, kind)),
      baseTitle_(title.empty() ? text(Text::LatestInformation) : std::string(title)),
      textFont_(informationFont(saved)),
      text_(*this, kind_ == Kind::OwnText ? TxInfoEditor::Kind::Editable : TxInfoEditor::Kind::ReadOnly) {
    if (saved)
        baseTitle_ = saved->textOr(text(Text::TitleKey), baseTitle_);
    createIn({}, frame, saved ? style | Style::Hidden : style, baseTitle_);
    setIcon(modelIcon());
    createControls();
    if (saved)
        restorePlacement(*saved);
    // The empty code leaves `code_` as the block gave it, so `restore` can still ask for the
    // stored object afterwards.
    showInfo({}, std::nullopt);
    text_.takeFocus();
}

// Called here while the controls, which are members, still exist; they are gone by the time the
// base class is destroyed.
InfoViewer::~InfoViewer() {
    teardown();
}

void InfoViewer::createControls() {
    header_.create({}, this, Style::Border);
    header_.setReadOnly(true);
    header_.setFont(headerFont());
    // The sash's first top decides the header's height, since `placeControls` reads the position
    // back from the sash.
    sash_ = &make<VSash>(VFrame(0, headerHeight, getSize().width, sashHeight), this);
    text_.create({}, this, Style::Border | Style::VScroll);
    text_.setReadOnly(kind_ != Kind::OwnText);
    text_.setFont(textFont_);
    if (kind_ == Kind::News) {
        previous_.create({0, 0, buttonSide, buttonSide}, this);
        previous_.setPicture(arrowPicture(false));
        previous_.setCallback([this] { stepItem(false); });
        next_.create({buttonSide, 0, buttonSide, buttonSide}, this);
        next_.setPicture(arrowPicture(true));
        next_.setCallback([this] { stepItem(true); });
    } else if (kind_ == Kind::OwnText) {
        save_.create({0, 0, saveButtonSize.width, saveButtonSize.height}, this);
        save_.setText(Text::SaveButton);
        save_.setFont(VFont("Ms Sans Serif", 8, true));
        save_.setCallback([this] { writeTextFile(); });
    }
    placeControls();
}

void InfoViewer::restorePlacement(const ParameterBlock& block) {
    setTitle(baseTitle_);
    // The bounds are set before the window state, so a minimized or maximized window already has
    // its normal place.
    setStoredBounds({block.intOr("x"), block.intOr("y")}, {block.intOr("w"), block.intOr("h")});
    showCaption(block.intOr(text(Text::DecorationsKey), 1) != 0);
    locked_ = block.intOr(text(Text::LockKey)) != 0;
    code_ = block.textOr(text(Text::ObjectKey));
    // An unknown number shows the window in the ordinary way.
    switch (static_cast<WindowState>(block.intOr(text(Text::WindowStateKey)))) {
    case WindowState::Minimized: minimize(); break;
    case WindowState::Maximized: maximize(); break;
    default: show(); break;
    }
}

void InfoViewer::placeControls() {
    // A resize can arrive before `createControls` has made the sash; there is nothing to place
    // then.
    if (!sash_)
        return;
    const VSize size = getSize();
    int left = 0;
    if (kind_ == Kind::News)
        left = 2 * buttonSide;
    else if (kind_ == Kind::OwnText)
        left = saveButtonSize.width;
    // The sash keeps where the user left it, but never leaves the window.
    const int sashTop = std::clamp(sash_->getBounds().top, 1, std::max(1, size.height - sashHeight - 1));
    // A news viewer of 400 by 300 with the sash at 40 gets a header from 48, 352 wide and 40 high,
    // and a text from 43, 257 high. At a height of 20 the sash is held to 16.
    header_.setGeometry(left, 0, std::max(0, size.width - left), sashTop);
    sash_->setGeometry(0, sashTop, size.width, sashHeight);
    const int textTop = sashTop + sashHeight;
    text_.setGeometry(0, textTop, size.width, std::max(0, size.height - textTop));
}

bool InfoViewer::layoutChildren(int /*width*/, int /*height*/) {
    placeControls();
    return true;
}

bool InfoViewer::resized(int width, int height) {
    DocumentWindow::resized(width, height);
    placeControls();
    return true;
}

// Showing

std::string InfoViewer::baseTitleWith(std::string_view name, std::string_view date) const {
    std::string title = baseTitle_ + " - " + std::string(name);
    if (!date.empty())
        title += " - " + std::string(date);
    return title;
}

// True means that the caller may go on: nothing was changed, the user gave up the change, or it
// was written. False covers a cancel, a failed write and a window closed during the question;
// `cancelled` is set for the first alone.
bool InfoViewer::askToSave(bool withCancel, bool& cancelled) {
    cancelled = false;
    if (!text_.isModified())
        return true;
    const WindowPointer alive(this);
    const Answer answer =
        askYesNoText(text(Text::AskSaveChanges), applicationTitle + (" - " + getTitle()), withCancel);
    // After the question the window may no longer exist, so no member may be touched before this
    // test. Callers must likewise return at once on false.
    if (!alive)
        return false;
    if (answer == Answer::Cancel) {
        cancelled = true;
        return false;
    }
    return answer != Answer::Yes || writeTextFile();
}

bool InfoViewer::showInfo(std::string_view code, const std::optional<QuickInfo>& item) {
    bool cancelled = false;
    // Must come before `code_` changes: the own text's path is built from `code_`, and a late save
    // would put the old object's text into the new object's file.
    if (!askToSave(false, cancelled))
        return false;
    const int session = appContext().infoSession();
    // The other kinds leave `item_` empty, which also keeps `stepItem` from doing anything in
    // them.
    if (kind_ == Kind::News)
        item_ = item;

    // Title and texts are set once each, since every change repaints.
    std::string title = baseTitle_;
    std::string name;
    // An empty code clears title and texts but not `code_`, so the viewer still remembers its
    // object.
    if (!code.empty()) {
        code_ = code;
        name = getObjectNameOrCode(code_);
        title = baseTitleWith(name);
    }
    std::string header;
    std::string body;
    bool found = false;
    if (item && !code.empty() && kind_ != Kind::OwnText) {
        if (item->service == infoService::companyDescriptions) {
            header = text(Text::CompanyDescription);
        } else if (item->service == infoService::ownership) {
            header = text(Text::Ownership);
        } else {
            header = item->title;
            title = baseTitleWith(name, infoDateText(item->date));
        }
        // When the item is missing, its header stays and the body is empty, so no text of the
        // previous object is left standing.
        if (locateInfoItem(session, code_, *item)) {
            found = true;
            body = currentInfoText(session);
        }
    } else if (!code.empty() && kind_ == Kind::OwnText) {
        header = text(Text::OwnText);
        const BusyScope busy;
        if (const std::string path = ownTextPath(); !path.empty())
            body = readOwnText(path);
    }
    if (getTitle() != title)
        setTitle(title);
    // A text that did not change is not set again, which would lay it out and paint it anew: objects
    // without a description, or news that many objects share, keep their viewer still.
    if (header_.getText() != header)
        header_.setText(header);
    if (kind_ == Kind::OwnText || text_.getText() != body)
        text_.setText(body);
    // Has to follow the reading of the body: in a news viewer the search for neighbours moves the
    // session's current item, and the text would then come from another record.
    updateButtons();
    return found;
}

void InfoViewer::openItem(std::string_view code) {
    switch (kind_) {
    // An object without news gives no item; the viewer then shows the object's name in the title
    // and empty texts, with both arrows disabled.
    case Kind::News: showInfo(code, latestInfoItem(appContext().infoSession(), code)); break;
    case Kind::Ownership: showInfo(code, ownershipItem()); break;
    case Kind::CompanyDescription: showInfo(code, companyDescriptionItem()); break;
    case Kind::OwnText: showInfo(code, std::nullopt); break;
    }
}

void InfoViewer::updateButtons() {
    if (kind_ != Kind::News)
        return;
    previous_.enable(item_ && hasNeighbour(false));
    next_.enable(item_ && hasNeighbour(true));
}

// Although const, this moves the session's current item. Code that needs the item shown must
// locate it again afterwards.
bool InfoViewer::hasNeighbour(bool forward) const {
    return item_ && neighbourInfoItem(appContext().infoSession(), code_, *item_, forward).has_value();
}

void InfoViewer::stepItem(bool forward) {
    if (!item_)
        return;
    // `showInfo` stores the neighbour as `item_`, so the next step starts from there. At either
    // end nothing changes.
    if (const auto neighbour = neighbourInfoItem(appContext().infoSession(), code_, *item_, forward))
        showInfo(code_, neighbour);
}

// The own text

std::string InfoViewer::ownTextPath() const {
    const std::optional<std::string> name = ownTextFileName(code_);
    return name ? path::join(appContext().folders().notes, *name) : std::string();
}

bool InfoViewer::writeTextFile() {
    const BusyScope busy;
    const std::string path = ownTextPath();
    // An empty path counts as a failure, and the message then names the object's code, as there is
    // no file to name.
    if (path.empty() || !writeOwnText(path, text_.getText())) {
        showErrorText(text(Text::CouldNotSave) + (path.empty() ? code_ : path));
        return false;
    }
    // Cleared only after a successful write, so that a failed one leads to the question again at
    // the next change of object or on closing.
    text_.clearModified();
    return true;
}

// Offers a cancel, which `showInfo` does not. A cancel and a failed save both keep the window
// open.
bool InfoViewer::mayQuit() {
    bool cancelled = false;
    return askToSave(true, cancelled);
}

bool InfoViewer::refuseClose() {
    // Printing is tested first, so the user is not asked about saving while the close is refused
    // anyway.
    return printingActive() || !mayQuit();
}

// Commands

bool InfoViewer::change(ChangeKind kind, std::intptr_t /*argument*/) {
    const std::string current = appContext().frame().getCurrentItem();
    // A lock stops the viewer from following the current item, but not from a rebuild. The own
    // text sits out a rebuild, so an edit under way is neither asked about nor read anew.
    if (kind == ChangeKind::CurrentItem && !locked_ && !current.empty())
        openItem(current);
    else if (kind == ChangeKind::Rebuild && !code_.empty() && kind_ != Kind::OwnText)
        showInfo(code_, kind_ == Kind::News ? item_ : std::optional<QuickInfo>());
    return false;
}

bool InfoViewer::canEdit(EditCommand command) const {
    // Equal ends mean an empty selection. Cutting and deleting need a selection and a writable
    // text, copying only the selection.
    const bool selected = text_.selection().start != text_.selection().end;
    switch (command) {
    case EditCommand::Copy: return selected;
    case EditCommand::Cut:
    case EditCommand::Delete: return selected && !text_.isReadOnly();
    case EditCommand::Paste: return !text_.isReadOnly();
    }
    return false;
}

void InfoViewer::edit(EditCommand command) {
    switch (command) {
    case EditCommand::Copy: text_.copy(); break;
    case EditCommand::Cut: text_.cut(); break;
    case EditCommand::Paste: text_.paste(); break;
    case EditCommand::Delete: text_.clear(); break;
    }
}

void InfoViewer::print() {
    printText(programPrinter(), text_, getTitle(), textFont_.faceName(), textFont_.getPointSize(),
              textFont_.isBold(), textFont_.isItalic());
}

void InfoViewer::chooseFont() {
    // False can also mean that this window was closed while the chooser was open, so no member may
    // be used on that path.
    if (!chooseInfoFont(textFont_, this))
        return;
    text_.setFont(textFont_);
    text_.invalidate();
}

void InfoViewer::toggleLock() {
    locked_ = !locked_;
    const std::string current = appContext().frame().getCurrentItem();
    // Unlocking catches up with the item that became current meanwhile; locking leaves the display
    // as it is.
    if (!locked_ && !current.empty())
        openItem(current);
}

bool InfoViewer::leftDoubleClick(int /*x*/, int /*y*/) {
    showCaption(!hasCaption());
    return true;
}

bool InfoViewer::leftButtonDown(int /*x*/, int /*y*/) {
    beginCaptionDrag();
    return true;
}

bool InfoViewer::keyDown(KeyCode key, char character) {
    // The divide key of the number pad shows the caption and the multiply key hides it, whatever
    // its state was; a double click toggles it.
    if (key == Key::PadDivide || key == Key::PadMultiply) {
        showCaption(key == Key::PadDivide);
        return true;
    }
    return DocumentWindow::keyDown(key, character);
}

// Workspaces

void InfoViewer::save(ParameterBlock& block) const {
    // The keys must match those that the constructor, `storedKind`, `informationFont` and
    // `restorePlacement` read. The news item is not stored, so a restored news viewer opens the
    // object's latest one.
    const auto [bounds, state] = placement();
    block.setInt("x", bounds.left);
    block.setInt("y", bounds.top);
    block.setInt("w", bounds.width());
    block.setInt("h", bounds.height());
    block.setText(text(Text::TitleKey), baseTitle_);
    block.setInt("type", static_cast<int>(kind_));
    block.setInt(text(Text::DecorationsKey), hasCaption());
    block.setInt(text(Text::WindowStateKey), static_cast<int>(state));
    block.setInt(text(Text::LockKey), locked_);
    block.setText(text(Text::ObjectKey), code_);
    block.setText("InfoFont", textFont_.faceName());
    block.setInt("InfoPoint", textFont_.getPointSize());
    block.setInt("InfoBold", textFont_.isBold());
    block.setInt("InfoItalic", textFont_.isItalic());
}

InfoViewer& InfoViewer::restore(VMdiAppView& frame, const ParameterBlock& block) {
    // `News` is only the fallback here; the block's "type" decides when it holds a valid kind.
    auto* viewer = new InfoViewer(frame, Kind::News, {}, &block, Style::Hidden);
    const std::string current = appContext().frame().getCurrentItem();
    // An unlocked viewer also falls back to its stored object when the frame has no current item.
    // If both are empty, it stays empty.
    const std::string code = viewer->isLocked() || current.empty() ? viewer->itemCode() : current;
    if (!code.empty())
        viewer->openItem(code);
    return *viewer;
}

InfoViewer* findInfoViewer(InfoViewer::Kind kind) {
    for (const auto& window : documentFrame().documents()) {
        // The documents may be windows of other classes, for which the cast gives null. Locked
        // viewers are passed over, since they are bound to their own object.
        auto* viewer = dynamic_cast<InfoViewer*>(window.get());
        if (viewer && viewer->kind() == kind && !viewer->isLocked())
            return viewer;
    }
    return nullptr;
}

}  // namespace morvalen
