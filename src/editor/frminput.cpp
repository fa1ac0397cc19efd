/*
 * A manual entry dialog for one cell or a whole group. While open it stops the live loop and shows
 * the cursor cell's current value unless a group is selected. On Enter it passes the typed text to
 * inputentry or groupentry. Enter and Delete arrive both through an event filter on the line edit
 * and through keyPressEvent, and both routes end in form_Keydown. done restores the loop and
 * unloads the single instance.
 */
#include "editor/frminput.h"

#include "core/calimage.h"
#include "core/editorstate.h"
#include "editor/celltext.h"
#include "editor/gridscroll.h"
#include "editor/inputentry.h"
#include "editor/looppause.h"
#include "editor/mapcatalogue.h"
#include "platform/forms.h"
#include "platform/mapgrid.h"
#include "platform/twips.h"
#include "platform/virtualkeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane {

frmInput::frmInput() {
    setWindowTitle("Manual entry");
    Label1 = new QLabel("Enter new fill value", this);
    Label1->setFont(QFont("Arial", 10));
    Text1 = new QLineEdit("Text1", this);
    Text1->setFont(QFont("Arial", 10));
    // The window sees Enter and Delete first, whichever control has the focus.
    Text1->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    setFixedWidth(tw(3600));
    Form_Load();
}

void frmInput::Form_Load() {
    // Paired with mainloop.restore in done, which every way of closing passes through.
    mainloop.stop();
    if (!groupactive) {
        // A 2D table has one row, so its rpm index is 0.
        const int x = mapcatalogue(curmap).kind == mapkind::table16 ? 0 : currpm;
        Label1->setText(
            valuewastext(curmap, cellvalue(curimage, curmap, x, curload), vctform(), vctspread));
    }
    Text1->clear();
    adjustSize();
    centreonscreen(*this);
}

void frmInput::setgrid(MapGrid *grid) {
    gridref = grid;
}

void frmInput::inputentry(int x, int y) {
    korvane::inputentry(Text1->text(), x, y);
}

void frmInput::form_Keydown(int keycode) {
    if (keycode == vk::del) {
        Text1->clear();
        return;
    }
    if (keycode != vk::enter) return;
    if (groupactive)
        groupentry(Text1->text());
    else
        inputentry(currpm, curload);
    // The grid is copied before done, which can unload this form. QPointer turns null if the grid
    // itself goes away.
    const QPointer<MapGrid> grid = gridref;
    done(Accepted);
    focusgrid(grid);
}

bool frmInput::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int keycode = virtualkey(static_cast<QKeyEvent &>(*event));
        if (keycode == vk::enter || keycode == vk::del) {
            form_Keydown(keycode);
            // Returning true keeps the line edit from also acting on Enter or Delete.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmInput::keyPressEvent(QKeyEvent *event) {
    const int keycode = virtualkey(*event);
    if (keycode == vk::enter || keycode == vk::del)
        form_Keydown(keycode);
    else
        QDialog::keyPressEvent(event);
}

// However it closes, the live loop is put back as it was and the next entry starts afresh.
void frmInput::done(int result) {
    mainloop.restore();
    QDialog::done(result);
    if (forminstance<frmInput>() == this) unload<frmInput>();
}

} // namespace korvane
