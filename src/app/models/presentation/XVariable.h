// The variables of a presentation: its instruments, their price series and the function's arguments.
#pragma once

#include <optional>

#include "app/models/presentation/XElement.h"
#include "foundation/core/ParameterBlock.h"
#include "modellang/api/FXTypes.h"

namespace morvalen {

/// What a variable stands for: one of its parent's price series, or one of the last three. The numbers are
/// stored in files.
enum class MemberIndex : std::uint8_t {
    Open,
    Close,
    High,
    Low,
    Volume,
    ExtraVolume,
    Last,
    MainObject,
    FurtherInstrument,
    Argument,  ///< also the function's result, and the settings of channels and profit tests
};

/// The series that every instrument variable has.
constexpr MemberIndex instrumentSeries[] = {MemberIndex::Open, MemberIndex::Close,  MemberIndex::High,
                                            MemberIndex::Low,  MemberIndex::Volume, MemberIndex::ExtraVolume};

/// The name of a price series among a data-input operator's vectors; empty for the other kinds.
[[nodiscard]] std::string_view seriesKey(MemberIndex member);

/// The name of a type as the user sees it.
[[nodiscard]] std::string variableTypeText(FXVarType type);

class XVariable : public XElement {
public:
    /// Starts with the usual value of its type.
    XVariable(std::string_view name, FXVarType type, MemberIndex member = MemberIndex::Argument,
              XVariable* parent = nullptr);

    [[nodiscard]] const std::string& name() const { return name_; }
    /// False when a number had to be added to keep the name unique in the presentation.
    bool setName(std::string_view name);
    /// The name of a price series without its instrument, else the variable's name.
    [[nodiscard]] std::string label() const;
    /// The name as a legend's placeholder and its node carry it.
    [[nodiscard]] std::string placeholderName() const;

    [[nodiscard]] FXVarType type() const { return type_; }
    [[nodiscard]] bool isVector() const;
    /// The type's name in a legend or, with `forForm`, in the parameter form; empty for a vector.
    [[nodiscard]] std::string_view typeName(bool forForm) const;
    [[nodiscard]] std::string typeText() const { return variableTypeText(type_); }

    [[nodiscard]] MemberIndex memberIndex() const { return member_; }
    [[nodiscard]] bool isPriceSeries() const { return member_ < MemberIndex::MainObject; }
    [[nodiscard]] XVariable* parent() const { return parent_; }
    [[nodiscard]] XVariable* findMember(MemberIndex member) const;

    /// The variable whose value this one shows and edits, or null.
    [[nodiscard]] XVariable* link() const { return link_; }
    /// Refuses a link that would close a circle.
    bool setLink(XVariable* target);
    /// The last variable of the link chain.
    [[nodiscard]] const XVariable& linked() const;
    [[nodiscard]] XVariable* getLinkedParent() const { return linked().parent_; }

    // Values are read at the end of the link chain, and set all along it.
    [[nodiscard]] const std::string& getValueString() const { return linked().value_; }
    [[nodiscard]] const char* getValueText() const { return getValueString().c_str(); }
    [[nodiscard]] const std::string& getDefaultText() const { return linked().default_; }
    void setValueText(std::string_view value, bool alsoDefault);
    /// The code of the instrument that this variable is, or that its prices come from.
    [[nodiscard]] const std::string& itemCode() const;
    /// The value as lists and legends show it.
    [[nodiscard]] std::string displayText(bool raw) const;

    /// The identifier at the end of all links and parents.
    [[nodiscard]] int getParamIndex() const override;
    /// The main object is always number 1.
    void takeIdentifier(int number) override;

    [[nodiscard]] FXParKind getParamKind() const;
    /// Whether the function writes it: itself, its instrument or, unless `nested`, one of its series.
    [[nodiscard]] bool isFunctionOutput(bool ignoreVar = false, bool nested = false) const;
    [[nodiscard]] bool isColumnCandidate() const;
    [[nodiscard]] bool isLinkableInput() const;
    [[nodiscard]] bool isLinkTarget() const;

    /// Writes the variable's row of the parameter form.
    void writeSpec(ParameterBlock& row) const;
    /// Writes the value as a typed and tagged node, by default under the placeholder name.
    void addToBlock(ParameterBlock& block, std::optional<std::string_view> key = {}) const;
    /// Writes "OprSpec" and "vecName" for a vector of the presentation, or for that series of an instrument.
    void addVectorSpec(ParameterBlock& block, MemberIndex series = MemberIndex::Close) const;
    /// A boolean's value; the check box that switches it, if there is one, decides.
    [[nodiscard]] int switchState() const;

    void write(PresentationWriter& out) const;
    void read(PresentationReader& in);

private:
    friend class XVariableList;

    [[nodiscard]] bool leadsTo(const XVariable& other) const;
    [[nodiscard]] bool belongsToInput() const;

    std::string name_;
    std::string value_;
    std::string default_;
    FXVarType type_ = FX_VARTYPE_INTEGER;
    MemberIndex member_ = MemberIndex::Argument;
    XVariable* parent_ = nullptr;
    XVariable* link_ = nullptr;
    XPresentation* owner_ = nullptr;
};

/// A list without an owner holds settings: they keep their names, and have no members, parents or links.
class XVariableList : public OwningList<XVariable> {
public:
    explicit XVariableList(XPresentation* owner = nullptr) : owner_(owner) {}

    /// Appends the variable under a unique name; an instrument is followed by its six price series.
    XVariable& add(std::unique_ptr<XVariable> variable);
    XVariable& add(std::string_view name, FXVarType type, MemberIndex member = MemberIndex::Argument);
    /// Deletes the variable, an instrument's series, and everything in the presentation that needs them.
    bool removeAt(int position);

    [[nodiscard]] XVariable* findByName(std::string_view name) const;
    /// Clears the links and parents that point to `element`.
    void clearLinksTo(const XElement& element);

    void clearIdentifiers();
    void renumber(IdentifierCounter& counter);

    void write(PresentationWriter& out) const;
    void read(PresentationReader& in);

private:
    void remove(const XVariable& variable);

    XPresentation* owner_ = nullptr;
};

}  // namespace morvalen
