// Moving a model between installations as loose files with one base name: the presentation (.qxx), and its
// function's source (.fns), header (.fnh) and help text (.txt).
#pragma once

namespace morvalen {

class KelmarView;

/// Asks for a presentation and for where to write it.
void exportModel(KelmarView& frame);
/// Asks for a package and for the presentation's name. A package that fails a test changes nothing.
void importModel(KelmarView& frame);

}  // namespace morvalen
