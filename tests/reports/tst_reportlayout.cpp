// The viewer's logic: each staging table's headings and number formats, and
// the pages a report is laid out on, measured in characters.

#include "common/dbfiles.h"
#include "common/schema.h"
#include "common/tables.h"
#include "reports/reportcolumns.h"
#include "reports/reportlayout.h"

#include <QSet>
#include <QTest>

using namespace pdks;

Q_DECLARE_METATYPE(ColumnStyle::Kind)
Q_DECLARE_METATYPE(FieldType)

namespace {

// One unit a character, one a line: a portrait page 100 wide and 50 high
// for rows, a landscape one 150 by 30.
LayoutMetrics chars()
{
    LayoutMetrics m;
    auto len = [](const QString &s) { return double(s.size()); };
    m.textWidth = m.headingWidth = m.monoWidth = len;
    m.charWidth = m.pad = 1;
    m.lineHeight = m.headingLineHeight = m.monoLineHeight = 1;
    m.portraitWidth = 100;
    m.portraitHeight = 50;
    m.landscapeWidth = 150;
    m.landscapeHeight = 30;
    return m;
}

// A report of `columns` columns named C0, C1... whose cells are `cell` wide, `rows` rows.
ReportData grid(int columns, int cell, int rows)
{
    ReportData d;
    for (int c = 0; c < columns; ++c)
        d.columns.append({QStringLiteral("C%1").arg(c), QStringLiteral("C%1").arg(c), {}});
    for (int r = 0; r < rows; ++r) {
        ReportLine l;
        for (int c = 0; c < columns; ++c)
            l.cells << QString(cell, QLatin1Char('a' + c % 26));
        d.lines << l;
    }
    return d;
}

} // namespace

class tst_reportlayout : public QObject
{
    Q_OBJECT

private slots:
    void headings_data();
    void headings();
    void everyShownFieldHasAHeading();
    void values_data();
    void values();
    void orientationAndBands_data();
    void orientationAndBands();
    void noValueIsCut();
    void headingsWrap_data();
    void headingsWrap();
    void wrapHeadingAtBlanks();
    void textBlocksShrinkToThePage();
    void chartHasAPageOfItsOwn();
    void textBlocksBreakBetweenBlocks_data();
    void textBlocksBreakBetweenBlocks();
};

void tst_reportlayout::headings_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<ColumnStyle::Kind>("kind");
    using K = ColumnStyle;
    const struct
    {
        const char *table, *field, *heading;
        ColumnStyle::Kind kind;
    } rows[] = {
        {"GIRISCIKIS", "TARIH", "Tarih", K::Text},
        {"GIRISCIKIS", "ADSOYAD", "Adı Soyadı", K::Text},
        {"GIRISCIKIS", "DEPARTMAN", "Departman", K::Text},
        {"GIRISCIKIS", "KARTNO", "Kart No", K::Text},
        {"GIRISCIKIS", "SICILNO", "Sicil No", K::Text},
        {"GIRISCIKIS", "GIRIS", "Giriş", K::Time},
        {"GIRISCIKIS", "CIKIS", "Çıkış", K::Time},
        {"GIRISCIKIS", "TOPLAM", "Toplam", K::Time},
        {"GIRISCIKIS", "NORMAL", "Normal", K::Time},
        {"GIRISCIKIS", "MC", "Mazeret", K::Text},
        {"GIRISCIKIS", "ACIKLAMA", "Açıklama", K::Text},
        // The same name, another meaning: a count of persons, money.
        {"YASDAGILIMI", "TOPLAM", "Toplam", K::Count},
        {"BORDRO", "NORMAL", "Normal", K::Amount},
        {"BORDRO", "MAAS", "Maaş", K::Amount},
        {"BORDRO", "HAKEDIS", "Hakediş", K::Amount},
        {"PERSONELMAASLISTESI", "MAAS", "Maaş", K::Amount},
        {"DIGERKESINTI2", "AVANSTOPLAMI", "Kesinti Toplamı", K::Amount},
        {"MEVCUT", "HAZIRMEVCUT", "Hazır Mevcut", K::Count},
        {"LINKGUNES", "dPersonelid", "Sicil No", K::Text},
        {"LINKGUNES", "hFiilGun", "Fiili Gün", K::Count},
        {"LINKGUNES", "dcFazMesSaat1", "Fazla Mesai 1 Saat", K::Time},
    };
    for (const auto &r : rows)
        QTest::addRow("%s.%s", r.table, r.field)
            << QString::fromLatin1(r.table) << QString::fromLatin1(r.field)
            << QString::fromUtf8(r.heading) << r.kind;
}

