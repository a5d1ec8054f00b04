/*
 * Carries out the commands of one Execute text. The text is parsed into calls, and each is matched
 * by prefix against a table of verbs whose functions act on the frame and return a result code.
 * The first code other than Done ends the run and becomes the client's answer. While the commands
 * run, plain messages are diverted from the screen. The chart and item verbs share the database
 * lookups that test an item code or translate a feed's code into one.
 */
#include "app/shell/dde/DdeVerbs.h"

#include <algorithm>
#include <charconv>

#include "app/charts/window/MultiChartGeneral.h"
#include "app/indicators/operators/Specification.h"
#include "app/models/dialogs/ModelForm.h"
#include "app/models/store/ShippedModels.h"
#include "app/shell/dde/DdeCommand.h"
#include "app/shell/dde/DdeTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"
#include "database/Qxdll.h"
#include "foundation/ui/desktop/NativeWindows.h"
#include "foundation/ui/draw/VBitMap.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/MessageSink.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::dde {
namespace {

// The buffers for the database are one byte larger, for the terminating zero. An argument of 31
// characters passes, one of 32 is refused by run.
constexpr std::size_t longestArgument = 31;

/// A client learns of a failure from its code; a box would only wait for a user who may not be there. The
/// messages go to standard error instead. A question is still asked, since the user's own choice to close the
/// program may lie behind it, and a dialog that a command opens shows its messages as it always does.
class ClientMessages final : public MessageSink {
public:
    // Takes the place of the current sink and remembers it; the destructor puts it back. Copying
    // is ruled out because a second destructor would restore the sink again.
    ClientMessages() : previous_(setMessageSink(this)) {}
    ~ClientMessages() override { setMessageSink(previous_); }
    ClientMessages(const ClientMessages&) = delete;
    ClientMessages& operator=(const ClientMessages&) = delete;

