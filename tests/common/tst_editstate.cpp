// The editing state without a window: the button table, the modes and the
// steps of adding, choosing, saving, deleting and leaving, under each rule.

#include "support/testenv.h"

#include "common/editstate.h"

using namespace pdks;
using Buttons = EditState::Buttons;
using Mode = EditState::Mode;
using AfterApply = EditState::AfterApply;

namespace {

// "10011": Ekle, Sil, Uygula, Tamam, Çıkış.
QString bits(const ButtonStates &s)
{
    QString t;
    for (EditButton b : {EditButton::Ekle, EditButton::Sil, EditButton::Uygula, EditButton::Tamam,
                         EditButton::Cikis})
        t += s.at(b) ? QLatin1Char('1') : QLatin1Char('0');
    return t;
}

EditState::Rules rulesWith(AfterApply after)
{
    EditState::Rules r;
    r.afterApply = after;
    return r;
}

} // namespace

class tst_editstate : public QObject
{
    Q_OBJECT

private slots:
    void buttonTable_data()
    {
        QTest::addColumn<Buttons>("moment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("browsing") << Buttons::Browsing << "10011";
        QTest::newRow("adding") << Buttons::Adding << "00111";
        QTest::newRow("editing") << Buttons::Editing << "11111";
        QTest::newRow("working") << Buttons::Working << "10000";
        QTest::newRow("deleting") << Buttons::Deleting << "00000";
        QTest::newRow("check failed") << Buttons::CheckFailed << "00111";
        QTest::newRow("saved") << Buttons::Saved << "10011";
        QTest::newRow("kept") << Buttons::Kept << "11111";
        QTest::newRow("deleted") << Buttons::Deleted << "10011";
        QTest::newRow("cancelled") << Buttons::Cancelled << "10011";
        QTest::newRow("moved") << Buttons::Moved << "11011";
        QTest::newRow("leave only") << Buttons::LeaveOnly << "00001";
    }

    void buttonTable()
    {
        QFETCH(Buttons, moment);
        QFETCH(QString, expected);
        QCOMPARE(bits(EditState::states(moment)), expected);
        // Every change reaches the one who shows the buttons, and a button
        // is allowed exactly while it is enabled.
        EditState s;
        QString shown;
        s.onButtons([&](const ButtonStates &b) { shown = bits(b); });
        s.setButtons(moment);
        QCOMPARE(shown, expected);
        QCOMPARE(s.allows(EditButton::Ekle), expected.at(0) == QLatin1Char('1'));
        QCOMPARE(s.allows(EditButton::Cikis), expected.at(4) == QLatin1Char('1'));
        s.enable(EditButton::Uygula, expected.at(2) != QLatin1Char('1'));
        QCOMPARE(shown.at(2),
                 expected.at(2) == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1'));
        QCOMPARE(shown.left(2) + shown.mid(3), expected.left(2) + expected.mid(3));
    }

    // Choosing, adding and browsing set the mode, the key and the buttons;
    // loading a record leaves nothing unsaved.
    void modes()
    {
        EditState s;
        s.browse(Buttons::Browsing);
        QCOMPARE(s.mode(), Mode::Browsing);
        QCOMPARE(bits(s.buttons()), QStringLiteral("10011"));

        s.choose(7);
        QCOMPARE(s.mode(), Mode::Editing);
        QCOMPARE(s.currentKey(), 7);
        QVERIFY(s.isLoading());
        s.fieldChanged(); // the load fills the fields
        s.loaded();
        QVERIFY(!s.isLoading());
        QVERIFY(!s.hasChanges());
        QCOMPARE(bits(s.buttons()), QStringLiteral("11111"));

        s.add();
        QCOMPARE(s.mode(), Mode::Adding);
        QCOMPARE(s.currentKey(), 0);
        QVERIFY(s.isNewRecord());
        QVERIFY(!s.isRecordSelected());
        QCOMPARE(bits(s.buttons()), QStringLiteral("00111"));

        s.saved(12);
        QCOMPARE(s.currentKey(), 12);
        QVERIFY(!s.isNewRecord());

        s.choose(3);
        s.loaded();
        s.dropChoice();
        QCOMPARE(s.mode(), Mode::Browsing);
        QCOMPARE(s.currentKey(), 0);
        s.add();
        s.dropChoice(); // a new record being typed stays
        QCOMPARE(s.mode(), Mode::Adding);
    }

    // "Uygula" on a chosen record under each rule: the buttons after the
    // save, whether the record is chosen again, and the buttons at the end.
    void apply_data()
    {
        QTest::addColumn<AfterApply>("after");
        QTest::addColumn<QString>("afterSave");
        QTest::addColumn<bool>("chosenAgain");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("atEnd");
        // The record is chosen again by the refill, which shows it editing.
        QTest::newRow("saved") << AfterApply::Saved << "10000" << true << qint64(9) << "10011";
        QTest::newRow("editing") << AfterApply::Editing << "10011" << true << qint64(9) << "11111";
        QTest::newRow("unchosen") << AfterApply::Unchosen << "10000" << false << qint64(0)
                                  << "10011";
    }

    void apply()
    {
        QFETCH(AfterApply, after);
        QFETCH(QString, afterSave);
        QFETCH(bool, chosenAgain);
        QFETCH(qint64, key);
        QFETCH(QString, atEnd);
        EditState s(rulesWith(after));
        s.choose(9);
        s.loaded();
        s.fieldChanged();
        QVERIFY(s.applyStarts());
        QCOMPARE(bits(s.buttons()), QStringLiteral("10000"));
        s.saved(9);
        s.applied();
        QVERIFY(!s.isRecordSelected());
        QCOMPARE(bits(s.buttons()), afterSave);
        QCOMPARE(s.applyChoosesAgain(), chosenAgain);
        QCOMPARE(s.currentKey(), key);
        if (chosenAgain) {
            s.choose(s.currentKey());
            s.loaded();
            s.applyEnds();
        }
        QCOMPARE(bits(s.buttons()), atEnd);
    }

    // Nothing chosen and nothing begun: "Uygula" saves nothing.
    void applyWithNothingToSave()
    {
        EditState s;
        s.browse(Buttons::Browsing);
        QVERIFY(!s.applyStarts());
        QCOMPARE(bits(s.buttons()), QStringLiteral("10011"));
    }

    // A refused save shows the buttons it names, else those of a failed check.
    void refusedSave()
    {
        EditState s;
        s.add();
        s.refused(std::nullopt);
        QCOMPARE(bits(s.buttons()), QStringLiteral("00111"));
        s.refused(EditState::states(Buttons::LeaveOnly));
        QCOMPARE(bits(s.buttons()), QStringLiteral("00001"));
        QVERIFY(s.isNewRecord());
    }

    // "Sil": the buttons off while it asks; kept, the buttons given or
    // "kept"; gone, nothing chosen. Clearing the flags at the start is a rule.
    void remove_data()
    {
        QTest::addColumn<bool>("clearsFlags");
        QTest::addColumn<Mode>("whileAsking");
        QTest::newRow("flags kept") << false << Mode::Editing;
        QTest::newRow("flags cleared") << true << Mode::Browsing;
    }

    void remove()
    {
        QFETCH(bool, clearsFlags);
        QFETCH(Mode, whileAsking);
        EditState::Rules r;
        r.deleteClearsFlags = clearsFlags;
        EditState s(r);
        s.choose(4);
        s.loaded();
        s.removeStarts();
        QCOMPARE(s.mode(), whileAsking);
        QCOMPARE(s.currentKey(), 4);
        QCOMPARE(bits(s.buttons()), QStringLiteral("00000"));
        s.kept(std::nullopt);
        QCOMPARE(bits(s.buttons()), QStringLiteral("11111"));
        s.kept(EditState::states(Buttons::LeaveOnly));
        QCOMPARE(bits(s.buttons()), QStringLiteral("00001"));
        s.removed();
        QCOMPARE(s.mode(), Mode::Browsing);
        QCOMPARE(s.currentKey(), 0);
    }

    // What counts as an unsaved change, and when a change enables "Uygula".
    void changes_data()
    {
        QTest::addColumn<bool>("emptyingIsChange");
        QTest::addColumn<bool>("changeEnablesApply");
        QTest::addColumn<bool>("changedByEmptying");
        QTest::addColumn<QString>("afterFieldChange");
        QTest::newRow("usual") << true << false << true << "00000";
        QTest::newRow("only field changes") << false << true << false << "00100";
    }

    void changes()
    {
        QFETCH(bool, emptyingIsChange);
        QFETCH(bool, changeEnablesApply);
        QFETCH(bool, changedByEmptying);
        QFETCH(QString, afterFieldChange);
        EditState::Rules r;
        r.emptyingIsChange = emptyingIsChange;
        r.changeEnablesApply = changeEnablesApply;
        EditState s(r);
        s.add();
        s.emptied();
        QCOMPARE(s.hasChanges(), changedByEmptying);

        // While browsing, or while a record loads, a change enables nothing.
        s.browse(Buttons::Deleting);
        s.fieldChanged();
        QVERIFY(s.hasChanges());
        QCOMPARE(bits(s.buttons()), QStringLiteral("00000"));
        s.choose(2);
        s.setButtons(Buttons::Deleting);
        s.fieldChanged();
        QCOMPARE(bits(s.buttons()), QStringLiteral("00000"));
        s.loaded();
        s.fieldChanged();
        QCOMPARE(bits(s.buttons()), afterFieldChange);
    }

    // "Çıkış" asks only with changes and only where the rule says so; a
    // closed window keeps nothing.
    void leave_data()
    {
        QTest::addColumn<bool>("askOnLeave");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("asks");
        QTest::newRow("changes") << true << true << true;
        QTest::newRow("no changes") << true << false << false;
        QTest::newRow("never asks") << false << true << false;
    }

    void leave()
    {
        QFETCH(bool, askOnLeave);
        QFETCH(bool, changed);
        QFETCH(bool, asks);
        EditState::Rules r;
        r.askOnLeave = askOnLeave;
        EditState s(r);
        s.add();
        s.setChanged(changed);
        QCOMPARE(s.asksOnLeave(), asks);
        s.closed();
        QVERIFY(!s.hasChanges());
        QCOMPARE(s.mode(), Mode::Browsing);
        QVERIFY(!s.asksOnLeave());
    }
};

PDKS_GUILESS_TEST_MAIN(tst_editstate)
#include "tst_editstate.moc"
