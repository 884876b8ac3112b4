/*
 * Exercises the person-record layer on a fresh database for each test: checkPerson validation,
 * savePerson writes and card changes, deletion, the person lists, box text forms and the choice
 * lists for form boxes. Database tests create a DataDir, open it with openOrCreateDb, seed rows
 * through the builders (addPerson, addPunches, addExcuses) and read back through readPerson,
 * punchCount or raw SQL scalars. Each _data function declares columns and rows that its test
 * fetches by the same names, and QTEST reads columns the body never fetched. Card-change tests
 * also watch the Progress callbacks, the personsChanged signal of CurrentPerson and the rollback
 * when a punch write fails.
 */
#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "personnel/person.h"
#include "personnel/personchoices.h"
#include "personnel/personsave.h"
#include "support/builders_personnel.h"
#include "support/failingdb.h"
#include "support/testenv.h"

#include <QSignalSpy>

using namespace pdks;
using namespace pdks::test;

// Needed so PersonField can be a QTest data column and be compared through QTEST;
// addColumn<PersonField> does not compile without it.
Q_DECLARE_METATYPE(pdks::PersonField)

class tst_personrecord : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void refusedSaveWritesNothing();
    void newKeyCountsDeletedRows();
    void everyFieldRoundTrips();
    void cardChangeMovesLivePunches();
    void cardChangeIsAllOrNone();
    void duplicateCardStoresNothing_data();
    void duplicateCardStoresNothing();
    void newPersonTakesPunchesOfItsCard();
    void deleteCascade();
    void deleteWithoutExcuseTable();
    void personLists();
    void boxForms_data();
    void boxForms();
    void choices();
};

// Each row gives the entry's name, card, group flag, four date boxes and button, then the refusal
// expected. When message is empty, checks returns before reading title, field or tab, so those
// columns are placeholders in accepted rows.
void tst_personrecord::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("card");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QStringList>("dates"); // leave, birth, hire, issue
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("title");
    QTest::addColumn<PersonField>("field");
    QTest::addColumn<int>("tab");

    // The empty-date box text; none leaves all four date boxes empty, so no date check can refuse.
    const QString e = EMPTY_DATE_BOX;
    const QStringList none{e, e, e, e};
    // Buttons travel as int because the column is int; checks casts them back to SaveButton.
    const int U = int(SaveButton::Uygula), T = int(SaveButton::TamamCikis);
    const QString dateMsg = QStringLiteral("Geçerli bir tarih yazınız");
    const QString dateTitle = QStringLiteral("Tarih hatalı");

    QTest::newRow("valid, no dates") << "Ali" << qint64(5) << true << none << U << QString()
                                     << QString() << PersonField::Name << -1;
    QTest::newRow("blank name passes") << "   " << qint64(5) << true << none << U << QString()
                                       << QString() << PersonField::Name << -1;
    // Card 0, no group and four unreadable dates are all present, yet the name refusal is the one
    // reported, so the name is checked first.
    QTest::newRow("empty name before all else")
        << "" << qint64(0) << false << QStringList{"x", "x", "x", "x"} << U
        << "Personel adını boş geçemezsiniz."
        << "Uyarı" << PersonField::Name << -1;
    // The same card-0 case is tried from both buttons, and each button's message text is compared
    // exactly.
    QTest::newRow("card 0 from Uygula")
        << "Ali" << qint64(0) << false << none << U << "Kart numarası 0 olamaz."
        << "Uyarı" << PersonField::Card << -1;
    QTest::newRow("card 0 from Tamam")
        << "Ali" << qint64(0) << true << none << T << "Kart nunarası 0 olamaz."
        << "Uyarı" << PersonField::Card << -1;
    // Leave date "x" cannot be read, but the group refusal wins, so the group is checked before
    // any date.
    QTest::newRow("no group") << "Ali" << qint64(5) << false << QStringList{"x", e, e, e} << U
                              << "Grup seçmelisiniz."
                              << "Uyarı" << PersonField::Group << -1;
    // Leave and birth are both impossible and leave is reported with tab 0, so leave is checked
    // before birth.
    QTest::newRow("leave before birth")
        << "Ali" << qint64(5) << true << QStringList{"31.02.2020", "99.99.9999", e, e} << U
        << dateMsg << dateTitle << PersonField::LeaveDate << 0;
    // Birth has only a day filled in and is refused on tab 2, ahead of the impossible hire date in
    // the same row.
    QTest::newRow("birth, day only")
        << "Ali" << qint64(5) << true << QStringList{e, "12.  .    ", "31.02.2020", e} << T
        << dateMsg << dateTitle << PersonField::BirthDate << 2;
    // A valid leave date does not stop the hire check, and a hire error points to tab 0.
    QTest::newRow("hire 31 February")
        << "Ali" << qint64(5) << true << QStringList{"01.02.2020", e, "31.02.2020", e} << U
        << dateMsg << dateTitle << PersonField::HireDate << 0;
    QTest::newRow("issue date") << "Ali" << qint64(5) << true << QStringList{e, e, e, "00.00.0000"}
                                << U << dateMsg << dateTitle << PersonField::IssueDate << 3;
    // 29.02.2024 is accepted because 2024 is a leap year, and a blank mask with only separators
    // counts as no date.
    QTest::newRow("real dates") << "Ali" << qint64(5) << true
                                << QStringList{"29.02.2024", "01.01.1980", "15.06.2010",
                                               "  .  .    "}
                                << U << QString() << QString() << PersonField::Name << -1;
}

