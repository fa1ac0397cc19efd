#include "platform/windowrules.h"

#include "platform/focusframe.h"
#include "platform/menukeys.h"
#include "platform/optionkeys.h"
#include "platform/returnkey.h"

namespace korvane {

void installwindowrules() {
    // The rule installed last sees a key first: a held arrow's repeats that reach another
    // window are stopped by the held-key rule before they could move an option's focus.
    installoptionkeys();
    installreturnrule();
    installfocusframe();
    installmenukeys();
}

} // namespace korvane
