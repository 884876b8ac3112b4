/*
 * The tests check the shared helpers away from any one window: turning minute counts into
 * hour:minute text and reading it back, numbers, amounts and dates, the text scrambler, password
 * hashes, Turkish letter case, the INI reader, new keys and keyed list filling, and a few input
 * widgets. Each `_data` slot feeds rows to the slot of the same name, which reads them with QFETCH
 * or QTEST. The tests that touch files or the database first make a `test::DataDir`, so they start
 * from an empty folder. The widget tests show real windows and wait for them before typing into
 * them.
 */
#include "common/dbfiles.h"
#include "common/keys.h"
#include "common/password.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "common/turkish.h"
#include "common/ui/listfill.h"
#include "common/ui/widgets.h"
#include "common/util.h"
#include "common/verisifrele.h"
#include "platform/inifile.h"
#include "platform/textcodec.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace pdks;

class tst_helpers : public QObject
{
    Q_OBJECT

private slots:
    // The hours are not wrapped at a day and may take more than two digits. For example 1500 gives
    // 25:00, and 6005 gives 100:05, because 100 * 60 + 5 = 6005.
    void saatecevir_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        // Each row is named by its minute count through the `%d` format of addRow.
        for (auto [m, t] : std::initializer_list<std::pair<int, const char *>>{{0, "00:00"},
                                                                               {59, "00:59"},
                                                                               {60, "01:00"},
                                                                               {75, "01:15"},
                                                                               {1439, "23:59"},
                                                                               {1500, "25:00"},
                                                                               {2880, "48:00"},
                                                                               {6005, "100:05"}})
            QTest::addRow("%d", m) << m << QString::fromLatin1(t);
    }
    void saatecevir()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(SAATECEVIR(minutes), text);
    }

    void saatiformatla_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        // Underscores are the mask's blanks. Each part is read from its leading digits and padded
        // to two: "8_:3_" becomes 08:03, and a mask left untouched becomes 00:00.
        QTest::newRow("mask placeholders") << "8_:3_"
                                           << "08:03"
                                           << "";
        QTest::newRow("untouched") << "__:__"
                                   << "00:00"
                                   << "";
        QTest::newRow("no mask") << "7:5"
                                 << "07:00"
                                 << "";
        // A blank before the hour digits ends the hour number at once, so the hour reads as 0
        // while the minutes are kept.
        QTest::newRow("leading placeholder") << "_9:15"
                                             << "00:15"
                                             << "";
        QTest::newRow("plain") << "23:59"
                               << "23:59"
                               << "";
        // An hour over 23 or a minute over 59 is refused with a warning. The result text stays
        // empty, as the check of `time.text` below shows.
        QTest::newRow("hour") << "24:00"
                              << ""
                              << "Geçerli bir saat giriniz";
        QTest::newRow("minute") << "23:60"
                                << ""
                                << "Geçerli bir dakika giriniz";
    }
    void saatiformatla()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, message);
        TypedTime time;
        // No refusal means the text was accepted, and `time.text` then holds the padded result.
        const std::optional<Refusal<>> refused = SAATIFORMATLA(typed, &time);
        QCOMPARE(refused ? refused->message.text : QString(), message);
        QCOMPARE(time.text, result);
        if (refused)
            QCOMPARE(refused->message.title, QStringLiteral("Uyarı"));
    }

    // Exact times are what files, terminals and bell lists accept; a box's
    // shown text always reads.
    void readHourMinute_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("exact"); // -1: refused
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("total"); // -1: refused
        // Exact takes only two hour digits from 00 to 23, a colon and two minute digits from 00 to
        // 59. Shown always yields a value, since the Shown reading is dereferenced unchecked, and
        // keeps at most two hour digits: "100:05" reads as 10:05. minutesOf takes any hour count
        // but refuses a minute over 59, a negative total or one past an int. For example 35791395
        // * 60 = 2147483700, which is past 2147483647.
        QTest::newRow("plain") << "08:30" << 510 << 510 << 510;
        QTest::newRow("midnight") << "00:00" << 0 << 0 << 0;
        QTest::newRow("last minute") << "23:59" << 1439 << 1439 << 1439;
        QTest::newRow("hour past the day") << "24:00" << -1 << 1440 << 1440;
        QTest::newRow("minute past the hour") << "23:60" << -1 << 23 * 60 + 60 << -1;
        QTest::newRow("long total") << "100:05" << -1 << 10 * 60 + 5 << 6005;
        QTest::newRow("total past an int") << "35791395:00" << -1 << 35 * 60 << -1;
        QTest::newRow("negative total") << "-01:00" << -1 << 0 << -1;
        QTest::newRow("one hour digit") << "8:30" << -1 << 8 * 60 + 30 << 510;
        QTest::newRow("blanks of a box") << "1_:3_" << -1 << 63 << -1;
        // In the shown reading a leading blank ends the hour before any digit, so " 08:30" gives
        // 30. minutesOf still reads it as 510.
        QTest::newRow("leading blank") << " 08:30" << -1 << 30 << 510;
        QTest::newRow("dot") << "08.30" << -1 << 510 << -1;
        QTest::newRow("other digits") << QString::fromUtf8("٠٨:٣٠") << -1 << 0 << -1;
        QTest::newRow("empty") << "" << -1 << 0 << -1;
    }
    void readHourMinute()
    {
        QFETCH(QString, text);
        QFETCH(int, exact);
        QFETCH(int, shown);
        QFETCH(int, total);
        const std::optional<HourMinute> e = pdks::readHourMinute(text, TimeReading::Exact);
        QCOMPARE(e ? e->total() : -1, exact);
        QCOMPARE(pdks::readHourMinute(text, TimeReading::Shown)->total(), shown);
        // boxMinutes must agree with the Shown reading on every row.
        QCOMPARE(boxMinutes(text), shown);
        QCOMPARE(minutesOf(text), total);
    }

    void numbersAndDates()
    {
        // Leading spaces are skipped and the first non-digit ends the number, so "x12" gives 0.
        // The row "1 2" shows that a space between digits does not end it here.
        QCOMPARE(readNumber(QStringLiteral(" 12ab")), 12.0);
        QCOMPARE(readNumber(QStringLiteral("x12")), 0.0);
        QCOMPARE(readNumber(QStringLiteral("1 2")), 12.0);
        // Zeros are added in front up to the given width of 12.
        QCOMPARE(padNumber(123, 12), QStringLiteral("000000000123"));
        // A time box is read as shown: blanks end a number, nothing is refused.
        QCOMPARE(boxMinutes(QStringLiteral("08:30")), 510);
        QCOMPARE(boxMinutes(QStringLiteral("1_:3_")), 63);
        QCOMPARE(boxMinutes(QStringLiteral("__:__")), 0);
        QCOMPARE(boxMinutes(QStringLiteral("25:61")), 25 * 60 + 61);
        // A dot groups the thousands and a comma comes before two decimals. parseAmount takes that
        // form and also a plain decimal point, but refuses letters.
        QCOMPARE(formatAmount(4500), QStringLiteral("4.500,00"));
        double v = 0;
        QVERIFY(parseAmount(QStringLiteral("4.500,25"), &v));
        QCOMPARE(v, 4500.25);
        QVERIFY(parseAmount(QStringLiteral("12.5"), &v));
        QCOMPARE(v, 12.5);
        QVERIFY(!parseAmount(QStringLiteral("12a"), &v));
        // An impossible day such as 30 February, or an empty mask, gives an invalid QDate and not
        // a shifted date.
        QCOMPARE(parseShownDate(QStringLiteral("29.02.2024")), QDate(2024, 2, 29));
        QVERIFY(!parseShownDate(QStringLiteral("30.02.2024")).isValid());
        QVERIFY(!parseShownDate(QStringLiteral("  .  .    ")).isValid());
        // isoMoment and momentFromIso must round-trip the same "yyyy-MM-dd HH:mm:ss" text.
        QCOMPARE(isoMoment(QDateTime(QDate(2007, 12, 1), QTime(14, 7, 5))),
                 QStringLiteral("2007-12-01 14:07:05"));
        QCOMPARE(momentFromIso(QStringLiteral("2007-12-01 14:07:05")),
                 QDateTime(QDate(2007, 12, 1), QTime(14, 7, 5)));
    }

    // The leading-number rule; a box of a fractional number also takes the
    // decimal comma.
    void leadingNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("fraction");
        // readNumber stops at a comma but takes a point. readFraction takes either one as the
        // decimal mark. A second separator ends the number, and a leading minus is kept.
        QTest::newRow("decimal comma") << "7,5" << 7.0 << 7.5;
        QTest::newRow("decimal point") << "7.5" << 7.5 << 7.5;
        QTest::newRow("whole") << "225" << 225.0 << 225.0;
        QTest::newRow("letters after") << " 12,25sa" << 12.0 << 12.25;
        QTest::newRow("a second separator ends it") << "1,5,2" << 1.0 << 1.5;
        QTest::newRow("comma first") << ",5" << 0.0 << 0.5;
        QTest::newRow("no digits") << "x7" << 0.0 << 0.0;
        QTest::newRow("negative") << "-2,5" << -2.0 << -2.5;
    }
    void leadingNumbers()
    {
        QFETCH(QString, text);
        QTEST(readNumber(text), "number");
        QTEST(readFraction(text), "fraction");
    }

    // A masked date box's text: a real day of the years 1900 to 2099 with a
    // year of four digits, or none.
    void typedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: no date
        // Day and month may be one digit followed by blanks. The year needs four digits with no
        // blank and must fall from 1900 to 2099, so a two-digit year gives no date.
        QTest::newRow("full") << "05.03.2026" << QDate(2026, 3, 5);
        QTest::newRow("blanks after short parts") << "5 .3 .2026" << QDate(2026, 3, 5);
        QTest::newRow("two-digit year") << "05.03.26  " << QDate();
        QTest::newRow("two-digit year 95") << "15.03.95  " << QDate();
        QTest::newRow("two digits, no blanks") << "15.03.95" << QDate();
        QTest::newRow("four-digit year") << "15.03.1995" << QDate(1995, 3, 15);
        QTest::newRow("one-digit year") << "15.03.9   " << QDate();
        QTest::newRow("three digits, blank after") << "15.03.195 " << QDate();
        QTest::newRow("blank inside the year") << "15.03.19 5" << QDate();
        QTest::newRow("empty mask") << "  .  .    " << QDate();
        QTest::newRow("31 February") << "31.02.2026" << QDate();
        QTest::newRow("first day") << "01.01.1900" << QDate(1900, 1, 1);
        QTest::newRow("last day") << "31.12.2099" << QDate(2099, 12, 31);
        QTest::newRow("year 0521") << "15.01.0521" << QDate();
        QTest::newRow("year 0112") << "01.01.0112" << QDate();
        QTest::newRow("three-digit year") << "01.01.112 " << QDate();
        QTest::newRow("year 1899") << "31.12.1899" << QDate();
        QTest::newRow("year 2100") << "01.01.2100" << QDate();
        QTest::newRow("no month") << "01.  .2026" << QDate();
    }
    void typedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(typedDate(text), date);
        // inDateYears must be true for exactly the rows that give a date.
        QCOMPARE(inDateYears(date), date.isValid());
    }

    void scrambler()
    {
        const QString key = QStringLiteral("27MAYIS1998");
        // The scrambled text of one word under this key is turned into code page 1254 bytes and
        // compared byte by byte. It gives one byte for each of the six letters.
        const QByteArray s = toCp1254(VERISIFRELE::SIFRELE(QStringLiteral("KOLYEN"), key));
        QCOMPARE(s.size(), 6);
        const QList<int> want{125, 134, 153, 154, 158, 151};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(int(static_cast<unsigned char>(s[i])), want[i]);
        // The default key is the same one.
        QCOMPARE(VERISIFRELE::SIFRELE(QStringLiteral("KOLYEN")),
                 VERISIFRELE::SIFRELE(QStringLiteral("KOLYEN"), key));

        QString all;
        // `all` holds every nonzero single byte of code page 1254, so the round trip below covers
        // the whole code page.
        for (int c = 1; c <= 255; ++c)
            all += fromCp1254(QByteArray(1, char(c)));
        QCOMPARE(VERISIFRELE::SIFRECOZ(VERISIFRELE::SIFRELE(all, key), key), all);
        // The eleventh key character never takes part.
        QCOMPARE(VERISIFRELE::SIFRELE(all, key),
                 VERISIFRELE::SIFRELE(all, QStringLiteral("27MAYIS1990")));
        // Empty text scrambles to empty text.
        QCOMPARE(VERISIFRELE::SIFRELE(QString(), key), QString());
    }

    void passwords()
    {
        // A hash fits in 100 characters and never contains the password itself.
        const QString h = hashPassword(QStringLiteral("Şifre1"));
        QVERIFY(isPasswordHash(h));
        QVERIFY(h.size() <= 100);
        QVERIFY(!h.contains(QStringLiteral("Şifre1")));
        QVERIFY(verifyPassword(QStringLiteral("Şifre1"), h));
        // Checking is case sensitive, and that includes the Turkish Ş and ş.
        QVERIFY(!verifyPassword(QStringLiteral("şifre1"), h));
        QVERIFY(hashPassword(QStringLiteral("a")) != hashPassword(QStringLiteral("a"))); // salted
        // A stored value that is not a hash is never matched, even by the same text.
        QVERIFY(!verifyPassword(QStringLiteral("x"), QStringLiteral("x")));
    }

    void turkishCase()
    {
        // Dotted i pairs with İ and dotless ı with I. So "isparta" does not equal "ISPARTA".
        QVERIFY(trEqualsNoCase(QStringLiteral("istanbul"), QStringLiteral("İSTANBUL")));
        QVERIFY(trEqualsNoCase(QStringLiteral("ısparta"), QStringLiteral("ISPARTA")));
        QVERIFY(!trEqualsNoCase(QStringLiteral("isparta"), QStringLiteral("ISPARTA")));
        // trLess places Ç between C and D, as in the Turkish alphabet.
        QVERIFY(trLess(QStringLiteral("Cem"), QStringLiteral("Çağrı")));
        QVERIFY(trLess(QStringLiteral("Çağrı"), QStringLiteral("Dilek")));
    }

    void iniFile()
    {
        test::DataDir dir;
        // The file has a comment line, CRLF line ends, and bytes in the legacy code page that must
        // read back as Turkish letters.
        const QByteArray raw =
            "; yorum\r\n[Genel]\r\nVeriYolu=C:\\PDKS\\DATA\r\nUnvan=\xDEirket Ltd; \xDEti\r\n"
            "\r\n[Diger]\r\nA=1\r\n";
        QFile f(dir.file(QStringLiteral("X.INI")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(raw);
        f.close();
        IniFile ini;
        QVERIFY(ini.load(f.fileName()));
        // Section and key names are matched ignoring case.
        QCOMPARE(ini.value(QStringLiteral("GENEL"), QStringLiteral("veriyolu")),
                 QStringLiteral("C:\\PDKS\\DATA"));
        // A ';' inside a value stays part of the value; only a line that starts with it is a
        // comment.
        QCOMPARE(ini.value(QStringLiteral("Genel"), QStringLiteral("Unvan")),
                 QStringLiteral("Şirket Ltd; Şti"));
        // A new key goes at the end of its existing section, before that section's blank line, as
        // the saved bytes below show.
        ini.setValue(QStringLiteral("Genel"), QStringLiteral("Yeni"), QStringLiteral("Ğ"));
        // An existing key found ignoring case is changed in place, and its spelling in the file,
        // "A", is kept.
        ini.setValue(QStringLiteral("diger"), QStringLiteral("a"), QStringLiteral("2"));
        QVERIFY(ini.save(f.fileName()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Saving keeps the comment, the order, the blank lines, the CRLF ends and the code page of
        // the text that was read.
        QCOMPARE(
            f.readAll(),
            QByteArray(
                "; yorum\r\n[Genel]\r\nVeriYolu=C:\\PDKS\\DATA\r\nUnvan=\xDEirket Ltd; \xDEti\r\n"
                "Yeni=\xD0\r\n\r\n[Diger]\r\nA=2\r\n"));
        // Loading a missing file fails.
        QVERIFY(!IniFile().load(dir.file(QStringLiteral("YOK.INI"))));
    }

    void keysAndKeyedLists()
    {
        test::DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        // An empty table gives key 1.
        QCOMPARE(newKey(db, QStringLiteral("DEPARTMANT"), QStringLiteral("DEPARTMANNO")), 1);
        // Rows 3 and 6 are marked as deleted in SILINDIMI, and the others leave it null.
        for (int k = 1; k <= 7; ++k)
            db.execute(
                QStringLiteral(
                    "INSERT INTO DEPARTMANT (DEPARTMANNO,DEPARTMANADI,SILINDIMI) VALUES (?,?,?)"),
                {k, QStringLiteral("D%1").arg(k),
                 k % 3 == 0 ? QVariant(QStringLiteral("1")) : QVariant()});
        // After keys 1 to 7 the next key is 8.
        QCOMPARE(newKey(db, QStringLiteral("DEPARTMANT"), QStringLiteral("DEPARTMANNO")), 8);
        db.execute(QStringLiteral("DELETE FROM DEPARTMANT WHERE DEPARTMANNO=4"));
        QCOMPARE(newKey(db, QStringLiteral("DEPARTMANT"), QStringLiteral("DEPARTMANNO")),
                 8); // no key repeats

        const QString sql = QStringLiteral(
            "SELECT DEPARTMANNO,DEPARTMANADI,SILINDIMI FROM DEPARTMANT ORDER BY DEPARTMANNO");
        // The first column is the key and the second the shown text. A row whose third column is
        // marked is left out.
        QComboBox combo;
        // An empty control has no selected item, so its key is 0.
        QCOMPARE(itemKey(&combo), 0);
        COMBOLARAVERIEKLE(db, sql, &combo);
        QCOMPARE(combo.count(), 4);   // 1,2,5,7: the marked rows 3 and 6 are skipped
        QCOMPARE(itemKey(&combo), 0); // nothing selected yet
        QVERIFY(selectKey(&combo, 7));
        QCOMPARE(combo.currentText(), QStringLiteral("D7"));
        QCOMPARE(itemKey(&combo), 7);
        QListWidget list;
        COMBOLARAVERIEKLE(db, sql, &list);
        QCOMPARE(list.count(), 4);
        COMBOLARAVERIEKLE(
            db, QStringLiteral("SELECT DEPARTMANNO,DEPARTMANADI,SILINDIMI FROM DEPARTMANT WHERE 0"),
            &list);
        QCOMPARE(list.count(), 0);
        QCOMPARE(itemKey(&list), 0);
        // A failing query leaves the control as it was.
        COMBOLARAVERIEKLE(db, sql, &list);
        QVERIFY_THROWS_EXCEPTION(
            DbError, COMBOLARAVERIEKLE(db, QStringLiteral("SELECT X,Y,Z FROM YOKT"), &list));
        QCOMPARE(list.count(), 4);
    }

    void combodatamamla()
    {
        QComboBox c;
        c.setEditable(true);
        c.addItems({QStringLiteral("Elma"), QStringLiteral("Erik")});
        c.lineEdit()->setText(QStringLiteral("er"));
        // "er" completes, ignoring case, to the first item that starts with it. The added part
        // "ik" stays selected, so the next key typed replaces it.
        COMBODATAMAMLA(&c, Qt::Key_R, false);
        QCOMPARE(c.lineEdit()->text(), QStringLiteral("Erik"));
        QCOMPARE(c.lineEdit()->selectedText(), QStringLiteral("ik"));
        c.lineEdit()->setText(QStringLiteral("xy"));
        // With no matching item the typed text stays and the cursor sits at its end.
        COMBODATAMAMLA(&c, Qt::Key_Y, false);
        QCOMPARE(c.lineEdit()->text(), QStringLiteral("xy"));
        QCOMPARE(c.lineEdit()->cursorPosition(), 2);
    }

    void amountFilter_data()
    {
        // Only digits with at most one comma and two decimals pass, and a minus is refused. Empty
        // text is not Invalid, so a box can still be cleared.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("digits") << "4500" << true;
        QTest::newRow("two decimals") << "4500,25" << true;
        QTest::newRow("three decimals") << "4500,255" << false;
        QTest::newRow("two separators") << "4,500,2" << false;
        QTest::newRow("letter") << "45a" << false;
        QTest::newRow("minus") << "-5" << false;
        QTest::newRow("empty") << "" << true;
    }
    void amountFilter()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        AmountValidator v;
        int pos = 0;
        QCOMPARE(v.validate(text, pos) != QValidator::Invalid, ok);
    }

    void timeBoxRejects()
    {
        QWidget w;
        // The box and a second line edit share one window, so moving the focus away makes the box
        // check its text.
        auto *box = new TimeBox(&w);
        auto *other = new QLineEdit(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        box->setFocus();
        box->setText(QStringLiteral("24:00"));
        // The answerer clicks Ok on the warning box and records its title and text.
        test::ModalAnswerer a{QMessageBox::Ok};
        other->setFocus();
        QTRY_COMPARE(a.text(), QStringLiteral("Geçerli bir saat giriniz"));
        QCOMPARE(a.title(), QStringLiteral("Uyarı"));
        // A refused time is left as typed and not cleared.
        QCOMPARE(box->text(), QStringLiteral("24:00"));
        box->setText(QStringLiteral("8_:3_"));
        // check() formats the mask blanks, and minutes() reads the result: 08:03 gives 8 * 60 + 3
        // = 483.
        QVERIFY(box->check());
        QCOMPARE(box->text(), QStringLiteral("08:03"));
        QCOMPARE(box->minutes(), 483);
    }

    // A date typed whole with its dots, or without them, lands whole; so does a time.
    void datePickerTakesTypedSeparators_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("dots after full parts") << "31.12.2025" << QDate(2025, 12, 31);
        QTest::newRow("digits only") << "31122025" << QDate(2025, 12, 31);
        QTest::newRow("short parts") << "1.2.2025" << QDate(2025, 2, 1);
        QTest::newRow("short day, full month") << "1.12.2025" << QDate(2025, 12, 1);
        QTest::newRow("a second dot moves on") << "31..2025" << QDate(2025, 12, 31);
    }
    void datePickerTakesTypedSeparators()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        // The picker starts on 14 December 2026. With the day selected, a dot after a short part
        // moves on to the next part. In "31..2025" the second dot passes over the month, which
        // stays December from the starting date.
        DatePicker box(QDate(2026, 12, 14));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        QCoreApplication::processEvents();
        box.setSelection(0, 2); // the day
        QTest::keyClicks(&box, typed);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.date(), date);
    }
    void timeBoxTakesTypedSeparators()
    {
        ClockBox time(QTime(10, 0));
        time.show();
        time.setFocus();
        QCoreApplication::processEvents();
        // The seconds are typed as well, with the colons moving on from one part to the next.
        time.setSelection(0, 2); // the hours
        QTest::keyClicks(&time, "08:30:15");
        QTest::keyClick(&time, Qt::Key_Return);
        QCOMPARE(time.time(), QTime(8, 30, 15));
    }

    void pauseAndFiles()
    {
        // A pause that cannot be read, or a negative one, is the shortest: it
        // still lets the waiting events run, and returns.
        for (const QVariant &seconds : {QVariant(QStringLiteral("yok")), QVariant(-1)}) {
            bool ran = false;
            // The zero timer is queued before the pause, so `ran` becomes true only if PauseK runs
            // the waiting events.
            QTimer::singleShot(0, this, [&ran] { ran = true; });
            PauseK(seconds);
            QVERIFY2(ran, qPrintable(seconds.toString()));
        }
        // A number of seconds becomes milliseconds: 0.2 gives 200 and "1.5" gives 1500. Unreadable
        // or negative input gives the shortest pause, 10.
        QCOMPARE(pauseMilliseconds(0.2), 200);
        QCOMPARE(pauseMilliseconds(QStringLiteral("1,5")), 10); // not a number here
        QCOMPARE(pauseMilliseconds(QStringLiteral("1.5")), 1500);
        QCOMPARE(pauseMilliseconds(-1), 10);
        test::DataDir dir;
        // A missing file and an empty name both give false. An empty file that was just created
        // gives true.
        QVERIFY(!DOSYAVARMI(dir.file(QStringLiteral("A.TXT"))));
        QVERIFY(!DOSYAVARMI(QString()));
        QFile f(dir.file(QStringLiteral("A.TXT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(DOSYAVARMI(f.fileName()));
    }
};

PDKS_TEST_MAIN(tst_helpers)
#include "tst_helpers.moc"