void tst_personrecord::checks()
{
    QFETCH(QString, name);
    QFETCH(qint64, card);
    QFETCH(bool, group);
    QFETCH(QStringList, dates);
    QFETCH(int, button);
    QFETCH(QString, message);

    // The group flag and the dates are overwritten here, so personEntry's defaults for them play
    // no part in these rows.
    PersonEntry e = personEntry(name, card);
    e.groupChosen = group;
    e.leaveDate = dates[0];
    e.birthDate = dates[1];
    e.hireDate = dates[2];
    e.issueDate = dates[3];
    // The result converts to false when the entry is accepted; otherwise it carries the message,
    // the field to focus and the tab, which is -1 when no tab is to change.
    const auto r = checkPerson(e, SaveButton(button));
    if (message.isEmpty()) {
        QVERIFY(!r);
        return;
    }
    QVERIFY(r);
    QCOMPARE(r->message.text, message);
    QTEST(r->message.title, "title");
    // Every refusal row expects the Critical icon.
    QCOMPARE(r->message.icon, UserMessage::Critical);
    QTEST(r->field, "field");
    QTEST(r->tab, "tab");
}

// The hire date is impossible, so savePerson returns a refusal, and the empty table shows that
// validation runs before anything is written.
void tst_personrecord::refusedSaveWritesNothing()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    PersonEntry e = personEntry(QStringLiteral("Ali"), 5);
    e.hireDate = QStringLiteral("31.02.2020");
    QVERIFY(savePerson(db, e, true, 0, SaveButton::Uygula).refusal);
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT")).toInt(), 0);
}

// Keys: A gets 1, deleted B gets 2 and C gets 3, so D's key 4 shows that a deleted row still
// counts when the next key is chosen.
void tst_personrecord::newKeyCountsDeletedRows()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    auto row = [&](const QString &name, qint64 card, bool deleted = false) {
        PersonRow r;
        r.adSoyad = name;
        r.kartNo = card;
        r.deleted = deleted;
        addPerson(db, r);
    };
    row(QStringLiteral("A"), 1);
    // The deleted row is stored with card 0.
    row(QStringLiteral("B"), 0, true);
    row(QStringLiteral("C"), 3);
    QCOMPARE(addPerson(db, QStringLiteral("D"), 4), qint64(4));

    // A deleted person's key is never given again.
    for (int i = 5; i <= 10; ++i)
        row(QStringLiteral("P%1").arg(i), i);
    // P5 to P10 take keys 5 to 10; with 10 deleted, E gets 11, so the new key is one past the
    // highest key even when that row is deleted.
    deletePerson(db, 10);
    QCOMPARE(addPerson(db, QStringLiteral("E"), 11), qint64(11));
}

