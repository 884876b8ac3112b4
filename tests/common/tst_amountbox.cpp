/*
 * Checks the amount filter that installAmountFilter puts on a QLineEdit by typing keys one at a
 * time and comparing the final text. The rows show that a comma is taken as a point, only one
 * point is taken, at most two decimals are kept, letters and signs are refused, Backspace removes
 * the last character and a digit is always added at the end.
 */
#include "support/testenv.h"
#include "support/windowtest.h"

#include "common/ui/amountbox.h"

#include <QLineEdit>

using namespace pdks;

class tst_amountbox : public QObject
{
    Q_OBJECT

private slots:
    // Keys typed one by one into a box that starts with `start`; "<" is Backspace.
    void keyByKey_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 2 comma 5") << ""
                                     << "12,5"
                                     << "12.5";
        // Once the first comma has become a point, a second comma is refused just like a second
        // point.
        QTest::newRow("a second comma changes nothing") << ""
                                                        << "12,5,"
                                                        << "12.5";
        // Only the third decimal is dropped: "12,507" keeps "12.50".
        QTest::newRow("third decimal dropped") << ""
                                               << "12,507"
                                               << "12.50";
        // The two adjacent literals make one key string, "12.345,."; once two decimals are in, the
        // 5, the comma and the point are all refused.
        QTest::newRow("two decimals: nothing but Backspace") << ""
                                                             << "12.34"
                                                                "5,."
                                                             << "12.34";
        QTest::newRow("Backspace after two decimals") << ""
                                                      << "12.34<"
                                                      << "12.3";
        // Backspace removes one character, the trailing zero, leaving "12.5".
        QTest::newRow("Backspace after 12.50") << ""
                                               << "12.50<"
                                               << "12.5";
        QTest::newRow("full stop twice") << ""
                                         << ".."
                                         << ".";
        // Each of a, -, +, b, the space and e is refused; only 1 and 2 reach the box.
        QTest::newRow("letters and signs refused") << ""
                                                   << "a-1+b 2e"
                                                   << "12";
        QTest::newRow("point first") << ""
                                     << ".5"
                                     << ".5";
        QTest::newRow("Backspace on empty") << ""
                                            << "<<"
                                            << "";
        QTest::newRow("digits append to a loaded text") << "987.5"
                                                        << "1"
                                                        << "987.51";
        // The two-decimal limit also holds for a text that was set before any typing.
        QTest::newRow("loaded two decimals") << "987.51"
                                             << "9"
                                             << "987.51";
        // The two Backspaces on "1500" remove the two zeros one at a time.
        QTest::newRow("Backspace removes the last") << "1500"
                                                    << "<<"
                                                    << "15";
    }
    void keyByKey()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QLineEdit box;
        installAmountFilter(&box);
        box.setText(start);
        box.setCursorPosition(0); // the caret moves to the end before a key acts
        for (QChar c : keys) {
            if (c == QLatin1Char('<'))
                QTest::keyClick(&box, Qt::Key_Backspace);
            else
                QTest::keyClick(&box, c.toLatin1());
        }
        QCOMPARE(box.text(), text);
    }

    // A selected text is not replaced by typing: the digit is appended.
    void selectionIsNotReplaced()
    {
        QLineEdit box;
        installAmountFilter(&box);
        box.setText(QStringLiteral("45"));
        box.selectAll();
        QTest::keyClick(&box, '6');
        QCOMPARE(box.text(), QStringLiteral("456"));
    }
};

PDKS_TEST_MAIN(tst_amountbox)
#include "tst_amountbox.moc"
