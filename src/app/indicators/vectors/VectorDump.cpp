// Writes a vector's elements, each after its index, into a text file.
#include "app/indicators/vectors/VectorDump.h"

#include "database/api/FileApi.h"
#include "platform/Numbers.h"

namespace morvalen {

namespace {

void writeEntries(const auto& vector, QXFile* file, auto spell) {
    constexpr std::size_t fullLine = 70;
    std::string line;
    for (int i = 0; i < vector.length(); ++i) {
        line += formatText("%5i:%s ", i, spell(vector[i]));
        if (line.size() > fullLine || i == vector.lastIndex()) {
            // A line carries its own CR LF before writing it adds one, so a blank line follows each.
            line += "\r\n";
            TextFileWriteLine(file, line.c_str());
            line.clear();
        }
    }
}

std::string spellFloat(float value) {
    if (isUndefined(value))
        return "N/A ";
    return isGap(value) ? "ZERO" : formatText("%4.3g", value);
}

}  // namespace

void dump(const FloatVec& vector, QXFile* file) {
    writeEntries(vector, file, spellFloat);
}

void dump(const BoolVec& vector, QXFile* file) {
    writeEntries(vector, file, [](bool value) { return value ? "TRUE" : "FALSE"; });
}

void dump(const LongVec& vector, QXFile* file) {
    writeEntries(vector, file, [](int value) { return formatText("%10d", value); });
}

void dump(const IndexVec& vector, QXFile* file) {
    writeEntries(vector, file, [](int value) { return formatText("%5i", value); });
}

void dump(const TimeVec& vector, QXFile* file) {
    writeEntries(vector, file, [](Time value) { return value.formatDate(); });
}

}  // namespace morvalen