void tst_personrecord::everyFieldRoundTrips()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    // The column is absent in a new database, so the cepTelefonu round trip below depends on
    // savePerson creating it.
    QVERIFY(!db.hasField(PERSONELT, QStringLiteral("CEPTELEFONU"))); // added by the save

    // A 12-digit card does not fit in 32 bits, which checks the 64-bit path; the 7 is the group
    // read back as grup.
    PersonEntry e = personEntry(QStringLiteral("Şule Öztürk"), 987654321012LL, 7);
    Person &p = e.person;
    p.sicilNo = 0;
    p.departman = 3;
    p.terminal = 0;
    p.maasTanimi = 2;
    p.resimDosyasi = QStringLiteral("/foto/şule.jpg");
    p.ssk = QStringLiteral("12-345");
    p.adres = QStringLiteral("Çınar Sk. 5");
    p.ilce = QStringLiteral("Üsküdar");
    p.il = QStringLiteral("İstanbul");
    p.postaKodu = QStringLiteral("34000");
    p.telefon = EMPTY_PHONE_BOX;
    p.cepTelefonu = QStringLiteral("(532)-123-45-67");
    p.cinsiyet = QStringLiteral("Bayan");
    // readSalary("950.5") is stored as 950.5, and showSalary gives back "950.5" with no trailing
    // zeros.
    p.maas = readSalary(QStringLiteral("950.5"));
    p.seriNo = QStringLiteral("A01");
    p.kimlikNo = QStringLiteral("12345678901");
    p.baba = QStringLiteral("Ahmet");
    p.ana = QStringLiteral("Ayşe");
    p.dogumYeri = QStringLiteral("Muş");
    p.medeniHali = QStringLiteral("Boşanmış");
    p.dini = QStringLiteral("İslam");
    p.kanGrubu = QStringLiteral("AB Rh-");
    p.kimlikIl = QStringLiteral("Iğdır");
    p.kimlikIlce = QStringLiteral("Merkez");
    p.mahalle = QStringLiteral("Gül");
    p.ciltNo = QStringLiteral("1");
    p.aSiraNo = QStringLiteral("2");
    p.siraNo = QStringLiteral("3");
    p.vYer = QStringLiteral("Iğdır");
    p.vNedeni = QStringLiteral("Yenileme");
    p.kayitNo = QStringLiteral("4");
    p.oncekiSoyadi = QStringLiteral("");
    e.hireDate = QStringLiteral("15.06.2010");
    e.birthDate = QStringLiteral("29.02.1980");

    // The new person is saved with old card 0, and the returned dosyaNo is the key for every read
    // below.
    const qint64 key = savePerson(db, e, true, 0, SaveButton::Uygula).dosyaNo;
    auto back = readPerson(db, key);
    QVERIFY(back);
    QCOMPARE(back->adSoyad, p.adSoyad);
    QCOMPARE(back->kartNo, 987654321012LL);
    QCOMPARE(back->grup, qint64(7));
    QCOMPARE(back->departman, qint64(3));
    QCOMPARE(back->maasTanimi, qint64(2));
    QCOMPARE(showSalary(back->maas), QStringLiteral("950.5"));
    QCOMPARE(back->iseGirisTarihi, QDate(2010, 6, 15));
    QCOMPARE(back->dogumTarihi, QDate(1980, 2, 29));
    // No leave date was set, so it comes back as an invalid QDate.
    QVERIFY(!back->istenCikisTarihi.isValid());
    QCOMPARE(back->telefon, EMPTY_PHONE_BOX);
    QCOMPARE(back->cepTelefonu, p.cepTelefonu);
    QCOMPARE(back->kimlikIl, QStringLiteral("Iğdır"));
    QCOMPARE(back->kanGrubu, p.kanGrubu);
    QCOMPARE(back->resimDosyasi, p.resimDosyasi);
    QVERIFY(!back->silindi);
    // Untouched texts are empty, not Null; untouched dates and the run's stamp are Null.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT WHERE ONCEKISOYADI='' AND "
                                      "ISTENCIKISTARIHI IS NULL AND VTARIHI IS NULL AND "
                                      "SONISLEMTARIHI IS NULL AND SILINDIMI IS NULL AND SICILNO=0"))
                 .toInt(),
             1);

    // Rewriting an existing person changes only what was typed.
    e.person = *back;
    // The second save edits the row read back, with the old card equal to the current one, so no
    // punches move. The hire date is rendered back through showBoxDate so it stays the same, and
    // the empty birth box clears dogumTarihi.
    e.person.adSoyad = QStringLiteral("Şule Demir");
    e.hireDate = showBoxDate(back->iseGirisTarihi);
    e.birthDate = EMPTY_DATE_BOX;
    savePerson(db, e, false, back->kartNo, SaveButton::TamamCikis);
    back = readPerson(db, key);
    QCOMPARE(back->adSoyad, QStringLiteral("Şule Demir"));
    QVERIFY(!back->dogumTarihi.isValid());
    QCOMPARE(back->maas, 950.5);
    // Still one row: saving with isNew false updates in place and does not insert.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT")).toInt(), 1);
}

