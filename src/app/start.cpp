#include "app/start.h"

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/ui/widgets.h"
#include "frame/startup.h"
#include "frame/ui/anaform.h"
#include "frame/ui/frmGiris.h"

#include <QApplication>
#include <QDir>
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

} // namespace

bool startProgram()
{
    QApplication::setWindowIcon(programIcon());
    QDir().mkpath(dataDir());
    try {
        createMissingDatabases();
        // Nothing works without the main database: say so now, not half-way.
        openDb(PDKS_MDB);
    } catch (const DbError &e) {
        showMessage(nullptr, mainDatabaseMessage(e));
        return false;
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

} // namespace pdks
