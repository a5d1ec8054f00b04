/*
 * Writes a session as tab-separated text for the outside program and reads that program's answer
 * back into the session. The request has a title, a line that identifies the session, and up to
 * three sections with one row for each element of the time axis. The answer is checked against the
 * same identifying line, its heading decides what each column means, and its rows are then placed
 * by time on the session's axis. Both directions treat 0 as the missing value.
 */
#include "builtins/bridge/ExchangeFiles.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::builtins {
namespace {

constexpr const char* lineEnd = "\r\n";
constexpr std::string_view blanks = " \t\r";
constexpr std::array<std::string_view, 1> timeName{"TIME"};

bool isIntraday(const GSSession& session) {
    return session.kind == GSSession::Kind::Intraday;
}

enum class Digits { Decimal, Whole };

// A plain zero is the missing value and becomes NAN, as an undefined value does. Negative zero
// passes the test and is written as a number, so the sign bit tells a real zero from a gap.
std::string formatValue(float value, Digits digits) {
    if ((value == 0 && !std::signbit(value)) || isUndefined(value))
        return "NAN";
    return digits == Digits::Decimal ? formatText("%g", value) : formatText("%d", truncateToInt(value));
}

// `text` arrives as a heading whose parenthesis is still open; it is closed here, after TIME if
// the session is intraday. Without columns the heading is dropped too. Each column needs a value
// for every element of the time axis, as rows are read unchecked.
std::string formatSection(const GSSession& session, std::string text,
                          const std::vector<std::span<const float>>& columns, Digits digits) {
    if (columns.empty())
        return {};
    text.append(isIntraday(session) ? "\tTIME)" : ")").append(lineEnd);
    for (std::size_t row = 0; row < session.timeAxis.size(); ++row) {
        text += session.timeAxis[row].formatDate();
        for (const auto column : columns)
            text += '\t' + formatValue(column[row], digits);
        if (isIntraday(session))
            text += '\t' + session.timeAxis[row].formatTime();
        text += lineEnd;
    }
    return text;
}

std::string formatNamedSection(const GSSession& session, std::string heading, const GSSession::Columns& named,
                               Digits digits) {
    std::vector<std::span<const float>> columns;
    // One pass over the map builds both names and values, so they keep the same order. Columns 6
    // and 7 of a daily session give the heading "%PRICE(", tab, HIGH, tab, LOW and ")". The spans
    // refer to the session's own series.
    for (const auto& [column, series] : named) {
        heading.append("\t").append(columnNames[column]);
        columns.emplace_back(series);
    }
    return formatSection(session, heading, columns, digits);
}

/// Removes the next token from the line and returns it; empty when there is none.
std::string_view takeToken(std::string_view& line, std::string_view separators = blanks) {
    // Both searches return npos when nothing is found; the limits here and below turn that into
    // the end of the line. The + 1 further down also drops the separator that ended the token.
    line.remove_prefix(std::min(line.find_first_not_of(separators), line.size()));
    const std::string_view token = line.substr(0, line.find_first_of(separators));
    line.remove_prefix(std::min(token.size() + 1, line.size()));
    return token;
}

bool namesSession(std::string_view line, const GSSession& session) {
    // With the quote as separator, the opening one is skipped and the closing one consumed, so a
    // name with blanks stays whole.
    const std::string_view name = takeToken(line, line.starts_with('"') ? "\"" : blanks);
    const int kind = leadingInt(takeToken(line));
    // The whole rest is compared first, because the session's text may hold blanks; takeToken then
    // shortens the line, so the order matters.
    const bool sameText =
        equalNoCase(trimmed(line), session.text) || equalNoCase(takeToken(line), session.text);
    return equalNoCase(name, session.name) && kind == static_cast<int>(session.kind) && sameText;
}

/// What one field of the answer's rows holds; a field that is neither is passed over.
struct Field {
    std::optional<std::size_t> signal;
    bool isTime = false;
};

std::optional<std::vector<Field>> readFields(std::string_view line) {
    // Parentheses separate as blanks do, so the heading's "(" and ")" never stick to a name.
    constexpr std::string_view separators = "() \t\r";
    constexpr std::size_t mostFields = signalColumnCount + 1;
    if (!equalNoCase(takeToken(line, separators), "%INDICATORS"))
        return std::nullopt;
    std::vector<Field> fields;
    while (fields.size() < mostFields) {
        const std::string_view name = takeToken(line, separators);
        if (name.empty())
            break;
        const auto signal = matchName(name, signalNames);
        // An unknown or ambiguous name still takes a place in the list, which keeps later columns
        // aligned. S, for instance, fits both SELL and SHORT and is passed over.
        fields.push_back({signal, !signal && matchName(name, timeName)});
    }
    return fields;
}

struct Row {
    Time time;
    std::vector<std::pair<std::size_t, float>> signals;
};

Row readRow(std::string_view line, const std::vector<Field>& fields, bool intraday) {
    Row row{Time::parse(takeToken(line))};
    for (const Field& field : fields) {
        // A token is taken even for a field that is passed over, or the following values would
        // shift by one column.
        const std::string_view token = takeToken(line);
        if (field.signal) {
            const auto value = static_cast<float>(leadingDouble(token));
            // An infinite value or a NaN is stored as 0, the missing value.
            row.signals.emplace_back(*field.signal, std::isfinite(value) ? value : 0);
        } else if (field.isTime && intraday) {
            // The first token gave only the date, so date and time of day are parsed again
            // together.
            row.time = Time::parse(row.time.formatDate().append(" ").append(token));
        }
    }
    return row;
}

/// Rows come in order as a rule, so the search goes on from where the previous row was placed.
bool seek(const std::vector<Time>& axis, Time time, std::size_t& position) {
    // Steps back past later times, then forward past earlier ones, and stops at the last element
    // at the latest. A row out of order costs only extra steps; a time that is not on the axis
    // gives false.
    while (position > 0 && axis[position] > time)
        --position;
    while (position + 1 < axis.size() && axis[position] < time)
        ++position;
    return axis[position] == time;
}

}  // namespace