// By the counts below, five of card 12345's seven punches are unmarked and two are marked; card
// 999's three punches belong to someone else.
void tst_personrecord::cardChangeMovesLivePunches()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 key = addPerson(db, QStringLiteral("Ali"), 12345);
    addPunches(db, 12345, 7, 2);
    addPunches(db, 999, 3);

    QList<int> steps;
    QString shown;
    Progress progress;
    // begin must get the number of punches to move (5 here). Steps come as 1 to 5 and then a
    // closing 0, whose text replaces shown; shown ends empty, so the closing step clears the
    // progress text.
    progress.begin = [&](int max, const QString &text) {
        QCOMPARE(max, 5);
        shown = text;
    };
    progress.step = [&](int value, const QString &text) {
        steps << value;
        if (value == 0)
            shown = text;
    };
    PersonEntry e = personEntry(QStringLiteral("Ali"), 678);
    e.person.dosyaNo = key;
    // The save must emit personsChanged exactly once, however many punches it moves.
    QSignalSpy listsChanged(&CurrentPerson::instance(), &CurrentPerson::personsChanged);
    QCOMPARE(savePerson(db, e, false, 12345, SaveButton::Uygula, progress).punchesMoved, 5);
    QCOMPARE(steps, (QList<int>{1, 2, 3, 4, 5, 0}));
    QVERIFY(shown.isEmpty());
    QCOMPARE(listsChanged.count(), 1);
    QCOMPARE(punchCount(db, 678, false), 5);
    QCOMPARE(punchCount(db, 12345, true), 2); // marked ones keep the old card
    QCOMPARE(punchCount(db, 12345, false), 0);
    // Punches of other cards are never touched by the move.
    QCOMPARE(punchCount(db, 999, false), 3);

    // The same number again rewrites nothing.
    steps.clear();
    // With the old card equal to the new one, nothing moves and only the closing step(0) arrives;
    // begin is not called with any other maximum, or its QCOMPARE fails.
    QCOMPARE(savePerson(db, e, false, 678, SaveButton::Uygula, progress).punchesMoved, 0);
    QCOMPARE(steps, (QList<int>{0}));
}

