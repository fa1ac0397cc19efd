// The main window's tool buttons and the preference state they show.
#include "core/editorstate.h"
#include "core/flags.h"
#include "core/messages.h"
#include "core/onlineops.h"
#include "core/prefs.h"
#include "editor/colourmapcells.h"
#include "editor/directentry.h"
#include "editor/frmfuel1.h"
#include "editor/frmfuel1links.h"
#include "editor/gridscroll.h"
#include "editor/interpolateselection.h"
#include "editor/mapcatalogue.h"
#include "editor/showmapvalues.h"
#include "platform/mapgrid.h"
#include "platform/virtualkeys.h"

#include <QPushButton>

namespace korvane {

namespace {
// Indices into prefs: slot 3 holds the load-centring choice and slot 4 the roam-grid choice.
// setpreferences reads the same slots to restore the buttons.
constexpr int loadcentreslot = 3, roamgridslot = 4;

// Any nonzero flag counts as held, not only flagset.
bool held(int16_t flag) {
    return flag != 0;
}
} // namespace

// Slow trim: each later trim moves a cell by one raw step. Like every handler here, it gives the
// focus back to the grid so that keys keep reaching the map.
void frmFuel1::cmdSlow_MouseDown() {
    trimstep = 1;
    showstep();
    focusgrid(mapgrid);
}

void frmFuel1::cmdFast_MouseDown() {
    // Fast trim: map 1 moves 10 raw units a step and every other map 2, so a click on map 5 sets
    // trimstep to 2.
    trimstep = curmap == 1 ? 10 : 2;
    showstep();
    focusgrid(mapgrid);
}

void frmFuel1::Command8_MouseDown() {
    // Offline there is no live cell to leave: the axis stays as it is.
    if (online == flagset) setxhold(*this);
    sendmapselect();
    focusgrid(mapgrid);
}

void frmFuel1::Command7_MouseDown() {
    setxtrack(*this);
    focusgrid(mapgrid);
}

// Column steps only apply to a held rpm axis. While the axis tracks, the click does nothing, not
// even refocusing the grid.
void frmFuel1::Command10_MouseDown() {
    if (!held(rpmhold)) return;
    xcolumndown(*this);
    focusgrid(mapgrid);
}

void frmFuel1::Command9_MouseDown() {
    if (!held(rpmhold)) return;
    xcolumnup(*this);
    focusgrid(mapgrid);
}

void frmFuel1::Command1_MouseDown() {
    if (online == flagset) setyhold(*this);
    focusgrid(mapgrid);
}

void frmFuel1::Command2_MouseDown() {
    setytrack(*this);
    focusgrid(mapgrid);
}

// A centring or roam button: the pair shows it, the preference slot keeps it (unsaved).
void frmFuel1::choosepreference(QPushButton *selected, QPushButton *other, int slot,
                                int16_t value) {
    // The first button of the pair is the one shown as chosen. The same order is used by
    // setpreferences.
    showpair(selected, other);
    prefs[slot] = value;
    focusgrid(mapgrid);
}

void frmFuel1::Command11_MouseDown() {
    choosepreference(Command11, Command12, loadcentreslot, prefon);
}
void frmFuel1::Command12_MouseDown() {
    choosepreference(Command12, Command11, loadcentreslot, prefoff);
}
void frmFuel1::Command14_MouseDown() {
    choosepreference(Command14, Command15, roamgridslot, prefon);
}
void frmFuel1::Command15_MouseDown() {
    choosepreference(Command15, Command14, roamgridslot, prefoff);
}

// 2D tables are refused with a message. Otherwise the copy window runs, and the 24- or 32-cell 3D
// drawing is picked by the map's kind before values and colours are redrawn.
void frmFuel1::Command3_MouseDown() {
    const frmfuel1links &links = fuel1links();
    const mapkind kind = mapcatalogue(curmap).kind;
    if (kind == mapkind::table16) {
        showmessage("Copy function not available for 2D maps", "Information", 30, 0);
        focusgrid(mapgrid);
        return;
    }
    // Each link is an optional callback and is checked before the call, so an unset one is
    // skipped.
    if (links.copyrows) links.copyrows();
    // Whatever the copy window did, the map is shown afresh.
    const auto &draw = kind == mapkind::pwm24 ? links.threedraw24 : links.threedraw32;
    if (draw) draw();
    korvane::showmapvalues(*mapgrid, 255);
    korvane::colourmapcells(*mapgrid, 255);
    focusgrid(mapgrid);
}

// formfunctions maps F1..F6 onto indexes 0..5, so F3 gives index 2 and opens RAM map group 0.
// Indexes 4 and 5 interpolate only while a group is active, passing true for 4 and false for 5. An
// unknown index only refocuses the grid.
void frmFuel1::Command13_MouseDown(int index) {
    switch (index) {
    case 0:
        toggleholdtrack(*this, *mapgrid);
        break;
    case 1:
        mnuMainSave_Click();
        break;
    case 2:
        mnuRamMapGroup_Click(0);
        break;
    case 3:
        mnuRamMapGroup_Click(3);
        break;
    case 4:
    case 5:
        if (!groupactive) break;
        interpolateselection(index == 4, *this);
        korvane::showmapvalues(*mapgrid, 255);
        drawmap();
        break;
    case 6:
        directentry(*this, *mapgrid);
        break;
    case 7:
        seekcell(*this, *mapgrid);
        break;
    case 8:
        mnuFloatGrid_Click();
        break;
    default:
        break;
    }
    focusgrid(mapgrid);
}

// F5 gives keycode minus f1 = 4, which calls Command13_MouseDown(4). F7 and F8 call directentry
// and seekcell on the grid passed in rather than on mapgrid. F9 floats the grid only on a 3D map
// with the link set. Only the F1..F6 path refocuses the grid itself.
void frmFuel1::formfunctions(int keycode, MapGrid &grid) {
    const int index = keycode - vk::f1;
    if (index >= 0 && index <= 5) {
        Command13_MouseDown(index);
    } else if (keycode == vk::f1 + 6) {
        directentry(*this, grid);
    } else if (keycode == vk::f1 + 7) {
        seekcell(*this, grid);
    } else if (keycode == vk::f9) {
        if (mapcatalogue(curmap).kind != mapkind::table16 && fuel1links().floatgrid)
            fuel1links().floatgrid();
    }
}

// Rebuilds the buttons from rpmhold, loadhold and the two preference slots, in that order,
// refocusing the grid after each. Only a held rpm axis sends a map select.
void frmFuel1::setpreferences() {
    // Offline too the buttons show the cursor's mode: a window opened again would otherwise
    // show neither button of a held axis in bold. Only online does the ECU hear of it.
    if (held(rpmhold)) {
        setxhold(*this);
        sendmapselect();
    } else {
        setxtrack(*this);
    }
    focusgrid(mapgrid);
    if (held(loadhold)) {
        setyhold(*this);
    } else {
        // An unheld load axis shows its tracking button and sets loadhold to prefoff without
        // calling setytrack.
        showpair(Command2, Command1);
        loadhold = prefoff;
    }
    focusgrid(mapgrid);
    if (held(prefs[loadcentreslot]))
        showpair(Command11, Command12);
    else
        showpair(Command12, Command11);
    focusgrid(mapgrid);
    if (held(prefs[roamgridslot]))
        showpair(Command14, Command15);
    else
        showpair(Command15, Command14);
    focusgrid(mapgrid);
}

} // namespace korvane
