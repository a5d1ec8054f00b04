/*
 * Keeps the variable list consistent while variables come and go, numbers them and stores them. An
 * instrument is added and deleted together with its price series, and each deletion goes through
 * `remove`, which makes the owning presentation forget the variable. Numbering expects identifiers
 * to have been cleared before, as a boolean that already has one is passed over.
 */
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/TextCase.h"

namespace morvalen {

XVariable& XVariableList::add(std::unique_ptr<XVariable> variable) {
    XVariable& added = *variable;
    insertAt(-1, std::move(variable));
    if (!owner_)
        return added;

    // Must precede `setName`, which finds clashes only through the owner.
    added.owner_ = owner_;
    added.setName(added.name());
    if (added.type() == FX_VARTYPE_INSTRUMENT) {
        for (const MemberIndex series : instrumentSeries) {
            // Created without a name because its label comes from the member index. The nested
            // `add` makes the full name unique, and goes no deeper since a series is no
            // instrument.
            auto member = std::make_unique<XVariable>("", FX_VARTYPE_REALVECTOR, series, &added);
            member->setName(added.name() + "." + member->label());
            add(std::move(member));
        }
    }
    return added;
}

XVariable& XVariableList::add(std::string_view name, FXVarType type, MemberIndex member) {
    return add(std::make_unique<XVariable>(name, type, member));
}

bool XVariableList::removeAt(int position) {
    const XVariable* variable = at(position);
    if (!variable)
        return false;
    if (variable->type() == FX_VARTYPE_INSTRUMENT) {
        const auto isMember = [&](const XVariable& other) {
            return !other.link() && other.parent() == variable;
        };
        // Searches afresh after each removal, because the list has changed by then.
        while (const XVariable* member = find(isMember))
            remove(*member);
    }
    remove(*variable);
    return true;
}

void XVariableList::remove(const XVariable& variable) {
    // Already out of the list but still alive here, so that the presentation can compare its
    // pointers with it.
    const auto removed = release(indexOf(&variable));
    if (owner_)
        owner_->forget(*removed);
}

XVariable* XVariableList::findByName(std::string_view name) const {
    return find([&](const XVariable& variable) { return equalNoCase(variable.name(), name); });
}

void XVariableList::clearLinksTo(const XElement& element) {
    for (XVariable& variable : *this)
        clearPointersTo(element, variable.link_, variable.parent_);
}

void XVariableList::clearIdentifiers() {
    for (XVariable& variable : *this)
        variable.takeIdentifier(0);
}

void XVariableList::renumber(IdentifierCounter& counter) {
    for (XVariable& variable : *this) {
        if (owner_ && variable.type() == FX_VARTYPE_BOOLEAN) {
            // Numbered already, through a shared check box or its link. The first boolean of a
            // check box passes the coming number to all that the box switches.
            if (variable.getParamIndex() != 0)
                continue;
            if (const XPropertyLine* line = owner_->propertyLines.findLineFor(variable))
                line->shareIdentifier(counter.next);
        }
        variable.takeIdentifier(counter.take());
    }
}

void XVariableList::write(PresentationWriter& out) const {
    out.records(*this);
}

void XVariableList::read(PresentationReader& in) {
    // All exist before any is read, since parents and links may point forward.
    clear();
    // The base class's `add` bypasses unique naming and the creation of series, since the file
    // holds the series as records of their own.
    for (int left = in.byte(); left > 0; --left)
        OwningList::add("", FX_VARTYPE_INTEGER).owner_ = owner_;
    for (XVariable& variable : *this)
        variable.read(in);
}

}  // namespace morvalen