void tst_reportlayout::headings()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, heading);
    QFETCH(ColumnStyle::Kind, kind);
    const FieldDef *f = Schema::instance().table(RAPOR_MDB, table)->field(field);
    QVERIFY(f);
    const ColumnStyle s = columnStyle(table, field.toUpper(), f->type);
    QCOMPARE(s.heading, heading);
    QCOMPARE(s.kind, kind);
    QCOMPARE(s.rightAligned(), kind != ColumnStyle::Text);
    QVERIFY(s.width > 0);
}

void tst_reportlayout::everyShownFieldHasAHeading()
{
    // The period dates, the listed-person count and the text blocks are not columns.
    const QSet<QString> notColumns{QStringLiteral("BASLAMATARIHI"), QStringLiteral("BITISTARIHI"),
                                   LISTED_FIELD, QStringLiteral("SATIR")};
    for (const TableDef &t : Schema::instance().tables(RAPOR_MDB)) {
        if (t.field(QStringLiteral("SATIR")))
            continue; // shown as text blocks
        for (const FieldDef &f : t.fields) {
            if (notColumns.contains(f.name))
                continue;
            const ColumnStyle s = columnStyle(t.name, f.name.toUpper(), f.type);
            QVERIFY2(s.heading != f.name.toUpper() && s.heading != f.name,
                     qPrintable(t.name + QLatin1Char('.') + f.name));
            QVERIFY2(s.width > 0, qPrintable(t.name + QLatin1Char('.') + f.name));
        }
    }
}

void tst_reportlayout::values_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<FieldType>("type");
    QTest::addColumn<ColumnStyle::Kind>("kind");
    QTest::addColumn<QString>("text");
    using K = ColumnStyle;
    using T = FieldType;
    // Amounts print one way, stored as a number or as a text.
    QTest::newRow("whole amount") << QVariant(20000.0) << T::Currency << K::Amount << "20.000,00";
    QTest::newRow("salary as double") << QVariant(33670.0) << T::Double << K::Amount << "33.670,00";
    QTest::newRow("zero amount") << QVariant(0.0) << T::Currency << K::Amount << "0,00";
    QTest::newRow("cents") << QVariant(1250.255) << T::Currency << K::Amount << "1.250,26";
    QTest::newRow("negative") << QVariant(-4500.5) << T::Currency << K::Amount << "-4.500,50";
    QTest::newRow("millions") << QVariant(1234567.0) << T::Currency << K::Amount << "1.234.567,00";
    QTest::newRow("amount text") << QVariant(QStringLiteral("4500")) << T::Text << K::Amount
                                 << "4.500,00";
    QTest::newRow("amount text, comma")
        << QVariant(QStringLiteral("750,5")) << T::Text << K::Amount << "750,50";
    QTest::newRow("amount text, not a number")
        << QVariant(QStringLiteral("abc")) << T::Text << K::Amount << "abc";
    QTest::newRow("empty amount") << QVariant() << T::Currency << K::Amount << "";
    // Counts lose needless decimals and take no grouping (a year, a card count).
    QTest::newRow("whole count") << QVariant(3.0) << T::Double << K::Count << "3";
    QTest::newRow("year") << QVariant(2026) << T::Long << K::Count << "2026";
    QTest::newRow("hours") << QVariant(1.75) << T::Double << K::Count << "1,75";
    QTest::newRow("count as text") << QVariant(QStringLiteral("1")) << T::Text << K::Count << "1";
    // Times and hour texts print as the run wrote them.
    QTest::newRow("time") << QVariant(QStringLiteral("07:55")) << T::Text << K::Time << "07:55";
    QTest::newRow("hour text") << QVariant(QStringLiteral(",00")) << T::Text << K::Time << ",00";
    QTest::newRow("date") << QVariant(QStringLiteral("2026-03-02")) << T::Date << K::Text
                          << "02.03.2026";
}

void tst_reportlayout::values()
{
    QFETCH(QVariant, value);
    QFETCH(FieldType, type);
    QFETCH(ColumnStyle::Kind, kind);
    QFETCH(QString, text);
    QCOMPARE(columnText(value, type, kind), text);
}

void tst_reportlayout::orientationAndBands_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("bands");
    // Cells of 8 characters take 10 with the pads.
    QTest::newRow("fits portrait") << 10 << 8 << false << 1;
    QTest::newRow("needs landscape") << 11 << 8 << true << 1;
    QTest::newRow("fills landscape") << 15 << 8 << true << 1;
    // 47 columns: 15 on the first page, 14 more (after the repeated first) on each next.
    QTest::newRow("47 columns") << 47 << 8 << true << 4;
}

