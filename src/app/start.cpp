#include "app/start.h"

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "frame/startup.h"
#include "frame/ui/anaform.h"
#include "frame/ui/frmGiris.h"
#include "frame/users.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

namespace pdks {

namespace {

// The program's own icon, a clock face, drawn once: every window and child
// window shows it instead of the toolkit's.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal r = size / 2.0 - 1;
        const QPointF c(size / 2.0, size / 2.0);
        p.setPen(QPen(QColor(0, 0, 128), qMax(1.0, size / 16.0)));
        p.setBrush(QColor(192, 192, 255));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(0, 0, 128), qMax(1.5, size / 10.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(0, -r * 0.7));
        p.drawLine(c, c + QPointF(r * 0.5, 0));
        icon.addPixmap(pm);
    }
    return icon;
}

bool startSteps()
{
    pressFocusedButtonsOnEnter();
    endTypingBeforeWindowKeys();
    QDir().mkpath(dataDir());
    // Before anything reads or writes the folder: one program per folder, and
    // no damaged database is opened for writing.
    if (const std::optional<Refusal<>> refusal = lockDataFolder()) {
        showRefusal(nullptr, *refusal);
        return false;
    }
    if (const std::optional<Refusal<>> damaged = checkDatabases()) {
        showRefusal(nullptr, *damaged);
        return false;
    }
    QString failing = PDKS_MDB;
    try {
        createMissingDatabases(&failing);
        // Nothing works without the main database: say so now, not half-way.
        failing = PDKS_MDB;
        openDb(PDKS_MDB);
    } catch (const DbError &e) {
        showMessage(nullptr, mainDatabaseMessage(e, failing));
        return false;
    }
    // A user database left without users (a first start cut short) gets its
    // administrator back; a missing one is made by the login road. A failure
    // here is said by that road.
    if (QFileInfo::exists(dataPath(SISTEM_MDB))) {
        try {
            KULLANICIVERITABANINIBASTANYAP();
        } catch (const DbError &) {
        }
    }
    // On the way to the main window only the splash may be showing, which Qt
    // does not count as a window: every road that ends the program goes
    // through endProgram instead.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    anaform::setLoadHook([](anaform &w) { wireAllWindows(w); });
    auto *login = new frmGiris;
    login->Form_Load();
    return true;
}

} // namespace

bool startProgram()
{
    QApplication::setWindowIcon(programIcon());
    // Whatever a step lets out ends the start with a message, never an abort.
    try {
        return startSteps();
    } catch (...) {
        showMessage(nullptr, unexpectedStartMessage(std::current_exception()));
    }
    return false;
}

} // namespace pdks
