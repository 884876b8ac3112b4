#pragma once

// Program-wide values, kept in one place.

#include <QDate>
#include <QObject>
#include <QString>

namespace pdks {

// The current person: the person selector sets it; per-person windows follow
// its signal. Runs and tools never change it; they loop with their own values.
class CurrentPerson : public QObject
{
    Q_OBJECT
public:
    static CurrentPerson &instance();
    qint64 dosyaNo() const { return m_dosyaNo; }
    qint64 kartNo() const { return m_kartNo; }
    void set(qint64 dosyaNo, qint64 kartNo);
    // Persons were added, changed or deleted: person lists refill themselves.
    void notifyPersonsChanged() { emit personsChanged(); }

signals:
    void changed(qint64 dosyaNo, qint64 kartNo);
    void personsChanged();

private:
    qint64 m_dosyaNo = 0;
    qint64 m_kartNo = 0;
};

// The one line of a person's list while no person is chosen.
inline const QString NO_PERSON_LINE = QStringLiteral("Seçili personel yok");

inline qint64 SECILIPERSONEL()
{
    return CurrentPerson::instance().dosyaNo();
}
inline qint64 SECILIKARTNO()
{
    return CurrentPerson::instance().kartNo();
}

struct Globals
{
    bool ISLEMIPTAL = false;         // behind Progress::cancel; read and written only there
    int GIRISDENEMESAYISI = 0;       // wrong passwords of this start
    int KULLANICISQLKOMUT = 0;       // the logged-in user's daily-view right
    int ACILISTAOTOMATIKHESAPLA = 0; // opening option
    int ARKAPLANRESMIAYARI = 0;      // opening option
    QDate ACILISTARIHI;              // start day of the daily view
    QString YEDEKKLASORU;            // the backup folder as last read from BACKUP.INI
};
Globals &globals();

} // namespace pdks
