/*
 * Uploads from the ECU over the dialog's own serial port. In mode 1 it uploads the calibration
 * image, or the firmware signature when Check2 is ticked. In mode 2 it uploads the stored log. The
 * constructor lays out the widgets in twips, wires the four buttons and then runs Form_Load, which
 * sets the port label and whether + and - may change it. Every close goes through done, which
 * closes the port before the dialog is unloaded.
 */
#include "core/frmup1.h"

#include "core/flags.h"
#include "core/logupload.h"
#include "core/prefs.h"
#include "core/mapfile.h"
#include "core/transferport.h"
#include "core/transferwindow.h"
#include "core/upload.h"
#include "platform/forms.h"
#include "platform/hourglass.h"
#include "platform/returnkey.h"
#include "platform/serialport.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace korvane {

// A function-local static, so one callback outlives every instance of the dialog; it stays empty
// until someone assigns it, and Command2_Click calls it only when it is set.
std::function<void()> &storedlogreport() {
    static std::function<void()> report;
    return report;
}

namespace {
QCheckBox *checkbox(QWidget *parent, const QString &text, int top) {
    auto *control = new QCheckBox(text, parent);
    control->setGeometry(tw(240), tw(top), tw(5640), tw(300));
    return control;
}
} // namespace

// MSComm1 owns a SerialPort of its own, separate from the main port.
frmUp1::frmUp1() : MSComm1(std::make_unique<SerialPort>()) {
    setWindowTitle("Upload");
    setFixedSize(tw(6120), tw(4740));
    Label4 = placelabel(this, "File is uploaded from ECU to PC", 240, 120, 5640, 300);
    Label1 = placelabel(this, "Warning: Vehicle must be at rest and idling to safely upload.", 240,
                        480, 5640, 480);
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(tw(240), tw(1080), tw(5640), tw(660));
    Command4 = placebutton(Frame1, "-", 120, 180, 600);
    Label3 = placelabel(Frame1, "", 960, 225, 1200, 300);
    Command3 = placebutton(Frame1, "+", 2280, 180, 600);
    Check1 = checkbox(this, "BOOT SAVED MAP AND UPLOAD (discard current changes)", 1860);
    Check2 = checkbox(this, "UPLOAD FIRMWARE SIGNATURE", 2220);
    Command2 = placebutton(this, "&Upload", 240, 2700, 2640);
    Command1 = placebutton(this, "E&xit", 3240, 2700, 2640);
    Label2 = placelabel(this, "", 240, 3240, 5640, 420);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(tw(240), tw(3780), tw(5640), tw(360));
    ProgressBar1->setRange(0, 100);

    connect(Command1, &QPushButton::clicked, this, &frmUp1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmUp1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmUp1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmUp1::Command4_Click);
    opennofocus(this);
    // This runs last because Form_Load reads and hides widgets that must already exist.
    Form_Load();
}

frmUp1::~frmUp1() = default;

void frmUp1::Form_Load() {
    centreonscreen(*this);
    ProgressBar1->hide();
    Label2->clear();
    // Online, the stored log comes from the ECU the program is online with: its port is not
    // the buttons' to move.
    const bool portfixed = uploadmode == 2 && online == flagset;
    Command3->setEnabled(!portfixed);
    Command4->setEnabled(!portfixed);
    // Mode 2 names the stored log's port; every other mode names comport.
    Label3->setText(comlabel(uploadmode == 2 ? storedlogport() : comport));
    painttransfer(this, {Label1, Label2, Label4, Check1, Check2, Frame1},
                  {Command1, Command2, Command3, Command4});
}

void frmUp1::Command2_Click() {
    const TransferView view = viewon(Label2, ProgressBar1);
    // The signature is read only in mode 1; in mode 2 the box is ignored.
    if (uploadmode == 1 && Check2->isChecked()) {
        Label4->setText(readfirmwaresig(*MSComm1));
    } else if (uploadmode == 1) {
        // The ECU's calibration replaces the image: unsaved edits go only when the tuner agrees.
        if (!mayreplaceimage()) return;
        bool done;
        {
            Hourglass pointer;
            // An empty returned text means the upload succeeded; the Hourglass is dropped at the
            // end of this block, before the dialog can close.
            done = uploadecu(*MSComm1, Check1->isChecked(), view).isEmpty();
        }
        if (!done) return;
        // A successful upload closes the dialog (and so its port) before the new image's comments
        // are read.
        Command1_Click();
        readcomments();
    } else if (uploadmode == 2) {
        Hourglass pointer;
        const LogUpload outcome = uploadlog(*MSComm1, view);
        // A log whose checksum failed still counts as received, so the report runs for it too.
        const bool gotlog = outcome == LogUpload::complete || outcome == LogUpload::badsum;
        if (gotlog && storedlogreport()) storedlogreport()();
    }
}

void frmUp1::Command1_Click() {
    done(Rejected);
}

// stepcomport moves the port up by one and returns the label text for the port it lands on.
void frmUp1::Command3_Click() {
    Label3->setText(stepcomport(*MSComm1, +1));
}

void frmUp1::Command4_Click() {
    Label3->setText(stepcomport(*MSComm1, -1));
}

// However it closes, the window is unloaded with its port closed.
void frmUp1::done(int result) {
    MSComm1->setPortOpen(false);
    QDialog::done(result);
    // The dialog is unloaded only when it is the registered instance, so closing some other frmUp1
    // leaves that registration alone.
    if (forminstance<frmUp1>() == this) unload<frmUp1>();
}

} // namespace korvane
