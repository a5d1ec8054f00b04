// Writes a vector's elements, each after its index, into a text file of "database/api/FileApi.h".
#pragma once

#include "app/indicators/vectors/TimeVec.h"

struct QXFile;

namespace morvalen {

void dump(const FloatVec& vector, QXFile* file);
void dump(const BoolVec& vector, QXFile* file);
void dump(const LongVec& vector, QXFile* file);
void dump(const IndexVec& vector, QXFile* file);
void dump(const TimeVec& vector, QXFile* file);

}  // namespace morvalen