    Answer show(const UserMessage& message) override {
        const bool forTheUser =
            message.style.buttons != MessageButtons::Ok || VNotifier::instance().modalView() != nullptr;
        // Without a previous sink even a question is printed, since there is nobody to pass it to.
        if (forTheUser && previous_)
            return previous_->show(message);
        return printMessage(message);
    }
    void alert() override {
        if (previous_)
            previous_->alert();
    }

private:
    MessageSink* previous_ = nullptr;
};

// The name is fetched only because the lookup delivers one; its return value tells whether the
// item exists.
bool isKnownItem(const KelmarView& frame, const std::string& code) {
    char name[longestArgument + 1] = {};
    return KessaDBGetObjName(frame.context().session(), code.c_str(), name, sizeof name) != 0;
}

std::optional<std::string> itemOfFeedCode(const KelmarView& frame, const std::string& feedCode, int feed) {
    char code[longestArgument + 1] = {};
    if (KessaDBGetItemCodeFromAux(frame.context().session(), feedCode.c_str(), feed, code, sizeof code) == 0)
        return std::nullopt;
    return code;
}

Result mainItem(KelmarView& frame, const VerbCall& call) {
    if (!isKnownItem(frame, call.argument(0)))
        return Result::UnknownItem;
    frame.setCurrentItem(call.argument(0));
    return Result::Done;
}

// With feed 0 the code is used as it stands, without the check that mainItem makes.
// "SETCURRENTITEM(123,5)" first has 123 translated as a code of feed 5, and answers NoItem if the
// database does not know it.
Result setCurrentItem(KelmarView& frame, const VerbCall& call) {
    if (call.arguments.empty() || call.arguments.size() > 2)
        return Result::WrongArguments;
    const std::string code = call.argument(0);
    if (code.empty())
        return Result::NoItem;
    // An absent or empty second argument passes, since all_of holds for an empty string; "-1" and
    // "5x" do not.
    if (!std::ranges::all_of(call.argument(1), isDigit))
        return Result::BadFeedNumber;

    const int feed = leadingInt(call.argument(1));
    const auto item = feed == 0 ? code : itemOfFeedCode(frame, code, feed);
    if (!item)
        return Result::NoItem;
    frame.setCurrentItem(*item);
    return Result::Done;
}

// The command is a toggle, so it is run only when the tick differs from what is wanted. Otherwise
// a second SHOW would hide the tools again.
void showChartTools(KelmarView& frame, bool shown) {
    if (frame.commands().isChecked(CommandId::ChartTools) != shown)
        frame.commands().run(CommandId::ChartTools);
}

Result show(KelmarView& frame, const VerbCall&) {
    frame.showFrame();
    showChartTools(frame, true);
    return Result::Done;
}

Result hide(KelmarView& frame, const VerbCall&) {
    frame.hide();
    showChartTools(frame, false);
    return Result::Done;
}

// Done means that closing was requested, not that the program has closed.
Result quit(KelmarView& frame, const VerbCall&) {
    frame.closeRequested();
    return Result::Done;
}

Result activate(KelmarView& frame, const VerbCall& call) {
    if (call.arguments.size() != 1)
        return Result::WrongArguments;
    const AppContext& context = frame.context();
    std::string file =
        resolveDocumentPath(call.argument(0), "WorkspaceDir", context.ini(), context.folders());
    // "morning" becomes "morning.qxw", while a name that already has an extension keeps it.
    if (path::extension(file).empty())
        file += ".qxw";
    const bool loaded = presBag().loadWorkspace(file);
    frame.showWorkspaceName(file);
    return loaded ? Result::Done : Result::WorkspaceFailed;
}

// No type at all selects the line and bar model; an unknown type gives nothing, which openChart
// reports as NotServed.
std::optional<std::string> storedModelOf(std::string_view chartType) {
    constexpr std::pair<TextId, TextId> models[] = {
        {Text::DdeLineBarType, Text::DdeLineBarModel},
        {Text::DdeRsiType, Text::DdeRsiModel},
        {Text::DdeMacdType, Text::DdeMacdModel},
        {Text::DdeMomentumType, Text::DdeMomentumModel},
        {Text::DdeOscillatorType, Text::DdeOscillatorModel},
    };
    if (chartType.empty())
        return text(Text::DdeLineBarModel);
    for (const auto& [type, model] : models) {
        if (equalNoCase(chartType, text(type)))
            return text(model);
    }
    return std::nullopt;
}

// False both when the model has no form block and when the form returns false. Either way
// openStoredChart ends with ChartFailed and creates no chart.
bool editParameters(ParameterBlock& spec) {
    ParameterBlock* form = spec.block("pblockForm");
    return form && runModelForm(*form, nullptr, spec);
}

Result openStoredChart(KelmarView& frame, const std::string& model, const std::string& code, bool formFirst) {
    ParameterBlock spec;
    if (spec.loadModel(storedModelKind::intradayChart, model) != 0)
        return Result::ChartFailed;
    // The item goes in before the form runs and before the chart is created, so both work on the
    // client's item instead of one stored with the model.
    spec.setTextByTag(specTag::itemCode, code);
    if (formFirst && !editParameters(spec))
        return Result::ChartFailed;
    if (!presBag().createChart(spec)) {
        // The client gets only the code, so the error text is cleared from the shared context.
        frame.context().chartErrorText.clear();
        return Result::ChartFailed;
    }
    // The stored model only remembers the parameters for the next time; the chart is open either way.
    static_cast<void>(spec.saveModel());
    return Result::Done;
}

Result openChart(KelmarView& frame, const VerbCall& call) {
    // Positions in the argument list; 1 to 4 are not read. "OPENCHART(me,,,,,1,,,ABC)" has the
    // caller at 0, the form flag at 5 and the item at 8, and leaves the chart type and code kind
    // empty. The parser's limit of ten arguments must stay above the last position.
    enum Argument { Caller = 0, FormFlag = 5, ChartType, CodeKind, Code };
    constexpr int blidFeed = 5;

    const auto model = storedModelOf(call.argument(ChartType));
    if (call.argument(Caller).empty() || !model)
        return Result::NotServed;
    std::string code = call.argument(Code);
    // A code that the feed lookup does not know is kept as given, and may still pass the check
    // below as an ordinary item code.
    if (equalNoCase(call.argument(CodeKind), "blid"))
        code = itemOfFeedCode(frame, code, blidFeed).value_or(code);
    if (!isKnownItem(frame, code))
        return Result::UnknownItem;
    return openStoredChart(frame, *model, code, leadingInt(call.argument(FormFlag)) != 0);
}

// The size that a client's window reports to the chart that draws into it.
constexpr VSize renderedSize{100, 100};

/// "1A2B", or "0x1A2B", up to the first character that is no hexadecimal digit; 0 for none.
std::uint64_t hexadecimalId(std::string_view given) {
    given = trimmed(given);
    if (given.size() > 2 && given[0] == '0' && (given[1] == 'x' || given[1] == 'X'))
        given.remove_prefix(2);
    // The zero survives when there are no digits and also when the number does not fit in 64 bits,
    // because from_chars leaves its target alone on failure.
    std::uint64_t id = 0;
    std::from_chars(given.data(), given.data() + given.size(), id, 16);
    return id;
}

/// The active chart draws itself, at the size above, into the top left of the client's window. The client's
/// window procedure is not taken over: another program's window keeps its own.
Result render(KelmarView& frame, const VerbCall& call) {
    // The cast gives null for a missing document as well as for one of another kind. Every way out
    // of this function answers Done, so the client cannot tell from the code whether anything was
    // drawn.
    auto* chart = dynamic_cast<MultiChartGeneral*>(frame.activeDocument());
    if (!chart || !chart->isChart())
        return Result::Done;
    VBitMap picture(renderedSize.width, renderedSize.height);
    VPort port;
    if (!port.attach(picture))
        return Result::Done;
    chart->drawInto(VRectangle(renderedSize), port, false);
    port.close();
    static_cast<void>(drawOnNativeWindow(hexadecimalId(call.argument(0)), picture));
    return Result::Done;
}

// Verbs that clients may send, and that change nothing

Result accept(KelmarView&, const VerbCall&) {
    return Result::Done;
}

Result acceptWithName(KelmarView&, const VerbCall& call) {
    return call.argument(0).empty() ? Result::NotServed : Result::Done;
}

Result refuse(KelmarView&, const VerbCall&) {
    return Result::NotServed;
}

struct Verb {
    std::string_view prefix;
    Result (*run)(KelmarView&, const VerbCall&) = nullptr;
};

// The first entry whose prefix begins the client's verb wins, whatever the case: "quitnow" runs
// QUIT. A new verb that begins with an existing one, such as "SHOWALL" beside "SHOW", has to stand
// before it or it is never reached.
constexpr Verb verbs[] = {
    {"MAINITEM", mainItem},
    {"SHOW", show},
    {"HIDE", hide},
    {"OPENCHART", openChart},
    {"CLOSECHART", acceptWithName},
    {"QUIT", quit},
    {"TOGGLETRACE", accept},
    {"SETPARAMS", acceptWithName},
    {"CHART", refuse},
    {"SETCURRENTITEM", setCurrentItem},
    {"ACTIVATE", activate},
    {"RENDER", render},
};

Result run(KelmarView& frame, const VerbCall& call) {
    // Checked before the verb is looked up, so one overlong argument stops even a verb that
    // ignores its arguments.
    if (std::ranges::any_of(call.arguments, [](const auto& given) { return given.size() > longestArgument; }))
        return Result::WrongArguments;
    for (const Verb& verb : verbs) {
        if (startsWithNoCase(call.verb, verb.prefix))
            return verb.run(frame, call);
    }
    // An unknown verb counts as done: it appears in the frame's title, and the commands after it
    // still run.
    frame.setTitle(formatText(text(Text::DdeUnknownVerb), call.verb));
    return Result::Done;
}

}  // namespace

Result execute(KelmarView& frame, std::string_view text) {
    // Lives until the function returns, so the previous sink is back on every way out.
    const ClientMessages messages;
    for (const VerbCall& call : parseExecuteText(text)) {
        // An earlier command, or a message loop it ran, may have begun to end the program. The
        // remaining commands are then dropped, and the answer is still Done.
        if (VNotifier::instance().isQuitting())
            break;
        if (const Result result = run(frame, call); result != Result::Done)
            return result;
    }
    return Result::Done;
}

}  // namespace morvalen::dde
