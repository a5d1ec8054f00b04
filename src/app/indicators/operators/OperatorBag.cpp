// Builds operators from specifications, and shares one operator between equal specifications.
#include "app/indicators/operators/OperatorBag.h"

#include <bit>
#include <map>

#include "platform/TextCase.h"

namespace morvalen {

namespace {

// Turns a specification into an operator, by way of a catalogue of factories and a map of the
// operators already built. The name and parameters are spelled into a byte key; an operator stored
// under that key is handed out again, and otherwise the factory builds one, which is stored only
// if it is ready. Factories receive the bag, so that `parseInputs` can call `create` again for the
// inputs. The map holds one reference to each operator, hence a use count of one marks those that
// a purge may delete.
struct CatalogueEntry {
    OperatorFactory factory;
    TextsWithCase textsWithCase;
};

auto& catalogue() {
    // Being local, the map is constructed on first use, so a registration that runs during static
    // initialisation finds it ready, whatever the order of the source files.
    static std::map<std::string, CatalogueEntry, std::less<>> entries;
    return entries;
}

/// What the operator of `name` reads with case. The name itself is compared without case, as the sharing is.
const TextsWithCase& textsWithCaseOf(std::string_view name) {
    static const TextsWithCase none;
    if (const auto exact = catalogue().find(name); exact != catalogue().end())
        return exact->second.textsWithCase;
    // A name spelled in another case must find the same list, or its key would differ from that of
    // the operator it should share.
    for (const auto& [known, entry] : catalogue()) {
        if (equalNoCase(known, name))
            return entry.textsWithCase;
    }
    return none;
}

std::optional<std::string_view> textOf(const ParameterBlock& block, std::string_view key) {
    const ParameterBlock::Node* node = block.findNode(key);
    return node ? node->asText() : std::nullopt;
}

/// Spells a specification so that equal ones, and no others, get the same text.
class SharingKey {
public:
    SharingKey(std::string_view name, const ParameterBlock& parameters) {
        // The name is part of the key, so two operators with the same parameters stay apart.
        addText(name, false);
        addBlock(parameters, Reading::of(name));
    }

    [[nodiscard]] std::string take() { return std::move(key_); }

private:
    /// How the texts of a block are compared: all with case, or those that its operator names.
    struct Reading {
        bool withCase = false;
        const TextsWithCase* textsWithCase = nullptr;

        static Reading of(std::string_view operatorName) { return {false, &textsWithCaseOf(operatorName)}; }

        [[nodiscard]] bool readsWithCase(std::string_view key) const {
            // `withCase` is handed down to nested blocks, so everything below a block named in the
            // list keeps its case too.
            return withCase || std::ranges::any_of(*textsWithCase, [&](std::string_view text) {
                       return equalNoCase(key, text);
                   });
        }
    };

    void addWord(std::uint32_t word) {
        const auto bytes = std::bit_cast<std::array<char, sizeof word>>(word);
        key_.append(bytes.data(), bytes.size());
    }

    void addText(std::string_view text, bool withCase) {
        // The length in front keeps neighbouring texts apart: "ab", "c" and "a", "bc" would
        // otherwise both read "abc".
        addWord(static_cast<std::uint32_t>(text.size()));
        for (const char c : text)
            key_ += withCase ? c : toLower(c);
    }

    void addBlock(const ParameterBlock& block, const Reading& reading) {
        // An input's operator reads its own settings by its own rules.
        const auto inputOperator = textOf(block, "OprName");
        // The count shows where a nested block ends. Without it, a setting after the block could
        // spell the same key as one inside it.
        addWord(static_cast<std::uint32_t>(block.count()));
        for (const ParameterBlock::Node& node : block) {
            addText(node.name, false);
            // The type keeps values with equal bits apart: the float 1.0 and the integer
            // 1065353216 give the same four bytes.
            key_ += static_cast<char>(node.type());
            if (const ParameterBlock* inner = node.asBlock()) {
                // The list is asked first, so a block named there is spelled with case even if it
                // is an "OprPB". Blocks such as "VecSpec #1" and "OprSpec" pass the outer rules
                // on, until the "OprPB" beside an "OprName" switches to that operator's own.
                if (reading.readsWithCase(node.name))
                    addBlock(*inner, {true, reading.textsWithCase});
                else if (inputOperator && equalNoCase(node.name, "OprPB"))
                    addBlock(*inner, Reading::of(*inputOperator));
                else
                    addBlock(*inner, reading);
            } else {
                addValue(node, reading.readsWithCase(node.name));
            }
        }
    }