std::string formatRequest(const GSSession& session) {
    // Quotes are added only around a name with a blank or tab, which would otherwise break into
    // several tokens.
    const char* quote = session.name.find_first_of(" \t") != std::string::npos ? "\"" : "";
    return std::string("Gainseek.Input") + lineEnd +
           formatText("%s%s%s\t%d\t%s", quote, session.name, quote, session.kind, session.text) + lineEnd +
           formatNamedSection(session, "%PRICE(", session.prices, Digits::Decimal) +
           formatNamedSection(session, "%INDICATORS(", session.signals, Digits::Whole) +
           formatSection(session, formatText("%%HYPOTHESIS(\t%d", session.hypotheses.size()),
                         {session.hypotheses.begin(), session.hypotheses.end()}, Digits::Whole);
}

Status readAnswer(std::string_view text, GSSession& session) {
    constexpr std::size_t headingLines = 3;
    std::vector<std::string_view> lines = splitLines(text);
    // Blank lines go first, so that the three heading lines can be found by position.
    std::erase_if(lines, [](std::string_view line) { return trimmed(line).empty(); });
    if (lines.empty())
        return Status::OutputEmpty;
    if (lines.size() < headingLines || !equalNoCase(takeToken(lines[0]), "Gainseek.Output") ||
        !namesSession(lines[1], session))
        return Status::OutputMismatch;
    const auto fields = readFields(lines[2]);
    if (!fields)
        return Status::OutputMismatch;

    // Results are gathered apart and moved in at the end, so a refused answer leaves the old ones.
    // resize fills with 0, so bars without a row count as missing.
    GSSession::Columns results;
    for (const Field& field : *fields)
        if (field.signal)
            results[*field.signal].resize(session.timeAxis.size());
    std::size_t position = 0;
    for (const std::string_view line : std::span(lines).subspan(headingLines)) {
        const Row row = readRow(line, *fields, isIntraday(session));
        // Rows whose time is not on the axis are dropped; of two rows with the same time, the
        // later one wins.
        if (seek(session.timeAxis, row.time, position))
            for (const auto& [signal, value] : row.signals)
                results[signal][position] = value;
    }
    session.results = std::move(results);
    return Status::Ok;
}

}  // namespace morvalen::builtins