// The person update and the punch moves run as one unit: a failing punch write throws DbError, and
// both the name and the card keep their old values.
void tst_personrecord::cardChangeIsAllOrNone()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 key = addPerson(db, QStringLiteral("Ali"), 12345);
    addPunches(db, 12345, 6);
    // The fourth punch cannot be written: the whole save must roll back.
    breakWrites(db, QStringLiteral("HAREKETT"), 3);
    PersonEntry e = personEntry(QStringLiteral("Veli"), 678);
    e.person.dosyaNo = key;
    QVERIFY_THROWS_EXCEPTION(DbError, savePerson(db, e, false, 12345, SaveButton::Uygula));
    QCOMPARE(readPerson(db, key)->kartNo, qint64(12345));
    QCOMPARE(readPerson(db, key)->adSoyad, QStringLiteral("Ali"));
    // All six punches still carry 12345, so none of the moves made before the failure remain.
    QCOMPARE(punchCount(db, 12345, false), 6);
}

// The same duplicate check runs for a new person and for an edit that changes the card.
void tst_personrecord::duplicateCardStoresNothing_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::newRow("new person") << true;
    QTest::newRow("card changed") << false;
}

void tst_personrecord::duplicateCardStoresNothing()
{
    QFETCH(bool, isNew);
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    addPerson(db, QStringLiteral("Ali"), 12345);
    const qint64 veli = addPerson(db, QStringLiteral("Veli"), 500);
    addPunches(db, 500, 3);

    // Card 12345 belongs to Ali; in the edit case the entry is Veli's row with old card 500.
    PersonEntry e = personEntry(QStringLiteral("Yeni Ad"), 12345);
    e.person.dosyaNo = isNew ? 0 : veli;
    const std::optional<Refusal<PersonField>> refused =
        savePerson(db, e, isNew, 500, SaveButton::Uygula).refusal;
    QVERIFY2(refused, "the duplicate card was stored");
    QCOMPARE(refused->message.text,
             QStringLiteral("Verdiğiniz kart numarası başka bir personelde kayıtlı görünüyor.\n"
                            "Başka bir numara verip tekrar deneyiniz."));
    QCOMPARE(refused->message.title, QStringLiteral("Çift kayıt"));
    QCOMPARE(refused->field, PersonField::Card);
    // Refusal leaves both rows, Veli's name and Veli's three punches exactly as they were.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT")).toInt(), 2);
    QCOMPARE(readPerson(db, veli)->adSoyad, QStringLiteral("Veli"));
    QCOMPARE(punchCount(db, 500, false), 3);

    // Once the holder is deleted, the card is free.
    deletePerson(db, 1);
    QCOMPARE(savePerson(db, e, isNew, 500, SaveButton::Uygula).dosyaNo, isNew ? qint64(3) : veli);
}

// A new person is not credited with punches that already carry its card: punchesMoved is 0 and the
// four punches stay on 4242.
void tst_personrecord::newPersonTakesPunchesOfItsCard()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    addPunches(db, 4242, 4);
    PersonEntry e = personEntry(QStringLiteral("Ali"), 4242);
    QCOMPARE(savePerson(db, e, true, 0, SaveButton::Uygula).punchesMoved, 0);
    QCOMPARE(punchCount(db, 4242, false), 4);
}

