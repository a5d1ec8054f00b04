/*
 * Constructs the application object and applies changed settings, first to the context and then to
 * the timers of the frame's window bag.
 */
#include "app/shell/Kelmar.h"

#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/Optimisation.h"
#include "app/workspace/PresBag.h"

namespace morvalen {

Kelmar::Kelmar(KelmarView& frame)
    : frame_(frame), optimisation_(std::make_unique<ShellOptimisation>(*this)) {}

// Defined here because the unique_ptr needs the complete ShellOptimisation to delete it.
Kelmar::~Kelmar() = default;

void Kelmar::readSettings() {
    context_.readSettings();
    frame_.windowBag().applyTimerSettings();
}

}  // namespace morvalen
