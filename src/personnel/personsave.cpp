/*
 * Validates a personnel entry, writes it to PERSONELT, and deletes persons, with each write inside
 * one transaction. checkPerson gives the first rule the entry breaks as a refusal that names the
 * field to focus. savePerson runs that check, turns the four date box texts into the person's
 * dates, then inserts under a new key or updates by DOSYANO, carrying a changed card's live
 * punches in HAREKETT along with it. deletePerson marks the person, their live punches and their
 * excuse entries deleted. Both notify CurrentPerson only after the commit, and the overloads
 * without a Database open PDKS_MDB for each call.
 */
#include "personnel/personsave.h"

#include "common/dbfiles.h"
#include "common/dbmessages.h"
#include "common/globals.h"
#include "common/keys.h"
#include "common/schema.h"
#include "common/tables.h"
#include "personnel/personrow.h"

#include <QSqlQuery>

namespace pdks {

namespace {

const QString WARNING = QStringLiteral("Uyarı");
const QString BAD_DATE = QStringLiteral("Geçerli bir tarih yazınız");
const QString BAD_DATE_TITLE = QStringLiteral("Tarih hatalı");

// Every refusal here is Critical; the name, card and group refusals keep the default tab of -1,
// and only the date refusals name a tab.
Refusal<PersonField> refusal(const QString &text, const QString &title, PersonField field,
                             int tab = -1)
{
    return {{text, title, UserMessage::Critical}, field, tab};
}

} // namespace

std::optional<Refusal<PersonField>> checkPerson(const PersonEntry &e, SaveButton button)
{
    // A name of blanks passes; only an empty one is refused.
    if (e.person.adSoyad.isEmpty())
        return refusal(QStringLiteral("Personel adını boş geçemezsiniz."), WARNING,
                       PersonField::Name);
    // The two buttons differ only in the spelling of this message, so checkPerson takes the button
    // just for this line.
    if (e.person.kartNo == 0)
        return refusal(button == SaveButton::Uygula ? QStringLiteral("Kart numarası 0 olamaz.")
                                                    : QStringLiteral("Kart nunarası 0 olamaz."),
                       WARNING, PersonField::Card);
    if (!e.groupChosen)
        return refusal(QStringLiteral("Grup seçmelisiniz."), WARNING, PersonField::Group);
    // Each entry holds a reference to one of e's date texts, so no text is copied; the array order
    // leave, birth, hire, issue is the order in which the dates are checked.
    const struct
    {
        const QString &text;
        PersonField field;
        int tab;
    } dates[] = {{e.leaveDate, PersonField::LeaveDate, 0},
                 {e.birthDate, PersonField::BirthDate, 2},
                 {e.hireDate, PersonField::HireDate, 0},
                 {e.issueDate, PersonField::IssueDate, 3}};
    // Only the first unreadable date is reported. For example, a bad birth date and a bad issue
    // date give the birth date refusal on tab 2.
    for (const auto &d : dates)
        if (!readBoxDate(d.text).ok)
            return refusal(BAD_DATE, BAD_DATE_TITLE, d.field, d.tab);
    return std::nullopt;
}

Refusal<PersonField> duplicateCardRefusal()
{
    return refusal(
        QStringLiteral("Verdiğiniz kart numarası başka bir personelde kayıtlı görünüyor.\n"
                       "Başka bir numara verip tekrar deneyiniz."),
        QStringLiteral("Çift kayıt"), PersonField::Card);
}

// Carries no title and the None kind, unlike the refusals above.
UserMessage unexpectedSaveError(int number)
{
    return {QStringLiteral("Bilinmeyen bir hata oluştu hata numarası: %1").arg(number), QString(),
            UserMessage::None};
}

UserMessage unexpectedSaveError(const DbError &e)
{
    // The numbered message is passed in as the fallback that dbFailureMessage uses when the error
    // is not one of the common ones.
    return dbFailureMessage(e, unexpectedSaveError(e.number()));
}

void ensureMobileField(Database &db)
{
    // Returns at once when the column exists, so calling this before every save is harmless.
    if (db.hasField(PERSONELT, QStringLiteral("CEPTELEFONU")))
        return;
    // The column's definition comes from the schema of PDKS.MDB rather than being written out
    // here.
    const TableDef *t = Schema::instance().table(PDKS_MDB, PERSONELT);
    db.addField(PERSONELT, *t->field(QStringLiteral("CEPTELEFONU")));
}

namespace {

// Moves the live punches of one card to another, one row at a time so the
// progress bar can count them.
int movePunches(Database &db, qint64 oldCard, qint64 newCard, const Progress &progress)
{
    // Row ids are gathered first so their count is known before the progress bar starts; the read
    // query is closed at the end of its block, before any update touches the same table.
    QList<qint64> rows;
    {
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT rowid FROM HAREKETT WHERE KART=? AND %1").arg(LIVE), {oldCard});
        while (nextRow(q))
            rows << q.value(0).toLongLong();
    }
    // With no live punches on the old card, the progress is never started and 0 is returned.
    if (rows.isEmpty())
        return 0;
    // For example, three punches start the bar at 3, advance it to 1, 2 and 3, and the function
    // returns 3.
    progress.start(int(rows.size()), CARD_CHANGE_TEXT);
    // Prepared once and rerun for each row; the new card is bound as a double.
    QSqlQuery upd = db.prepare(QStringLiteral("UPDATE HAREKETT SET KART=? WHERE rowid=?"));
    int done = 0;
    for (qint64 row : rows) {
        Database::run(upd, {double(newCard), row});
        progress.advance(++done, CARD_CHANGE_TEXT);
    }
    return done;
}

} // namespace

PersonSaveResult savePerson(Database &db, const PersonEntry &entry, bool isNew, qint64 loadedCard,
                            SaveButton button, const Progress &progress)
{
    // A failed check returns before anything is touched, so dosyaNo stays 0 and CEPTELEFONU is not
    // added.
    if (auto r = checkPerson(entry, button))
        return {r};

    // The dates carried by entry.person are replaced by the ones read from the box texts.
    Person p = entry.person;
    p.iseGirisTarihi = readBoxDate(entry.hireDate).date;
    p.istenCikisTarihi = readBoxDate(entry.leaveDate).date;
    p.dogumTarihi = readBoxDate(entry.birthDate).date;
    p.vTarihi = readBoxDate(entry.issueDate).date;

    // Runs outside the transaction, so an older table gains the column even when the save then
    // fails.
    ensureMobileField(db);
    const QStringList cols = personrow::writtenColumns();
    QVariantList values = personrow::writtenValues(p);
    PersonSaveResult result;
    {
        // Scoped to the write block, so it also covers the exception and refusal paths.
        const ProgressScope ends(progress);
        try {
            Transaction t(db);
            if (isNew) {
                // The new key goes in front of the values because DOSYANO is the first column
                // named in the INSERT.
                result.dosyaNo = newKey(db, PERSONELT);
                values.prepend(result.dosyaNo);
                // With columns A,B this becomes "INSERT INTO PERSONELT (DOSYANO,A,B) VALUES
                // (?,?,?)": one placeholder more than the written columns.
                db.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO,%1) VALUES (%2)")
                               .arg(cols.join(QLatin1Char(',')),
                                    QStringList(cols.size() + 1, QStringLiteral("?"))
                                        .join(QLatin1Char(','))),
                           values);
            } else {
                result.dosyaNo = p.dosyaNo;
                values.append(p.dosyaNo);
                // Joining A,B with "=?," gives "A=?,B", and the template completes it as "SET
                // A=?,B=? WHERE DOSYANO=?"; the key appended last binds to the WHERE.
                const int n = db.execute(QStringLiteral("UPDATE PERSONELT SET %1=? WHERE DOSYANO=?")
                                             .arg(cols.join(QStringLiteral("=?,"))),
                                         values);
                // No updated row means the key is gone. The throw leaves the transaction
                // uncommitted, and the catch below passes this error on to the caller.
                if (n < 1)
                    throw DbError(ErrNoCurrentRecord, QStringLiteral("Geçerli kayıt yok."));
                // Punches follow the card by its number; a new person's are left alone.
                if (p.kartNo != loadedCard)
                    result.punchesMoved = movePunches(db, loadedCard, p.kartNo, progress);
            }
            t.commit();
        } catch (const DbError &e) {
            // A duplicate-key failure is answered as the duplicate card refusal instead of being
            // thrown; every other DbError propagates.
            if (e.number() == ErrDuplicate)
                return {duplicateCardRefusal()};
            throw;
        }
    }
    // Reached only after a commit, since refusals return earlier and errors propagate.
    CurrentPerson::instance().notifyPersonsChanged();
    return result;
}