// Ali gets 40 punches, two of them marked; Veli's punches and excuses are kept to show the cascade
// stops at Ali.
void tst_personrecord::deleteCascade()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 ali = addPerson(db, QStringLiteral("Ali"), 12345);
    const qint64 veli = addPerson(db, QStringLiteral("Veli"), 777);
    addPunches(db, 12345, 40, 2);
    addPunches(db, 777, 5);
    addExcuses(db, ali, 3);
    addExcuses(db, veli, 2);

    QSignalSpy listsChanged(&CurrentPerson::instance(), &CurrentPerson::personsChanged);
    deletePerson(db, ali);
    QCOMPARE(listsChanged.count(), 1);

    // A deleted row stays readable with silindi set; KARTNO is NULL in the table and reads back as
    // 0.
    const Person gone = *readPerson(db, ali);
    QVERIFY(gone.silindi);
    QCOMPARE(gone.kartNo, qint64(0));
    QVERIFY(
        db.scalar(QStringLiteral("SELECT KARTNO FROM PERSONELT WHERE DOSYANO=?"), {ali}).isNull());
    // Ali's 38 unmarked punches now have a NULL card with the flag set, the two marked ones keep
    // 12345, and none is left unmarked on that card.
    QCOMPARE(punchCount(db, QVariant(), true), 38);
    QCOMPARE(punchCount(db, 12345, true), 2);
    QCOMPARE(punchCount(db, 12345, false), 0);
    QCOMPARE(liveExcuses(db, ali), 0);
    QCOMPARE(liveExcuses(db, veli), 2);
    QCOMPARE(punchCount(db, 777, false), 5);

    // The card can be given again, and none of the old punches count for it.
    const qint64 yeni = addPerson(db, QStringLiteral("Yeni"), 12345);
    QCOMPARE(yeni, qint64(3));
    QCOMPARE(punchCount(db, 12345, false), 0);
}

// Deleting a person still works when MCISLEMT does not exist.
void tst_personrecord::deleteWithoutExcuseTable()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    db.execute(QStringLiteral("DROP TABLE IF EXISTS MCISLEMT")); // a file from before excuse entry
    const qint64 ali = addPerson(db, QStringLiteral("Ali"), 1);
    deletePerson(db, ali);
    QVERIFY(readPerson(db, ali)->silindi);
}

// Cem has no leave date; İsmail's leave date lies in the future but still files him under Left;
// Berk is deleted.
void tst_personrecord::personLists()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 working = addPerson(db, QStringLiteral("Cem"), 1);
    const qint64 future = addPerson(db, QStringLiteral("İsmail"), 2, QStringLiteral("01.01.2099"));
    const qint64 gone = addPerson(db, QStringLiteral("Berk"), 3);
    deletePerson(db, gone);

    QVERIFY(personListed(db, working, PersonFilter::Working));
    QVERIFY(!personListed(db, working, PersonFilter::Left));
    QVERIFY(personListed(db, future, PersonFilter::Left));
    QVERIFY(!personListed(db, future, PersonFilter::Working));
    QVERIFY(personListed(db, future, PersonFilter::All));
    // A deleted person is missing from every filter, both in personListed and in personList.
    for (PersonFilter f : {PersonFilter::Working, PersonFilter::Left, PersonFilter::All}) {
        QVERIFY(!personListed(db, gone, f));
        for (const KeyedRow &r : personList(db, f))
            QVERIFY(r.key != gone);
    }
}

// Card boxes are padded with zeros to 12 digits and their blanks are dropped (" 1 2 3" becomes
// 000000000123). Salaries lose trailing zeros, and an empty salary is 0. Dates must exist:
// 30.02.2026 is refused.
void tst_personrecord::boxForms_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("card typed 123") << "card"
                                    << "123         "
                                    << "000000000123";
    QTest::newRow("card with blanks") << "card"
                                      << " 1 2 3"
                                      << "000000000123";
    QTest::newRow("card 12 digits") << "card"
                                    << "987654321012"
                                    << "987654321012";
    QTest::newRow("card blanks") << "card" << EMPTY_NUMBER_BOX << "000000000000";
    QTest::newRow("salary whole") << "salary"
                                  << "4500"
                                  << "4500";
    QTest::newRow("salary decimals") << "salary"
                                     << "950.50"
                                     << "950.5";
    QTest::newRow("salary empty") << "salary"
                                  << ""
                                  << "0";
    QTest::newRow("date") << "date"
                          << "01.03.2026"
                          << "01.03.2026";
    QTest::newRow("date empty") << "date" << EMPTY_DATE_BOX << EMPTY_DATE_BOX;
    QTest::newRow("date impossible") << "date"
                                     << "30.02.2026"
                                     << "refused";
}

