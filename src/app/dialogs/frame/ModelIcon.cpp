/*
 * Builds one icon on the first call and hands out that same object from then on.
 */
#include "app/dialogs/frame/ModelIcon.h"

namespace morvalen {

const VIcon& modelIcon() {
    using namespace art;
    static const VIcon icon{
        16,
        {box(2.5, 1.5, 11, 13, 1).fill(Paper).stroke(Outline),
         art::path("M6.5 4.5 Q4 7.5 6.5 10.5 M9.5 4.5 Q12 7.5 9.5 10.5").stroke(Accent, 1.5)}};
    return icon;
}

}  // namespace morvalen
