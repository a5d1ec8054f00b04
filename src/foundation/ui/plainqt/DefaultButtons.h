// The default button of a plain Qt dialog stays its default while the focus passes through it.
#pragma once

namespace morvalen::ui {

/// A dialog's button made the default before it is placed in the dialog, as a form built bottom up makes
/// it, is the default only until the focus leaves it once, by Tab or because a message box takes the
/// window: the toolkit then takes the mark off and gives it to none, and Enter presses nothing until the
/// button is clicked. Once for the application, after it is made, this has each dialog, as it first shows,
/// make its default button its own, so that the mark comes back whenever the focus leaves another button.
void keepDefaultButtons();

}  // namespace morvalen::ui