void tst_personrecord::boxForms()
{
    QFETCH(QString, kind);
    QFETCH(QString, in);
    QString shown;
    if (kind == QLatin1String("card")) {
        shown = showCardNumber(boxNumber(in));
    } else if (kind == QLatin1String("salary")) {
        shown = showSalary(readSalary(in));
    } else {
        // readBoxDate reports ok with the date; an empty box comes back as EMPTY_DATE_BOX, so it
        // counts as accepted and not refused.
        const BoxDate d = readBoxDate(in);
        shown = d.ok ? showBoxDate(d.date) : QStringLiteral("refused");
    }
    QTEST(shown, "out");
}

// Department 3 has SILINDIMI '1' and is left out, and Çay Ocağı sorts before Üretim. Group code 2
// appears on two dates but is listed once, and the groups come back ordered with key 1 first.
void tst_personrecord::choices()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    db.execute(QStringLiteral("INSERT INTO DEPARTMANT (DEPARTMANNO,DEPARTMANADI,SILINDIMI) VALUES "
                              "(1,'Üretim',NULL),(2,'Çay Ocağı',NULL),(3,'Eski','1')"));
    db.execute(QStringLiteral("INSERT INTO GRUPT (GRUPKODU,GRUPADI,TARIH) VALUES "
                              "(2,'Vardiya B','2026-01-01'),(2,'Vardiya B','2026-01-02'),"
                              "(1,'Gündüz','2026-01-01')"));
    const QList<KeyedRow> deps = departmentChoices(db);
    QCOMPARE(deps.size(), 2);
    QCOMPARE(deps[0].name, QStringLiteral("Çay Ocağı"));
    const QList<KeyedRow> groups = groupChoices(db);
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0].key, qint64(1));
    QCOMPARE(groups[1].name, QStringLiteral("Vardiya B"));

    // Salary profiles and terminals: the live rows in Turkish order while the
    // tables hold rows; an empty list, not an error, once the tables are gone.
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS MAASTANIMLARIT "
                              "(DOSYANO INTEGER, MAASTANIMIADI TEXT, SILINDIMI TEXT)"));
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS TERMINALT "
                              "(TERMINALDOSYANO INTEGER, TERMINALADI TEXT, SILINDIMI TEXT)"));
    db.execute(QStringLiteral("INSERT INTO MAASTANIMLARIT (DOSYANO,MAASTANIMIADI,SILINDIMI) VALUES "
                              "(1,'Saatlik',NULL),(2,'Aylık',NULL),(3,'Eski','1')"));
    db.execute(
        QStringLiteral("INSERT INTO TERMINALT (TERMINALDOSYANO,TERMINALADI,SILINDIMI) VALUES "
                       "(1,'Kapı',NULL),(2,'Çıkış',NULL),(3,'Eski','1')"));
    // Aylık sorts before Saatlik, so the Saatlik profile with key 1 is second; Çıkış sorts before
    // Kapı; each Eski row is deleted and left out.
    const QList<KeyedRow> profiles = salaryProfileChoices(db);
    QCOMPARE(profiles.size(), 2);
    QCOMPARE(profiles[0].name, QStringLiteral("Aylık"));
    QCOMPARE(profiles[1].key, qint64(1));
    const QList<KeyedRow> terminals = terminalChoices(db);
    QCOMPARE(terminals.size(), 2);
    QCOMPARE(terminals[0].name, QStringLiteral("Çıkış"));
    db.execute(QStringLiteral("DROP TABLE MAASTANIMLARIT"));
    db.execute(QStringLiteral("DROP TABLE TERMINALT"));
    // With the tables dropped, both lists come back empty and do not throw.
    QVERIFY(salaryProfileChoices(db).isEmpty());
    QVERIFY(terminalChoices(db).isEmpty());
}

PDKS_GUILESS_TEST_MAIN(tst_personrecord)
#include "tst_personrecord.moc"
