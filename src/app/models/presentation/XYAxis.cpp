/*
 * Turns value axes and their level lines into chart specifications, text and file records. A level
 * line takes its value and identifier from its variable if it has one, and from its own fields
 * otherwise; text, block output, numbering and storage all follow that distinction. Deleting a
 * line from its list also deletes its form rows.
 */
#include "app/models/presentation/XYAxis.h"

#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr int reservedAxisBytes = 7;

}  // namespace

// XLevelLine

std::unique_ptr<XLevelLine> XLevelLine::fromText(std::string_view text, const XPresentation& owner) {
    // A leading minus or digit makes the text a number. Otherwise the part before the first comma
    // must name a variable: "Limit, 30.00" looks up "Limit" and ignores the rest, and a text
    // without a comma gives null.
    if (text.starts_with('-') || (!text.empty() && isDigit(text.front())))
        return std::make_unique<XLevelLine>(static_cast<float>(leadingDouble(text)));
    const std::size_t comma = text.find(',');
    XVariable* source = comma == text.npos ? nullptr : owner.variables.findByName(text.substr(0, comma));
    return source ? std::make_unique<XLevelLine>(*source) : nullptr;
}

void XLevelLine::setValue(float fixedLevel) {
    level.value = fixedLevel;
    // The variable takes precedence wherever the level is used, so the fixed value would have no
    // effect while it is set.
    variable = nullptr;
}

std::string XLevelLine::text(bool ofDefault) const {
    if (variable)
        return formatText("%s, %.2f", variable->name(), leadingDouble(variable->getValueString()));
    return formatFixed(ofDefault ? level.standard : level.value, 2);
}

// The position in the list becomes the key. Integer variables stay integers in the block, while
// other variables are parsed and written as floats under the variable's identifier.
void XLevelLine::addToBlock(ParameterBlock& levels, int position) const {
    const std::string key = std::to_string(position);
    if (!variable)
        levels.setFloat(key, level.value, identifier);
    else if (variable->type() == FX_VARTYPE_INTEGER)
        variable->addToBlock(levels, key);
    else
        levels.setFloat(key, static_cast<float>(leadingDouble(variable->getValueString())),
                        variable->getParamIndex());
}

void XLevelLine::write(PresentationWriter& out, const XPresentation& owner) const {
    const int position = owner.variables.indexOf(variable);
    out.position(position);
    // Levels are stored only for a fixed line, and `read` has to branch in the same way to stay in
    // step.
    if (position < 0) {
        out.write<float>(level.value);
        out.write<float>(level.standard);
    }
}

void XLevelLine::read(PresentationReader& in, const XPresentation& owner) {
    const int position = in.byte();
    variable = owner.variables.at(position);
    if (position != noPosition)
        return;
    // Sets the default too, which then stands for files that have no separate default.
    level.set(in.read<float>(), true);
    if (in.has(fileversion::defaults))
        level.standard = in.read<float>();
}

bool XLevelLineList::removeAt(int position) {
    // Held until the end of the method, since the form rows are matched against the deleted line.
    const auto removed = release(position);
    if (removed)
        owner_.propertyLines.removeLinesOf(*removed, owner_);
    return removed != nullptr;
}

// XYAxis

std::string scaleTypeName(AxisScale scale) {
    return graphOrScaleTypeName(firstScaleTypeName + static_cast<int>(scale));
}

void XYAxis::removeLevelsOf(const XElement& variable) {
    // Runs backwards so that a removal does not shift the positions still to be visited.
    for (int position = levelLines.count() - 1; position >= 0; --position)
        if (levelLines.at(position)->variable == &variable)
            levelLines.removeAt(position);
}

void XYAxis::clearIdentifiers() {
    identifier = 0;
    for (XLevelLine& line : levelLines)
        line.identifier = 0;
}

void XYAxis::renumber(IdentifierCounter& counter) {
    identifier = counter.take();
    // Lines on a variable use the variable's identifier and draw no number.
    for (XLevelLine& line : levelLines)
        if (!line.variable)
            line.identifier = counter.take();
}

ParameterBlock XYAxis::makeSpec() const {
    ParameterBlock spec;
    spec.setFloat("x0", used ? 1 : 0);
    spec.setText("scaleType", scaleTypeName(scaleType.value), identifier);
    // "levLines" is created inside the loop, so an axis without levels has no such block.
    for (int position = 0; position < levelLines.count(); ++position)
        levelLines.at(position)->addToBlock(spec.ensureBlock("levLines"), position);
    return spec;
}

void XYAxis::write(PresentationWriter& out, const XPresentation& owner) const {
    out.byte(static_cast<int>(scaleType.value));
    out.byte(used);
    out.zeros(reservedAxisBytes);
    out.byte(static_cast<int>(scaleType.standard));
    out.records(levelLines, owner);
}

void XYAxis::read(PresentationReader& in, const XPresentation& owner) {
    scaleType.set(static_cast<AxisScale>(in.byte()), true);
    used = in.flag();
    // Older records end after the flag, so the axis keeps the levels it has.
    if (!in.has(fileversion::levelLines))
        return;
    in.skip(reservedAxisBytes);
    // Read even if the file has no defaults, because the byte is there and the level count follows
    // it.
    const auto standard = static_cast<AxisScale>(in.byte());
    if (in.has(fileversion::defaults))
        scaleType.standard = standard;
    // Each line starts as a fixed level of 0 that its record then fills; a failing stream ends the
    // loop early.
    for (int left = in.byte(); left > 0 && in.ok(); --left)
        levelLines.add(0.0f).read(in, owner);
}

}  // namespace morvalen
