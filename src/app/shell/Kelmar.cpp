#include "app/shell/Kelmar.h"

#include "app/shell/frame/KelmarView.h"

namespace morvalen {

Kelmar::Kelmar(KelmarView& frame) : frame_(frame) {}

Kelmar::~Kelmar() = default;

void Kelmar::readSettings() {
    context_.readSettings();
}

}  // namespace morvalen