    void addValue(const ParameterBlock::Node& node, bool withCase) {
        using enum ParameterBlock::Type;
        switch (node.type()) {
        case Int: return addWord(static_cast<std::uint32_t>(*node.asInt()));
        // Floats are compared by their bits, so 0.0 and -0.0 give different keys.
        case Float: return addWord(std::bit_cast<std::uint32_t>(*node.asFloat()));
        case String: return addText(*node.asText(), withCase);
        case Time: return addWord(node.asTime()->word());
        case Block: break;
        }
    }

    std::string key_;
};

// The alternative chosen here decides which type of output `alignOutput` will look for.
AnyVector emptyVector(VectorType type) {
    switch (type) {
    case VectorType::Bool: return BoolVec();
    case VectorType::Index: return IndexVec();
    case VectorType::Float: break;
    }
    return FloatVec();
}

}  // namespace

OperatorBag::Result OperatorBag::create(const ParameterBlock& spec, OperatorRef& out) {
    // Cleared first, so that every failure below leaves null.
    out.reset();
    const auto name = textOf(spec, "OprName");
    if (!name)
        return Result::NoName;
    const ParameterBlock* parameters = spec.block("OprPB");
    if (!parameters)
        return Result::NoParameters;

    std::string key = SharingKey(*name, *parameters).take();
    if (const auto shared = operators_.find(key); shared != operators_.end()) {
        out = shared->second;
        return Result::Ok;
    }

    const auto entry = catalogue().find(*name);
    if (entry == catalogue().end())
        return Result::UnknownName;
    // The factory may call `create` on this bag and so add to `operators_`; no iterator into the
    // map may be held across this call. It must return an operator, not null.
    OperatorRef built = entry->second.factory(*this, *parameters);
    // A rejected operator is not stored, but inputs that were stored while it was being built
    // remain until the next purge.
    if (!built->isReady())
        return Result::NotBuilt;
    operators_.emplace(std::move(key), built);
    out = std::move(built);
    return Result::Ok;
}

OperatorRef OperatorBag::create(const ParameterBlock& spec) {
    OperatorRef created;
    create(spec, created);
    return created;
}

void OperatorBag::releaseOperator(OperatorRef& used) {
    // The reference must go before the purge, which would otherwise count it as a use and keep the
    // operator.
    used.reset();
    purge();
}

void OperatorBag::purge(bool detach) {
    if (detach)
        operators_.clear();
    // Deleting an operator can leave its inputs unused.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // An average that holds a price operator gives the price a count of 2. If a pass meets the
    // price first, only the average goes, and the next pass takes the price; the loop ends when a
    // pass erases nothing.
    while (std::erase_if(operators_, isUnused) > 0) {
    }
}

std::optional<std::vector<VectorEntry>> parseInputs(OperatorBag& bag, const ParameterBlock& parameters,
                                                    int count) {
    std::vector<VectorEntry> inputs;
    for (int number = 1; number <= count; ++number) {
        const ParameterBlock* input = parameters.block(inputKey(number));
        // A gap ends the list: with "VecSpec #1" and "VecSpec #3", only the first is read.
        if (!input)
            break;
        const ParameterBlock* spec = input->block("OprSpec");
        const auto name = textOf(*input, "VecName");
        if (!spec || !name)
            return std::nullopt;
        OperatorRef source = bag.create(*spec);
        if (!source)
            return std::nullopt;
        // A model sheet cannot always tell the type of a vector, and leaves it out; the vector is then read
        // as the operator holds it.
        const VectorType type =
            readVectorType(*input).value_or(source->outputType(*name).value_or(VectorType::Float));
        inputs.push_back({std::move(source), std::string(*name), emptyVector(type)});
        VectorEntry& entry = inputs.back();
        // On the first pass `inputs[0]` is this very entry, so the first input is aligned onto its
        // own operator's time axis. A stated type that differs from the output's fails here and
        // discards all inputs.
        if (!entry.source->alignOutput(*name, inputs[0].source->timeAxis(), entry.vector))
            return std::nullopt;
    }
    if (inputs.empty() || inputs[0].source->timeAxis().isEmpty())
        return std::nullopt;
    return inputs;
}

void registerOperator(std::string_view name, OperatorFactory factory, TextsWithCase textsWithCase) {
    // A second registration under the same name replaces the first.
    catalogue().insert_or_assign(std::string(name),
                                 CatalogueEntry{std::move(factory), std::move(textsWithCase)});
}

std::vector<std::string> operatorNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : catalogue())
        names.push_back(name);
    return names;
}

}  // namespace morvalen