void tst_reportlayout::orientationAndBands()
{
    QFETCH(int, columns);
    QFETCH(int, cell);
    QFETCH(bool, landscape);
    QFETCH(int, bands);
    const ReportLayout l = layoutReport(grid(columns, cell, 70), chars());
    QCOMPARE(l.landscape, landscape);
    QCOMPARE(l.bands.size(), bands);
    // 70 rows under one heading line: 28 rows a landscape page, 48 a portrait one.
    const int runs = landscape ? 3 : 2;
    QCOMPARE(l.pages.size(), runs * bands);
    // Each run of rows shows every band before the next run begins.
    for (int p = 0; p < l.pages.size(); ++p) {
        QCOMPARE(l.pages[p].band, p % bands);
        QCOMPARE(l.pages[p].first, l.pages[p - p % bands].first);
    }
    int rows = 0;
    for (int p = 0; p < l.pages.size(); p += bands)
        rows += l.pages[p].count;
    QCOMPARE(rows, 70);
}

void tst_reportlayout::noValueIsCut()
{
    // Columns of different widths, one very wide name and long headings.
    ReportData d = grid(40, 5, 3);
    d.columns[0].caption = QStringLiteral("Sicil No");
    d.lines[1].cells[0] = QStringLiteral("1234567890");
    d.lines[2].cells[7] = QString(30, QLatin1Char('x'));
    d.columns[9].style.width = 12;
    const LayoutMetrics m = chars();
    const ReportLayout l = layoutReport(d, m);
    QVERIFY(l.landscape);
    QSet<int> shown;
    for (int b = 0; b < l.bands.size(); ++b) {
        const ColumnBand &band = l.bands[b];
        double total = 0;
        for (int i = 0; i < band.columns.size(); ++i) {
            const int c = band.columns[i];
            total += band.widths[i];
            for (const ReportLine &line : d.lines)
                QVERIFY(m.textWidth(line.cells[c]) + 2 * m.pad <= band.widths[i]);
            QVERIFY(band.widths[i] >= d.columns[c].style.width + 2 * m.pad);
            shown.insert(c);
        }
        QVERIFY(total <= m.landscapeWidth);
        // The person's column opens every page of columns.
        QCOMPARE(band.columns.first(), 0);
    }
    QCOMPARE(shown.size(), 40);
}

void tst_reportlayout::headingsWrap_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("headingLines");
    QTest::addColumn<int>("bands");
    // Headings whole while the columns fit a portrait page so, then broken at
    // blanks on it, then whole on a landscape page, then broken on it. Widths
    // count the two pads.
    const QString longer = QStringLiteral("Ücretsiz Mazeret Günü"); // 21, longest word 8
    const QString shorter = QStringLiteral("Mazeret Günü");         // 12, longest word 7
    QTest::newRow("whole on portrait") << 4 << 4 << longer << false << 23.0 << 1 << 1;
    QTest::newRow("broken on portrait") << 9 << 4 << longer << false << 10.0 << 3 << 1;
    QTest::newRow("whole on landscape") << 10 << 9 << shorter << true << 14.0 << 1 << 1;
    QTest::newRow("broken on landscape") << 14 << 4 << longer << true << 10.0 << 3 << 1;
    QTest::newRow("two pages") << 16 << 4 << longer << true << 10.0 << 3 << 2;
}

void tst_reportlayout::headingsWrap()
{
    QFETCH(int, columns);
    QFETCH(int, cell);
    QFETCH(QString, caption);
    QFETCH(bool, landscape);
    QFETCH(double, width);
    QFETCH(int, headingLines);
    QFETCH(int, bands);
    ReportData d = grid(columns, cell, 1);
    for (ReportColumn &c : d.columns)
        c.caption = caption;
    const ReportLayout l = layoutReport(d, chars());
    QCOMPARE(l.landscape, landscape);
    QCOMPARE(l.bands.size(), bands);
    QCOMPARE(l.bands[0].widths[1], width);
    QCOMPARE(l.headingLines, headingLines);
}

void tst_reportlayout::wrapHeadingAtBlanks()
{
    auto len = [](const QString &s) { return double(s.size()); };
    QCOMPARE(wrapHeading(QStringLiteral("Fazla Mesai 1 Saat"), 13, len),
             (QStringList{"Fazla Mesai 1", "Saat"}));
    QCOMPARE(wrapHeading(QStringLiteral("Açıklama"), 3, len), QStringList{"Açıklama"});
    QCOMPARE(wrapHeading(QString(), 3, len), QStringList{QString()});
}

