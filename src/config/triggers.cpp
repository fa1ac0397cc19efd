/*
 * Reads triggers.txt from the program folder and splits it into a list of trigger names and a list
 * of sync names.
 */
#include "config/triggers.h"

#include "platform/programfolder.h"
#include "platform/readfile.h"


namespace korvane {

// Each name ends at '|'. Only the first ':' switches lists, a zero byte stops reading, and text
// after the last '|' is dropped. For example, "A|B:C|" gives trigger A and sync BC.
triggertypes parsetriggers(const QByteArray &text) {
    triggertypes types;
    QStringList *list = &types.trigger;
    QByteArray name;
    for (const char byte : text.left(triggerfilelimit)) {
        if (byte == 0) break;
        if (byte == ':' && list == &types.trigger) {
            list = &types.sync; // the unfinished name carries over into the sync group
        } else if (byte == '|') {
            list->append(QString::fromLatin1(name));
            name.clear();
        } else {
            name += byte;
        }
    }
    return types;
}

QString triggerfilepath() {
    return programfolder() + "triggers.txt";
}

triggertypes gettriggers() {
    QByteArray text;
    // Any read error yields empty lists.
    if (!readwholefile(triggerfilepath(), triggerfilelimit, text).isEmpty()) return {};
    return parsetriggers(text);
}

} // namespace korvane
