/*
 * Recalculates one index or all of them through the library, which works on whichever portfolio is
 * current. UpdateIndices therefore selects an index with QXPortSetFond before it calls
 * Recalculate, and selects the caller's own index again after a run over all. Start days come from
 * the choice for a single index and from the ini file for a run over all. In a run over all, a
 * failure is noted and the remaining indices still get their turn.
 */
#include "indexprog/core/Updating.h"

#include "indexprog/core/IndexTexts.h"
#include "platform/IniFile.h"
#include "platform/MessageSink.h"

namespace morvalen::indexprog {

bool Recalculate(QXPortHandle handle, std::string_view name, bool fromStart, std::optional<TIndexDate> start,
                 RecalcNotice* notice) {
    // A run from the start needs no date, so an absent or unreadable one matters only here.
    if (!fromStart && (!start || !IsValidDate(*start))) {
        showMessage(text(Text::BadDate), text(Text::Title), {MessageIcon::Warning});
        return false;
    }
    if (notice)
        notice->begin(name);
    // A date given together with fromStart is dropped. The notice has ended before a failure
    // message can appear.
    const bool done = PortCalculate(handle, fromStart ? std::nullopt : start, fromStart);
    if (notice)
        notice->end();
    if (!done)
        showMessage(text(Text::RecalcFailed), text(Text::Title), {MessageIcon::Error});
    return done;
}

std::string UpdateFromText(const std::string& iniPath, std::string_view code) {
    // An empty path or an absent entry leads to today's date. An entry that is there is returned
    // as it stands, cut to 20 characters, and the caller must check that it names a day.
    std::string entry = iniPath.empty() ? "" : IniFile(iniPath).getString(iniSection, code).substr(0, 20);
    return entry.empty() ? DateToText(GetToday()) : entry;
}

std::vector<FondRec> AllIndices(QXPortHandle handle, std::size_t limit) {
    std::vector<FondRec> indices;
    FondRec fond;
    // The library fills the same record on each step, and push_back keeps a copy. At the limit,
    // the record fetched last is left out; a limit of 0 gives an empty list.
    for (int found = QXPortGetFirstFond(handle, fond.Data()); found != 0 && indices.size() < limit;
         found = QXPortGetNextFond(handle, fond.Data()))
        indices.push_back(fond);
    return indices;
}

UpdateOutcome UpdateIndices(QXPortHandle handle, const FondRec& own, const std::string& iniPath,
                            const UpdateChoice& choice, RecalcNotice* notice,
                            const std::function<void(const std::string&)>& showing) {
    if (!choice.all) {
        const TIndexDate from = TextToDate(choice.fromText);
        // With recalcAll the text may be empty or unreadable, since Recalculate then ignores the
        // date.
        if (!choice.recalcAll && !IsValidDate(from)) {
            showMessage(text(Text::BadDate), text(Text::Title), {MessageIcon::Warning});
            return UpdateOutcome::BadDate;
        }
        QXPortSetFond(handle, own.Data()->Code);
        return Recalculate(handle, own.Name(), choice.recalcAll, from, notice) ? UpdateOutcome::Updated
                                                                               : UpdateOutcome::Failed;
    }
    bool failed = false;
    // The list is complete before the loop changes the current portfolio, so the library's first
    // and next calls are not interrupted by it.
    for (const FondRec& fond : AllIndices(handle)) {
        QXPortSetFond(handle, fond.Data()->Code);
        if (showing)
            showing(fond.Name());
        // An entry that names no day is said, and that index is left as it is: taking today for it would
        // leave the days since its last record missing for good.
        const TIndexDate from = TextToDate(UpdateFromText(iniPath, fond.Code()));
        if (!choice.recalcAll && !IsValidDate(from)) {
            showMessage(text(Text::BadDate) + " (" + fond.Name() + ")", text(Text::Title),
                        {MessageIcon::Warning});
            failed = true;
            continue;
        }
        // Recalculate stands first in the expression so that it runs even after an earlier
        // failure; with the operands swapped, || would skip it.
        failed = !Recalculate(handle, fond.Name(), choice.recalcAll, from, notice) || failed;
    }
    QXPortSetFond(handle, own.Data()->Code);
    return failed ? UpdateOutcome::Failed : UpdateOutcome::Updated;
}

}  // namespace morvalen::indexprog