void deletePerson(Database &db, qint64 dosyaNo)
{
    {
        Transaction t(db);
        // The card is read before the update below sets KARTNO to NULL; reversing the two steps
        // would lose the card whose punches must be marked.
        const QVariant card =
            db.scalar(QStringLiteral("SELECT KARTNO FROM PERSONELT WHERE DOSYANO=?"), {dosyaNo});
        db.execute(QStringLiteral("UPDATE PERSONELT SET SILINDIMI=?, KARTNO=NULL WHERE DOSYANO=?"),
                   {DELETED_MARK, dosyaNo});
        // Punches already marked deleted keep their card.
        if (!card.isNull())
            db.execute(
                QStringLiteral("UPDATE HAREKETT SET SILINDIMI=?, KART=NULL WHERE KART=? AND %1")
                    .arg(LIVE),
                {DELETED_MARK, card});
        // Excuse entries come with their own window; an older file may not have them yet.
        if (db.hasTable(QStringLiteral("MCISLEMT")))
            db.execute(
                QStringLiteral("UPDATE MCISLEMT SET SILINDIMI=? WHERE PERSONELDOSYANO=? AND %1")
                    .arg(LIVE),
                {DELETED_MARK, dosyaNo});
        t.commit();
    }
    CurrentPerson::instance().notifyPersonsChanged();
}

PersonSaveResult savePerson(const PersonEntry &entry, bool isNew, qint64 loadedCard,
                            SaveButton button, const Progress &progress)
{
    // Each call opens its own connection to PDKS_MDB.
    Database db = openDb(PDKS_MDB);
    return savePerson(db, entry, isNew, loadedCard, button, progress);
}

void deletePerson(qint64 dosyaNo)
{
    Database db = openDb(PDKS_MDB);
    deletePerson(db, dosyaNo);
}

} // namespace pdks
