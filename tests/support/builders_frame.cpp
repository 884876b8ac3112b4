/*
 * Helpers for the frame tests. EndCounter swaps the end-of-program hook for a counter for as long
 * as it lives. closeAllWindows uses one while tearing down windows and resets shared login and
 * cancel state. The two row helpers open PDKS_MDB on every call.
 */
#include "builders_frame.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/progress.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "frame/endprogram.h"
#include "frame/ui/anaform.h"

#include <QCoreApplication>

namespace pdks::test {

EndCounter::EndCounter()
{
    // The hook only counts, so code that would end the program returns and the test can read
    // count().
    setEndProgramHook([this] { ++m_count; });
}

EndCounter::~EndCounter()
{
    // An empty hook restores the default behaviour once the counter goes out of scope.
    setEndProgramHook({});
}

void closeAllWindows()
{
    // Closing the program's windows may end the program; here it must not.
    EndCounter quiet;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The main window is skipped here and deleted directly below.
        if (w == anaform::instance())
            continue;
        w->close(); // the program's windows delete themselves when closed
    }
    delete anaform::instance();
    // Runs the pending deleteLater deletions now, so closed windows are gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Resets the login attempt counter and the cancel flag so a test does not inherit them from
    // the one before.
    globals().GIRISDENEMESAYISI = 0;
    Progress::clearCancel();
}

void addPerson(qint64 dosyaNo, const QString &name, qint64 kartNo, const QDate &leaveDate,
               bool deleted)
{
    Database db = openOrCreateDb(PDKS_MDB);
    db.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO,ADSOYAD,KARTNO,ISTENCIKISTARIHI,"
                              "SILINDIMI) VALUES (?,?,?,?,?)"),
               {dosyaNo, name, kartNo, leaveDate.isValid() ? isoDate(leaveDate) : QVariant(),
                deleted ? DELETED_MARK : QVariant()});
}

void setTerminalModel(const QString &model)
{
    Database db = openOrCreateDb(PDKS_MDB);
    // Deletes every row first, so the table ends with exactly one row, on COMPORT 1.
    db.execute(QStringLiteral("DELETE FROM ILETISIMPARAMETRELERIT"));
    db.execute(QStringLiteral("INSERT INTO ILETISIMPARAMETRELERIT (COMPORT,MODEL) VALUES (1,?)"),
               {model});
}

} // namespace pdks::test