void tst_reportlayout::textBlocksShrinkToThePage()
{
    const struct
    {
        int width;
        bool landscape;
        double scale;
    } cases[] = {{97, false, 1}, {120, true, 1}, {164, true, 150.0 / 164}, {400, true, 0.55}};
    for (const auto &c : cases) {
        ReportData d;
        d.columns.append({QStringLiteral("SATIR"), QStringLiteral("SATIR"), {}});
        d.textColumn = 0;
        d.lines.append({{QString(c.width, QLatin1Char('-')) + QStringLiteral("\r\nB\r\n")}, {}});
        d.lines.append({{QStringLiteral("C\r\nD\r\n")}, {}});
        const ReportLayout l = layoutReport(d, chars());
        QCOMPARE(l.landscape, c.landscape);
        QCOMPARE(l.monoScale, c.scale);
        QCOMPARE(l.headingLines, 0);
        QVERIFY(l.bands.isEmpty());
        QCOMPARE(l.items.size(), 6); // two lines and a blank per block
        QCOMPARE(l.pages.size(), 1);
        QCOMPARE(l.pages[0].band, -1);
    }
}

void tst_reportlayout::chartHasAPageOfItsOwn()
{
    ReportData d = grid(2, 5, 3);
    d.bars = {{QStringLiteral("A Rh+"), 3}, {QStringLiteral("0 Rh-"), 1}};
    const ReportLayout l = layoutReport(d, chars());
    QCOMPARE(l.pages.size(), 2);
    QVERIFY(l.pages[0].chart);
    QCOMPARE(l.pages[0].band, -1); // no column headings over the chart
    QCOMPARE(l.pages[0].count, 0);
    QCOMPARE(l.pages[1].band, 0);
    QCOMPARE(l.pages[1].count, 3);
}

void tst_reportlayout::textBlocksBreakBetweenBlocks_data()
{
    // Blocks of the given line counts ("B1 L0" is the first line of the second
    // block) on portrait pages of 50 lines; each page as its first line and its
    // count of lines, blank lines between blocks included.
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<int>("heading");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("continued"); // the last page's line after the heading
    QTest::newRow("the third block on a page of its own")
        << QList<int>{20, 20, 20} << 4 << QStringList{"B0 L0", "B2 L0"} << QList<int>{42, 21} << "";
    QTest::newRow("a block filling the page to its end")
        << QList<int>{29, 20, 5} << 4 << QStringList{"B0 L0", "B2 L0"} << QList<int>{50, 6} << "";
    QTest::newRow("a block taller than a page repeats its heading")
        << QList<int>{10, 60} << 4 << QStringList{"B0 L0", "B1 L0", "B1 L0"}
        << QList<int>{11, 50, 15} << "B1 L50";
    QTest::newRow("a block taller than a page without a heading")
        << QList<int>{10, 60} << 0 << QStringList{"B0 L0", "B1 L0", "B1 L50"}
        << QList<int>{11, 50, 11} << "";
}

void tst_reportlayout::textBlocksBreakBetweenBlocks()
{
    QFETCH(QList<int>, blocks);
    QFETCH(int, heading);
    QFETCH(QStringList, firstLines);
    QFETCH(QList<int>, counts);
    QFETCH(QString, continued);
    ReportData d;
    d.columns.append({QStringLiteral("SATIR"), QStringLiteral("SATIR"), {}});
    d.textColumn = 0;
    d.blockHeadingLines = heading;
    for (int b = 0; b < blocks.size(); ++b) {
        QString block;
        for (int n = 0; n < blocks[b]; ++n)
            block += QStringLiteral("B%1 L%2\r\n").arg(b).arg(n);
        d.lines.append({{block}, {}});
    }
    const ReportLayout l = layoutReport(d, chars());
    QVERIFY(!l.landscape);
    QStringList firsts;
    QList<int> sizes;
    for (const ReportPage &p : l.pages) {
        firsts << l.items.value(p.first).text;
        sizes << p.count;
    }
    QCOMPARE(firsts, firstLines);
    QCOMPARE(sizes, counts);
    // The continued block goes on under its heading where it broke off.
    if (!continued.isEmpty()) {
        const ReportPage &last = l.pages.last();
        for (int h = 0; h < heading; ++h)
            QCOMPARE(l.items.value(last.first + h).text, QStringLiteral("B1 L%1").arg(h));
        QCOMPARE(l.items.value(last.first + heading).text, continued);
    }
}

QTEST_GUILESS_MAIN(tst_reportlayout)
#include "tst_reportlayout.moc"
